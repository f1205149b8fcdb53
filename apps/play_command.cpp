#include "apps/play_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "apps/input_script.h"
#include "apps/input_steps.h"
#include "apps/live_state_overlay.h"
#include "apps/scene_reload.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/core/random.h"
#include "platform/scene_files/json_text.h"
#include "platform/graphics/cursor.h"
#include "platform/graphics/picture_file.h"
#include "platform/render/frame_renderer.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"
#include "platform/window/sound_output.h"
#include "platform/window/window.h"
#include "platform/window/window_events.h"

namespace adv {

const char* const kPlayerKeysHelp =
    "Player keys (the game never sees them): F5 pause or resume, F6 one frame while paused, "
    "F8 show or hide the live state overlay, F12 write the frame to adventure-frame-N.png, F10 or "
    "closing the window quit. The scene reloads when a file it was made from changes.";

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The step that feeds one window input to the engine at `frame`.
json stepOf(const WindowInput& in, int64_t frame) {
  switch (in.kind) {
    case WindowInput::Kind::MouseMove: return steps::mouse(frame, in.position);
    case WindowInput::Kind::MouseDown: return steps::mouseDown(frame, in.button);
    case WindowInput::Kind::MouseUp: return steps::mouseUp(frame, in.button);
    case WindowInput::Kind::Wheel: return steps::wheel(frame, in.wheel);
    case WindowInput::Kind::Key: return steps::key(frame, in.key);
    case WindowInput::Kind::Touch: return steps::touch(frame, in.touch);
    case WindowInput::Kind::Text: return steps::text(frame, in.text);
    case WindowInput::Kind::Composition: return steps::composition(frame, in.text);
    // playScene handles commands itself before it gets here, so its calls do not reach the null
    // value below.
    case WindowInput::Kind::Command: break;
  }
  return json();
}

// Of the mouse moves of one frame only the last counts (the input keeps one position).
void dropSupersededMoves(std::vector<json>& pending) {
  // Only neighbours are merged: moves A and B, another step, then move C leave B, the step and C,
  // so the step in between still sees B. After an erase the index stays, to test the new
  // neighbour. Writing i + 1 on the left keeps an empty list from wrapping around.
  for (size_t i = 0; i + 1 < pending.size();) {
    if (pending[i].contains("mouse") && pending[i + 1].contains("mouse"))
      pending.erase(pending.begin() + static_cast<ptrdiff_t>(i));
    else
      ++i;
  }
}

Result<void> writeSteps(const std::string& path, const std::vector<json>& steps) {
  if (auto written = steps::writeFile(path, steps); !written)
    return fail("--record: " + written.error());
  return {};
}

// Frame times in milliseconds: the rate, the median and the 99th percentile.
void reportMeasure(std::vector<double> ms, double seconds, const Window& window,
                   std::ostream& err) {
  // A quit before the first frame leaves no times, and the index arithmetic below needs at least
  // one.
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  // The index is cut to a whole number and held to the last entry: with 10 times, 0.5 picks index
  // 5 and 0.99 picks index 9, the slowest.
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))]; };
  double median = at(0.5), p99 = at(0.99);
  err << fmt::format(
      "adventure: {} frames of {}x{} ({} renderer) in {:.2f} s: {:.1f} fps; frame time median "
      "{:.2f} ms, 99th percentile {:.2f} ms ({:.2f} x the median)\n",
      ms.size(), window.width(), window.height(), window.rendererName(), seconds, static_cast<double>(ms.size()) / seconds, median, p99,
      median > 0 ? p99 / median : 0.0);
}

// How long the player's notice of a reload stays on screen.
constexpr std::chrono::seconds kNoticeShown{3};

// The player's text over the frame: its notice, the load error that stands, the live state overlay.
std::string hostText(const std::string& notice, const std::string& error,
                     const std::vector<std::string>& overlay) {
  std::string text = notice;
  auto add = [&](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
  if (!error.empty()) add("reload failed, the scene before it runs on: " + error);
  // The overlay's layout drops a line's leading blanks: indents are kept as no-break spaces.
  for (const std::string& line : overlay) {
    size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) indent = line.size();
    std::string kept;
    for (size_t i = 0; i < indent; ++i) kept += "\u00a0\u00a0";
    add(kept + line.substr(indent));
  }
  return text;
}

}  // namespace

