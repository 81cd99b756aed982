#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorla {

/// A JSON value, cheap to copy, and the one lenient reader of what servers send. Reading never
/// throws: what is absent or cannot be converted is "nothing". Objects keep their members' order.
class Json {
public:
  using Member = std::pair<std::string, Json>;

  static constexpr int MAX_DEPTH = 64;

  /// Null, which also stands for anything absent.
  Json() = default;
  Json(const char* text) : Json(std::string_view(text)) {}
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(std::string_view text);
  Json(double number);

  template <std::integral T>
  Json(T value)
      : Json(std::same_as<T, bool> ? fromBool(value != T{})
                                   : fromInteger(static_cast<std::int64_t>(value))) {}

  template <class T>
  Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

  /// `Json::object({{"roomId", 7}, {"name", name}})`. Null members are left out.
  static Json object(std::initializer_list<Member> members = {});
  static Json array(const std::vector<Json>& items = {});

  /// Nothing when the text is not JSON or nests deeper than `MAX_DEPTH`.
  static std::optional<Json> parse(std::string_view text);
  std::string dump() const;

  /// The same value in the MessagePack format, each number in its shortest form.
  std::string msgpack() const;

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isText() const;
  bool isArray() const;
  bool isObject() const;

  /// A number, or a text that holds one. `integer` cuts a fraction off.
  std::optional<std::int64_t> integer() const;
  std::optional<int> smallInteger() const;
  std::optional<double> number() const;

  /// A text, or a number written in decimal.
  std::optional<std::string> text() const;

  /// Set unless absent, null or false: 0 and "" are set.
  bool flag() const;

  std::int64_t integerOr(std::int64_t fallback) const { return integer().value_or(fallback); }
  int smallIntegerOr(int fallback) const { return smallInteger().value_or(fallback); }
  std::string textOr(std::string_view fallback = {}) const;

  Json operator[](std::string_view key) const;
  Json at(std::size_t index) const;
  bool has(std::string_view key) const { return !(*this)[key].isNull(); }

  /// The items of an array or the members of an object; 0 for anything else.
  std::size_t size() const;

  /// Empty for a value of another kind, so `[]` and `{}` stand in for each other.
  std::vector<Json> items() const;
  std::vector<Member> members() const;

  /// The items of an array, each passed through `decode`.
  template <class Decode>
  auto list(Decode decode) const {
    std::vector<std::invoke_result_t<Decode, const Json&>> decoded;
    for (const Json& item : items()) {
      decoded.push_back(decode(item));
    }
    return decoded;
  }

  /// These change only this copy. A value of another kind first becomes an empty container, and
  /// setting a member to null removes it.
  Json& set(std::string_view key, const Json& value);
  Json& push(const Json& item);

  /// Equal in content, whatever the order of members.
  friend bool operator==(const Json& left, const Json& right);

private:
  struct Access;

  static Json fromBool(bool value);
  static Json fromInteger(std::int64_t value);

  /// A value of the parser's own type; a part of a document keeps the whole alive.
  std::shared_ptr<void> _value;
};

}  // namespace vorla
