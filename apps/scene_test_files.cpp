/*
 * Finds the case files under the given places, deals them out to shards, and derives from each
 * path a results folder and a class name. The sorted list from findSceneTestFiles is what
 * casesOfShard relies on. The folder and the name both come from a case's path relative to the
 * root that casesRootOf computes, so the same root has to be passed for all cases of a run. Apart
 * from the search, paths are handled as text, and symbolic links are not resolved.
 */
#include "apps/scene_test_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "apps/parse_whole.h"

namespace adv {
namespace {

namespace fs = std::filesystem;

// The name must be longer than the suffix, so a file called just ".test.json" is no case. Testing
// the length first also keeps the subtraction from wrapping below zero.
bool isCaseFile(const fs::path& p) {
  std::string name = p.filename().string();
  return name.size() > kSceneTestSuffix.size() &&
         name.compare(name.size() - kSceneTestSuffix.size(), std::string::npos, kSceneTestSuffix) ==
             0;
}

// Why a name of a case file found in a folder is no file to read.
std::string whyNotAFile(const fs::path& p) {
  std::error_code ec;
  fs::file_status target = fs::status(p, ec);
  // Has to come before the next test: the status of a looping link does not count as existing
  // either, so it would be said to point nowhere.
  if (ec == std::errc::too_many_symbolic_link_levels) return "a symbolic link that loops";
  if (fs::is_symlink(fs::symlink_status(p, ec)) && !fs::exists(target))
    return "a symbolic link that points nowhere";
  if (fs::is_directory(target)) return "a folder";
  return "not a file";
}

}  // namespace

Result<std::vector<std::string>> findSceneTestFiles(const std::vector<std::string>& places,
                                                    std::vector<std::string>* skipped) {
  std::vector<std::string> found;
  for (const std::string& place : places) {
    std::error_code ec;
    // A file named directly is taken whatever its name; the suffix is asked for only inside
    // folders.
    if (fs::is_regular_file(place, ec)) {
      found.push_back(fs::path(place).lexically_normal().string());
      continue;
    }
    if (!fs::is_directory(place, ec)) return fail(place + ": no such folder or case file");
    // Folders that may not be read are passed over, and links to folders met on the way are not
    // entered.
    fs::recursive_directory_iterator it(place, fs::directory_options::skip_permission_denied, ec),
        end;
    if (ec) return fail(place + ": cannot list: " + ec.message());
    for (; it != end; it.increment(ec)) {
      if (ec) return fail(place + ": cannot list: " + ec.message());
      if (!isCaseFile(it->path())) continue;
      // Follows links, so a link to a regular file counts as a case.
      if (it->is_regular_file(ec))
        found.push_back(it->path().lexically_normal().string());
      else if (skipped)
        skipped->push_back(it->path().lexically_normal().string() +
                           ": skipped: " + whyNotAFile(it->path()));
    }
  }
  // unique() drops only neighbours that are equal, hence the sort before it. "./tests/a.test.json"
  // and "tests/a.test.json" were normalised to the same text above.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

Result<Shard> parseShard(const std::string& text) {
  size_t slash = text.find('/');
  Shard s;
  // The slash is tested first, as both substr() calls depend on its position. "2/4" gives index 2
  // and count 4; "0/4" and "5/4" are refused.
  if (slash == std::string::npos || !parseWhole(std::string_view(text).substr(0, slash), s.index) ||
      !parseWhole(std::string_view(text).substr(slash + 1), s.count) || s.count < 1 ||
      s.index < 1 || s.index > s.count)
    return fail("--shard: expected I/N with 1 <= I <= N, got " + text);
  return s;
}

// Shard 2 of 3 over seven cases takes positions 1 and 4, and the shards get 3, 2 and 2 cases. The
// count must be at least 1, or the loop would not advance, and all shards must start from the same
// list.
std::vector<std::string> casesOfShard(const std::vector<std::string>& sorted, Shard shard) {
  std::vector<std::string> out;
  for (size_t i = static_cast<size_t>(shard.index - 1); i < sorted.size();
       i += static_cast<size_t>(shard.count))
    out.push_back(sorted[i]);
  return out;
}

namespace {

fs::path absoluteOf(const std::string& file) {
  std::error_code ec;
  fs::path p = fs::absolute(file, ec);
  return (ec ? fs::path(file) : p).lexically_normal();
}

// A case's path from the cases' root; a case outside it (never, for a root made by
// casesRootOf) keeps its path with its root and ".." parts as plain folder names.
fs::path fromRoot(const std::string& casesRoot, const std::string& caseFile) {
  fs::path file = absoluteOf(caseFile);
  fs::path relative = file.lexically_relative(fs::path(casesRoot).lexically_normal());
  // An empty result means that no relative path exists, so it is tested before its first part is
  // read.
  if (!relative.empty() && *relative.begin() != "..") return relative;
  fs::path plain;
  // Replacing ".." keeps the result from climbing out of the folder it is later joined to.
  for (const fs::path& part : file.relative_path()) plain /= part == ".." ? fs::path("up") : part;
  return plain;
}

}  // namespace

std::string casesRootOf(const std::vector<std::string>& caseFiles) {
  std::optional<fs::path> root;
  for (const std::string& file : caseFiles) {
    fs::path folder = absoluteOf(file).parent_path();
    if (!root) {
      root = folder;
      continue;
    }
    // Compares whole folder names, not characters: /w/tests and /w/tests2 share /w.
    fs::path common;
    for (auto a = root->begin(), b = folder.begin();
         a != root->end() && b != folder.end() && *a == *b; ++a, ++b)
      common /= *a;
    root = common;
  }
  return root ? root->string() : std::string();
}

std::string resultsFolderOf(const std::string& resultsRoot, const std::string& casesRoot,
                            const std::string& caseFile) {
  std::string name = fromRoot(casesRoot, caseFile).string();
  // "rooms/door.test.json" has 20 characters and the suffix 10, which leaves "rooms/door". A
  // directly named file without the suffix keeps its full name.
  if (isCaseFile(name)) name.resize(name.size() - kSceneTestSuffix.size());
  return (fs::path(resultsRoot) / name).lexically_normal().string();
}

std::string classNameOf(const std::string& casesRoot, const std::string& caseFile) {
  fs::path folder = fs::path(casesRoot).lexically_normal().filename() /
                    fromRoot(casesRoot, caseFile).parent_path();
  std::string name;
  for (const fs::path& part : folder)
    if (!part.empty() && part != ".") name += (name.empty() ? "" : ".") + part.string();
  return name;
}

}  // namespace adv
