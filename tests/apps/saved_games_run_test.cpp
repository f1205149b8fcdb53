// Saved games through the `adventure` command: a loaded game plays on as the uninterrupted
// one, over a small game of its own and over the demo's room; saves of older content, of
// another game and damaged slots.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/apps/saved_game_replay.h"

namespace adv::testing {
namespace {

// A game with a state machine that counts ticks of a wait, a line logged after a delay (a
// routine, which a save waits for), globals and an object moved by a step.
std::string counterGame(int version, bool renamed) {
  std::string key = renamed ? "Lamp" : "Key";
  std::string oldVariable = renamed ? "" : R"(, "old": {"int": 5})";
  std::string oldGlobal = renamed ? R"(, "fresh": {"int": 7})" : R"(, "gone": {"bool": true})";
  return R"({
  "globals": {"coins": {"int": 0})" +
         oldGlobal + R"(},
  "objects": [
    {"name": "Game", "components": [
      {"type": "GameSaver", "game": "counter", "version": )" +
         std::to_string(version) + R"(},
      {"type": "TimedLog", "text": "one second in", "delay": 1}]},
    {"name": ")" +
         key + R"(", "position": [1, 2, 3]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                  "sizeDelta": [200, 100], "anchoredPosition": [100, 100]},
       "components": [{"type": "Image"}, {"type": "PointerEventBindings",
         "onPointerEnter": [{"target": "/Game#TimedLog", "method": "say", "args": ["enter"]}],
         "onPointerExit": [{"target": "/Game#TimedLog", "method": "say", "args": ["exit"]}],
         "onClick": [{"target": "/Game#TimedLog", "method": "say", "args": ["click"]}]}]}]},
    {"name": "Clock", "components": [
      {"type": "Fsm", "name": "Tick", "start": "Wait",
       "variables": {"count": {"int": 0})" +
         oldVariable + R"(},
       "states": {
         "Wait": {"actions": [{"type": "Wait", "time": 0.25, "finishEvent": "tick"}],
                  "transitions": {"tick": "Count"}},
         "Count": {"actions": [{"type": "IntAdd", "variable": {"var": "count"}, "add": 1},
                               {"type": "IntAdd", "variable": {"global": "coins"}, "add": 2},
                               {"type": "Log", "text": "tick", "value": {"var": "count"}}],
                   "transitions": {"FINISHED": "Wait"}}}}]}
  ]
})";
}

const char* kCounterSteps = R"([
  {"frame": 5, "set": {"target": "/Clock#Fsm:Tick", "field": "maxTransitionsPerFrame", "value": 50}},
  {"frame": 30, "mouse": [150, 150]},
  {"frame": 70, "timeScale": 0.5},
  {"frame": 95, "click": [160, 150]},
  {"frame": 110, "click": [160, 150]},
  {"frame": 120, "mouse": [500, 500]},
  {"frame": 150, "timeScale": 1},
  {"frame": 170, "mouse": [150, 150]},
  {"frame": 190, "destroy": "/Game#TimedLog"}
])";

TEST(SavedGames, ALoadedGamePlaysOnAsTheUninterruptedOne) {
  TempDir dir;
  ReplayRun run{dir.write("counter.json", counterGame(1, false)),
                dir.write("steps.json", kCounterSteps),
                200,
                {}};
  // Mid-wait (its progress is kept), with the pointer over the button (no second "enter"), at
  // half speed, between two clicks (the second counts as a double click), and while the
  // delayed line is pending (the save waits until it has been logged, at frame 60).
  for (int64_t ask : {8, 40, 100, 160, 195}) expectResumesAsUninterrupted(run, "1", ask);
  EXPECT_EQ(expectResumesAsUninterrupted(run, "1", 20), 60);
}

TEST(SavedGames, TheDemoRoomPlaysOnFromEverySave) {
  ReplayRun run{ADVENTURE_SOURCE_DIR "/content/demo/room.json",
                ADVENTURE_SOURCE_DIR "/content/demo/room.steps.json",
                501,
                {"--device-locale", "en-US"}};
  // Asked while the first lines are pending, before and after the walk, during the glow and
  // the typing (the save waits for each), and at the end.
  for (int64_t ask : {0, 100, 150, 200, 300, 440, 480}) expectResumesAsUninterrupted(run, "1", ask);
}

