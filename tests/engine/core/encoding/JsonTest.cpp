/*
 * Checks that JSON values convert leniently, that parsing refuses bad or too deeply nested text,
 * that copies are independent, and that UTF-8 is cut and decoded by whole characters.
 */
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/core/encoding/Json.h"

namespace vorla {
namespace {

Json parsed(std::string_view text) {
  return Json::parse(text).value();
}

TEST(Json, ReadsLeniently) {
  struct Row {
    const char* json;
    std::optional<std::int64_t> integer;
    std::optional<std::string> text;
    bool flag;
  };
  // Fractions are cut towards zero, so "-2.5" gives -2. 9007199254740993 is 2^53 + 1, which a
  // double cannot hold, so it must not pass through one. Numbers beyond 64 signed bits give no
  // integer but keep their text. Zero and the empty string still count as true.
  const Row rows[] = {
      {"12", 12, "12", true},
      {R"(" 12")", 12, " 12", true},
      {"12.0", 12, "12", true},
      {R"("-2.5")", -2, "-2.5", true},
      {R"("9007199254740993")", 9007199254740993, "9007199254740993", true},
      {"18446744073709551615", {}, "18446744073709551615", true},
      {"1e300", {}, "1e+300", true},
      {R"("nan")", {}, "nan", true},
      {"0", 0, "0", true},
      {R"("")", {}, "", true},
      {"false", {}, {}, false},
      {"null", {}, {}, false},
      {"[]", {}, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    const Json json = parsed(row.json);
    EXPECT_EQ(json.integer(), row.integer);
    EXPECT_EQ(json.text(), row.text);
    EXPECT_EQ(json.flag(), row.flag);
    EXPECT_TRUE(json["no"]["such"].at(3).isNull());
    EXPECT_TRUE(json.members().empty());
  }
}

TEST(Json, RefusesBrokenAndBottomlessText) {
  EXPECT_FALSE(Json::parse("{\"a\":"));
  // The brackets match, so only the depth can be the reason for refusal.
  EXPECT_FALSE(Json::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, ChangingACopyLeavesTheOriginalAlone) {
  const Json whole = parsed(R"({"user":{"id":"7","gold":5}})");
  Json user = whole["user"];
  // Setting an empty value removes the member.
  user.set("gold", 6).set("vip", true).set("id", {});
  EXPECT_EQ(user.dump(), R"({"gold":6,"vip":true})");
  EXPECT_EQ(whole["user"], Json::object({{"gold", 5}, {"id", "7"}}));
}

TEST(Text, CountsCharactersAndSurvivesBrokenBytes) {
  EXPECT_EQ(firstCharacters("aé斗😀地主", 4), "aé斗😀");
  // Each byte that belongs to no whole character becomes one U+FFFD, so the cut-off pair at the
  // end gives two.
  EXPECT_EQ(decodeUtf8("\xC0\x80z\xE6\x96"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace vorla
