/*
 * Encodes and reads hall frames and compares the bytes, so that a change to the wire format or to
 * the handling of partial input shows up here.
 */
#include <gmock/gmock.h>

#include "app/lobby/network/HallFrame.h"

namespace vorla::test {
namespace {

using namespace std::string_literals;

TEST(HallFrameTest, TheWireFormatIsFixed) {
  // The length counts itself, the code and the body: 4 + 4 + 5 bytes make 0x0D, as 中 takes three
  // bytes in UTF-8.
  EXPECT_EQ((HallFrame{VorlaCommand::LOGIN, "\"中\""}.Encode()), "\0\0\0\x0D\0\x01\x86\xA1\"中\""s);
  EXPECT_EQ(SignedEnvelope({}, 1767441600, "a%20b"),
            R"({"time":1767441600,"sign":"c4086328f68d51fc880b17bac769896f","data":{}})");
}

TEST(HallFrameTest, ReadsTheSameFramesWhereverTheStreamIsSplit) {
  const std::vector<HallFrame> sent{{VorlaCommand::LOGIN, std::string(200, 'a')},
                                    {VorlaCommand::MARQUEE, ""},
                                    {VorlaCommand{0xFFFFFFFF}, "{}"}};
  const std::string stream = sent[0].Encode() + sent[1].Encode() + sent[2].Encode();

  for (std::size_t size = 1; size <= stream.size(); ++size) {
    HallFrameReader reader;
    std::vector<HallFrame> read;
    for (std::size_t at = 0; at < stream.size(); at += size) {
      std::string_view piece = std::string_view(stream).substr(at, size);
      // Read moves piece past what it took, so the loop also drains a piece that holds several
      // frames.
      while (const auto frame = reader.Read(piece)) {
        read.push_back(*frame);
      }
    }
    ASSERT_EQ(read, sent) << "in pieces of " << size;
  }
}

TEST(HallFrameTest, AnImpossibleLengthBreaksTheStreamBeforeItsBody) {
  // A length below the 8 header bytes or above 0x01000000 breaks the stream; the reader has then
  // taken the header and leaves the body unread.
  const std::pair<std::string, bool> lengths[] = {
      {"\0\0\0\7"s, true}, {"\1\0\0\0"s, false}, {"\1\0\0\1"s, true}, {"\xFF\xFF\xFF\xFF"s, true}};
  for (const auto& [length, broken] : lengths) {
    const std::string bytes = length + "codebody";
    std::string_view piece = bytes;
    HallFrameReader reader;
    EXPECT_FALSE(reader.Read(piece));
    EXPECT_EQ(reader.IsBroken(), broken);
    EXPECT_EQ(piece, broken ? "body" : "");
  }
}

}  // namespace
}  // namespace vorla::test