// The demo game from its opening (content/demo/saves.steps.json): the autosaves on entering
// the study and the hall, the pause menu's saves in each room (paused, in the slots panel),
// a load from the menu, and saves asked for on the title screen, while the player walks
// and in the hall.
TEST(SavedGames, TheDemoGamePlaysOnFromEverySave) {
  ReplayRun run{ADVENTURE_SOURCE_DIR "/content/demo/opening.json",
                ADVENTURE_SOURCE_DIR "/content/demo/saves.steps.json",
                960,
                {"--device-locale", "en-US", "--publisher",
                 ADVENTURE_SOURCE_DIR "/content/demo/opening.answers.json"}};
  expectResumesAsUninterrupted(run, "auto", std::nullopt, 42);  // entering the study
  expectResumesAsUninterrupted(run, "1", std::nullopt, 241);    // the study's pause menu
  expectResumesAsUninterrupted(run, "2", std::nullopt);         // the study's, again
  expectResumesAsUninterrupted(run, "auto", std::nullopt);      // entering the hall
  expectResumesAsUninterrupted(run, "1", std::nullopt);         // the hall's pause menu
  for (int64_t ask : {20, 330, 360, 700, 900}) expectResumesAsUninterrupted(run, "3", ask);
}

// The demo game's English play-through (content/demo/tests), from the opening to the
// ending and back to the title: every room entry's autosave, a save while the pause menu
// is open in the study, and saves while playing in the hall, each played on to the end.
ReplayRun englishPlayThrough() {
  return {ADVENTURE_SOURCE_DIR "/content/demo/opening.json",
          ADVENTURE_SOURCE_DIR "/content/demo/tests/play-english.steps.json",
          2871,
          {"--device-locale", "en-US", "--data", ADVENTURE_SOURCE_DIR "/content/demo/data",
           "--publisher", ADVENTURE_SOURCE_DIR "/content/demo/opening.answers.json"}};
}

TEST(SavedGames, TheEnglishPlayThroughPlaysOnFromEveryRoomEntry) {
  ReplayRun run = englishPlayThrough();
  // The study, the study again after the colouring page, the hall, the hall again after
  // the scratch card.
  for (int64_t entry : {143, 1475, 1811})
    expectResumesAsUninterrupted(run, "auto", std::nullopt, entry);
  EXPECT_EQ(expectResumesAsUninterrupted(run, "auto", std::nullopt), 2432);
}

TEST(SavedGames, TheEnglishPlayThroughPlaysOnFromThePauseMenuAndTheHall) {
  ReplayRun run = englishPlayThrough();
  for (int64_t ask : {1650, 1900, 2500}) expectResumesAsUninterrupted(run, "3", ask);
  // Stopped in the study with the menu open: the painting hangs on the wall of the loaded
  // game too (the picture the colouring page kept comes back with the save).
  run.frames = 1660;
  expectResumesAsUninterrupted(run, "3", 1500);
}

struct Run {
  Outcome outcome;
  nlohmann::json dump;
};

Run runCounter(const TempDir& dir, const std::string& scene, const std::string& steps, int frames) {
  auto input = dir.write("input.json", steps);
  auto o = adventure({"run", scene, "--input", input, "--saves", dir.file("saves.db"), "--dump",
                      dir.file("dump.json"), "--frames", std::to_string(frames)});
  return {o,
          o.code == 0 ? nlohmann::json::parse(readFile(dir.file("dump.json"))) : nlohmann::json()};
}

