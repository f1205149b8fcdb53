/*
 * Plays one job of the bot and gives it back as JSON. replay() starts the scene and hands
 * exploreFrom's callback a session, which runs to the job's cell and then repeats: draw an action
 * from the current scene, turn it into steps, journal and add them, run on, note the cell reached.
 * The step list only grows, so a path entry or an error needs just a count into it. What is wanted
 * from the session is read inside the callback; the result is put together afterwards.
 */
#include "apps/explore_episode.h"

#include <set>

#include "apps/input_steps.h"
#include "platform/core/random.h"
#include "platform/explore/pointer_offers.h"
#include "platform/fsm/fsm_coverage.h"

namespace adv {
namespace {

using nlohmann::json;

json cellEntry(const GameCell& cell) {
  return {{"description", cell.description},
          {"ending", cell.ending},
          {"endingKnown", cell.endingKnown}};
}

}  // namespace

json actionSteps(const BotAction& action, int64_t frame) {
  json out = json::array();
  for (const BotInput& in : action.inputs) {
    // Offsets count from `frame`: an input with offset 2 in an action drawn at frame 40 becomes a
    // step of frame 42.
    int64_t at = frame + in.offset;
    switch (in.kind) {
      case BotInputKind::MouseMove:
        out.push_back(steps::mouse(at, in.position));
        break;
      case BotInputKind::MouseDown:
        out.push_back(steps::mouseDown(at, 0));
        break;
      case BotInputKind::MouseUp:
        out.push_back(steps::mouseUp(at, 0));
        break;
      case BotInputKind::Wheel:
        out.push_back(steps::wheel(at, in.amount));
        break;
      case BotInputKind::Touch:
        out.push_back(steps::touch(at, in.touch));
        break;
      case BotInputKind::Key:
        out.push_back(steps::key(at, in.key));
        break;
      case BotInputKind::Text:
        out.push_back(steps::text(at, in.text));
        break;
    }
  }
  return out;
}

json exploreFrom(const ExploreSetup& setup, const ExploreJob& job, const TypeRegistry& types,
                 std::atomic<int64_t>* heartbeat, const std::function<void(const json&)>& journal) {
  // "from" is the cell asked for, even when the replay ends in another.
  json result = {{"job", job.id}, {"from", job.cell}};
  json steps = job.steps;
  json path = json::array(), cells = json::object(), errors = json::array();
  bool returned = false;
  int64_t frames = 0;
  FsmCoverage coverage;
  Result<void> ran;
  {
    // Counts until the end of this block, so the coverage is complete when its report is read
    // below.
    FsmCoverageScope counting(coverage);
    ran = replay(setup, job.steps, types, heartbeat, [&](ReplaySession& session) {
      auto note = [&](const GameCell& cell) {
        // Takes the step count and frame as they are now, so it must be called after the action's
        // steps are added and run.
        path.push_back({{"cell", cell.id}, {"steps", steps.size()}, {"frames", session.frame()}});
        if (!cells.contains(cell.id)) cells[cell.id] = cellEntry(cell);
      };
      session.runTo(job.frames);
      GameCell start = session.cell();
      // A fresh start asks for no cell and so cannot miss. After a miss the bot explores on, and
      // the path begins at the cell really reached.
      returned = job.cell.empty() || start.id == job.cell;
      note(start);
      Random random(job.seed);
      // A job of 300 frames with an episode of 400 ends at 700, though its last action may run a
      // little past that.
      const int64_t end = job.frames + setup.episodeFrames;
      // A game that quits ends the return there: the bot goes no further, and the cell it
      // quit in is not kept (quitting, possible from anywhere, would hide every dead end).
      while (session.frame() < end && !session.quit()) {
        BotAction action = drawAction([&] { return pointerOffers(session.scene(), random); },
                                      textFieldSelected(session.scene()), random);
        for (const json& step : actionSteps(action, session.frame())) {
          journal(step);
          // A step the session does not take is in the journal but not in the result.
          if (session.add(step)) steps.push_back(step);
        }
        // Runs past the action's last input before the next is drawn. At frame 100, with offsets 0
        // and 5 and 3 action frames, `last` is 105 and the run goes to 106, not 103. Each action
        // moves on by at least one frame.
        int64_t last = session.frame();
        for (const BotInput& in : action.inputs) last = std::max(last, session.frame() + in.offset);
        session.runTo(std::max(last + 1, session.frame() + action.frames));
        if (!session.quit()) note(session.cell());
      }
      frames = session.frame();
      std::set<std::string> seen;  // a line logged again adds nothing
      for (const LoggedError& e : session.errors) {
        if (!seen.insert(e.text).second) continue;
        // Counts the steps up to and including the error's frame, relying on their frame order:
        // with steps at 10, 40 and 90, an error in frame 40 gives 2.
        size_t k = 0;
        while (k < steps.size() && steps[k]["frame"].get<int64_t>() <= e.frame) ++k;
        errors.push_back({{"text", e.text}, {"frame", e.frame}, {"steps", k}});
      }
    });
  }
  if (!ran) {
    result["refused"] = ran.error();
    return result;
  }
  result["returned"] = returned;
  result["frames"] = frames;
  result["steps"] = std::move(steps);
  result["path"] = std::move(path);
  result["cells"] = std::move(cells);
  result["errors"] = std::move(errors);
  result["coverage"] = coverage.report();
  return result;
}

}  // namespace adv
