/*
 * Keeps a Text in step with the current language. onCreate looks the Text up once; while enabled,
 * the component holds a subscription whose callback is refresh, and onDisable gives it up.
 */
#include "platform/localization/localize.h"

#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"

namespace adv {

void Localize::reflect(TypeBuilder<Localize>& type) {
  type.summary("Keeps the object's Text showing its term in the current language.")
      .property("term", &Localize::term, &Localize::setTerm);
}

void Localize::setTerm(std::u16string term) {
  term_ = std::move(term);
  // While disabled the term is just stored, and onEnable shows it later.
  if (isActiveAndEnabled()) refresh();
}

void Localize::refresh() {
  if (Text* text = text_.get()) text->setText(scene().service<Localization>().translate(u8(term_)));
}

void Localize::onCreate() {
  text_ = getComponent<Text>();
  if (!text_)
    engineLog().warningf("Localize: {} has no Text to show its term in", sceneObject().path());
}

void Localize::onEnable() {
  if (!text_) return;
  // The callback captures this, so onDisable must end the subscription before the component goes.
  subscription_ = scene().service<Localization>().subscribe([this] { refresh(); });
  // Subscribing reports later changes only, so the present text is set here.
  refresh();
}

void Localize::onDisable() {
  if (subscription_ == 0) return;
  if (auto* localization = scene().findService<Localization>())
    localization->unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace adv
