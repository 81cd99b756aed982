/*
 * Plays a fuzzer's input as network traffic: the lines are first joined into one stream, framed
 * where they start with a number and a blank, and the stream is then cut without regard to where
 * frames begin or end.
 */
#include "fuzz/support/Script.h"

#include "engine/core/Text.h"

namespace vorla::test {

void playScript(std::string_view input, const Framer& frame,
                const std::function<void(std::string_view piece)>& receive) {
  std::string stream;
  for (const std::string& line : split(input, '\n')) {
    const std::size_t blank = line.find(' ');
    const auto code = blank == line.npos ? std::nullopt : parseInteger(line.substr(0, blank));
    stream += code ? frame(static_cast<std::uint32_t>(*code), line.substr(blank + 1)) : line;
  }

  for (std::string_view rest = stream; !rest.empty();) {
    // The next byte sets the length of its piece, from 1 to 256, so 'A' (65) gives 66 bytes.
    // Unsigned, because a negative char would break the sum; the 1 guarantees progress, and substr
    // stops at the end.
    const std::string_view piece = rest.substr(0, 1 + static_cast<unsigned char>(rest.front()));
    rest.remove_prefix(piece.size());
    receive(piece);
  }
}

}  // namespace vorla::test
