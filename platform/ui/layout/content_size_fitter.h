#pragma once
// Sizes its own element to what its content needs, per axis: left as set (Unconstrained),
// or the element's minimum or preferred size (see layout_sizes.h), keeping its anchors.
#include "platform/reflect/value_codec.h"
#include "platform/scene/component.h"
#include "platform/ui/layout/layout_controller.h"

namespace adv {

template <class T>
class TypeBuilder;

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

template <>
struct EnumTraits<FitMode> {
  static const EnumInfo& info() {
    static const EnumInfo i = enumInfo<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                                            {"MinSize", FitMode::MinSize},
                                                            {"PreferredSize", FitMode::PreferredSize}});
    return i;
  }
};

class ContentSizeFitter : public Component, public LayoutController {
  ADV_COMPONENT(ContentSizeFitter, "ContentSizeFitter")
 public:
  FitMode horizontalFit() const { return fit_[0]; }
  FitMode verticalFit() const { return fit_[1]; }
  // A change marks the element's layout for rebuilding.
  void setHorizontalFit(FitMode mode) { setFit(0, mode); }
  void setVerticalFit(FitMode mode) { setFit(1, mode); }

  void setLayout(int axis) override;
  bool sizesItself() const override { return true; }

  void onEnable() override;
  void onDisable() override;
  static void reflect(TypeBuilder<ContentSizeFitter>& type);

 private:
  void setFit(int axis, FitMode mode);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace adv
