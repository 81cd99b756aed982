#pragma once

#include <string>

#include "engine/core/encoding/Json.h"

namespace vorla::ddz {

/// A record kept in a file of the data folder under a key: what is saved loads back unchanged.
class GameState {
public:
  GameState(std::string file, std::string key);

  /// The saved record, or an empty one when there is none or the file cannot be read.
  Json load() const;
  bool save(const Json& record);

private:
  std::string _path;
  std::string _slot;
};

}  // namespace vorla::ddz
