#pragma once
// Suggestions for a name content got wrong: the known name nearest to it, so that a message
// can say "did you mean BoxCollider?".
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace adv {

// Edits (insert, delete, replace, swap two neighbours) turning `a` into `b`, letter case
// ignored.
size_t editDistance(std::string_view a, std::string_view b);

// The known name nearest to `name`, when it is close enough to be a slip: at most one edit
// in three letters (at least one), and fewer edits than `name` has letters. Ties go to the
// one listed first; none when `name` is known as written.
std::optional<std::string> nearestName(std::string_view name, std::span<const std::string> known);

// The note an "unknown name" message ends with: " (did you mean color?)", and with a label
// also the known names: " (did you mean color? fields: enabled, color)" or
// " (fields: enabled, color)". Empty when there is nothing to say.
std::string nameHint(std::string_view name, std::span<const std::string> known,
                     std::string_view listLabel = {});

// The one message about a key or field content wrote that is none of `known`, listing them
// under the plural of `noun`: unknown field "colr" (did you mean color? fields: enabled, color).
std::string unknownName(std::string_view noun, std::string_view name,
                        std::span<const std::string> known);

}  // namespace adv
