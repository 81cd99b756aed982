/*
 * Writes messages in the hall's wire format, signs request bodies and rebuilds messages from a
 * stream. The reader fills _header, then _body, and keeps both between calls, so a frame may
 * arrive in any number of pieces.
 */
#include "app/lobby/network/HallFrame.h"

#include <algorithm>
#include <utility>

#include "engine/core/encoding/Digest.h"

namespace vorla {
namespace {

constexpr std::size_t FIELD_BYTES = 4;

void writeUInt4Server(std::string& bytes, std::uint32_t value) {
  // Highest byte first: 258 becomes 0, 0, 1, 2.
  for (const int shift : {24, 16, 8, 0}) {
    bytes += static_cast<char>(value >> shift);
  }
}

std::uint32_t readUInt4Server(std::string_view bytes, std::size_t position) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(position, FIELD_BYTES)) {
    // Without the unsigned cast, a byte above 127 could be sign-extended and overwrite the higher
    // bits.
    value = (value << 8) | static_cast<unsigned char>(byte);
  }
  return value;
}

/// Moves bytes from the piece to the buffer. True once the buffer has the size.
bool gather(std::string& buffer, std::size_t size, std::string_view& piece) {
  const std::size_t count = std::min(size - buffer.size(), piece.size());
  buffer += piece.substr(0, count);
  piece.remove_prefix(count);
  return buffer.size() == size;
}

}  // namespace

std::string HallFrame::Encode() const {
  std::string bytes;
  // The length counts the header too: a body of 10 bytes announces 18.
  writeUInt4Server(bytes, static_cast<std::uint32_t>(PACKET_HEADER_LENGTH + body.size()));
  writeUInt4Server(bytes, static_cast<std::uint32_t>(code));
  return bytes + body;
}

std::string SignedEnvelope(const Json& data, UnixTime time, std::string_view salt) {
  const Json sent = data.isNull() ? Json::object() : data;
  // The signature covers the dumped text, so the data signed and the data sent must be the same
  // value; null has already become an empty object.
  const std::string sign = md5(sent.dump() + std::to_string(time) + std::string(salt));
  return Json::object({{"time", time}, {"sign", sign}, {"data", sent}}).dump();
}

std::optional<HallFrame> HallFrameReader::Read(std::string_view& piece) {
  if (!gather(_header, HallFrame::PACKET_HEADER_LENGTH, piece)) return std::nullopt;

  const std::uint32_t length = readUInt4Server(_header, 0);
  // The check precedes the subtraction below, where a length of 5 would wrap around to a huge
  // unsigned size.
  _broken = length < HallFrame::PACKET_HEADER_LENGTH || length > HallFrame::MAX_LENGTH;
  if (_broken || !gather(_body, length - _header.size(), piece)) return std::nullopt;

  const VorlaCommand code{readUInt4Server(_header, FIELD_BYTES)};
  // Cleared only when a frame is complete. Until then a full header takes no more bytes, and the
  // next call resumes with the body.
  _header.clear();
  return HallFrame{code, std::exchange(_body, {})};
}

}  // namespace vorla
