#include "platform/scene/component.h"

#include "platform/loop/routine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  refreshLive();
}

void Component::destroy() {
  if (destroyPending_ || destroyed_) return;
  destroyPending_ = true;
  scene().requestDestroy();
}

void Component::refreshLive() {
  bool live = created_ && !destroyed_ && enabled_ && owner_->activeInHierarchy();
  if (live == live_) return;
  live_ = live;
  if (live) {
    onEnable();
  } else {
    scene().routines().stopAll(*this);
    onDisable();
  }
}

uint64_t Component::startRoutine(Routine routine) {
  if (!live_) return 0;
  return scene().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(uint64_t id) { scene().routines().stop(id); }

void Component::stopAllRoutines() { scene().routines().stopAll(*this); }

}  // namespace adv
