#pragma once
// Small components that adjust the interface element on their object.
//
// TextPerfectWidth: a label that grows sideways with its text up to `maxWidth`, then wraps
// and grows downward. refresh() (on first run, on every enable, and by content after the
// text changed) reads the width the last layout pass gave the element: at `maxWidth` or more
// it pins the width to `maxWidth` (the fitter stops fitting the width and, with
// `activeVerticalFit`, fits the height); below it (or not a number) it enables the fitter.
// fixOn() lets the width follow the text again, fixOff() stops it. Without a rectangle it
// does nothing; without a content size fitter it only pins the width.
//
// TextNoBold: sets the text on its object to the normal font style when created.
//
// RefreshUI: refresh() logs "layout refresh" and rebuilds at once the element's layout and
// the layout groups that contain it (what a mark of it would rebuild at the next pass).
//
// ImagePlus: when created, the image on its object takes pointer events only where its
// picture's alpha is at least `alphaHit`.
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;
class ContentSizeFitter;
class RectTransform;

class TextPerfectWidth : public Component {
  ADV_COMPONENT(TextPerfectWidth, "TextPerfectWidth")
 public:
  float maxWidth = 190;
  bool activeVerticalFit = true;

  void refresh();
  void fixOn();
  void fixOff();

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  static void reflect(TypeBuilder<TextPerfectWidth>& type);

 private:
  Ref<RectTransform> rectt_;
  Ref<ContentSizeFitter> csf_;
  bool started_ = false;
};

class TextNoBold : public Component {
  ADV_COMPONENT(TextNoBold, "TextNOBold")
 public:
  void onCreate() override;
  static void reflect(TypeBuilder<TextNoBold>& type);
};

class RefreshUI : public Component {
  ADV_COMPONENT(RefreshUI, "RefreshUI")
 public:
  void refresh();

  void onStart() override;
  static void reflect(TypeBuilder<RefreshUI>& type);

 private:
  Ref<RectTransform> rectt_;
};

class ImagePlus : public Component {
  ADV_COMPONENT(ImagePlus, "ImagePlus")
 public:
  float alphaHit = 0.01f;

  void onCreate() override;
  static void reflect(TypeBuilder<ImagePlus>& type);
};

}  // namespace adv
