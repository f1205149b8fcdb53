/*
 * Writes small scenes to a temporary folder, checks them and compares the exit status, the
 * findings and the summary with exact expectations. The first two tests go through the whole
 * command line, while the last calls checkScenes itself with its own streams. Findings are read
 * from the output stream, as text lines or as one JSON report, and the count of scenes, errors and
 * warnings from the error stream. Expected lines and columns are counted from 1 in the scene texts
 * below, so editing a text moves them.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>

#include "apps/check_command.h"
#include "apps/gameplay_types.h"
#include "platform/text/utf.h"
#include "tests/apps/adventure_outcome.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

using testing::adventure;
using testing::TempDir;

// Differs from kWarned in the event name alone: FINISHED draws no warning even though state A has
// no actions.
const char* kClean = R"({"objects": [{"name": "Door", "components": [
  {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"FINISHED": "A"}}}}]}]})";
// The line break is part of the scene. On its second line the opening quote of "knock" is the 66th
// character, which gives the 2:66 expected below.
const char* kWarned = R"({"objects": [{"name": "Door", "components": [
  {"type": "Fsm", "start": "A", "states": {"A": {"transitions": {"knock": "A"}}}}]}]})";
// All on one line: the value "Lamp" starts at column 55, the place the loader's error gives.
const char* kRefused = R"({"objects": [{"name": "Door", "components": [{"type": "Lamp"}]}]})";

TEST(CheckCommand, ExitStatusIsTheWorstFindingOfAllScenes) {
  TempDir dir;
  std::string clean = dir.write("clean.json", kClean);
  std::string warned = dir.write("warned.json", kWarned);
  std::string refused = dir.write("refused.json", kRefused);

  // A clean scene prints no findings and exits with 0.
  auto ok = adventure({"check", clean});
  EXPECT_EQ(ok.code, 0) << ok.out << ok.err;
  EXPECT_EQ(ok.out, "");

  // The status is the highest of the scenes' own: 0 for the clean one and 1 for the warned one
  // give 1.
  auto warning = adventure({"check", clean, warned});
  EXPECT_EQ(warning.code, 1);
  EXPECT_EQ(warning.out,
            warned +
                ":2:66: /Door: component 0 (Fsm): field \"states\": state \"A\": transition "
                "\"knock\": warning: no transition on \"knock\" can be taken: nothing "
                "in the scene raises it [unraised-event]\n");
  EXPECT_EQ(warning.err, "adventure check: 2 scenes, 0 errors, 1 warning\n");

  // The loader's own error line, and the other scenes are still checked.
  auto error = adventure({"check", refused, warned});
  EXPECT_EQ(error.code, 2);
  // rfind with position 0 matches only at the start of the output, so this requires the refused
  // scene's error to come first.
  EXPECT_EQ(error.out.rfind(refused + ":1:55: /Door: component 0: unknown type \"Lamp\"", 0), 0u)
      << error.out;
  EXPECT_NE(error.out.find("[unraised-event]"), std::string::npos) << error.out;

  // The silence entry names a warning kind that does not exist (an extra "s"). That is an error
  // with status 2, so a misspelt entry cannot pass unnoticed.
  auto badSilence = adventure(
      {"check", dir.write("silence.json", R"({"checkSilence": [{"warning": "unraised-events",
        "at": "/Door"}], "objects": []})")});
  EXPECT_EQ(badSilence.code, 2);
  EXPECT_NE(badSilence.out.find("checkSilence: item 0: unknown warning \"unraised-events\""),
            std::string::npos)
      << badSilence.out;
  EXPECT_NE(badSilence.out.find("unraised-event"), std::string::npos);

  // A bad option shares status 2 with scene errors, even though the scene given is clean.
  EXPECT_EQ(adventure({"check", clean, "--format", "xml"}).code, 2);
}

TEST(CheckCommand, JsonReportHoldsEveryFindingWithItsPlace) {
  TempDir dir;
  std::string warned = dir.write("warned.json", kWarned);
  std::string refused = dir.write("refused.json", kRefused);
  auto r = adventure({"check", "--format", "json", warned, refused});
  EXPECT_EQ(r.code, 2);
  auto report = nlohmann::json::parse(r.out);
  // Scenes and findings keep the order of the command line, so the warning of the first file is
  // findings[0] and the load error of the second is findings[1].
  EXPECT_EQ(report["scenes"], nlohmann::json({warned, refused}));
  EXPECT_EQ(report["errors"], 1);
  EXPECT_EQ(report["warnings"], 1);
  ASSERT_EQ(report["findings"].size(), 2u);
  // The whole object is compared, so a key added to the report's findings has to be added here
  // too.
  EXPECT_EQ(report["findings"][0],
            nlohmann::json({{"severity", "warning"},
                            {"kind", "unraised-event"},
                            {"file", warned},
                            {"line", 2},    // the key "knock" of the transition
                            {"column", 66},
                            {"at", "/Door"},
                            {"component", "component 0 (Fsm)"},
                            {"field", "states"},
                            {"detail", "state \"A\": transition \"knock\""},
                            {"name", "knock"},
                            {"message",
                             "no transition on \"knock\" can be taken: nothing in the "
                             "scene raises it"}}));
  // A load error has its place too, read from the loader's message.
  const auto& error = report["findings"][1];
  EXPECT_EQ(error["severity"], "error");
  EXPECT_EQ(error["file"], refused);
  EXPECT_EQ(error["line"], 1);
  EXPECT_EQ(error["column"], 55);
  EXPECT_EQ(error["at"], "/Door");
  // The type is unknown, so the component has its index but no type in brackets, and no field is
  // named.
  EXPECT_EQ(error["component"], "component 0");
  EXPECT_EQ(error["field"], "");

  // Deep in a state machine: the line and column of the value at fault, and the field.
  auto deep = adventure({"check", "--format", "json",
                         dir.write("deep.json", R"({"objects": [{"name": "D", "components": [
 {"type": "Fsm", "states": {"A": {"actions": [{"type": "Wait", "time": "x"}]}}}]}]})")});
  // Copies the finding out, since the parsed report is a temporary that ends with this statement.
  nlohmann::json wait = nlohmann::json::parse(deep.out)["findings"][0];
  EXPECT_EQ(wait["line"], 2);
  // Column 72 is the opening quote of "x", the value of "time". The field stays the component's
  // own "states", however deep the fault lies.
  EXPECT_EQ(wait["column"], 72);
  EXPECT_EQ(wait["at"], "/D");
  EXPECT_EQ(wait["component"], "component 0 (Fsm)");
  EXPECT_EQ(wait["field"], "states");
}

// Invalid UTF-8 in a scene file or in its name: the refusal is reported, in either format,
// as well-formed text that quotes each bad byte as "\xFF".
TEST(CheckCommand, InvalidUtf8IsReportedAsEscapedBytes) {
  TempDir dir;
  // A bad byte as the whole file, one inside a JSON string, and one in the name of a file that is
  // not written, so that opening it fails.
  const std::string files[] = {
      dir.write("byte.json", "\xFF"),
      dir.write("name.json", "{\"objects\": [{\"name\": \"Do\xFFor\"}]}"),
      dir.file("missing\xFE.json"),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file.substr(dir.path().size()));
    for (const char* format : {"text", "json"}) {
      std::ostringstream out, err;
      EXPECT_EQ(checkScenes({{file}, format}, contentTypes(), out, err), 2) << err.str();
      EXPECT_TRUE(isValidUtf8(out.str())) << out.str();
      EXPECT_EQ(err.str().find("internal error"), std::string::npos) << err.str();
      std::string message = out.str();
      // The std::string makes this compare characters; two const char* would compare addresses.
      if (format == std::string("json")) {
        // Parsing is a check as well: the library throws on a string that is not valid UTF-8.
        auto report = nlohmann::json::parse(out.str());
        ASSERT_EQ(report["findings"].size(), 1u);
        message = report["findings"][0]["message"];
        EXPECT_TRUE(isValidUtf8(report["scenes"][0].get<std::string>()));
      }
      // The first two files hold the byte FF and the third has FE in its name, so either escape
      // will do. In JSON the backslash is itself escaped, and parsing has already undone that.
      EXPECT_TRUE(message.find("\\xFF") != std::string::npos ||
                  message.find("\\xFE") != std::string::npos)
          << message;
    }
  }
}

}  // namespace
}  // namespace adv
