/*
 * Ranks scene objects by a number kept in their state machines. compare reads each side through
 * speedOf, which asks findPropertyFSM which machine to read; a gap at any stage ends as an empty
 * optional.
 */
#include "bridge/actions/spd_compare.h"

#include <cmath>

#include "platform/fsm/fsm.h"
#include "platform/fsm/fsm_events.h"
#include "platform/scene/scene_object.h"

namespace adv {

Fsm* SpdCompare::findPropertyFSM(const SceneObject* object) {
  if (!object) return nullptr;
  Fsm* property = findFsm(*object, "property");
  if (!property) return nullptr;
  if (const FsmVariable* link = property->variables().find("property")) {
    if (const SceneObject* holder = link->value().asObject())
      if (Fsm* data = findFsm(*holder, "data")) return data;
  }
  // This fallback covers a missing link or "data" machine, not a "data" machine that lacks "spd".
  return property;
}

std::optional<float> SpdCompare::speedOf(const SceneObject* object) {
  const Fsm* fsm = findPropertyFSM(object);
  const FsmVariable* spd = fsm ? fsm->variables().find("spd") : nullptr;
  const float* speed = spd ? spd->value().get<float>() : nullptr;
  if (!speed || std::isnan(*speed)) return std::nullopt;
  return *speed;
}

int SpdCompare::compare(const Value& x, const Value& y) {
  const std::optional<float> a = speedOf(x.asObject());
  const std::optional<float> b = speedOf(y.asObject());
  // 5 against none gives -1, and none against 5 gives 1.
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  if (*a < *b) return 1;
  if (*a > *b) return -1;
  return 0;
}

}  // namespace adv
