#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/lobby/config/VorlaCommand.h"
#include "engine/core/Clock.h"
#include "engine/core/encoding/Json.h"

namespace vorla {

/// One message on the wire: its whole length and its code, each as four big-endian bytes, then
/// the body, which is JSON text.
struct HallFrame {
  static constexpr std::uint32_t PACKET_HEADER_LENGTH = 8;
  static constexpr std::uint32_t MAX_LENGTH = 16 << 20;

  VorlaCommand code{};
  std::string body;

  std::string Encode() const;
  bool operator==(const HallFrame&) const = default;
};

/// The body of a request: its data, the time, and a signature over both and the salt.
std::string SignedEnvelope(const Json& data, UnixTime time, std::string_view salt);

/// Cuts a byte stream back into frames, wherever it was split.
class HallFrameReader {
public:
  /// Takes bytes from the front of `piece`, up to the end of the next frame. Nothing when the
  /// piece is used up first, or the stream is broken.
  std::optional<HallFrame> Read(std::string_view& piece);

  /// A frame announced an impossible length, so nothing after it can be trusted.
  bool IsBroken() const { return _broken; }

private:
  std::string _header;
  std::string _body;
  bool _broken = false;
};

}  // namespace vorla
