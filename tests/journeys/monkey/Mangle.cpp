#include "journeys/monkey/Mangle.h"

namespace vorla::test {
namespace {

/// How often the damage goes further in, for each time that it strikes a whole container.
constexpr int DEPTH_ODDS = 8;

Json oddValue(Dice& dice) {
  const Json values = Json::parse(R"([
    null, null, null, true, false, 0, -1, 1, 2, 3, 0.5, 1e300, -1e300, 2147483647, -2147483648,
    9223372036854775807, -9223372036854775808, "", "0", "-7", "nonsense", "../..", "a|b,c&d|",
    "GOLD,|ITEM,1", [], {}, [null], [[]], [1, "x"], {"id": {}}])")
                          .value();
  return dice.oneIn(30) ? Json(std::string(5000, 'W')) : dice.pick(values.items());
}

Json mangleItem(const Json& array, Dice& dice) {
  auto items = array.items();
  const auto place = items.begin() + dice.between(0, static_cast<int>(items.size()) - 1);
  dice.choose({{6, [&] { *place = mangle(*place, dice); }},
               {1, [&] { items.erase(place); }},
               {1, [&] { items.insert(place, dice.between(1, 40), Json(*place)); }}});
  return Json::array(items);
}

Json mangleMember(Json object, Dice& dice) {
  const auto [key, member] = dice.pick(object.members());
  // A mangled host name would be looked up in earnest.
  if (key == "ddz_ip") return object;
  return object.set(key, mangle(member, dice));
}

}  // namespace

Json mangle(const Json& value, Dice& dice) {
  if (value.size() == 0 || dice.oneIn(DEPTH_ODDS)) return oddValue(dice);
  return value.isArray() ? mangleItem(value, dice) : mangleMember(value, dice);
}

}  // namespace vorla::test
