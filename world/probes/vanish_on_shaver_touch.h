#pragma once
// Makes its object vanish when an object tagged "shaver" touches it in the two-dimensional
// physics world. Every contact that begins is logged with the other object's tag: a trigger
// contact as "<tag> trigger", a collision as the bare tag.
#include <string_view>

#include "platform/physics2d/contact2d_listener.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class VanishOnShaverTouch : public Component, public Contact2DListener {
  ADV_COMPONENT(VanishOnShaverTouch, "TestTrigger2d")
 public:
  static constexpr std::string_view kEraserTag = "shaver";

  void onTriggerEnter2D(Collider2D& other) override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  static void reflect(TypeBuilder<VanishOnShaverTouch>& type);

 private:
  void destroyIfEraser(std::string_view tag);
};

}  // namespace adv
