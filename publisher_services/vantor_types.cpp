/*
 * Builds the login records from JSON maps and writes errors back as JSON. VantorUserWrapper parses
 * a login answer and hands its "user" and "error" maps to the matching constructors; VantorUser in
 * turn passes "token" to VantorAccessToken. Absent text stays absent all the way through.
 */
#include "publisher_services/vantor_types.h"

#include <limits>

#include "platform/scene_files/json_text.h"

namespace adv {

std::string langTypeName(LangType type) {
  if (const std::string* name = EnumTraits<LangType>::info().nameOf(static_cast<int>(type)))
    return *name;
  return std::to_string(static_cast<int>(type));
}

VantorAccessToken::VantorAccessToken(const std::optional<JsonMap>& map) {
  if (!map) return;
  kid = map->text("kid");
  tokenType = map->text("tokenType");
  macKey = map->text("macKey");
  macAlgorithm = map->text("macAlgorithm");
}

VantorUser::VantorUser(const JsonMap& map)
    : userId(map.text("userId")),
      sub(map.text("sub")),
      name(map.text("name")),
      loginType(map.text("loginType")),
      avatar(map.text("avatar")),
      nickName(map.text("nickName")),
      token(map.map("token")) {
  if (auto list = map.list("boundAccounts"))
    for (const auto& account : *list) boundAccounts.push_back(jsonValueText(account));
}

// Unreadable text becomes an empty map, so this shares the constructor above.
VantorUser::VantorUser(std::string_view json) : VantorUser(JsonMap::parse(json).value_or(JsonMap())) {}

VantorError::VantorError(const std::optional<JsonMap>& map) {
  if (!map) return;
  // A code outside 32 bits is no code the services give: it reads as 0, like an absent one.
  int64_t c = map->integer("code");
  // Compared in 64 bits before the cast: 2147483647 is kept, 2147483648 becomes 0.
  code = c < std::numeric_limits<int32_t>::min() || c > std::numeric_limits<int32_t>::max()
             ? 0
             : static_cast<int32_t>(c);
  error_msg = map->text("error_msg");
}

std::string VantorError::ToJSON() const {
  // The ordered type keeps "code" first, and starting from null keeps "error_msg" present without
  // a message.
  nlohmann::ordered_json j = {{"code", code}, {"error_msg", nullptr}};
  if (error_msg) j["error_msg"] = *error_msg;
  return writeJson(j, -1);
}

VantorUserWrapper::VantorUserWrapper(std::string_view json) {
  auto map = JsonMap::parse(json);
  if (!map) return;
  // The two are independent, so one answer can set both; onLoginResult then lets the error win.
  if (auto u = map->map("user")) user.emplace(*u);
  if (auto e = map->map("error")) error.emplace(e);
}

}  // namespace adv
