#include "apps/explore_findings.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "apps/child_process.h"
#include "apps/input_steps.h"
#include "platform/scene_files/json_text.h"
#include "platform/explore/step_shortening.h"
#include "platform/graphics/picture_file.h"
#include "platform/render/frame_renderer.h"
#include "platform/scene/scene.h"

namespace adv {
namespace {

using nlohmann::json;

constexpr size_t kMaxTries = 300;

// What a run in a copy of this process tells the process that made it.
struct Shared {
  std::atomic<int64_t> heartbeat{-1};
  int64_t frame = -1;
  float mouseX = 0, mouseY = 0;
};

// A page both processes see.
class SharedPage {
 public:
  SharedPage() {
    void* p =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    shared_ = p == MAP_FAILED ? nullptr : new (p) Shared;
  }
  ~SharedPage() {
    if (shared_) munmap(shared_, sizeof(Shared));
  }
  SharedPage(const SharedPage&) = delete;
  SharedPage& operator=(const SharedPage&) = delete;
  Shared* get() { return shared_; }

 private:
  Shared* shared_;
};

struct Check {
  bool shows = false;
  int64_t frame = -1;  // where it showed
  Vector2 mouse;       // where the mouse was after the run
};

// Runs `steps` in a copy of this process and tells whether the finding shows. A crash or a
// hang shows as the copy's end; an error line as the first frame that logs it; a dead end as
// a cell of its region after the frames. `screenshot` (when not empty) writes frame
// `shotFrame` to that file, and the run stops after it.
Check check(const ExploreSetup& setup, const ExploreFinding& finding, const json& steps,
            int64_t frames, const TypeRegistry& types, const std::string& screenshot = "",
            int64_t shotFrame = -1) {
  SharedPage page;
  Shared* shared = page.get();
  Check out;
  if (!shared) return out;
  auto body = [&]() -> int {
    HangWatch watch(shared->heartbeat, setup.hangSeconds, [](int64_t) { _exit(kHangStatus); });
    bool shows = false;
    auto ran = replay(setup, steps, types, &shared->heartbeat, [&](ReplaySession& session) {
      if (!screenshot.empty()) {
        session.scene().service<FrameRenderer>().wantFrame(shotFrame);
        session.runTo(shotFrame + 1);
        auto& renderer = session.scene().service<FrameRenderer>();
        (void)savePng(screenshot, renderer.width(), renderer.height(), renderer.pixels());
      } else if (finding.kind == FindingKind::Error) {
        while (session.frame() < frames && !shows) {
          session.runTo(session.frame() + 1);
          for (const LoggedError& e : session.errors)
            if (e.text == finding.what) {
              shows = true;
              shared->frame = e.frame;
              break;
            }
        }
      } else {
        session.runTo(frames);
        shared->frame = frames - 1;
        if (finding.kind == FindingKind::DeadEnd)
          shows = finding.deadCells.count(session.cell().id) > 0;
      }
      Vector2 mouse = session.scene().input().mousePosition();
      shared->mouseX = mouse.x;
      shared->mouseY = mouse.y;
    });
    return ran && shows ? 0 : 1;
  };
  auto outcome = runForked({body}, 1, 120 + setup.hangSeconds * 4).front();
  if (!outcome) return out;
  out.mouse = {shared->mouseX, shared->mouseY};
  switch (finding.kind) {
    case FindingKind::Crash:
      out.shows = outcome->status == finding.status;
      out.frame = shared->heartbeat.load();
      break;
    case FindingKind::Hang:
      out.shows = outcome->status == kHangStatus || outcome->timedOut;
      out.frame = shared->heartbeat.load();
      break;
    default:
      out.shows = outcome->status == 0;
      out.frame = shared->frame;
  }
  return out;
}

json pick(const json& steps, const std::vector<size_t>& kept) {
  json out = json::array();
  for (size_t i : kept) out.push_back(steps[i]);
  return out;
}

// The steps file that `adventure run` replays through `frame`: the recorder's way, a last
// mouse step where the mouse already is.
std::vector<json> replayable(const json& steps, int64_t frame, Vector2 mouse) {
  std::vector<json> out(steps.begin(), steps.end());
  if (frame >= 0 && (out.empty() || out.back()["frame"].get<int64_t>() < frame))
    out.push_back(steps::mouse(frame, mouse));
  return out;
}

// Shortens one finding and writes its folder; its results go to `result.json` there.
int settle(const ExploreSetup& setup, ExploreFinding finding, const std::string& folder,
           const TypeRegistry& types) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const json& raw = finding.steps;
  auto kept = shortenSteps(
      raw.size(),
      [&](const std::vector<size_t>& candidate) {
        ++finding.tries;
        return check(setup, finding, pick(raw, candidate), finding.frames, types).shows;
      },
      kMaxTries);
  finding.shortSteps = pick(raw, kept);
  Check last = check(setup, finding, finding.shortSteps, finding.frames, types);
  ++finding.tries;
  if (!last.shows) {  // the shortened steps lost it (a finding that does not replay): keep all
    finding.shortSteps = raw;
    last = check(setup, finding, raw, finding.frames, types);
  }
  finding.replays = last.shows;
  finding.frame = last.frame;
  const bool ended = finding.kind == FindingKind::Crash || finding.kind == FindingKind::Hang;
  int64_t shot = ended ? finding.frame - 1 : finding.frame;
  Check drawn;
  if (shot >= 0) {
    drawn = check(setup, finding, finding.shortSteps, finding.frames, types,
                  folder + "/screenshot.png", shot);
    finding.screenshot = std::filesystem::exists(folder + "/screenshot.png", ec);
  }
  Vector2 mouse = ended ? drawn.mouse : last.mouse;
  (void)steps::writeFile(folder + "/steps.json",
                         replayable(finding.shortSteps, finding.frame, mouse));
  (void)steps::writeFile(folder + "/raw.steps.json", std::vector<json>(raw.begin(), raw.end()));
  json result = {{"steps", finding.shortSteps},
                 {"frame", finding.frame},
                 {"tries", finding.tries},
                 {"replays", finding.replays},
                 {"screenshot", finding.screenshot}};
  std::ofstream(folder + "/result.json", std::ios::binary) << result.dump() << '\n';
  return 0;
}

}  // namespace

