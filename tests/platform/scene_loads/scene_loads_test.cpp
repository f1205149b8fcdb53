/*
 * Runs small scenes from JSON files in a temporary content folder and checks what a switch from
 * one to another keeps, destroys, creates and logs. A load is asked for through the SceneLoader
 * component or a LoadScene action, takes effect at the end of the running frame, and the new
 * objects start in the frame after. The tests therefore step frames by hand and look at the scene
 * between them. The content folder is shared state outside the scene: it has to be set before a
 * scene is loaded by name, and is cleared again afterwards.
 */
#include "platform/scene_loads/scene_loads.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/fsm/fsm_scene.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene_loads/scene_loader_component.h"
#include "platform/text/utf.h"
#include "tests/temp_dir.h"

namespace adv {
namespace {

using Lines = std::vector<std::string>;

// Logs its object's lifecycle, and counts its updates.
struct Life : Component {
  ADV_COMPONENT(Life, "Life")
  int updates = 0;
  // Lines read "Lamp disabled": object name, then event. The tests compare them whole and in
  // order, so a change of wording here breaks them.
  void say(const char* what) { engineLog().logf("{} {}", sceneObject().name(), what); }
  void onCreate() override { say("created"); }
  void onStart() override { say("started"); }
  // Counted and not logged, so that running frames adds no lines to a captured log.
  void onUpdate() override { ++updates; }
  void onDisable() override { say("disabled"); }
  void onDestroy() override { say("destroyed"); }
  static void reflect(TypeBuilder<Life>& type) { type.summary("Logs its lifecycle."); }
};

// Built once on first use and then shared by the tests. Being static, it outlives the scenes
// loaded with it.
const TypeRegistry& types() {
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    registerAllTypes(r);
    r.add<Life>();
    return r;
  }();
  return registry;
}

// Holds the content folder for one test. The destructor body unsets the folder before the member
// dir is destroyed, so the setting does not outlast the directory.
struct Folder {
  Folder() {
    // Loader is the only object marked to survive loads. Lamp has a child so that the order of
    // teardown between parent and child shows, and Door takes the name of the scene to load from
    // the global "next".
    dir.write("hall.json", R"({"globals": {"mode": {"int": 1}, "next": {"string": "rooms/attic"}}, "objects": [
      {"name": "Loader", "components": [{"type": "SceneLoader", "surviveLoads": true}, {"type": "Life"}]},
      {"name": "Lamp", "components": [{"type": "Life"}], "children": [{"name": "Bulb", "components": [{"type": "Life"}]}]},
      {"name": "Door", "components": [
        {"type": "Fsm", "name": "Door", "start": "Shut", "states": {
          "Shut": {"transitions": {"open": "Go"}},
          "Go": {"actions": [{"type": "LoadScene", "scene": {"global": "next"}}]}}}]}]})");
    std::filesystem::create_directories(dir.file("rooms"));
    // Overlaps with hall on purpose: "mode" is declared there with 1 and here with 9, "dust" is
    // new, and Lamp shares only its name with the one in hall.
    dir.write("rooms/attic.json", R"({"globals": {"mode": {"int": 9}, "dust": {"bool": true}},
      "objects": [{"name": "Attic", "components": [{"type": "Life"}]},
                  {"name": "Lamp", "components": [{"type": "Life"}]}]})");
    // Well-formed JSON with an unknown component type, so the load fails after parsing has
    // succeeded.
    dir.write("broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    setContentFolder(dir.path());
  }
  ~Folder() { setContentFolder({}); }

  // A failed load is recorded as a test failure and gives an empty scene, so the caller does not
  // get a null pointer.
  std::unique_ptr<Scene> start() {
    auto r = loadSceneFile(dir.file("hall.json"), types());
    EXPECT_TRUE(r) << r.error();
    return r ? std::move(*r) : std::make_unique<Scene>();
  }
  testing::TempDir dir;
};

// Advances next in the caller, so frame numbers and time run on across calls: after two frames,
// the next call begins with frame 2 at 2/60 s.
void frames(Scene& scene, int64_t& next, int n) {
  for (int i = 0; i < n; ++i, ++next) scene.runFrame(next, next / 60.0, 1.0 / 60);
}

