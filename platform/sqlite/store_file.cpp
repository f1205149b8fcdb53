#include "platform/sqlite/store_file.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace adv {

std::optional<std::string> incompleteFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;  // no file yet, or not one SQLite can open: SQLite says
  auto walSize = fs::file_size(path + "-wal", ec);
  bool walHoldsData = !ec && walSize > 0;
  if (size == 0)
    return walHoldsData ? std::optional<std::string>(
                              "its main file is empty beside a write-ahead log that holds data")
                        : std::nullopt;

  unsigned char header[100] = {};
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(header), sizeof header);
  static const char kMagic[] = "SQLite format 3";  // with its closing zero byte
  if (in.gcount() < 16 || std::memcmp(header, kMagic, 16) != 0) return std::nullopt;
  if (in.gcount() < static_cast<std::streamsize>(sizeof header))
    return "its file is cut inside its first page";
  auto be16 = [&](int at) { return static_cast<uint32_t>(header[at] << 8 | header[at + 1]); };
  auto be32 = [&](int at) { return be16(at) << 16 | be16(at + 2); };
  uint32_t pageSize = be16(16) == 1 ? 65536 : be16(16);
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return std::nullopt;  // SQLite says
  if (size % pageSize != 0) return "its file is cut inside a page";
  // The page count in the header holds only while the change counter matches it. A log that
  // holds data may hold the missing pages too, written back at its next checkpoint.
  uint32_t pages = be32(28);
  bool countHolds = pages != 0 && be32(92) == be32(24);
  if (countHolds && !walHoldsData && size / pageSize < pages)
    return "its file is shorter than the " + std::to_string(pages) + " pages its header counts";
  return std::nullopt;
}

Result<std::string> putFileAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  auto taken = [&](const std::string& name) {
    return fs::exists(name, ec) || fs::exists(name + "-wal", ec) || fs::exists(name + "-shm", ec);
  };
  std::string aside = path + ".unreadable";
  for (int n = 2; taken(aside); ++n) {
    if (n > 1000) return fail("no free name to keep it aside");
    aside = path + ".unreadable-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) return fail("it could not be moved aside: " + ec.message());
  for (const char* companion : {"-wal", "-shm"})
    if (fs::exists(path + companion, ec)) fs::rename(path + companion, aside + companion, ec);
  return aside;
}

}  // namespace adv
