/*
 * Builds one line from a text and an optional value and writes it to the engine log when the state
 * is entered.
 */
#include "platform/fsm/internal/actions/log_action.h"

#include "platform/fsm/action_builder.h"
#include "platform/log/log.h"
#include "platform/text/utf.h"

namespace adv::actions {

void Log::reflect(TypeBuilder<Log>& type) {
  type.summary(
          "Writes text, and the readable form of a value when given, to the engine log at a level; then finishes.")
      .param("text", &Log::text, u"")
      .param("value", &Log::value)
      .param("level", &Log::level);
}

void Log::onEnter() {
  std::string line = u8(text.value());
  // Appended without a separator, so the text has to bring its own trailing space or colon.
  if (!value.isNone()) line += describe(value.value());
  // A level other than Error or Warning is logged as Normal.
  const LogLevel l = level == FsmLogLevel::Error     ? LogLevel::Error
                     : level == FsmLogLevel::Warning ? LogLevel::Warning
                                                     : LogLevel::Normal;
  engineLog().write(l, line);
  finish();
}

}  // namespace adv::actions
