// The demo's interface screen as its steps play it: the settings panel switches to a window
// and to Chinese (the panel's texts follow, and a later run of the room with the same store
// shows its texts in Chinese), the name field masks a listed word and Tab leads to the
// byte-limited second field.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"
#include "textinput/filter_help.h"

namespace adv::testing {
namespace {

constexpr const char* kDemo = ADVENTURE_SOURCE_DIR "/content/demo/";

// The first component of `type` on the object at `path` in a dump.
const nlohmann::json& componentIn(const nlohmann::json& dump, const std::string& path,
                                  const std::string& type) {
  static const nlohmann::json none = nlohmann::json::object();
  for (const auto& o : dump["objects"])
    if (o["path"] == path)
      for (const auto& c : o["components"])
        if (c["type"] == type) return c;
  ADD_FAILURE() << "no " << type << " on " << path;
  return none;
}

TEST(DemoSettingsPanel, SwitchesWindowAndLanguageAndMasksTheTypedName) {
  FilterHelp::setSentiWords(nullptr);
  TempDir dir;
  std::string prefs = dir.file("prefs.sqlite"), dump = dir.file("dump.json");
  auto run = adventure({"run", std::string(kDemo) + "interface.json", "--input",
                        std::string(kDemo) + "interface.steps.json", "--data",
                        std::string(kDemo) + "data", "--prefs", prefs, "--dump", dump});
  FilterHelp::setSentiWords(nullptr);
  ASSERT_EQ(run.code, 0) << run.err;
  for (const char* line :
       {"True\n", "The language is now Chinese.\nchange value\n",
        "包含敏感词汇:heck,需要进行替换\n", "on filter heck yes ******** yes\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << " not in\n" << run.out;

  std::ifstream in(dump);
  auto d = nlohmann::json::parse(in);
  EXPECT_EQ(d["display"]["fullScreen"], false);
  const std::string panel = "/SettingsCanvas/Panel";
  EXPECT_EQ(componentIn(d, panel + "/Title", "Text")["text"], "设置");
  EXPECT_EQ(componentIn(d, panel + "/Name", "InputField")["text"], "******** yes");
  EXPECT_EQ(componentIn(d, panel + "/Companion", "InputField")["text"], "小狗旺");  // 9 bytes
  EXPECT_FLOAT_EQ(componentIn(d, panel + "/Volume", "AudioSource")["volume"].get<float>(),
                  componentIn(d, panel + "/Volume", "Slider")["value"].get<float>());
  EXPECT_LT(componentIn(d, panel + "/Volume", "Slider")["value"].get<float>(), 0.8f);

  auto room = adventure({"run", std::string(kDemo) + "room.json", "--frames", "2", "--prefs", prefs});
  ASSERT_EQ(room.code, 0) << room.err;
  EXPECT_EQ(room.out, "The room is ready.\n找到开门的钥匙。\n");
}

}  // namespace
}  // namespace adv::testing
