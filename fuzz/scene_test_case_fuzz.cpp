// A scene test case file and its expected dump, as `adventure test` reads and compares them:
// the input is the case's JSON, then a NUL byte, then the expected dump's JSON. The case is
// read (or refused), and its log lines, values and dump are compared with the demo room's
// real dump; the comparisons never throw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "apps/dump_expectations.h"
#include "apps/scene_test_case.h"
#include "fuzz/fuzz_kit.h"
#include "platform/scene_files/json_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace adv;
  static const fuzz::ScratchPath folder("case");
  static const nlohmann::json got = *parseJson(fuzz::contentText("tests/room.dump.json"), "room");
  static const std::vector<std::string> gotLog = {"The room is ready.", "Find the key to the door."};
  static bool made = std::filesystem::create_directories(folder.path());
  (void)made;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  std::string_view caseText = input.substr(0, split);
  std::string_view dumpText = split == input.npos ? std::string_view() : input.substr(split + 1);
  const std::string caseFile = folder.path() + "/fuzz.test.json";
  std::ofstream(caseFile, std::ios::binary | std::ios::trunc)
      .write(caseText.data(), static_cast<std::streamsize>(caseText.size()));
  auto c = readSceneTestCase(caseFile);
  if (!c) return 0;
  if (auto d = firstLogDifference(c->log, c->exactLog, gotLog)) (void)d->text();
  if (auto d = firstValueDifference(c->values, got)) (void)d->text();
  auto expected = parseJson(dumpText, "expected.dump.json");
  if (!expected) return 0;
  if (auto d = firstDumpDifference(*expected, got, {c->ignore, c->ignoreFields})) (void)d->text();
  // A dump always matches itself.
  if (firstDumpDifference(got, got, {c->ignore, c->ignoreFields})) std::abort();
  return 0;
}
