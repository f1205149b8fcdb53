/*
 * At start, and only while no language is stored under the setting key, asks the Java runtime for
 * the device's language and then gives Localization its default one. The device's language goes to
 * the log and does not affect the choice. A failed Java call is logged as an error and does not
 * keep the default from being set.
 */
#include "settings_panel/apply_language.h"

#include "platform/device/java_bridge.h"
#include "platform/device/system_language.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/settings_store/player_prefs.h"
#include "platform/reflect/type_registry.h"
#include "platform/text/utf.h"

namespace adv {

void ApplyLanguage::reflect(TypeBuilder<ApplyLanguage>& type) {
  type.summary("On the first start, gives the localisation its language and logs the device's.")
      .field("defaultLanguage", &ApplyLanguage::defaultLanguage)
      .field("autoChange", &ApplyLanguage::autoChange)
      .field("hasJapanese", &ApplyLanguage::hasJapanese)
      .field("hasRussian", &ApplyLanguage::hasRussian);
}
namespace {

// The device language's English name, asked of the Java runtime; an error value when the
// runtime refuses a call.
Result<std::u16string> deviceLanguageName() {
  // Amounts to Locale.getDefault().getDisplayLanguage(Locale.US); the US argument is what makes
  // the name English on a device set to another language. Each step returns its error at once,
  // because a later step needs its value.
  auto locale = JavaClass::find("java/util/Locale");
  if (!locale) return fail(locale.error());
  auto device = locale->callStatic("getDefault");
  if (!device) return fail(device.error());
  auto us = locale->getStatic("US");
  if (!us) return fail(us.error());
  JavaValue args[] = {*us};
  auto name = callJavaMethod(*device, "getDisplayLanguage", args);
  if (!name) return fail(name.error());
  // The result is a variant, so a call that succeeds with something other than a string is turned
  // into an error here.
  const std::u16string* text = std::get_if<std::u16string>(&*name);
  if (!text) return fail("Java bridge: getDisplayLanguage gave no string");
  return *text;
}

}  // namespace

void ApplyLanguage::onStart() {
  if (playerPrefs().hasKey(kLanguageSettingKey)) return;
  Log& log = engineLog();
  log.log("init language key");
  std::u16string name;
  if (auto asked = deviceLanguageName())
    name = std::move(*asked);
  else
    log.error(asked.error());
  // After a failed query the name is empty, and both lines are logged all the same.
  log.log("systemLanguage:" + u8(name));
  log.log("sys language " + std::string(parseSystemLanguage(name)));
  scene().service<Localization>().setCurrentLanguage(u8(defaultLanguage));
}

}  // namespace adv
