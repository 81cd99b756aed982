#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorla::ddz {

/// One message on the wire: the count of the bytes that follow, the command, the sender and the
/// receiver, each as four big-endian bytes, and then the body.
struct DoudizhuFrame {
  /// Of the count, which takes in the three words after it.
  static constexpr std::uint32_t MIN_LENGTH = 12;
  static constexpr std::uint32_t MAX_LENGTH = 1 << 20;

  std::uint32_t command = 0;
  std::uint32_t sender = 0;
  std::uint32_t receiver = 0;
  std::string body;

  std::string encode() const;
  bool operator==(const DoudizhuFrame&) const = default;
};

/// Cuts a byte stream back into frames, wherever it was split.
class DoudizhuFrameReader {
public:
  /// Takes bytes from the front of `piece`, up to the end of the next frame. Nothing when the
  /// piece is used up first, or the stream is broken.
  std::optional<DoudizhuFrame> read(std::string_view& piece);

  /// A frame announced an impossible length, so nothing after it can be trusted.
  bool isBroken() const { return _broken; }

private:
  bool fillTo(std::size_t size, std::string_view& piece);

  std::string _frame;
  bool _broken = false;
};

}  // namespace vorla::ddz
