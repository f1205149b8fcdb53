#pragma once
// Text from outside the game (an answer of the account services, a player's input) made
// fit for one log entry: it cannot start a line of its own or forge one, and it carries no
// bytes that are not UTF-8. Line feed, carriage return and tab become \n, \r and \t; other
// control characters (also DEL) and bytes that are not UTF-8 become \xNN; the Unicode line
// breaks and C1 controls become \uNNNN. Everything else is kept as it is. The game's own
// log lines are never passed through this: they stay as the components write them.
#include <string>
#include <string_view>

namespace adv {

std::string outsideText(std::string_view text);

}  // namespace adv
