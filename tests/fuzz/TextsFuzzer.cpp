// The small languages inside messages: notice markup, rewards, numbers, picture names and Base64.

#include "app/lobby/common/Formats.h"
#include "app/lobby/common/Settings.h"
#include "app/lobby/common/VorlaDefine.h"
#include "app/lobby/common/view/ItemPicture.h"
#include "app/lobby/common/view/MarqueeMarkup.h"
#include "app/lobby/userdata/records/rewards/Reward.h"
#include "engine/core/Text.h"
#include "engine/core/encoding/Base64.h"
#include "engine/core/encoding/Json.h"
#include "fuzz/support/Fuzzing.h"

namespace vorla::test {
namespace {

// Lengths are in bytes, and the ellipsis takes three in UTF-8, so a text of 10 bytes may give
// segments of 13 in total.
void readMarkup(std::string_view text) {
  // A notice too long for the ticker is cut, and its last segment then ends in an ellipsis.
  constexpr std::string_view cutMark = "…";
  std::size_t length = 0;
  for (const MarqueeSegment& segment : ParseMarqueeMarkup(text)) {
    check(!segment.text.empty(), "every segment has a text");
    length += segment.text.size();
  }
  check(length <= text.size() + cutMark.size(), "markup adds no text but a cut's mark");
}

// The input may be any bytes. Decoding mends what is not valid, so a second trip through UTF-8
// must change nothing, and counting must treat broken bytes just as decoding does.
void readCharacters(std::string_view text) {
  const std::u32string characters = decodeUtf8(text);
  check(decodeUtf8(encodeUtf8(characters)) == characters, "mended UTF-8 is valid");
  check(characterCount(text) == characters.size(), "counting agrees with decoding");
  check(Json::parse(Json(text).dump()).has_value(), "any text can be sent back as JSON");
}

void readPictureName(std::string_view name) {
  const Published<Settings> settings{G_Settings};
  const std::string address = ItemPictureAddress(name);
  // An empty address means that the name was refused, which is a valid answer.
  if (address.empty()) return;
  const std::string below = address.substr(VorlaDefine::URL_PNG().size());
  // A question mark or hash would begin a query or fragment, and dot segments could climb out of
  // the folder.
  check(staysInside(below) && below.find_first_of("?#\\ \r\n") == below.npos,
        "a picture's name cannot change the rest of its address");
}

}  // namespace

void fuzz(std::string_view input) {
  readMarkup(input);
  readCharacters(input);
  readPictureName(input);
  for (const RewardEntry& entry : SplitReward(input)) {
    // The result is dropped: only a crash or a fault in the conversion counts here. An amount that
    // is no integer is tried as 0.
    GetConversionAmount(Json(entry.amount).integerOr(0));
  }
  const auto decoded = decodeBase64(input);
  // Four characters carry three bytes at most.
  check(!decoded || decoded->size() <= input.size(), "Base64 shrinks");
}

}  // namespace vorla::test
