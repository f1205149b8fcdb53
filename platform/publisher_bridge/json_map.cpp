#include "platform/publisher_bridge/json_map.h"

#include <charconv>

#include "platform/scene_files/json_text.h"

namespace adv {

JsonMap::JsonMap(nlohmann::json json)
    : json_(json.is_object() ? std::move(json) : nlohmann::json::object()) {}

std::optional<JsonMap> JsonMap::parse(std::string_view text) {
  auto parsed = parseJson(text, "answer");
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return JsonMap(std::move(*parsed));
}

const nlohmann::json* JsonMap::find(std::string_view key) const {
  auto it = json_.find(key);
  if (it == json_.end() || it->is_null()) return nullptr;
  return &*it;
}

bool JsonMap::has(std::string_view key) const { return find(key) != nullptr; }

std::string jsonValueText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return writeJson(value, -1);
}

std::optional<std::string> JsonMap::text(std::string_view key) const {
  const nlohmann::json* v = find(key);
  if (!v) return std::nullopt;
  return jsonValueText(*v);
}

int64_t JsonMap::integer(std::string_view key) const {
  auto t = text(key);
  if (!t) return 0;
  int64_t n = 0;
  auto r = std::from_chars(t->data(), t->data() + t->size(), n);
  return r.ec == std::errc() && r.ptr == t->data() + t->size() ? n : 0;
}

bool JsonMap::boolean(std::string_view key) const {
  auto t = text(key);
  return t && (*t == "true" || *t == "True");
}

std::optional<JsonMap> JsonMap::map(std::string_view key) const {
  const nlohmann::json* v = find(key);
  if (!v || !v->is_object()) return std::nullopt;
  return JsonMap(*v);
}

std::optional<std::vector<nlohmann::json>> JsonMap::list(std::string_view key) const {
  const nlohmann::json* v = find(key);
  if (!v || !v->is_array()) return std::nullopt;
  return std::vector<nlohmann::json>(v->begin(), v->end());
}

}  // namespace adv
