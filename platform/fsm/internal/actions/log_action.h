#pragma once
// Log: writes one entry to the engine log: `text`, followed by the readable form of `value`
// when it is given, at `level`. Then finishes.
#include "platform/fsm/action.h"
#include "platform/reflect/value_codec.h"

namespace adv::actions {

enum class FsmLogLevel { Normal, Warning, Error };

}  // namespace adv::actions

namespace adv {
template <>
struct EnumTraits<actions::FsmLogLevel> {
  static const EnumInfo& info() {
    using L = actions::FsmLogLevel;
    static const EnumInfo i =
        enumInfo<L>("FsmLogLevel", {{"Normal", L::Normal}, {"Warning", L::Warning}, {"Error", L::Error}});
    return i;
  }
};
}  // namespace adv

namespace adv::actions {

class Log : public Action {
  ADV_ACTION(Log, "Log")
 public:
  FsmString text;
  FsmVar value;
  FsmLogLevel level = FsmLogLevel::Normal;

  static void reflect(TypeBuilder<Log>& type);
  void onEnter() override;
};

}  // namespace adv::actions
