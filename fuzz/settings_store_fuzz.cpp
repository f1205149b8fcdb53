// The player's settings store opened from a file of any bytes (a damaged or foreign file, a
// cut write): it opens, or is set aside with a notice, or refuses with an error; an opened
// store reads, takes a value, gives it back and saves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_kit.h"
#include "platform/settings_store/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  // A fresh folder for each input: a damaged store is moved aside beside its file.
  static const fuzz::ScratchPath folder("store");
  std::error_code ec;
  std::filesystem::remove_all(folder.path(), ec);
  std::filesystem::create_directories(folder.path());
  const std::string file = folder.path() + "/prefs.db";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                              static_cast<std::streamsize>(size));
  std::string notice;
  auto store = PlayerPrefs::openFile(file, &notice);
  if (!store) return 0;
  PlayerPrefs& prefs = **store;
  (void)prefs.getString("Loc Language");
  (void)prefs.getInt("volume");
  (void)prefs.getFloat("speed");
  if (prefs.setString("fuzz", "value") && prefs.getString("fuzz") != std::string("value"))
    std::abort();
  (void)prefs.save();
  return 0;
}
