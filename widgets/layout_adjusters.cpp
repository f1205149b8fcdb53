/*
 * Adjusts interface elements through companion components on the same object, which are looked up
 * at creation or first run. The width limiter keeps references to its rectangle and fitter and
 * switches the fitter's modes according to the measured width. The layout refresher keeps its
 * rectangle only as a condition for rebuilding, while the font and image adjusters write one
 * property at creation and hold nothing afterwards.
 */
#include "widgets/layout_adjusters.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/content_size_fitter.h"
#include "platform/ui/layout/layout_rebuilder.h"
#include "platform/ui/layout/layout_sizes.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace adv {

void TextPerfectWidth::reflect(TypeBuilder<TextPerfectWidth>& type) {
  type.summary("A label that grows with its text up to maxWidth, then wraps and grows down.")
      .needs<RectTransform>()
      .needs<ContentSizeFitter>()
      .field("maxWidth", &TextPerfectWidth::maxWidth, checks::notNegative)
      .field("activeVerticalFit", &TextPerfectWidth::activeVerticalFit)
      .op("refresh", &TextPerfectWidth::refresh)
      .op("fixOn", &TextPerfectWidth::fixOn)
      .op("fixOff", &TextPerfectWidth::fixOff);
}

void TextPerfectWidth::onCreate() {
  rectt_ = getComponent<RectTransform>();
  csf_ = getComponent<ContentSizeFitter>();
}

// The flag is set before refreshing, so an enable that comes ahead of the first run does nothing
// and later ones measure again.
void TextPerfectWidth::onStart() {
  started_ = true;
  refresh();
}

void TextPerfectWidth::onEnable() {
  // The first run refreshes; later enables refresh at once.
  if (started_) refresh();
}

// With maxWidth 190, a measured width of 240 is pinned to 190. The next refresh reads 190, which
// still meets the limit, so the label stays pinned even if its text has become shorter, until
// fixOn() frees the width and a layout pass measures it anew.
void TextPerfectWidth::refresh() {
  RectTransform* rt = rectt_.get();
  if (!rt) return;
  float w = rt->rect().width;
  ContentSizeFitter* fitter = csf_.get();
  if (w >= maxWidth) {
    if (fitter) {
      // The fitter has to release the width before it is set below, or its next pass would replace
      // the pinned value.
      fitter->setHorizontalFit(FitMode::Unconstrained);
      if (activeVerticalFit) fitter->setVerticalFit(FitMode::PreferredSize);
    }
    setSizeWithCurrentAnchors(*rt, 0, maxWidth);
    LayoutRebuilder::markLayoutForRebuild(sceneObject());
  } else if (fitter) {
    // Only the enabled flag changes here; the fit modes stay as they were last set.
    fitter->setEnabled(true);
  }
}

void TextPerfectWidth::fixOn() {
  if (ContentSizeFitter* f = csf_.get()) f->setHorizontalFit(FitMode::PreferredSize);
}

void TextPerfectWidth::fixOff() {
  if (ContentSizeFitter* f = csf_.get()) f->setHorizontalFit(FitMode::Unconstrained);
}

void TextNoBold::reflect(TypeBuilder<TextNoBold>& type) {
  type.summary("Sets the text on its object to the normal font style when created.")
      .needs<Text>();
}

void TextNoBold::onCreate() {
  if (auto* text = getComponent<Text>()) text->fontStyle = FontStyle::Normal;
}

void RefreshUI::reflect(TypeBuilder<RefreshUI>& type) {
  type.summary("Marks its element's layout for rebuilding when content asks (refresh).")
      .needs<RectTransform>()
      .op("refresh", &RefreshUI::refresh);
}

void RefreshUI::onStart() { rectt_ = getComponent<RectTransform>(); }

void RefreshUI::refresh() {
  if (!rectt_) return;
  engineLog().log("layout refresh");
  // Without a layout root nothing is rebuilt, although the log line has already been written.
  if (RectTransform* root = LayoutRebuilder::layoutRootOf(sceneObject()))
    LayoutRebuilder::forceRebuildLayoutImmediate(*root);
}

void ImagePlus::reflect(TypeBuilder<ImagePlus>& type) {
  type.summary("Its image takes the pointer only where the picture's alpha is at least alphaHit.")
      .needs<Image>()
      .field("alphaHit", &ImagePlus::alphaHit, checks::inRange(0.0f, 1.0f));
}

void ImagePlus::onCreate() {
  // The threshold is copied once, so a later change to alphaHit doesn't reach the image.
  if (auto* image = getComponent<Image>()) image->alphaHitTestMinimumThreshold = alphaHit;
}

}  // namespace adv
