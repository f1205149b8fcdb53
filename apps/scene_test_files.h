#pragma once
// Finding scene test cases and splitting them into shards.
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace adv {

inline constexpr std::string_view kSceneTestSuffix = ".test.json";

// The case files (named *.test.json) in each folder and its subfolders, and the files named
// directly, sorted by path with none twice. A place that does not exist is an error. A name
// of a case file that is no file to read (a symbolic link that loops or points nowhere, a
// folder) is left out, and `skipped` receives one line saying so for each.
Result<std::vector<std::string>> findSceneTestFiles(const std::vector<std::string>& places,
                                                    std::vector<std::string>* skipped = nullptr);

// Shard `index` (from 1) of `count`.
struct Shard {
  int index = 1, count = 1;
};
// Reads "I/N" (1 <= I <= N).
Result<Shard> parseShard(const std::string& text);

// The cases of one shard: every count-th case of the sorted list, from the index-th on, so
// that the shards together hold every case once and are of nearly the same size.
std::vector<std::string> casesOfShard(const std::vector<std::string>& sorted, Shard shard);

// The deepest folder that holds every case file, as an absolute path.
std::string casesRootOf(const std::vector<std::string>& caseFiles);

// Where a case keeps its files under the results folder: its path from the cases' root,
// without the suffix ("rooms/door" for ROOT/rooms/door.test.json).
std::string resultsFolderOf(const std::string& resultsRoot, const std::string& casesRoot,
                            const std::string& caseFile);

// A case's JUnit class name: its folder from the parent of the cases' root, with dots
// ("tests.rooms" for ROOT/rooms/door.test.json when ROOT is .../tests).
std::string classNameOf(const std::string& casesRoot, const std::string& caseFile);

}  // namespace adv
