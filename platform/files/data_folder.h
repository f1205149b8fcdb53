#pragma once
// The application's read-only data folder (word lists and other data files that content
// reads at run time). Set once at start-up (the `adventure` command's --data); "" when
// none was given.
#include <string>
#include <string_view>

#include "platform/files/url_load.h"

namespace adv {

void setDataFolder(std::string path);
const std::string& dataFolder();

// Where a file name that content gives points: a relative name is taken from the data
// folder (or from the working directory when none is set).
std::string dataFilePath(const std::string& file);

// The URL of a file of the data folder: the folder's path followed by `name` (which
// starts with its own "/", as in "/sen.txt"), with the prefix "file://" on every platform
// but Android, where the folder's path is already in the form the loader takes.
std::string dataFileUrl(std::string_view name);

// Loads a file of the data folder (see url_load.h). Without a data folder it loads
// nothing (rather than the same name at the root of the file system): the load fails.
UrlLoad loadDataFile(std::string_view name);

}  // namespace adv
