/*
 * Writes frames as bytes and rebuilds them from a stream that may be split anywhere. The reader
 * gathers one frame at a time in `_frame`, first the length word and then the rest, and keeps a
 * partial frame between calls.
 */
#include "app/doudizhu/rpc/DoudizhuFrame.h"

#include <algorithm>

namespace vorla::ddz {
namespace {

constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t HEADER_SIZE = 4 * WORD_SIZE;

void appendWord(std::string& bytes, std::uint32_t word) {
  for (const int shift : {24, 16, 8, 0}) {
    bytes.push_back(static_cast<char>(word >> shift));
  }
}

std::uint32_t wordAt(std::string_view bytes, std::size_t index) {
  std::uint32_t word = 0;
  for (const char byte : bytes.substr(index * WORD_SIZE, WORD_SIZE)) {
    // The cast stops a byte of 0x80 or more from being sign-extended over the higher bits where
    // `char` is signed.
    word = word << 8 | static_cast<unsigned char>(byte);
  }
  return word;
}

}  // namespace

std::string DoudizhuFrame::encode() const {
  // The length word does not count itself: a body of 5 bytes gives 16 - 4 + 5 = 17.
  const auto length = static_cast<std::uint32_t>(HEADER_SIZE - WORD_SIZE + body.size());
  std::string bytes;
  for (const std::uint32_t word : {length, command, sender, receiver}) {
    appendWord(bytes, word);
  }
  return bytes + body;
}

std::optional<DoudizhuFrame> DoudizhuFrameReader::read(std::string_view& piece) {
  if (_broken || !fillTo(WORD_SIZE, piece)) return std::nullopt;
  const std::uint32_t length = wordAt(_frame, 0);
  // Judged before the body is gathered, so an impossible length never makes the reader wait for
  // it.
  _broken = length < DoudizhuFrame::MIN_LENGTH || length > DoudizhuFrame::MAX_LENGTH;
  if (_broken || !fillTo(WORD_SIZE + length, piece)) return std::nullopt;

  DoudizhuFrame frame{wordAt(_frame, 1), wordAt(_frame, 2), wordAt(_frame, 3),
                      _frame.substr(HEADER_SIZE)};
  _frame.clear();
  return frame;
}

bool DoudizhuFrameReader::fillTo(std::size_t size, std::string_view& piece) {
  // `_frame` may already hold more than `size`, as when a later call asks for the length word
  // again; `min` then gives 0 instead of an unsigned wrap.
  const std::size_t missing = size - std::min(size, _frame.size());
  const std::string_view taken = piece.substr(0, missing);
  _frame += taken;
  piece.remove_prefix(taken.size());
  return _frame.size() >= size;
}

}  // namespace vorla::ddz
