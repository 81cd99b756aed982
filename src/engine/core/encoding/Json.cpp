/*
 * Wraps the parser's value in a shared pointer without a type, so that the header needs no parser.
 * Copies and parts of a document share one value, and `Access` gives a changing call a value of
 * its own first. Readers test the kind before they convert, which keeps the parser from throwing,
 * and a conversion that does not fit gives nothing.
 */
#include "engine/core/encoding/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"

namespace vorla {
namespace {

using Value = nlohmann::ordered_json;

std::optional<std::int64_t> truncated(std::optional<double> number) {
  // Written as a negation so that NaN fails too. Casting a number outside the range would be
  // undefined.
  if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

}  // namespace

// The one place that casts the untyped pointer back to the parser's type.
struct Json::Access {
  static const Value& read(const Json& json) {
    static const Value absent;
    return json._value ? *static_cast<const Value*>(json._value.get()) : absent;
  }

  static Json wrap(Value value) {
    Json json;
    json._value = std::make_shared<Value>(std::move(value));
    return json;
  }

  static Json part(const Json& whole, const Value& value) {
    Json json;
    // Points at the part but counts as an owner of the whole, so the part stays valid when the
    // whole's last `Json` goes.
    json._value = std::shared_ptr<void>(whole._value, const_cast<Value*>(&value));
    return json;
  }

  /// The value as a container of `kind` that no other copy shares.
  static Value& write(Json& json, Value::value_t kind) {
    if (read(json).type() != kind) {
      // The old content is dropped: setting a member on a text leaves an object with that member
      // alone.
      json = wrap(Value(kind));
    } else if (json._value.use_count() > 1) {
      // Copies the value, so the other holders keep what they had. A part counts as a holder of
      // its document and is copied as well.
      json = wrap(read(json));
    }
    return *static_cast<Value*>(json._value.get());
  }
};

Json::Json(std::string_view text) : Json(Access::wrap(text)) {}

Json::Json(double number) : Json(Access::wrap(number)) {}

Json Json::fromBool(bool value) {
  return Access::wrap(value);
}

Json Json::fromInteger(std::int64_t value) {
  return Access::wrap(value);
}

Json Json::object(std::initializer_list<Member> members) {
  Json json = Access::wrap(Value::object());
  for (const auto& [key, value] : members) {
    json.set(key, value);
  }
  return json;
}

Json Json::array(const std::vector<Json>& items) {
  Json json = Access::wrap(Value::array());
  for (const Json& item : items) {
    json.push(item);
  }
  return json;
}

std::optional<Json> Json::parse(std::string_view text) {
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Value::parse_event_t, Value&) {
    // The callback can leave values out but cannot stop the parser, so the flag remembers that the
    // limit was passed and refuses everything after it.
    tooDeep = tooDeep || depth > MAX_DEPTH;
    return !tooDeep;
  };
  Value value = Value::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return Access::wrap(std::move(value));
}

std::string Json::dump() const {
  // On one line. Invalid UTF-8 in a text is replaced, where the default would throw.
  return Access::read(*this).dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string Json::msgpack() const {
  const std::vector<std::uint8_t> bytes = Value::to_msgpack(Access::read(*this));
  return {bytes.begin(), bytes.end()};
}

bool Json::isNull() const {
  return Access::read(*this).is_null();
}

bool Json::isBool() const {
  return Access::read(*this).is_boolean();
}

bool Json::isNumber() const {
  return Access::read(*this).is_number();
}

bool Json::isText() const {
  return Access::read(*this).is_string();
}

bool Json::isArray() const {
  return Access::read(*this).is_array();
}

bool Json::isObject() const {
  return Access::read(*this).is_object();
}

std::optional<std::int64_t> Json::integer() const {
  const Value& value = Access::read(*this);
  if (value.is_number_unsigned()) {
    // A number above the signed range gives nothing instead of turning negative.
    if (!std::in_range<std::int64_t>(value.get<std::uint64_t>())) return std::nullopt;
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) {
    // Tried before `number`, because a double would round "9007199254740993" to an even neighbour.
    // "3.7" fails here and is cut to 3 below.
    if (const auto whole = parseInteger(value.get_ref<const std::string&>())) return whole;
  }
  return truncated(number());
}

std::optional<int> Json::smallInteger() const {
  const auto value = integer();
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<double> Json::number() const {
  const Value& value = Access::read(*this);
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return parseNumber(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<std::string> Json::text() const {
  const Value& value = Access::read(*this);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  // The shortest digits that read back as the same number.
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return std::nullopt;
}

std::string Json::textOr(std::string_view fallback) const {
  return text().value_or(std::string(fallback));
}

bool Json::flag() const {
  const Value& value = Access::read(*this);
  return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

Json Json::operator[](std::string_view key) const {
  const Value& value = Access::read(*this);
  // The search finds nothing in a value that is not an object, so no test of the kind is needed.
  const auto found = value.find(std::string(key));
  return found == value.end() ? Json() : Access::part(*this, *found);
}

Json Json::at(std::size_t index) const {
  // An object has a size too, so the kind must be tested as well as the index.
  if (!isArray() || index >= size()) return {};
  return Access::part(*this, Access::read(*this)[index]);
}

std::size_t Json::size() const {
  const Value& value = Access::read(*this);
  // The parser gives a text or a number the size 1, hence the test.
  return value.is_structured() ? value.size() : 0;
}

std::vector<Json> Json::items() const {
  std::vector<Json> items;
  if (!isArray()) return items;
  for (const Value& item : Access::read(*this)) {
    items.push_back(Access::part(*this, item));
  }
  return items;
}

std::vector<Json::Member> Json::members() const {
  std::vector<Member> members;
  if (!isObject()) return members;
  for (const auto& [key, value] : Access::read(*this).get_ref<const Value::object_t&>()) {
    members.emplace_back(key, Access::part(*this, value));
  }
  return members;
}

Json& Json::set(std::string_view key, const Json& value) {
  // Copied before the change, because `value` may be this very object, as in `json.set("self",
  // json)`.
  Value copy = Access::read(value);
  Value& object = Access::write(*this, Value::value_t::object);
  if (copy.is_null()) {
    // Even when nothing is erased, a value of another kind has become an empty object by now.
    object.erase(std::string(key));
  } else {
    object[std::string(key)] = std::move(copy);
  }
  return *this;
}

Json& Json::push(const Json& item) {
  // Copied first for the same reason as in `set`. A null item is kept, unlike a null member.
  Value copy = Access::read(item);
  Access::write(*this, Value::value_t::array).push_back(std::move(copy));
  return *this;
}

bool operator==(const Json& left, const Json& right) {
  // Goes through this operator again for each item, so the order of members is ignored at any
  // depth.
  if (left.isArray() && right.isArray()) return left.items() == right.items();
  if (!left.isObject() || !right.isObject()) {
    return Json::Access::read(left) == Json::Access::read(right);
  }
  const auto alsoOnTheRight = [&right](const Json::Member& member) {
    return member.second == right[member.first];
  };
  // The equal sizes matter: every member of {"a":1} is also in {"a":1,"b":2}.
  return left.size() == right.size() && std::ranges::all_of(left.members(), alsoOnTheRight);
}

}  // namespace vorla