TEST(SceneLoads, SwitchAtTheEndOfTheFrameKeepsSurvivorsAndDestroysTheRest) {
  Folder content;
  auto scene = content.start();
  int64_t next = 0;
  frames(*scene, next, 2);
  // This reference is used after the load, which works only because Loader survives it.
  Life& kept = *scene->findByPath("/Loader")->getComponent<Life>();
  const int updatesBefore = kept.updates;

  // Capturing starts after hall's own created and started lines, leaving just those of the switch.
  ScopedLogCapture log;
  scene->findByPath("/Loader")->getComponent<SceneLoader>()->loadScene(u"rooms/attic");
  EXPECT_NE(scene->findByPath("/Lamp"), nullptr) << "nothing changes before the frame ends";
  frames(*scene, next, 1);
  // All the old objects are disabled before the first is destroyed, parents ahead of children, and
  // only then are the new ones created. Loader's Life logs nothing, since it is neither torn down
  // nor made again.
  EXPECT_EQ(log->texts(), (Lines{"Lamp disabled", "Bulb disabled", "Lamp destroyed",
                                 "Bulb destroyed", "Attic created", "Lamp created"}));
  // The scene is named after the last part of the path, without the folder.
  EXPECT_EQ(scene->name(), "attic");
  EXPECT_EQ(scene->findByPath("/Door"), nullptr);
  EXPECT_EQ(scene->findByPath("/Loader")->getComponent<Life>(), &kept);
  // Exactly one more: the survivor is updated once in the frame that ends with the switch, and the
  // switch itself adds no update.
  EXPECT_EQ(kept.updates, updatesBefore + 1);

  log->entries.clear();
  frames(*scene, next, 1);
  EXPECT_EQ(log->texts(), (Lines{"Attic started", "Lamp started"}));
  auto dump = dumpScene(*scene, types());
  EXPECT_EQ(dump["scene"], "attic");
  EXPECT_EQ(dump["globals"]["mode"], 1) << "a global the scene had keeps its value";
  EXPECT_EQ(dump["globals"]["dust"], true);
}

TEST(SceneLoads, BadSceneIsAnErrorAndTheCurrentSceneRuns) {
  Folder content;
  struct Case {
    const char* name;
    std::string error;
  };
  // Each error is the start of the expected log line. The first two names pass the name check and
  // fail on the file, so their messages give its path; the others are refused on the name alone.
  const Case cases[] = {
      {"cellar", "error: Cannot load scene " + content.dir.file("cellar.json") + ": " +
                     content.dir.file("cellar.json") + ": cannot open"},
      {"broken", "error: Cannot load scene " + content.dir.file("broken.json") + ": "},
      {"../hall", "error: Cannot load a scene: scene \"../hall\" is outside the content folder"},
      {"/etc/passwd", "error: Cannot load a scene: scene \"/etc/passwd\": give a name or a path inside the content folder"},
      {"", "error: Cannot load a scene: no scene name given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto scene = content.start();
    int64_t next = 0;
    frames(*scene, next, 1);
    ScopedLogCapture log;
    scene->findByPath("/Loader")->getComponent<SceneLoader>()->loadScene(u16(c.name));
    // The second frame shows that a failed request is dropped: a retry would log a second error.
    frames(*scene, next, 2);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].level, LogLevel::Error);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(log->entries[0].text.rfind(c.error, 0), 0u) << log->entries[0].text;
    EXPECT_NE(log->entries[0].text.find("scene hall keeps running"), std::string::npos);
    EXPECT_EQ(scene->name(), "hall");
    // One frame ran before the request, so a count above 1 means that Lamp went on updating.
    EXPECT_GT(scene->findByPath("/Lamp")->getComponent<Life>()->updates, 1);
  }
}

TEST(SceneLoads, ActionLoadsAndARoutineWaitsForTheNewScene) {
  Folder content;
  auto scene = content.start();
  ASSERT_TRUE(canLoadScenes(*scene));
  int64_t next = 0;
  frames(*scene, next, 1);
  Life& kept = *scene->findByPath("/Loader")->getComponent<Life>();
  bool resumed = false;
  std::string seen;
  // The lambda captures nothing and takes its references as parameters. A coroutine keeps its
  // parameters in its own frame, while captures would live in the lambda object, which is gone
  // once this statement ends. The routine is started on Loader's component, which is still there
  // after the load.
  kept.startRoutine([](Scene& s, bool& done, std::string& attic) -> Routine {
    co_await waitForLoad(s);
    done = true;
    attic = s.findByPath("/Attic")->getComponent<Life>()->started() ? "started" : "not started";
  }(*scene, resumed, seen));
  // "open" takes Door from Shut to Go, whose action reads "rooms/attic" from the global.
  scene->findByPath("/Door")->getComponent<Fsm>()->sendEvent("open");
  frames(*scene, next, 1);
  // The scene has already switched at this point, but the wait lasts until the new objects have
  // started, one frame later.
  EXPECT_FALSE(resumed);
  EXPECT_EQ(scene->name(), "attic");
  frames(*scene, next, 1);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(seen, "started");
}

