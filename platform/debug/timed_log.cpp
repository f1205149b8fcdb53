/*
 * Logs lines at once through say, or after a wait through the coroutine logAfter, which ends in
 * say too. onStart and sayAfter both start that coroutine.
 */
#include "platform/debug/timed_log.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf.h"

namespace adv {
namespace {
// A delay that is negative or not a number means no delay.
float sanitize(float seconds) {
  return std::isnan(seconds) || seconds < 0 ? 0.0f : seconds;
}
}  // namespace

void TimedLog::onStart() {
  if (!text.empty()) startRoutine(logAfter(text, delay));
}

void TimedLog::say(std::u16string line) {
  engineLog().log(utf16ToUtf8(line));
}

void TimedLog::sayAfter(std::u16string line, float seconds) {
  // say has no such check and logs even when the component is inactive.
  if (!isActiveAndEnabled()) {
    engineLog().warningf("TimedLog on {} is not active: sayAfter ignored", sceneObject().path());
    return;
  }
  startRoutine(logAfter(std::move(line), seconds));
}

// The line is taken by value, so the coroutine owns the text while it waits.
Routine TimedLog::logAfter(std::u16string line, float seconds) {
  seconds = sanitize(seconds);
  // A delay of 0 skips the await, so the line does not wait at this point.
  if (seconds > 0) co_await WaitSeconds{seconds};
  say(std::move(line));
}

void TimedLog::reflect(TypeBuilder<TimedLog>& type) {
  type.summary("Logs its text after a delay of scaled time; say and sayAfter log on request.")
      .field("text", &TimedLog::text)
      .field("delay", &TimedLog::delay, checks::finite)
      .op("say", &TimedLog::say, {"text"})
      .op("sayAfter", &TimedLog::sayAfter, {"text", "seconds"});
}

}  // namespace adv
