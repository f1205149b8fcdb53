#pragma once
// The application's read-only data folder (word lists and other data files that content
// reads at run time). Set once at start-up (the `adventure` command's --data); "" when
// none was given.
#include <string>

namespace adv {

void setDataFolder(std::string path);
const std::string& dataFolder();

}  // namespace adv
