/*
 * Holds the platform the program acts as: the one it was built for until setRunningPlatform
 * replaces it.
 */
#include "platform/files/running_platform.h"

namespace adv {
namespace {

constexpr RuntimePlatform hostPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(_WIN32)
  return RuntimePlatform::Windows;
#elif defined(__APPLE__)
  return RuntimePlatform::MacOS;
#else
  // Whatever the tests above do not recognise counts as Linux.
  return RuntimePlatform::Linux;
#endif
}

RuntimePlatform& current() {
  static RuntimePlatform platform = hostPlatform();
  return platform;
}

}  // namespace

RuntimePlatform runningPlatform() {
  return current();
}

void setRunningPlatform(RuntimePlatform platform) {
  current() = platform;
}

}  // namespace adv
