// A game's cell: its flow, not its pixels; endings marked in the scene or named.
#include <gtest/gtest.h>

#include "platform/explore/game_cell.h"
#include "platform/fsm/fsm.h"
#include "tests/support/loaded_scene.h"

namespace adv {
namespace {

using testkit::LoadedScene;

// One machine with a single way on, from Shut by "go" to Gone, which is marked as an ending. Its
// bool, float and int variables let the test move one kind of value at a time.
constexpr const char* kScene = R"({"globals": {"clicks": {"int": 0}},
  "objects": [{"name": "Door", "tag": "up", "components": [
    {"type": "Fsm", "name": "Door", "start": "Shut",
     "variables": {"open": {"bool": false}, "glow": {"float": 0}, "tries": {"int": 0}},
     "states": {"Shut": {"transitions": {"go": "Gone"}},
                "Gone": {"ending": true}}}]}]})";

TEST(GameCell, CountsStatesAndSeldomChangingValuesOnly) {
  LoadedScene s(kScene);
  ASSERT_TRUE(s);
  s.step();
  Fsm& door = s.component<Fsm>("/Door");
  GameCell first = readGameCell(*s.scene, {});
  // A machine's key is its object's path, then "#Fsm:" and the machine's name.
  EXPECT_EQ(first.description["states"]["/Door#Fsm:Door"], "Shut");
  // Gone carries an ending mark, so the cell can tell that Shut is no ending rather than leave it
  // open.
  EXPECT_TRUE(first.endingKnown);
  EXPECT_FALSE(first.ending);

  // A float moving (a tween, a walk) is the same cell.
  (void)door.variables().find("glow")->set(Value(0.5f));
  EXPECT_EQ(readGameCell(*s.scene, {}).id, first.id);
  // A bool is not.
  (void)door.variables().find("open")->set(Value(true));
  GameCell opened = readGameCell(*s.scene, {});
  EXPECT_NE(opened.id, first.id);
  // Counts above 16 share a cell up to the next power of two.
  auto countsAs = [&](int n) {
    (void)door.variables().find("tries")->set(Value(n));
    return readGameCell(*s.scene, {}).id;
  };
  // Small counts stay apart, 15 from 16. Above 16 the counts 33 to 64 share one cell, and 65
  // starts the next.
  EXPECT_NE(countsAs(15), countsAs(16));
  EXPECT_EQ(countsAs(33), countsAs(64));
  EXPECT_NE(countsAs(64), countsAs(65));
  // An interactive object gone is another cell.
  std::string before = readGameCell(*s.scene, {}).id;
  // The variables stay as the last count left them, so the object's going inactive is the one
  // change between the two ids.
  s.object("/Door").setActive(false);
  EXPECT_NE(readGameCell(*s.scene, {}).id, before);
  s.object("/Door").setActive(true);

  // The event moves the machine at once; the next reading sees Gone without another step.
  door.sendEvent("go");
  EXPECT_TRUE(readGameCell(*s.scene, {}).ending);
}

TEST(GameCell, EndingsNamedOnTheCommandLine) {
  LoadedScene s(kScene);
  ASSERT_TRUE(s);
  s.step();
  struct Case {
    const char* text;
    bool ending;
  };
  // A bare state name matches the current state, while the long form must also match the machine's
  // name: "Other" fails although the state is Shut.
  const Case cases[] = {{"Shut", true},
                        {"/Door#Fsm:Door:Shut", true},
                        {"/Door#Fsm:Other:Shut", false},
                        {"Open", false}};
  for (const Case& c : cases) {
    auto parsed = parseEndingState(c.text);
    ASSERT_TRUE(parsed.ok) << c.text << ": " << parsed.error;
    EXPECT_EQ(readGameCell(*s.scene, {parsed.ending}).ending, c.ending) << c.text;
  }
  // The long form needs an object path, a machine name and a state; these texts are empty or lack
  // one of them.
  for (const char* bad : {"", "/Door#Fsm:", "/Door#Fsm:Door", "/Door#Fsm:Door:", "#Fsm:A:B"})
    EXPECT_FALSE(parseEndingState(bad).ok) << bad;
}

TEST(GameCell, AnEndingMarkIsTrueOrFalse) {
  // The mark is checked at load, so a string in its place refuses the whole scene.
  auto loaded = loadSceneText(R"({"objects": [{"name": "G", "components": [
    {"type": "Fsm", "states": {"A": {"ending": "yes"}}}]}]})",
                              "scene.json", testkit::allTypes());
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().find("\"ending\" must be true or false, got \"yes\""), std::string::npos)
      << loaded.error();
}

}  // namespace
}  // namespace adv
