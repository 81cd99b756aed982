#pragma once

#include <optional>
#include <string>

namespace vorla {

/// The name of a distribution channel; nothing for an unknown id.
std::optional<std::string> ChannelName(int channelId);

}  // namespace vorla
