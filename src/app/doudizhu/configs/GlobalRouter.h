#pragma once

#include <string>

#include "engine/core/Global.h"
#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// The addresses of the account back end, which the configuration director's answer names.
struct GlobalRouter {
  std::string reg;
  std::string pendrareg;
  std::string createorder;
  std::string tksdkpay;

  std::string host;
  std::string port;
  std::string version;
  std::string list;
  std::string scanpay;
  std::string filepath;

  /// Takes the addresses from the `data` of the director's answer; those it lacks stay as they are.
  void update(const Json& reply) {
    const Json data = reply["data"];
    for (auto [key, field] : {std::pair{"reg", &reg},
                              {"pendrareg", &pendrareg},
                              {"createorder", &createorder},
                              {"tksdkpay", &tksdkpay},
                              {"host", &host},
                              {"port", &port},
                              {"version", &version},
                              {"list", &list},
                              {"scanpay", &scanpay},
                              {"filepath", &filepath}}) {
      if (const auto value = data[key].text()) *field = *value;
    }
  }
};

inline Global<GlobalRouter> G_GlobalRouter{"G_GlobalRouter"};

}  // namespace vorla::ddz
