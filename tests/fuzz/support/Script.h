#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorla::test {

using Framer = std::function<std::string(std::uint32_t code, const std::string& body)>;

/// Turns an input into a server's byte stream, and hands that to `receive` in uneven pieces.
/// A line "CODE BODY" becomes a sound frame, so that a changed body still reaches its decoder; any
/// other line goes on the wire as it is.
void playScript(std::string_view input, const Framer& frame,
                const std::function<void(std::string_view piece)>& receive);

}  // namespace vorla::test
