// A device-locale tag as --device-locale takes it: a tag that is taken comes back in a
// canonical form that is itself taken unchanged, and its language has a display name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/device/device_locale.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view tag(reinterpret_cast<const char*>(data), size);
  auto canonical = adv::canonicalLocaleTag(tag);
  if (!canonical) return 0;
  auto again = adv::canonicalLocaleTag(*canonical);
  if (!again || *again != *canonical) std::abort();
  (void)adv::displayLanguage(*canonical, "en-US");
  return 0;
}
