/*
 * Carries out saving and loading of the game at one point in the frame, the end of
 * afterDestruction. The request methods only check a slot's name and note it; afterDestruction
 * then counts play time, reacts to a completed scene load, tries the waiting saves and last
 * performs the noted load. A save turns the scene into JSON with captureGame and writes it to
 * slotStore() as a SlotRecord; a load reads the record back, checks it and hands the JSON to
 * restoreGame. The origins of the root objects are kept up by noteRoots and go into a save through
 * roots().
 */
#include "platform/saves/saved_games.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/log/log.h"
#include "platform/render/frame_renderer.h"
#include "platform/saves/internal/game_saver.h"
#include "platform/scene_loads/scene_loads.h"

namespace adv {
namespace {

constexpr std::string_view kSlots[] = {"1", "2", "3", "auto"};

std::string stamp(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  // A four-digit year gives 19 characters, as in "2000-01-01 00:00:00", plus the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

std::string wallClock(const Scene&) {
  return stamp(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

}  // namespace

// Returns a reference to one static function, so assigning through it changes the stamp of later
// saves in the whole process. It must not be left empty, as calling an empty std::function throws.
std::function<std::string(const Scene&)>& savedAtClock() {
  static std::function<std::string(const Scene&)> clock = wallClock;
  return clock;
}

// The cast drops the fraction: 75.9 seconds of real time give "2000-01-01 00:01:15".
std::string runClock(const Scene& scene) {
  constexpr std::time_t kStart = 946684800;  // 2000-01-01 00:00:00 UTC
  return stamp(kStart + static_cast<std::time_t>(scene.time().realtimeAsDouble()));
}

SavedGames::SavedGames(Scene& scene) : scene_(scene), game_(scene.name()) {
  // Starts from the present count, so that loads completed before this service existed do not ask
  // for an autosave.
  if (auto* loads = scene.findService<SceneLoads>()) loadsSeen_ = loads->completed();
  noteRoots();
}

Result<std::string> SavedGames::slotNamed(std::string_view name) {
  for (auto s : kSlots)
    if (s == name) return std::string(s);
  return fail("no slot \"" + std::string(name) + "\" (slots: 1, 2, 3, auto)");
}

void SavedGames::setGame(std::string game, int contentVersion) {
  if (!game.empty()) game_ = std::move(game);
  contentVersion_ = contentVersion;
}

Result<void> SavedGames::requestSave(std::string_view slot) {
  auto name = slotNamed(slot);
  if (!name) return fail(name.error());
  // A slot asked for again while it still waits is saved once.
  if (std::find(pendingSaves_.begin(), pendingSaves_.end(), *name) == pendingSaves_.end())
    pendingSaves_.push_back(*name);
  return {};
}

Result<void> SavedGames::requestLoad(std::string_view slot) {
  auto name = slotNamed(slot);
  if (!name) return fail(name.error());
  // Only one load can wait: a later request replaces an earlier one.
  pendingLoad_ = *name;
  return {};
}

bool SavedGames::requestContinue() {
  auto all = slots();
  if (all.empty()) {
    engineLog().log("Saved games: there is no saved game to continue");
    return false;
  }
  pendingLoad_ = all.front().slot;
  return true;
}

std::vector<SlotRecord> SavedGames::slots() {
  std::vector<std::string> problems;
  // Listing can change the store, since list() sets damaged rows aside as it meets them.
  auto all = slotStore().list(&problems);
  for (auto& p : problems) engineLog().error(p);
  std::erase_if(all, [&](const SlotRecord& r) { return r.game != game_; });
  return all;
}

// This costs a full listing, in which every slot is read and its checksum computed.
bool SavedGames::hasSaves() {
  return !slots().empty();
}

// Gives roots not seen before the current scene's name as their origin. Known roots keep theirs,
// so an object carried from scene A into scene B still counts as coming from A.
void SavedGames::noteRoots() {
  std::erase_if(origins_, [](auto& o) { return !o.first; });
  for (SceneObject* r : scene_.roots()) {
    bool known = false;
    for (auto& o : origins_) known = known || o.first.get() == r;
    if (!known) origins_.emplace_back(r, scene_.name());
  }
}

std::vector<RootOrigin> SavedGames::roots() const {
  const SceneLoads* loads = scene_.findService<SceneLoads>();
  std::vector<RootOrigin> out;
  for (SceneObject* r : scene_.roots()) {
    // The current scene's name stands for roots that noteRoots has not seen yet, such as ones made
    // since the last scene load.
    RootOrigin o{r->name(), scene_.name(), loads && loads->survives(*r)};
    for (auto& [ref, file] : origins_)
      if (ref.get() == r) o.file = file;
    out.push_back(std::move(o));
  }
  return out;
}

void SavedGames::afterDestruction() {
  const Time& time = scene_.time();
  // Counts a frame's time once even if this runs twice in it; the initial -1 lets frame 0 count.
  if (time.frameCount() != lastCountedFrame_) {
    lastCountedFrame_ = time.frameCount();
    playTime_ += time.unscaledDeltaAsDouble();
  }
  // A completed scene load: the new roots came from the new scene, and a room was entered.
  if (auto* loads = scene_.findService<SceneLoads>(); loads && loads->completed() != loadsSeen_) {
    loadsSeen_ = loads->completed();
    noteRoots();
    // A room is a scene with a GameSaver that autosaves (a title screen turns it off).
    bool autosave = false;
    scene_.forEachObject([&](SceneObject& o) {
      for (auto& c : o.components())
        if (auto* saver = dynamic_cast<GameSaver*>(c.get()))
          autosave = autosave || (saver->autosave && !saver->destroyPending());
    });
    // Asked for before the loop below, so the autosave can be taken in this same call.
    if (autosave) (void)requestSave("auto");
  }
  // Loops over a copy because trySave erases from pendingSaves_. Saves come before the load, so a
  // save asked for in the same frame keeps the game as it was before the load.
  for (const std::string& slot : std::vector<std::string>(pendingSaves_)) trySave(slot);
  if (pendingLoad_) {
    std::string slot = std::move(*pendingLoad_);
    // Cleared first, so a load that fails is not tried again on the next frame.
    pendingLoad_.reset();
    load(slot);
  }
}

std::vector<uint8_t> SavedGames::picture(int& width, int& height) {
  width = height = 0;
  const Screen& screen = scene_.screen();
  if (screen.width <= 0 || screen.height <= 0) return {};
  FrameRenderer& renderer = scene_.service<FrameRenderer>();
  const auto& pixels = renderer.pixels();
  int w = renderer.width(), h = renderer.height();
  // An empty picture goes with sizes of 0, which agrees with the store's check of width * height *
  // 4 bytes.
  if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * h) return {};
  width = kPictureWidth;
  // A 1920x1080 frame gives 160 * 1080 / 1920 = 90 rows; the minimum of 1 covers very wide frames.
  height = std::max(1, kPictureWidth * h / w);
  // Each picture pixel is the mean of the screen pixels it covers.
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With w = 1920, x = 1 covers columns 12 to 23. When the frame is narrower than the picture
      // the range could be empty, so at least one column is taken, which also keeps n above 0.
      int x0 = x * w / width, x1 = std::max(x0 + 1, (x + 1) * w / width);
      int y0 = y * h / height, y1 = std::max(y0 + 1, (y + 1) * h / height);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const Color32& c = pixels[static_cast<size_t>(sy) * w + sx];
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
      uint32_t n = static_cast<uint32_t>((x1 - x0) * (y1 - y0));
      for (int k = 0; k < 4; ++k)
        out[(static_cast<size_t>(y) * width + x) * 4 + k] = static_cast<uint8_t>(sum[k] / n);
    }
  return out;
}

void SavedGames::trySave(const std::string& slot) {
  Log& log = engineLog();
  std::string blocker = saveBlocker(scene_);
  if (!blocker.empty()) {
    // The slot stays in pendingSaves_ and is tried again at the next call; waitReported_ keeps the
    // log to one line per wait.
    if (std::find(waitReported_.begin(), waitReported_.end(), slot) == waitReported_.end()) {
      waitReported_.push_back(slot);
      log.logf("Saved games: slot {} waits until nothing is in flight ({})", slot, blocker);
    }
    return;
  }
  // Taken off both lists before the outcome is known, so a failed save is logged and not repeated.
  // `slot` must not refer to an element of either list.
  std::erase(pendingSaves_, slot);
  std::erase(waitReported_, slot);
  if (!scene_.types()) {
    log.errorf("Saved games: slot {} was not saved: the scene names no types", slot);
    return;
  }
  nlohmann::json state = captureGame(scene_, *scene_.types(), roots());
  state["playTime"] = playTime_;
  SlotRecord record;
  record.slot = slot;
  record.game = game_;
  record.format = kSavedGameFormat;
  record.contentVersion = contentVersion_;
  record.savedAt = savedAtClock()(scene_);
  record.playTime = playTime_;
  record.scene = scene_.name();
  record.picture = picture(record.pictureWidth, record.pictureHeight);
  record.state = state.dump();
  if (auto written = slotStore().write(std::move(record)); !written) {
    log.error(written.error());
    return;
  }
  ++revision_;
  log.logf("Saved games: slot {} saved (scene {})", slot, scene_.name());
}

void SavedGames::load(const std::string& slot) {
  Log& log = engineLog();
  auto read = slotStore().read(slot);
  if (!read) {
    log.error(read.error());
    return;
  }
  // The outer Result holds a read error; the inner optional is empty when the slot has no row.
  if (!*read) {
    log.logf("Saved games: slot {} is empty; nothing is loaded", slot);
    return;
  }
  const SlotRecord& r = **read;
  if (r.game != game_) {
    log.errorf("Saved games: slot {} holds a game of \"{}\", not of \"{}\"; it is not loaded", slot,
               r.game, game_);
    return;
  }
  if (r.format != kSavedGameFormat) {
    log.errorf(
        "Saved games: slot {} was written in format {}, which this engine does not read (it reads "
        "format {}); it is not loaded",
        slot, r.format, kSavedGameFormat);
    return;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value.
  auto state = nlohmann::json::parse(r.state, nullptr, false);
  if (state.is_discarded()) {
    log.errorf("Saved games: slot {} is damaged (its state is not JSON); it is not loaded", slot);
    return;
  }
  if (!scene_.types()) return;
  std::vector<std::string> warnings;
  Result<void> restored = fail("");
  try {
    restored =
        restoreGame(scene_, *scene_.types(), state, r.contentVersion == contentVersion_, warnings);
  } catch (const std::exception& e) {
    // A state that passed its checksum but not the reading (written by another tool): what
    // was put back before the fault stays.
    log.errorf("Saved games: slot {} was not loaded: its state does not read as a saved game ({})",
               slot, e.what());
    return;
  }
  if (!restored) {
    log.errorf("Saved games: slot {} was not loaded: {}; the game goes on as it was", slot,
               restored.error());
    return;
  }
  if (r.contentVersion != contentVersion_)
    log.warningf(
        "Saved games: slot {} was saved with version {} of the game's content, which is now {}",
        slot, r.contentVersion, contentVersion_);
  for (auto& w : warnings) log.warningf("Saved games: slot {}: {}", slot, w);
  playTime_ = state.value("playTime", r.playTime);
  // Origins are rebuilt by matching root names with those in the state; noteRoots then gives the
  // roots left over the current scene's name.
  origins_.clear();
  for (auto& root : state["roots"])
    for (SceneObject* o : scene_.roots())
      if (o->name() == root.value("name", "")) origins_.emplace_back(o, root.value("file", ""));
  noteRoots();
  // Saves still waiting were meant for the game just replaced, and would otherwise write the
  // loaded one.
  pendingSaves_.clear();
  waitReported_.clear();
  ++revision_;  // views of the slots show them as they are now, not as when it was saved
  // Without this, a scene load completed during the restore would look like entering a room at the
  // next call and ask for an autosave.
  if (auto* loads = scene_.findService<SceneLoads>()) loadsSeen_ = loads->completed();
  log.logf("Saved games: slot {} loaded (scene {})", slot, scene_.name());
}

}  // namespace adv
