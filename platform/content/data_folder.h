#pragma once
// The application's read-only data folder (word lists and other data files that content
// reads at run time). Set once at start-up (the `adventure` command's --data); "" when
// none was given.
#include <string>

namespace adv {

void setDataFolder(std::string path);
const std::string& dataFolder();
// Where content's file name points: a relative name is taken from the data folder (or from
// the working directory when none is set).
std::string dataFilePath(const std::string& file);

}  // namespace adv