const nlohmann::json* objectAt(const nlohmann::json& dump, const std::string& path) {
  for (auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

TEST(SavedGames, ASaveOfOlderContentWarnsOnceForWhatIsGoneAndKeepsWhatIsNew) {
  TempDir dir;
  std::string scene = dir.write("counter.json", counterGame(1, false));
  auto saved = runCounter(dir, scene, R"([{"frame": 70, "save": 2}])", 71);
  ASSERT_EQ(saved.outcome.code, 0) << saved.outcome.err;
  // The next version of the game: Key is now Lamp, "old" and the global "gone" went, "fresh" came.
  dir.write("counter.json", counterGame(2, true));
  auto loaded = runCounter(dir, scene, R"([{"frame": 3, "load": 2}])", 5);
  ASSERT_EQ(loaded.outcome.code, 0) << loaded.outcome.err;
  std::string out = loaded.outcome.out;
  for (std::string line :
       {"Saved games: slot 2 was saved with version 1 of the game's content, which is now 2\n",
        "Saved games: slot 2: object /Key no longer exists; its saved state is skipped\n",
        "Saved games: slot 2: /Clock#Fsm:Tick no longer has a variable \"old\"; its saved value is "
        "skipped\n",
        "Saved games: slot 2: the game no longer has a global variable \"gone\"; its saved value "
        "is skipped\n",
        "Saved games: slot 2 loaded (scene counter)\n"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "in\n" << out;
    EXPECT_EQ(out.find(line), out.rfind(line)) << "twice: " << line;
  }
  const nlohmann::json& globals = loaded.dump["globals"];
  EXPECT_EQ(globals["fresh"], 7);      // new: its authored value
  EXPECT_EQ(globals["coins"], 2 * 4);  // kept: four ticks by frame 40
  EXPECT_FALSE(globals.contains("gone"));
  ASSERT_TRUE(objectAt(loaded.dump, "/Lamp"));
  EXPECT_EQ((*objectAt(loaded.dump, "/Lamp"))["position"], nlohmann::json::parse("[1, 2, 3]"));
}

TEST(SavedGames, ASaveOfAnotherGameOrADamagedSlotIsRefusedAndTheOthersStay) {
  TempDir dir;
  std::string scene = dir.write("counter.json", counterGame(1, false));
  ASSERT_EQ(runCounter(dir, scene, R"([{"frame": 62, "save": 1}, {"frame": 70, "save": 3}])", 71)
                .outcome.code,
            0);
  // Another game that finds this store.
  std::string other = counterGame(1, false);
  other.replace(other.find("\"counter\""), 9, "\"other\"");
  std::string otherScene = dir.write("other.json", other);
  auto refused = runCounter(dir, otherScene, R"([{"frame": 2, "load": 1}])", 4);
  EXPECT_NE(
      refused.outcome.out.find(
          "Saved games: slot 1 holds a game of \"counter\", not of \"other\"; it is not loaded\n"),
      std::string::npos)
      << refused.outcome.out;
  EXPECT_EQ(refused.outcome.out.find("loaded (scene"), std::string::npos);
  // A slot damaged on the disk.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file("saves.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "UPDATE slots SET state = '{}' WHERE slot = '1'", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  auto damaged = runCounter(dir, scene, R"([{"frame": 2, "load": 1}, {"frame": 4, "load": 3}])", 6);
  EXPECT_NE(
      damaged.outcome.out.find("Saved games: slot 1 is damaged (its content does not match its "
                               "checksum); it is set aside and the other slots are kept\n"),
      std::string::npos)
      << damaged.outcome.out;
  EXPECT_NE(damaged.outcome.out.find("Saved games: slot 3 loaded (scene counter)\n"),
            std::string::npos)
      << damaged.outcome.out;
  auto counted = damaged.dump["objects"];
  // Slot 3 holds four ticks; two frames later, no fifth yet.
  for (auto& o : counted)
    if (o["path"] == "/Clock") EXPECT_EQ(o["components"][0]["variables"]["count"], 4);
}

TEST(SavedGames, StepsNameASlot) {
  TempDir dir;
  std::string scene = dir.write("counter.json", counterGame(1, false));
  for (std::string bad : {R"([{"frame": 1, "save": 4}])", R"([{"frame": 1, "load": "last"}])",
                          R"([{"frame": 1, "save": true}])"}) {
    auto r = runCounter(dir, scene, bad, 2);
    EXPECT_EQ(r.outcome.code, 2) << bad;
    EXPECT_NE(r.outcome.err.find("expected a slot, 1, 2, 3 or \"auto\""), std::string::npos)
        << r.outcome.err;
  }
  auto empty = runCounter(dir, scene, R"([{"frame": 1, "load": "auto"}])", 2);
  EXPECT_NE(empty.outcome.out.find("Saved games: slot auto is empty; nothing is loaded\n"),
            std::string::npos)
      << empty.outcome.out;
}

}  // namespace
}  // namespace adv::testing

namespace adv::testing {
namespace {

// The title screen shows Continue once a game was saved, and Continue loads the newest slot.
TEST(SavedGames, ContinueOnTheTitleScreenLoadsTheNewestSlot) {
  TempDir dir;
  const std::string demo = ADVENTURE_SOURCE_DIR "/content/demo/";
  auto play = [&](const std::string& steps, int frames) {
    return adventure({"run", demo + "opening.json", "--input", dir.write("steps.json", steps),
                      "--publisher", demo + "opening.answers.json", "--device-locale", "en-US",
                      "--saves", dir.file("saves.db"), "--frames", std::to_string(frames), "--dump",
                      dir.file("dump.json")});
  };
  auto continueShown = [&] {
    auto dump = nlohmann::json::parse(readFile(dir.file("dump.json")));
    for (auto& o : dump["objects"])
      if (o["path"] == "/TitleCanvas/Continue") return o["active"].get<bool>();
    return false;
  };
  ASSERT_EQ(play("[]", 50).code, 0);
  EXPECT_FALSE(continueShown());
  // The play-through saves into auto, then 1, then 2.
  ASSERT_EQ(play(readFile(demo + "saves.steps.json"), 445).code, 0);
  ASSERT_EQ(play("[]", 50).code, 0);
  EXPECT_TRUE(continueShown());
  auto continued = play(R"([{"frame": 60, "click": [800, 432]}])", 62);
  EXPECT_NE(continued.out.find("Saved games: slot 2 loaded (scene study)\n"), std::string::npos)
      << continued.out;
}

}  // namespace
}  // namespace adv::testing

namespace adv::testing {
namespace {

// States that pass their checksum but are not saved games of this engine (written by another
// tool): each refused with a message, and the game goes on as it was.
TEST(SavedGames, AStateThatIsNotASavedGameIsRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[1, 2]", "it is not a saved game's state"},
      {R"({"format": 9, "roots": [], "objects": []})", "format 9"},
      {R"({"format": 1, "roots": [{"name": "X", "file": "../../outside"}], "objects": []})",
       "outside the content folder"},
      {R"({"format": 1, "roots": [{"name": "X", "file": "missing"}], "objects": []})",
       "missing.json"},
      {R"({"format": 1, "roots": [{"name": "Clock", "file": "counter"}], "clock": 5, "pointers": 1,
           "objects": [{"path": "/Clock", "components": [{"key": "Fsm:Tick#0", "started": true,
                        "started": "yes"}]}]})",
       "does not read as a saved game"},
  };
  for (auto& [state, message] : cases) {
    TempDir dir;
    std::string scene = dir.write("counter.json", R"({"objects": [
      {"name": "Game", "components": [{"type": "GameSaver", "game": "counter"}]},
      {"name": "Clock", "components": [{"type": "Fsm", "name": "Tick", "states": {"A": {}}}]}]})");
    {
      auto store = SlotStore::openFile(dir.file("saves.db"));
      ASSERT_TRUE(store);
      SlotRecord r;
      r.slot = "1";
      r.game = "counter";
      r.format = 1;
      r.state = state;
      ASSERT_TRUE((*store)->write(r));
    }
    auto o =
        adventure({"run", scene, "--input", dir.write("steps.json", R"([{"frame": 1, "load": 1}])"),
                   "--saves", dir.file("saves.db"), "--frames", "4"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("Saved games: slot 1 was not loaded: "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find(message), std::string::npos) << state << "\n" << o.out;
  }
}

}  // namespace
}  // namespace adv::testing
