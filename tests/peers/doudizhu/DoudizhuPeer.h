#pragma once

#include <set>
#include <vector>

#include "peers/TcpPeer.h"
#include "peers/doudizhu/ScriptedTable.h"
#include "peers/doudizhu/ShellDesk.h"

namespace vorla::test {

/// The stand-in Doudizhu server. It binds a client that knows the password, or logs in a guest by
/// its device, answers keep-alives and grabs, and lets a bound client play at its table. A
/// malformed request is a fault.
class DoudizhuPeer : public TcpPeer {
public:
  static constexpr const char* PASSWORD = "0123456789abcdef0123456789abcdef";

  /// The stand-in shares neither numbers nor framing code with the client that it checks.
  enum Service : std::uint32_t { HeartBeat, Login, Broadcast = 3, System, Game, Props };

  struct Request {
    Service service;
    Json body;
  };

  explicit DoudizhuPeer(int port = 0);

  void push(Service service, int code, const Json& data = Json::object());

  /// A frame with any command and any body.
  void pushBody(std::uint32_t command, std::string_view body);

  /// The requests of a stalled service are noted and never answered.
  void stall(Service service) { _stalled.insert(service); }
  void resume(Service service) { _stalled.erase(service); }

  /// The body of each request of the type, oldest first.
  std::vector<Json> received(Service service, int type) const;
  const std::vector<Request>& requests() const { return _requests; }

  /// The table's time stands still while its player is away.
  void tick() override;

  ScriptedTable table;
  ShellDesk desk;

  /// Who a guest login logs in.
  Json player = Json::object({{"uid", 10001},
                              {"nick", "斗地主新手"},
                              {"sex", 1},
                              {"coins", 5000},
                              {"gold", 200},
                              {"score", 1200},
                              {"cool_num", "10001"},
                              {"mail_unread", 0}});

protected:
  void consume(std::string& unread) override;

private:
  void answer(const Request& request);
  void bind(const Json& request);
  void logIn(const Json& request);
  bool isBound() const { return isConnected() && _boundConnection == connectionCount(); }

  std::set<Service> _stalled;
  std::vector<Request> _requests;
  int _boundConnection = 0;
};

}  // namespace vorla::test
