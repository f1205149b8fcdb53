/*
 * Exercises the calls the bridge answers for java/util/Locale, and the helpers for locale tags and
 * language names. A class is found first, its static members then give values, and those values
 * serve as receiver or arguments of callJavaMethod. Failures come back in the result, so the tests
 * read error() or test the result as a condition. The locale that getDefault returns is set for a
 * test by a DeviceLocaleScope.
 */
#include "platform/device/java_bridge.h"

#include <gtest/gtest.h>

#include "platform/device/device_locale.h"
#include "platform/device/system_language.h"

namespace adv {
namespace {

TEST(JavaBridge, CallsOutsideTheLocaleClassAreErrorValues) {
  EXPECT_EQ(JavaClass::find("java/util/Currency").error(),
            "Java bridge: no class \"java/util/Currency\"");
  auto locale = JavaClass::find("java/util/Locale");
  ASSERT_TRUE(locale);
  EXPECT_EQ(locale->callStatic("getAvailableLocales").error(),
            "Java bridge: java/util/Locale has no static method \"getAvailableLocales\"");
  EXPECT_EQ(locale->getStatic("FRANCE").error(),
            "Java bridge: java/util/Locale has no static field \"FRANCE\"");
  auto device = locale->callStatic("getDefault");
  ASSERT_TRUE(device);
  EXPECT_EQ(callJavaMethod(*device, "getCountry").error(),
            "Java bridge: java/util/Locale has no method \"getCountry\"");
  // getDisplayLanguage takes exactly one locale.
  JavaValue text[] = {JavaValue(std::u16string(u"en"))};
  // Three ways to get the call wrong: no argument, a string in place of the locale, and a string
  // as the receiver.
  EXPECT_FALSE(callJavaMethod(*device, "getDisplayLanguage"));
  EXPECT_FALSE(callJavaMethod(*device, "getDisplayLanguage", text));
  EXPECT_FALSE(callJavaMethod(text[0], "getDisplayLanguage", text));
}

TEST(JavaBridge, DisplayLanguageIsWrittenInTheArgumentsLanguage) {
  DeviceLocaleScope device("zh-CN");
  auto locale = JavaClass::find("java/util/Locale");
  JavaValue us[] = {*locale->getStatic("US")};
  // The one value is used both as the receiver, whose language is named, and as the argument,
  // which decides the language the name is written in.
  JavaValue self[] = {*locale->callStatic("getDefault")};
  EXPECT_EQ(std::get<std::u16string>(*callJavaMethod(self[0], "getDisplayLanguage", us)),
            u"Chinese");
  EXPECT_EQ(std::get<std::u16string>(*callJavaMethod(self[0], "getDisplayLanguage", self)),
            u"中文");
}

TEST(DeviceLocale, TagsAreCheckedAndCanonical) {
  EXPECT_EQ(*canonicalLocaleTag("zh-cn"), "zh-CN");
  EXPECT_EQ(*canonicalLocaleTag("pt-BR"), "pt-BR");
  EXPECT_EQ(*canonicalLocaleTag("en-u-ca-true"), "en-u-ca");  // the same meaning, shorter
  EXPECT_EQ(*canonicalLocaleTag("iw"), "he");
  // Tags whose canonical form drops a part are refused, like that form itself.
  for (const char* bad : {"", "zh_CN", "-", "not a tag", "12", "en-a-yes", "en-a", "en-x-yes",
                          "de-a-true-b-xyz", "en-t-yes"})
    EXPECT_FALSE(canonicalLocaleTag(bad)) << bad;
}

// A near miss is not corrected: different case, a trailing space or a number gives "Unknown"
// instead of an error.
TEST(SystemLanguage, OnlyAnExactMemberNameParses) {
  EXPECT_EQ(parseSystemLanguage(u"Japanese"), "Japanese");
  for (const char16_t* other : {u"", u"japanese", u"Japanese ", u"Norwegian Bokmål", u"7"})
    EXPECT_EQ(parseSystemLanguage(other), "Unknown");
}

}  // namespace
}  // namespace adv
