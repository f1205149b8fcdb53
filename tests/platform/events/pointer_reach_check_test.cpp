// Objects that take pointer events but that no pointer can reach are named in a warning at
// load, with the reason.
#include <gtest/gtest.h>

#include "platform/scene_files/scene_loader.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/register_types.h"

namespace adv {
namespace {

// The lambda runs once, on the first call, and the registry it fills stays for the rest of the
// run, so the cases share one set of registered types.
const TypeRegistry& types() {
  static TypeRegistry registry = [] {
    TypeRegistry r;
    registerPlatformTypes(r);
    return r;
  }();
  return registry;
}

constexpr const char* kCamera =
    R"({"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
// This component is what makes an object take pointer events. Its target names the Sound object,
// which is why warningsOf puts Sound into every scene.
constexpr const char* kBindings =
    R"({"type": "PointerEventBindings", "onClick": [{"target": "/Sound#AudioSource",
        "method": "stop", "args": []}]})";

// Splices the objects in after Sound and its comma, so the text must hold at least one object.
// Returns whatever the load logged, not just pointer warnings, so an empty list means a silent
// load.
std::vector<std::string> warningsOf(const std::string& objects) {
  // The capture has to begin before the load, since the warnings are written while the scene
  // loads.
  ScopedLogCapture log;
  auto scene =
      loadSceneText(R"({"objects": [{"name": "Sound", "components": [{"type": "AudioSource"}]}, )" +
                        objects + "]}",
                    "reach.json", types());
  EXPECT_TRUE(scene) << scene.error();
  return log->texts();
}

TEST(PointerReachCheck, NamesWhatNothingCanHit) {
  std::string door = std::string(R"({"name": "Door", "components": [{"type": "BoxCollider"}, )") +
                     kBindings + "]}";
  std::string bare = std::string(R"({"name": "Door", "components": [)") + kBindings + "]}";
  // An empty image also drops the comma after it, which leaves the bindings as the sole component.
  // A child text follows the closing bracket of the components, so it must start with its own
  // comma.
  auto element = [](std::string image, std::string child = "") {
    return std::string(R"({"name": "Button", "rect": {}, "components": [)") + image +
           (image.empty() ? "" : ", ") + kBindings + "]" + child + "}";
  };
  // Wrapping puts the element one level down: the same button is /Button when bare and
  // /Canvas/Button in here, as the expected warnings show.
  auto canvas = [](std::string inside) {
    return R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + inside +
           "]}";
  };
  struct Case {
    const char* what;
    std::string objects;
    std::string warning;  // "" none
  } cases[] = {
      {"scene object seen by the main camera", std::string(kCamera) + ", " + door, ""},
      {"scene object without a main camera", door,
       "warning: Pointer: /Door takes pointer events, but nothing can hit it: no camera is tagged "
       "\"MainCamera\""},
      {"scene object without a collider", std::string(kCamera) + ", " + bare,
       "warning: Pointer: /Door takes pointer events, but nothing can hit it: it has no collider, nor has "
       "anything under it"},
      {"element on a canvas", canvas(element(R"({"type": "Image"})")), ""},
      {"element hit through its child",
       canvas(element(R"({"type": "Image", "raycastTarget": false})",
                      R"(, "children": [{"name": "Icon", "rect": {},
                          "components": [{"type": "Image"}]}])")),
       ""},
      {"element under no canvas", element(R"({"type": "Image"})"),
       "warning: Pointer: /Button takes pointer events, but nothing can hit it: it is under no canvas"},
      {"element with ray casting off",
       canvas(element(R"({"type": "Image", "raycastTarget": false})")),
       "warning: Pointer: /Canvas/Button takes pointer events, but nothing can hit it: ray casting is off "
       "on it and everything under it (no graphic with raycastTarget)"},
      {"element without a graphic", canvas(element("")),
       "warning: Pointer: /Canvas/Button takes pointer events, but nothing can hit it: ray casting is off "
       "on it and everything under it (no graphic with raycastTarget)"},
  };
  for (auto& c : cases) {
    auto texts = warningsOf(c.objects);
    // Comparing whole lists also fails a case that logs its warning twice or logs something else
    // beside it.
    std::vector<std::string> expected;
    if (!c.warning.empty()) expected.push_back(c.warning);
    EXPECT_EQ(texts, expected) << c.what;
  }
}

}  // namespace
}  // namespace adv