int playScene(const PlayOptions& options, const TypeRegistry& types, std::ostream& out,
              std::ostream& err) {
  const RunOptions& run = options.run;
  std::unique_ptr<Window> window;
  std::unique_ptr<SoundOutput> sound;
  FrameRenderer* renderer = nullptr;
  std::vector<json> scripted;  // the steps of --input, as written

  auto prepare = [&](LoadedRun& loaded) -> Result<void> {
    if (!run.input.empty()) {
      auto file = readJsonFile(run.input);  // checked by the run already
      if (file && file->is_array()) scripted = file->get<std::vector<json>>();
    }
    if (!options.record.empty()) {
      auto folder = std::filesystem::path(options.record).parent_path();
      std::error_code ec;
      if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return fail("--record: the folder of " + options.record + " does not exist");
    }
    const Screen& screen = loaded.scene.screen();
    auto opened = Window::open("adventure: " + std::filesystem::path(run.scene).stem().string(),
                               std::max(screen.width, 1), std::max(screen.height, 1),
                               screen.fullScreen, options.touch);
    if (!opened) return fail("play: " + opened.error());
    window = std::move(*opened);
    err << fmt::format("adventure: playing in a {}x{} window ({} renderer)\n", window->width(),
                       window->height(), window->rendererName());
    sound = std::make_unique<SoundOutput>(err);
    renderer = &loaded.scene.service<FrameRenderer>();
    return {};
  };

  // Every file the run reads from here on is watched: the scene's own, the steps, and
  // what content reads while it plays.
  InputScript reloadedScript;
  SceneReload reload([&]() -> Result<std::unique_ptr<Scene>> {
    auto scene = loadSceneFile(run.scene, types);
    if (!scene) return fail(scene.error());
    if (!run.input.empty()) {
      auto steps = InputScript::load(run.input, **scene, types);
      if (!steps) return fail(steps.error());
      reloadedScript = std::move(*steps);
    }
    return scene;
  });

  auto play = [&](LoadedRun& first) {
    std::optional<LoadedRun> reloaded;  // the run after the last reload
    auto active = [&]() -> LoadedRun& { return reloaded ? *reloaded : first; };
    InputScript live;
    first.live = &live;
    FingerIds fingers;
    std::vector<json> recorded, pending;
    std::vector<double> frameMs;
    bool paused = false, quit = false, showingState = false;
    std::string notice, loadError;
    Clock::time_point noticeUntil, nextCheck;
    int64_t n = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point due = start, last = start;
    while (!quit && (!run.frames || n < *run.frames)) {
      bool stepOnce = false, screenshot = false;
      for (SDL_Event event; SDL_PollEvent(&event);) {
        auto in = translateEvent(event, window->width(), window->height(), fingers, options.touch);
        if (!in) continue;
        if (in->kind != WindowInput::Kind::Command) {
          pending.push_back(stepOf(*in, n));
          continue;
        }
        switch (in->command) {
          case PlayerCommand::Pause: paused = !paused; break;
          case PlayerCommand::Step: stepOnce = paused; break;
          case PlayerCommand::Screenshot: screenshot = true; break;
          case PlayerCommand::ShowState: showingState = !showingState; break;
          case PlayerCommand::Quit: quit = true; break;
        }
      }
      if (quit) break;

      // A few times a second, the files the scene was made from are looked at; a changed
      // one reloads the scene, which starts again from frame 0 (the recording with it).
      Clock::time_point checked = Clock::now();
      if (checked >= nextCheck && first.owner) {
        nextCheck = checked + std::chrono::milliseconds(250);
        ReloadCheck outcome = reload.check(*first.owner);
        if (outcome.outcome == ReloadCheck::Outcome::Reloaded) {
          reloaded.emplace(LoadedRun{**first.owner, first.script});
          first.script = std::move(reloadedScript);
          live = InputScript();
          reloaded->live = &live;
          reloaded->owner = first.owner;
          recorded.clear();
          pending.clear();
          n = 0;
          engineRandom().seed(run.seed);
          setCursor(nullptr, {}, CursorMode::Auto);
          sound.reset();
          sound = std::make_unique<SoundOutput>(err);
          renderer = &active().scene.service<FrameRenderer>();
          loadError.clear();
          notice = "reloaded: " + std::filesystem::path(outcome.changed).filename().string() +
                   " changed";
          noticeUntil = checked + kNoticeShown;
          err << "adventure: " << notice << '\n';
        } else if (outcome.outcome == ReloadCheck::Outcome::Failed) {
          loadError = outcome.error;
          err << "adventure: reload failed (" << outcome.changed << " changed): " << loadError
              << "\n";
        }
      }
      if (!notice.empty() && checked >= noticeUntil) notice.clear();
      Scene& scene = active().scene;

      if (screenshot && renderer->framesDrawn() > 0) {
        std::string file = fmt::format("adventure-frame-{}.png", n - 1);
        auto written = savePng(file, renderer->width(), renderer->height(), renderer->pixels());
        err << "adventure: " << (written ? "wrote " + file : written.error()) << '\n';
      }
      if (paused && !stepOnce) {
        // Input waits for the next frame that runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        due = last = Clock::now();
        continue;
      }

      // The screen follows the window, and the window the screen's full-screen flag.
      if (window->width() != scene.screen().width || window->height() != scene.screen().height)
        pending.insert(pending.begin(), steps::screen(n, window->width(), window->height()));
      dropSupersededMoves(pending);
      for (json& step : pending) {
        step["frame"] = n;  // held while paused: taken by this frame
        if (auto added = live.append(step, scene, types); !added) {
          err << "adventure: play: input dropped: " << added.error() << '\n';
          continue;
        }
        recorded.push_back(std::move(step));
      }
      pending.clear();

      renderer->wantFrame(n);
      renderer->setHostText(utf8ToUtf16(hostText(
          notice, loadError,
          showingState ? liveStateLines(scene, scene.input().mousePosition(), types)
                     : std::vector<std::string>())));
      runFrame(active(), n, run.frameTime, types);
      quit = scene.quitRequested();
      if (window->fullScreen() != scene.screen().fullScreen)
        window->setFullScreen(scene.screen().fullScreen);
      sound->update(scene);
      window->showCursor(currentCursor());
      const auto& pixels = renderer->pixels();
      window->present(renderer->width(), renderer->height(), pixels);
      ++n;
      // Whoever watches the log sees each frame's lines as it ends.
      out.flush();
      std::fflush(nullptr);

      // Frame times are the spans between one frame shown and the next.
      Clock::time_point now = Clock::now();
      frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
      if (!options.uncapped) {
        int rate = scene.screen().targetFrameRate;
        auto period = std::chrono::duration<double>(rate > 0 ? 1.0 / rate : run.frameTime);
        due += std::chrono::duration_cast<Clock::duration>(period);
        if (due < now) due = now;  // a slow frame does not make the next ones hurry
        std::this_thread::sleep_until(due);
      }
    }

    Scene& scene = active().scene;
    if (options.measure)
      reportMeasure(frameMs, std::chrono::duration<double>(Clock::now() - start).count(), *window,
                    err);
    int status = 0;
    if (!options.record.empty()) {
      // The scripted steps that ran come first within a frame, as they were applied.
      auto frame = [](const json& j) {
        auto it = j.find("frame");
        return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
      };
      std::erase_if(scripted, [&](const json& j) { return frame(j) >= n; });
      recorded.insert(recorded.begin(), scripted.begin(), scripted.end());
      std::stable_sort(recorded.begin(), recorded.end(),
                       [&](const json& a, const json& b) { return frame(a) < frame(b); });
      // A last step at the last frame, so that the replay runs exactly as many frames.
      if (n > 0 && (recorded.empty() || recorded.back()["frame"].get<int64_t>() < n - 1))
        recorded.push_back(steps::mouse(n - 1, scene.input().mousePosition()));
      if (auto written = writeSteps(options.record, recorded); !written) {
        err << "adventure: " << written.error() << '\n';
        status = 2;
      } else {
        err << fmt::format(
            "adventure: recorded {} steps over {} frames; replay: adventure run {} --input {} "
            "--frame-time {} --frames {}\n",
            recorded.size(), n, run.scene, options.record, run.frameTime, n);
      }
    }
    if (!run.dump.empty())
      if (auto written = writeDump(run.dump, scene, types); !written) {
        err << "adventure: " << written.error() << '\n';
        status = 2;
      }
    sound.reset();
    window.reset();
    return status;
  };
  return runLoaded(run, types, out, err, prepare, play);
}

}  // namespace adv
