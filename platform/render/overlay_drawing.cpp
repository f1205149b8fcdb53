#include <cmath>
#include <string>
#include <vector>

#include "platform/log/guard.h"
#include "platform/render/internal/draw_target.h"
#include "platform/scene/scene.h"
#include "platform/ui/overlay_gui.h"

namespace adv {

namespace {

// Draws the labels of one overlay component; its text pictures are kept under its handle,
// so a label that does not change is laid out once.
class TargetPainter : public OverlayPainter {
 public:
  TargetPainter(const DrawTarget& target, Handle owner) : target_(target), owner_(owner) {}

  void label(Rect area, std::u16string_view text) override {
    if (text.empty() || !(area.width > 0) || !(area.height > 0) || !std::isfinite(area.x) ||
        !std::isfinite(area.y) || area.width > 1e5f || area.height > 1e5f)
      return;
    TextSettings settings;
    settings.base.color = Color::white();
    settings.base.size = kFontSize;
    const TextPicture& p =
        target_.texts.get(owner_, text, settings, TextAnchor::UpperLeft,
                          static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height)));
    if (!p.texture) return;
    float left = area.x + static_cast<float>(p.left);
    float top = static_cast<float>(target_.screenHeight) - area.y - static_cast<float>(p.top);
    // A dark copy one pixel down and right keeps the label readable on light pictures.
    quad(p, left + 1, top - 1, Color::black());
    quad(p, left, top, Color::white());
  }

 private:
  static constexpr int kFontSize = 14;

  void quad(const TextPicture& p, float left, float top, Color tint) const {
    auto w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    ScreenQuad q{{Vector2{left, top - h}, Vector2{left, top}, Vector2{left + w, top},
                  Vector2{left + w, top - h}}};
    target_.quad(p.texture, q, tint);
  }

  const DrawTarget& target_;
  Handle owner_;
};

}  // namespace

void drawOverlay(Scene& scene, const DrawTarget& target) {
  std::vector<Component*> drawers;
  scene.forEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (c->isActiveAndEnabled() && dynamic_cast<OverlayGui*>(c.get())) drawers.push_back(c.get());
  });
  for (Component* c : drawers) {
    TargetPainter painter(target, c->handle());
    guardCallback([&] { dynamic_cast<OverlayGui*>(c)->onOverlay(painter); },
                  [&] { return std::string(c->typeName()) + " overlay"; });
  }
}

void drawHostText(const DrawTarget& target, int width, std::u16string_view text) {
  // No component owns it: its picture is made again each frame it shows, which a few
  // lines of text afford.
  TargetPainter painter(target, Handle{});
  constexpr float kMargin = 4;
  painter.label({kMargin, kMargin, static_cast<float>(width) - 2 * kMargin,
                 static_cast<float>(target.screenHeight) - 2 * kMargin},
                text);
}

}  // namespace adv
