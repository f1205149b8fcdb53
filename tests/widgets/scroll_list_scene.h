#pragma once
// A paging scroll list loaded through the real loader with every type: on a 1600 x 900
// overlay canvas, "List" (tag "ScrollView", 200 x 200 at 100, 100) with a vertical scroll
// view and a ScrollWatcher over "Content" (200 x 1000, 800 hidden), which holds "Item"
// (the list's top 100 pixels) with a drag proxy and a state machine logging the three drag
// events.
#include <memory>
#include <string>

#include "tests/bridge/bridge_test_kit.h"
#include "tests/support/loaded_scene.h"

namespace adv::testkit {

inline std::string scrollListScene(const std::string& watcherFields = "") {
  return R"({"screen": {"width": 1600, "height": 900}, "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "List", "tag": "ScrollView",
       "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                "sizeDelta": [200, 200], "anchoredPosition": [100, 100]},
       "components": [{"type": "Image"},
         {"type": "ScrollRect", "content": "/Canvas/List/Content", "horizontal": false,
          "movementType": "Clamped", "inertia": false},
         {"type": "ScrollWatcher")" +
         watcherFields + R"(}],
       "children": [
        {"name": "Content",
         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                  "sizeDelta": [0, 1000], "anchoredPosition": [0, 0]},
         "children": [
          {"name": "Item",
           "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                    "sizeDelta": [0, 100], "anchoredPosition": [0, 0]},
           "components": [{"type": "Image"}, {"type": "UiDragEventFsmProxy"}, )" +
         listener("Item", {"UI / ON BEGIN DRAG", "UI / ON DRAG", "UI / ON END DRAG"}) +
         R"(]}]}]}]}]})";
}

struct ScrollListScene : LoadedScene {
  explicit ScrollListScene(const std::string& watcherFields = "")
      : LoadedScene(scrollListScene(watcherFields)) {}
};

}  // namespace adv::testkit
