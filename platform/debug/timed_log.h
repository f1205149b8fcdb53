#pragma once
// TimedLog: writes lines to the engine log on a schedule, for checking a scene's timing from
// its log. When it starts it waits `delay` seconds of scaled time, then logs `text` (an
// empty text logs nothing). Content can also call say(text), which logs at once, and
// sayAfter(text, seconds), which logs after that many seconds of scaled time.
#include <string>

#include "platform/loop/routine.h"
#include "platform/scene/component.h"

namespace adv {

template <class T>
class TypeBuilder;

class TimedLog : public Component {
  ADV_COMPONENT(TimedLog, "TimedLog")
 public:
  std::u16string text;
  float delay = 0;

  void say(std::u16string line);
  void sayAfter(std::u16string line, float seconds);

  void onStart() override;

  static void reflect(TypeBuilder<TimedLog>& type);

 private:
  Routine logAfter(std::u16string line, float seconds);
};

}  // namespace adv
