/*
 * Describes the depth-sorting and probe components to the type registry, so that content can reach
 * their members by name. A description is one chained call: a summary, then fields bound by member
 * pointer, then operations with their argument names. The two helpers are private to the file and
 * hold no state; registerWorldDepthTypes passes the same registry to both.
 */
#include "platform/reflect/type_registry.h"
#include "world/depth/arrange_sort.h"
#include "world/depth/scene_object_sort_layer_arrangement.h"
#include "world/depth/scene_object_sort_layer_arrangement_sprite.h"
#include "world/depth/sort_layer_marker.h"
#include "world/probes/enter_hint.h"
#include "world/probes/ray_test.h"
#include "world/probes/test_trigger_2d.h"
#include "world/register_world_types.h"

namespace adv {

namespace {

void registerDepthSorters(TypeRegistry& registry) {
  // The quoted name and the member pointer are separate: renaming the C++ member leaves the name
  // that content uses unchanged until the string is edited too.
  registry.component<SortLayerMarker>()
      .summary("Moves the sprites tagged \"layer\" beneath it to one sorting layer together.")
      .field("sortObjects", &SortLayerMarker::sortObjects)
      .field("layers", &SortLayerMarker::layers)
      .op("getSprites", &SortLayerMarker::getSprites)
      .op("setSortedLayer", &SortLayerMarker::setSortedLayer, {"layer"});
  using LayerArrangement = SceneObjectSortLayerArrangementSprite;
  // The instance is a static member, so a getter that ignores its object stands in for a member
  // pointer. Whichever object is asked, the answer is the same reference. No setter is given.
  registry.component<LayerArrangement>()
      .summary("Puts the registered groups in sorting layers g0, g1, ... by height every frame.")
      .property<Ref<LayerArrangement>>(
          "instance", [](const LayerArrangement&) { return LayerArrangement::instance; })
      .field("inViewObjects", &LayerArrangement::inViewObjects)
      .field("distance", &LayerArrangement::distance)
      .op("add", &LayerArrangement::add, {"sceneObject"})
      .op("remove", &LayerArrangement::remove, {"sceneObject"});
  // Offers the same fields and operations as the arrangement above, but no "instance", so content
  // has to hold a reference to the component itself.
  registry.component<SceneObjectSortLayerArrangement>()
      .summary("Puts the listed siblings in sibling order by height every frame.")
      .field("inViewObjects", &SceneObjectSortLayerArrangement::inViewObjects)
      .field("distance", &SceneObjectSortLayerArrangement::distance)
      .op("add", &SceneObjectSortLayerArrangement::add, {"sceneObject"})
      .op("remove", &SceneObjectSortLayerArrangement::remove, {"sceneObject"});
  registry.component<ArrangeSort>()
      .summary("Sets its sprite's sorting order from its depth: one step per 0.1 units nearer.")
      .field("everyFrame", &ArrangeSort::everyFrame);
}

void registerWorldProbes(TypeRegistry& registry) {
  registry.component<EnterHint>()
      .summary("A hint image under the pointer, lit while the pointer is over an \"up\" object.")
      .field("theCamera", &EnterHint::theCamera)
      .field("layerMask", &EnterHint::layerMask)
      .field("pic", &EnterHint::pic);
  registry.component<RayTest>()
      .summary("On a mouse press, sends the player to the point under the pointer and logs it.")
      .field("navPlayer", &RayTest::navPlayer)
      .field("theCamera", &RayTest::theCamera)
      .field("origin", &RayTest::origin);
  // Has a summary only: there are no fields to set and no operations to call.
  registry.component<TestTrigger2d>().summary(
      "Logs the tags of 2-D contacts; vanishes on touching a \"shaver\".");
}

}  // namespace

void registerWorldDepthTypes(TypeRegistry& registry) {
  registerDepthSorters(registry);
  registerWorldProbes(registry);
}

}  // namespace adv
