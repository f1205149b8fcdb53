#include "platform/fsm/actions/log_action.h"

#include "platform/log/log.h"
#include "platform/text/utf.h"

namespace adv::actions {

void Log::reset() {
  text = u"";
  value = {};
  level = FsmLogLevel::Normal;
}

void Log::onEnter() {
  std::string line = u8(text.value());
  if (!value.isNone()) line += describe(value.value());
  const LogLevel l = level == FsmLogLevel::Error     ? LogLevel::Error
                     : level == FsmLogLevel::Warning ? LogLevel::Warning
                                                     : LogLevel::Normal;
  engineLog().write(l, line);
  finish();
}

}  // namespace adv::actions
