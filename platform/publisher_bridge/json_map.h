#pragma once
// Reading service answers: JSON text parsed into nested string-keyed maps, lists and plain
// values, and typed reads by key. An absent key (or a value of another shape) reads as the
// empty value of the type: no text, 0, false, no map, no list. Integers and booleans are
// read from the value's text form, so "12" and 12 both read as 12, "true" and true as true.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

class JsonMap {
 public:
  JsonMap() : json_(nlohmann::json::object()) {}
  // A map over an object value; anything else gives an empty map.
  explicit JsonMap(nlohmann::json json);
  // Parses JSON text; none for text that is not a JSON object.
  static std::optional<JsonMap> parse(std::string_view text);

  bool has(std::string_view key) const;
  std::optional<std::string> text(std::string_view key) const;
  int64_t integer(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::optional<JsonMap> map(std::string_view key) const;
  std::optional<std::vector<nlohmann::json>> list(std::string_view key) const;

  const nlohmann::json& json() const { return json_; }

 private:
  const nlohmann::json* find(std::string_view key) const;
  nlohmann::json json_;
};

// A plain value's text form: a string as it is, anything else as its JSON text.
std::string jsonValueText(const nlohmann::json& value);

}  // namespace adv
