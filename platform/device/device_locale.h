#pragma once
// The device's locale, as a language tag ("zh-CN"). Set at start-up (the `adventure`
// command's --device-locale); otherwise the machine's own locale, as ICU reads it from the
// environment.
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace adv {

// The tag in its canonical form ("zh_cn" is refused, "zh-cn" becomes "zh-CN"), or an error
// for text that is not a language tag.
Result<std::string> canonicalLocaleTag(std::string_view tag);
// The device locale in use.
std::string deviceLocale();

// Sets the device locale (a canonical tag; "" for the machine's) for the scope's lifetime,
// then puts the previous one back.
class DeviceLocaleScope {
 public:
  explicit DeviceLocaleScope(std::string tag);
  ~DeviceLocaleScope();
  DeviceLocaleScope(const DeviceLocaleScope&) = delete;
  DeviceLocaleScope& operator=(const DeviceLocaleScope&) = delete;

 private:
  std::string previous_;
};

// The name of `locale`'s language written in the language of `displayLocale` ("Chinese"
// for zh-CN read in en-US, "中文" read in zh-CN), from ICU's locale data.
std::u16string displayLanguage(std::string_view locale, std::string_view displayLocale);

}  // namespace adv
