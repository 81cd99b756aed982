#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorla::ddz {

/// The words that a screen understands: each command key with the phrases that name it.
struct VoiceQuery {
  using Keys = std::vector<std::pair<std::string, std::vector<std::string>>>;

  Keys keys;
  Keys fuzzykeys;
};

}  // namespace vorla::ddz
