#pragma once
// The account services' language codes and login types, and the records their answers
// carry. Text fields are absent (none) when the answer leaves them out.
//
// `VantorAccessToken::macKey` and `kid` are the signed-in player's credentials: nothing
// writes them to a log, a dump or a message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/publisher_bridge/json_map.h"
#include "platform/reflect/value_codec.h"

namespace adv {

enum class LangType {
  ZH_CN = 0, ZH_TW = 1, EN = 2, TH = 3, ID = 4, KR = 5, JP = 6,
  DE = 7, FR = 8, PT = 9, ES = 10, TR = 11, RU = 12
};

template <>
struct EnumTraits<LangType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<LangType>(
        "LangType", {{"ZH_CN", LangType::ZH_CN}, {"ZH_TW", LangType::ZH_TW}, {"EN", LangType::EN},
                     {"TH", LangType::TH},       {"ID", LangType::ID},       {"KR", LangType::KR},
                     {"JP", LangType::JP},       {"DE", LangType::DE},       {"FR", LangType::FR},
                     {"PT", LangType::PT},       {"ES", LangType::ES},       {"TR", LangType::TR},
                     {"RU", LangType::RU}});
    return i;
  }
};

enum class LoginType { Default = 0, Pindle = 1, Guest = 2 };

template <>
struct EnumTraits<LoginType> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<LoginType>(
        "LoginType",
        {{"Default", LoginType::Default}, {"Pindle", LoginType::Pindle}, {"Guest", LoginType::Guest}});
    return i;
  }
};

// A member's name ("EN"); the number for a value outside the enumeration.
std::string langTypeName(LangType type);

struct VantorAccessToken {
  std::optional<std::string> kid, tokenType, macKey, macAlgorithm;
  VantorAccessToken() = default;
  // All four stay absent without a map.
  explicit VantorAccessToken(const std::optional<JsonMap>& map);
};

struct VantorUser {
  std::optional<std::string> userId, sub, name, loginType, avatar, nickName;
  // Empty when the answer has no list under "boundAccounts" (or something else there).
  std::vector<std::string> boundAccounts;
  VantorAccessToken token;

  VantorUser() = default;
  explicit VantorUser(const JsonMap& map);
  // From JSON text; text that is not a JSON object gives a user with every field absent.
  explicit VantorUser(std::string_view json);
};

struct VantorError {
  int32_t code = 0;
  std::optional<std::string> error_msg;

  VantorError() = default;
  VantorError(int32_t code, std::string errorMsg) : code(code), error_msg(std::move(errorMsg)) {}
  // Keeps code 0 and no message without a map.
  explicit VantorError(const std::optional<JsonMap>& map);
  // {"code": ..., "error_msg": ...}; an absent message is null.
  std::string ToJSON() const;
};

// The parsed content of a successful login answer.
struct VantorUserWrapper {
  std::optional<VantorUser> user;
  std::optional<VantorError> error;
  // Text that is not a JSON object leaves both absent.
  explicit VantorUserWrapper(std::string_view json);
};

}  // namespace adv