// The scenes of one game declare the same globals, terms, sprites and sound clips: a load
// of the next one takes its terms and sprites in place of the earlier ones and finds the
// clip declared alike, and loses nothing. ResetGlobals then sets the globals back to the
// values first declared, whatever the game did with them.
TEST(SceneLoads, ScenesOfOneGameShareTheirDeclarationsAndANewGameResetsTheGlobals) {
  testing::TempDir dir;
  std::filesystem::copy_file(std::string(ADVENTURE_SOURCE_DIR) + "/content/demo/pictures/key.png",
                             dir.file("key.png"));
  // Builds the text of one scene: line becomes the English term and next the scene its "go" event
  // loads. Both are pasted in as they are, so they must not contain quotes or backslashes.
  auto room = [](const char* line, const char* next) {
    return std::string(R"({"globals": {"has key": {"bool": false}, "visits": {"int": 0}},
      "localization": {"languages": ["English"], "terms": {"Line/Hi": {"English": ")") + line +
           R"("}}},
      "sprites": {"key": {"texture": "key.png", "rect": {"x": 0, "y": 0, "width": 32, "height": 32}}},
      "audioClips": {"step": {"length": 0.4}},
      "objects": [{"name": "Go", "components": [{"type": "Fsm", "name": "Go", "start": "Idle",
        "states": {"Idle": {"transitions": {"go": "Load", "reset": "Reset"}},
                   "Load": {"actions": [{"type": "SetBool", "variable": {"global": "has key"}, "value": true},
                                        {"type": "IntAdd", "variable": {"global": "visits"}, "add": 1},
                                        {"type": "LoadScene", "scene": ")" + next + R"("}]},
                   "Reset": {"actions": [{"type": "ResetGlobals"}]}}}]},
        {"name": "Feet", "components": [{"type": "AudioSource", "clip": "step"},
                                        {"type": "SpriteRenderer", "sprite": "key"}]}]})";
  };
  dir.write("study.json", room("Hello", "hall"));
  dir.write("hall.json", room("Welcome", "study"));
  setContentFolder(dir.path());
  auto loaded = loadSceneFile(dir.file("study.json"), types());
  ASSERT_TRUE(loaded) << loaded.error();
  Scene& scene = **loaded;
  int64_t next = 0;
  frames(scene, next, 1);
  ScopedLogCapture log;
  // Starting from study, the three loads lead to hall, study and hall again.
  for (const char* expected : {"hall", "study", "hall"}) {
    ASSERT_NE(scene.findByPath("/Go"), nullptr) << log->texts()[0];
    // Go does not survive loads, so its Fsm is looked up afresh on each pass. The first frame ends
    // with the switch, and the second starts the new Go before the next event is sent.
    findFsm(*scene.findByPath("/Go"), "Go")->sendEvent("go");
    frames(scene, next, 2);
    EXPECT_EQ(scene.name(), expected);
  }
  EXPECT_TRUE(log->entries.empty()) << log->texts()[0];
  // Hall was loaded last, so its "Welcome" has replaced the "Hello" of study.
  EXPECT_EQ(scene.service<Localization>().translate("Line/Hi"), u"Welcome");
  auto dump = dumpScene(scene, types());
  // Each pass adds 1 before it loads, and the 0 declared by the next scene does not overwrite the
  // count, so three passes give 3.
  EXPECT_EQ(dump["globals"]["visits"], 3);
  EXPECT_EQ(dump["globals"]["has key"], true);
  findFsm(*scene.findByPath("/Go"), "Go")->sendEvent("reset");
  frames(scene, next, 1);
  dump = dumpScene(scene, types());
  EXPECT_EQ(dump["globals"]["visits"], 0);
  EXPECT_EQ(dump["globals"]["has key"], false);
  // No Folder is used here, so the content folder is unset by hand.
  setContentFolder({});
}

}  // namespace
}  // namespace adv
