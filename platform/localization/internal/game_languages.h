#pragma once
// The languages the game can speak: their names, as content and stored settings write them,
// and their codes.
#include <array>
#include <string_view>

namespace adv {

struct GameLanguage {
  std::string_view name;
  std::string_view code;
};

inline constexpr std::array<GameLanguage, 7> kGameLanguages{{
    {"English", "en"},
    {"Chinese", "zh-CN"},
    {"Chinese (Traditional)", "zh-TW"},
    {"Japanese", "ja"},
    {"Russian", "ru"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
}};

// The language with exactly that name, or nullptr.
const GameLanguage* findGameLanguage(std::string_view name);

}  // namespace adv
