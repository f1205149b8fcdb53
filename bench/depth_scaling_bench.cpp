// How the depth sorters scale with the size of the room: for 1k, 10k and 30k sorting-layer
// groups and for as many siblings, the cost per item of loading the scene file, of the first
// frame (where the groups register), of a steady frame, of unloading and of destroying every
// item while its sorter stays. A cost per item that grows with the count shows a path that
// grows with the square of the scene. Steady frames come settled (nothing moves) and moving
// (one item moves each frame). The stages also run from evicted caches ("cold:1"): warm, a
// small room is held in the processor's caches and a large one is not, which alone makes the
// large one's items dearer.
//
// The "Listed" stages load scene files that name every item in the sorter's list
// ("inViewObjects", by path), as an author's file would, written to disk and read back:
// every path is resolved while the file loads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "world/depth/scene_object_sort_layer_arrangement.h"

namespace adv {
namespace {

constexpr double kFrameTime = 1.0 / 60;

const TypeRegistry& types() {
  static const TypeRegistry* registry = [] {
    auto* r = new TypeRegistry;
    registerAllTypes(*r);
    return r;
  }();
  return *registry;
}

// The height of item `i` of `count`, in a scrambled order, neighbours 0.02 units apart (more
// than the sorters' distance, so that every item is a step of its own).
float heightOf(int i, int count) {
  return 0.02f * static_cast<float>((static_cast<int64_t>(i) * 7919) % count);
}

// `count` paths of items named `prefix` and a number, as a JSON list.
std::string pathList(const std::string& prefix, int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += (i ? ", \"" : "\"") + prefix + std::to_string(i) + "\"";
  return text + "]";
}

// A layer arrangement and `count` groups, each a marker with one sprite tagged "layer";
// when `listed`, the arrangement's list names every group.
std::string groupsScene(int count, bool listed = false) {
  std::string text = R"({"objects": [
    {"name": "Layers", "components": [{"type": "SceneObjectSortLayerArrangementSprite")";
  if (listed) text += ", \"inViewObjects\": " + pathList("/G", count);
  text += "}]}";
  for (int i = 0; i < count; ++i)
    text += ",\n{\"name\": \"G" + std::to_string(i) + "\", \"position\": [0, " +
            std::to_string(heightOf(i, count)) +
            R"(, 0], "components": [{"type": "SortLayerMarker"}], "children": [{"name": "S", )"
            R"("tag": "layer", "components": [{"type": "SpriteRenderer"}]}]})";
  return text + "]}";
}

// A sibling arrangement and one panel with `count` children; when `listed`, the
// arrangement's list names every child.
std::string siblingsScene(int count, bool listed = false) {
  std::string text = R"({"objects": [
    {"name": "Sorter", "components": [{"type": "SceneObjectSortLayerArrangement")";
  if (listed) text += ", \"inViewObjects\": " + pathList("/Panel/C", count);
  text += R"(}]},
    {"name": "Panel", "children": [)";
  for (int i = 0; i < count; ++i)
    text += std::string(i ? "," : "") + "\n{\"name\": \"C" + std::to_string(i) +
            "\", \"position\": [0, " + std::to_string(heightOf(i, count)) + ", 0]}";
  return text + "]}]}";
}

std::unique_ptr<Scene> load(const std::string& text) {
  auto scene = loadSceneText(text, "bench.json", types());
  if (!scene) std::abort();
  return std::move(*scene);
}

// The scene of a text, written to a file (removed with the object) and loaded from it.
class SceneFile {
 public:
  explicit SceneFile(const std::string& text) {
    char name[] = "/tmp/depth-scaling-XXXXXX.json";
    int fd = mkstemps(name, 5);
    if (fd < 0) std::abort();
    close(fd);
    path_ = name;
    std::ofstream(path_) << text;
  }
  ~SceneFile() { std::remove(path_.c_str()); }
  std::unique_ptr<Scene> load() const {
    auto scene = loadSceneFile(path_, types());
    if (!scene) std::abort();
    return std::move(*scene);
  }

 private:
  std::string path_;
};

// Registers every child of the panel with the sibling arrangement.
void registerSiblings(Scene& scene) {
  auto* sorter = static_cast<SceneObjectSortLayerArrangement*>(
      scene.findByPath("/Sorter")->getComponentByTypeName("SceneObjectSortLayerArrangement"));
  for (SceneObject* child : scene.findByPath("/Panel")->children()) sorter->add(child);
}

void runFrames(Scene& scene, int64_t& frame, int count) {
  for (int i = 0; i < count; ++i, ++frame)
    scene.runFrame(frame, static_cast<double>(frame) * kFrameTime, kFrameTime);
}

void perItem(benchmark::State& state) {
  state.counters["time/item"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Destroy: every item is destroyed in one frame while the sorter stays, and leaves its list.
enum class Stage { Load, FirstFrame, Unload, Destroy };

// The sorted items: the groups, or the panel's children.
std::vector<SceneObject*> itemsOf(Scene& scene, bool siblings) {
  if (siblings) return scene.findByPath("/Panel")->children();
  std::vector<SceneObject*> out;
  for (SceneObject* root : scene.roots())
    if (root->name() != "Layers") out.push_back(root);
  return out;
}

// Frames of one settled scene, one per iteration, and their heap allocations. In a moving
// scene one item changes places with its neighbour in height every frame, so that the
// sorter orders the whole list again.
template <bool siblings, bool moving>
void steadyFrames(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto scene = load(siblings ? siblingsScene(count) : groupsScene(count));
  if (siblings) registerSiblings(*scene);
  const std::vector<SceneObject*> items = itemsOf(*scene, siblings);
  int64_t frame = 0;
  runFrames(*scene, frame, 3);
  uint64_t allocations = 0;
  for (auto _ : state) {
    if constexpr (moving) {
      Transform& t = items[static_cast<size_t>(frame * 7919 % count)]->transform();
      Vector3 p = t.localPosition();
      t.setLocalPosition({p.x, p.y + (frame % 2 ? 0.03f : -0.03f), p.z});
    }
    uint64_t before = allocationCount();
    runFrames(*scene, frame, 1);
    allocations += allocationCount() - before;
  }
  perItem(state);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Writes over a buffer twice the size of the processor's last cache, so that what a timed
// stage reads next comes from memory at every count, as in a game that did other work
// since: per item, a small room then costs what a large one does, unless its path grows.
void evictCaches() {
  static std::vector<char> buffer(64 << 20);
  for (size_t at = 0; at < buffer.size(); at += 64) buffer[at] = static_cast<char>(buffer[at] + 1);
  benchmark::DoNotOptimize(buffer.data());
  benchmark::ClobberMemory();
}

// Times one stage of a scene's life once per iteration; the stages before it run untimed.
// With a second argument of 1, each timed stage starts with the caches evicted. A `listed`
// scene names its items in its file, which is loaded from disk; the others register the
// siblings through the code.
template <Stage stage, bool siblings, bool listed = false>
void depthStage(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  const std::string text = siblings ? siblingsScene(count, listed) : groupsScene(count, listed);
  const SceneFile file(text);
  auto load = [&] { return listed ? file.load() : adv::load(text); };
  for (auto _ : state) {
    if constexpr (stage == Stage::Load) {
      if (cold) {
        state.PauseTiming();
        evictCaches();
        state.ResumeTiming();
      }
      auto scene = load();
      state.PauseTiming();
      scene.reset();
      state.ResumeTiming();
      continue;
    }
    state.PauseTiming();
    auto scene = load();
    if (siblings && !listed) registerSiblings(*scene);
    int64_t frame = 0;
    if (stage != Stage::FirstFrame) runFrames(*scene, frame, 3);
    if (cold) evictCaches();
    state.ResumeTiming();
    if constexpr (stage == Stage::FirstFrame) {
      runFrames(*scene, frame, 1);
    } else if constexpr (stage == Stage::Destroy) {
      for (SceneObject* item : itemsOf(*scene, siblings)) item->destroy();
      runFrames(*scene, frame, 1);
    } else {
      scene.reset();
      continue;
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  perItem(state);
}

#define DEPTH_STAGE(Name, stage, ...)                                                    \
  void Name(benchmark::State& state) { depthStage<stage, __VA_ARGS__>(state); }           \
  BENCHMARK(Name)                                                                         \
      ->ArgsProduct({{1'000, 10'000, 30'000}, {0, 1}})                                    \
      ->ArgNames({"", "cold"})                                                            \
      ->Unit(benchmark::kMillisecond)                                                     \
      ->Iterations(3)

DEPTH_STAGE(GroupsLoad, Stage::Load, false);
DEPTH_STAGE(GroupsFirstFrame, Stage::FirstFrame, false);
void GroupsSteadyFrame(benchmark::State& state) { steadyFrames<false, false>(state); }
void SiblingsSteadyFrame(benchmark::State& state) { steadyFrames<true, false>(state); }
void GroupsMovingFrame(benchmark::State& state) { steadyFrames<false, true>(state); }
void SiblingsMovingFrame(benchmark::State& state) { steadyFrames<true, true>(state); }
BENCHMARK(GroupsSteadyFrame)->Arg(1'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SiblingsSteadyFrame)->Arg(1'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupsMovingFrame)->Arg(1'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
BENCHMARK(SiblingsMovingFrame)->Arg(1'000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
DEPTH_STAGE(GroupsUnload, Stage::Unload, false);
DEPTH_STAGE(SiblingsLoad, Stage::Load, true);
DEPTH_STAGE(SiblingsFirstFrame, Stage::FirstFrame, true);
DEPTH_STAGE(SiblingsUnload, Stage::Unload, true);
DEPTH_STAGE(GroupsDestroyed, Stage::Destroy, false);
DEPTH_STAGE(SiblingsDestroyed, Stage::Destroy, true);
DEPTH_STAGE(ListedGroupsLoad, Stage::Load, false, true);
DEPTH_STAGE(ListedGroupsFirstFrame, Stage::FirstFrame, false, true);
DEPTH_STAGE(ListedGroupsUnload, Stage::Unload, false, true);
DEPTH_STAGE(ListedSiblingsLoad, Stage::Load, true, true);
DEPTH_STAGE(ListedSiblingsFirstFrame, Stage::FirstFrame, true, true);
DEPTH_STAGE(ListedSiblingsUnload, Stage::Unload, true, true);

}  // namespace
}  // namespace adv
