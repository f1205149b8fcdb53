/*
 * Gives state machines three object operations: a search that writes its result to a variable, an
 * exchange of two variables, and an activity test that answers by event and by variable. The
 * search and the exchange do their work in onEnter and finish at once. The test works in onRun,
 * which does not call finish itself.
 */
#include "world/actions/object_actions.h"

#include "platform/fsm/action_builder.h"
#include "platform/scene/scene.h"
#include "platform/text/utf.h"

namespace adv {

void FindSceneObjectPlus::reflect(TypeBuilder<FindSceneObjectPlus>& type) {
  type.summary("Finds an active object by tag and a part of its name, or by its exact name when untagged.")
      .param("objectName", &FindSceneObjectPlus::objectName, u"")
      .param("withTag", &FindSceneObjectPlus::withTag, u"Untagged")
      .role(FieldRole::Tag)
      .output("store", &FindSceneObjectPlus::store);
}

// Name parts are compared as UTF-8 bytes, so case counts: with a tag given, "Bat" matches
// "BigBat2" but not "bat". The first match in the tagged list ends the search.
void FindSceneObjectPlus::onEnter() {
  const std::string name = utf16ToUtf8(objectName.value());
  const std::string tag = utf16ToUtf8(withTag.value());
  SceneObject* found = nullptr;
  if (tag != SceneObject::kUntagged) {
    if (name.empty()) {
      found = scene().findWithTag(tag);
    } else {
      for (SceneObject* o : scene().findAllWithTag(tag))
        if (o->name().find(name) != std::string::npos) {
          found = o;
          break;
        }
    }
  } else {
    found = scene().find(name);
  }
  // Written on a miss too: a null result replaces whatever the variable held before.
  store.set(Value(found));
  finish();
}

void SwapSceneObject::reflect(TypeBuilder<SwapSceneObject>& type) {
  type.summary("Exchanges the values of two object variables.")
      .output("sceneObject", &SwapSceneObject::sceneObject)
      .output("sceneObject1", &SwapSceneObject::sceneObject1);
}

void SwapSceneObject::onEnter() {
  // Both values are read before either write; otherwise the first set would destroy the value that
  // the second one needs.
  const Value first = sceneObject.raw(), second = sceneObject1.raw();
  sceneObject.set(second);
  sceneObject1.set(first);
  finish();
}

void SceneObjectIsActive::reflect(TypeBuilder<SceneObjectIsActive>& type) {
  type.summary("Raises isActived or isNotActived after whether the object is active in the hierarchy.")
      .param("sceneObject", &SceneObjectIsActive::sceneObject)
      .param("isActived", &SceneObjectIsActive::isActived)
      .param("isNotActived", &SceneObjectIsActive::isNotActived)
      .output("storeResult", &SceneObjectIsActive::storeResult)
      .base<RepeatingAction>();
}

void SceneObjectIsActive::onRun() {
  SceneObject* o = sceneObject.value();
  if (!o) {
    // The event goes first here, the result first below: content may rely on the order.
    raiseEvent(isNotActived);
    storeResult.set(false);
    return;
  }
  const bool active = o->activeInHierarchy();
  // Stored before the event is raised, so that whatever the event sets off can already read the
  // answer.
  storeResult.set(active);
  raiseEvent(active ? isActived : isNotActived);
}

}  // namespace adv