std::string_view findingKindName(FindingKind kind) {
  switch (kind) {
    case FindingKind::Crash:
      return "crash";
    case FindingKind::Hang:
      return "hang";
    case FindingKind::Error:
      return "error";
    case FindingKind::DeadEnd:
      return "dead end";
  }
  return "error";
}

void settleFindings(const ExploreSetup& setup, std::vector<ExploreFinding>& findings,
                    size_t parallel, const std::string& folder, const TypeRegistry& types) {
  std::vector<std::function<int()>> bodies;
  for (size_t i = 0; i < findings.size(); ++i) {
    std::string kind(findingKindName(findings[i].kind));
    std::replace(kind.begin(), kind.end(), ' ', '-');
    char number[16];
    std::snprintf(number, sizeof number, "%02zu", i + 1);
    findings[i].folder = std::string(number) + "-" + kind;
    std::string where = folder + "/" + findings[i].folder;
    bodies.push_back([&setup, &types, finding = findings[i], where] {
      return settle(setup, finding, where, types);
    });
  }
  runForked(bodies, parallel, 3600);
  for (ExploreFinding& f : findings) {
    auto result = readJsonFile(folder + "/" + f.folder + "/result.json");
    std::error_code ec;
    std::filesystem::remove(folder + "/" + f.folder + "/result.json", ec);
    if (!result) {
      f.shortSteps = f.steps;
      continue;
    }
    f.shortSteps = (*result)["steps"];
    f.frame = (*result)["frame"].get<int64_t>();
    f.tries = (*result)["tries"].get<size_t>();
    f.replays = (*result)["replays"].get<bool>();
    f.screenshot = (*result)["screenshot"].get<bool>();
  }
}

}  // namespace adv
