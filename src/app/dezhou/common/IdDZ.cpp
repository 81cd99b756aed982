/*
 * Keeps a server id in the type it arrived in, so that it can be compared, shown and sent back
 * unchanged.
 */
#include "app/dezhou/common/IdDZ.h"

namespace vorla::dz {

IdDZ IdDZ::From(const Json& value) {
  IdDZ id;
  if (value.isNumber()) {
    // A number that yields no integer leaves the id absent.
    if (const auto number = value.integer()) id._value = *number;
  } else if (value.isText()) {
    id._value = value.textOr();
  }
  return id;
}

Json IdDZ::ToJson() const {
  if (const auto* number = std::get_if<std::int64_t>(&_value)) return Json(*number);
  if (const auto* text = std::get_if<std::string>(&_value)) return Json(*text);
  return {};
}

// Number 7 and text "7" read the same here though they are unequal as ids, so compare ids and not
// these texts.
std::string IdDZ::Text() const {
  if (const auto* number = std::get_if<std::int64_t>(&_value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&_value)) return *text;
  return {};
}

}  // namespace vorla::dz
