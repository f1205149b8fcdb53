/*
 * Plays a state graph on a scene object by keeping one current state, the time spent in it and a
 * private set of parameter values. The setters only store values; onUpdate() reads them through
 * firingTransition(), changes state with switchTo(), moves time and fires clip events in
 * advance(), and calls the queued hooks last. play() takes the same switchTo() and callHooks()
 * path outside that order, even from inside an event or a hook. Such nested calls are why state
 * changes are counted in switches_, hooks wait in a queue, and running code holds its own
 * reference to the graph. A state_ of -1 means there is nothing to play, and code that indexes the
 * graph relies on that having been ruled out.
 */
#include "platform/animator/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animator/internal/animator_controller_form.h"
#include "platform/animator/internal/animator_controller_json.h"
#include "platform/scene_files/content_context.h"
#include "platform/log/guard.h"
#include "platform/log/log.h"
#include "platform/reflect/field_checks.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace adv {
namespace {

// Clip times closer than this count as reached: the time sums single-precision frame
// deltas, which land a hair off the decimal times content gives.
constexpr double kTimeTolerance = 1e-6;
// Passes of a looping clip whose events fire in one frame, at most (a tiny clip under a
// long frame).
constexpr int64_t kMaxPassesPerFrame = 1000;
// Hooks that switch states from within hooks stop being followed at this depth.
constexpr int kMaxHookDepth = 8;

std::string_view kindName(AnimatorParameterType type) {
  const std::string* name =
      EnumTraits<AnimatorParameterType>::info().nameOf(static_cast<int>(type));
  return name ? std::string_view(*name) : "?";
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// The parameters are copied, so values set at run time never alter the graph's initial ones.
// Queued hooks are dropped because they hold state indices into the old graph. Raising switches_
// stops an advance() that is still firing the old graph's events, and clearing warned_ lets each
// name warn once more.
void Animator::setController(std::unique_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_ = controller_ ? controller_->parameters : std::vector<AnimatorParameter>{};
  // A graph without states is treated like no graph at all, so a state_ of 0 or more implies that
  // controller_ is set.
  state_ = controller_ && !controller_->states.empty() ? controller_->defaultState : -1;
  entered_ = false;
  time_ = 0;
  firstPass_ = true;
  pendingHooks_.clear();
  warned_.clear();
  ++switches_;
}

// Layout: state, entered flag, time and first-pass flag, then three numbers per parameter whatever
// its kind. Two parameters give 4 + 3 * 2 = 10 numbers, and readSavedState() relies on exactly
// this order.
void Animator::writeSavedState(std::vector<double>& out, std::u16string&) const {
  out = {static_cast<double>(state_), entered_ ? 1.0 : 0.0, time_, firstPass_ ? 1.0 : 0.0};
  for (auto& p : parameters_) {
    out.push_back(p.floatValue);
    out.push_back(p.intValue);
    out.push_back(p.boolValue ? 1 : 0);
  }
}

void Animator::readSavedState(std::span<const double> in, const std::u16string&) {
  // Only over the graph it was saved with (the same states and parameters).
  if (in.size() != 4 + 3 * parameters_.size() || !controller_) return;
  int state = static_cast<int>(in[0]);
  // -1 is accepted because it is what an animator without a state saves. Both checks come before
  // the first write, so rejected data leaves the animator as it was.
  if (state < -1 || state >= static_cast<int>(controller_->states.size())) return;
  state_ = state;
  entered_ = in[1] != 0;
  time_ = in[2];
  firstPass_ = in[3] != 0;
  // Hooks queued before the load belong to the state being replaced. A state restored as entered
  // gets no new enter hook; one saved before its first update still gets it on the next
  // onUpdate().
  pendingHooks_.clear();
  for (size_t i = 0; i < parameters_.size(); ++i) {
    // Parameter i starts at in[4 + 3 * i]: for i = 1 its float, int and bool are in[7], in[8] and
    // in[9].
    parameters_[i].floatValue = static_cast<float>(in[4 + 3 * i]);
    parameters_[i].intValue = static_cast<int>(in[5 + 3 * i]);
    parameters_[i].boolValue = in[6 + 3 * i] != 0;
  }
}

void Animator::warnOnce(const std::string& key, const std::string& message) const {
  // insert() reports true only for a key not seen before. The set is mutable so that the const
  // getters can warn too.
  if (warned_.insert(key).second) engineLog().warning(message);
}

// The first parameter with the name decides: if its kind is wrong, the search ends there with
// null, and the callers turn that into a no-op or a zero value.
const AnimatorParameter* Animator::parameter(const std::string& name,
                                             AnimatorParameterType type) const {
  for (auto& p : parameters_) {
    if (p.name != name) continue;
    if (p.type == type) return &p;
    warnOnce(name, fmt::format("Animator {}: parameter \"{}\" is a {}, not a {}",
                               sceneObject().path(), name, kindName(p.type), kindName(type)));
    return nullptr;
  }
  warnOnce(name, fmt::format("Animator {}: no parameter named \"{}\"", sceneObject().path(), name));
  return nullptr;
}

AnimatorParameter* Animator::parameter(const std::string& name, AnimatorParameterType type) {
  // as_const picks the const overload; without it this function would call itself forever. Casting
  // the const away is valid because the animator is not const here.
  return const_cast<AnimatorParameter*>(std::as_const(*this).parameter(name, type));
}

void Animator::setFloat(const std::string& name, float value) {
  if (auto* p = parameter(name, AnimatorParameterType::Float)) p->floatValue = value;
}
float Animator::getFloat(const std::string& name) const {
  auto* p = parameter(name, AnimatorParameterType::Float);
  return p ? p->floatValue : 0.0f;
}
void Animator::setInteger(const std::string& name, int value) {
  if (auto* p = parameter(name, AnimatorParameterType::Int)) p->intValue = value;
}
int Animator::getInteger(const std::string& name) const {
  auto* p = parameter(name, AnimatorParameterType::Int);
  return p ? p->intValue : 0;
}
void Animator::setBool(const std::string& name, bool value) {
  if (auto* p = parameter(name, AnimatorParameterType::Bool)) p->boolValue = value;
}
bool Animator::getBool(const std::string& name) const {
  auto* p = parameter(name, AnimatorParameterType::Bool);
  return p && p->boolValue;
}
void Animator::setTrigger(const std::string& name) {
  // A trigger lives in boolValue like a bool, so If and IfNot conditions read both alike. The kind
  // check keeps setBool() from setting a trigger.
  if (auto* p = parameter(name, AnimatorParameterType::Trigger)) p->boolValue = true;
}
void Animator::resetTrigger(const std::string& name) {
  if (auto* p = parameter(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}
bool Animator::hasParameter(const std::string& name) const {
  return std::any_of(parameters_.begin(), parameters_.end(),
                     [&](auto& p) { return p.name == name; });
}

std::string Animator::stateName() const {
  return state_ >= 0 ? controller_->states[state_].name : std::string();
}

double Animator::clipLength(int state) const {
  int clip = controller_->states[state].clip;
  // A state without a clip counts as one second long, so its normalized time equals its seconds
  // and exit times still work on it.
  return clip >= 0 ? controller_->clips[clip].length : 1.0;
}

AnimatorStateInfo Animator::infoOf(int state) const {
  const AnimatorState& s = controller_->states[state];
  AnimatorStateInfo info;
  info.name = s.name;
  if (s.clip >= 0) {
    info.clip = controller_->clips[s.clip].name;
    info.loop = controller_->clips[s.clip].loop;
  }
  info.length = static_cast<float>(clipLength(state));
  // Only the current state has a time; any other reports 0. The value is not wrapped for loops: 3
  // seconds into a 2-second clip gives 1.5.
  info.normalizedTime = state == state_ ? static_cast<float>(time_ / clipLength(state)) : 0.0f;
  info.speed = s.speed;
  return info;
}

AnimatorStateInfo Animator::currentStateInfo() const {
  return state_ >= 0 ? infoOf(state_) : AnimatorStateInfo{};
}

bool Animator::play(const std::string& name) {
  int target = controller_ ? controller_->findState(name) : -1;
  if (target < 0) {
    engineLog().warningf("Animator {}: no state named \"{}\" to play", sceneObject().path(), name);
    return false;
  }
  // A hook that calls play() nests another callHooks() inside the running one, and hookDepth_
  // counts these levels. Two states whose enter hooks play each other would otherwise recurse
  // until the stack ran out.
  if (hookDepth_ >= kMaxHookDepth) {
    engineLog().warningf("Animator {}: state hooks keep switching states; play(\"{}\") refused",
                         sceneObject().path(), name);
    return false;
  }
  switchTo(target);
  // From within a clip event, this also runs hooks that this frame's transition had already
  // queued, oldest first, so exits and enters keep their order.
  callHooks();
  return true;
}

void Animator::switchTo(int state) {
  // The exit info must be taken before state_ and time_ change, or it would describe the new
  // state. A state that was never entered gets no exit: play() before the first update queues only
  // the target's enter.
  if (entered_) pendingHooks_.push_back({false, state_, infoOf(state_)});
  entered_ = true;
  state_ = state;
  time_ = 0;
  firstPass_ = true;
  ++switches_;
  pendingHooks_.push_back({true, state_, infoOf(state_)});
}

bool Animator::holds(const AnimatorCondition& condition) const {
  // The condition holds an index, not a name, so parameters_ must keep the order of the graph's
  // own list.
  const AnimatorParameter& p = parameters_[condition.parameter];
  // Integers are compared as floats against the float threshold. For bools and triggers this value
  // means nothing; their modes read boolValue.
  float value =
      p.type == AnimatorParameterType::Int ? static_cast<float>(p.intValue) : p.floatValue;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return p.boolValue;
    case AnimatorConditionMode::IfNot:
      return !p.boolValue;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

// An exit time below 1 on a looping state is reached again in every loop, from that point
// of the loop to its end; otherwise it is reached once the normalized time gets there.
bool Animator::exitTimeReached(const AnimatorTransition& transition) const {
  if (!transition.exitTime) return true;
  double normalized = (time_ + kTimeTolerance) / clipLength(state_);
  double exit = *transition.exitTime;
  int clip = controller_->states[state_].clip;
  // With a 2-second loop and an exit of 0.75, time 3.5 normalizes to 1.75, whose fraction has
  // reached 0.75; at time 4.2 the fraction is 0.1 and the exit is closed again until later in that
  // loop.
  if (clip >= 0 && controller_->clips[clip].loop && exit < 1)
    return normalized - std::floor(normalized) >= exit;
  return normalized >= exit;
}

const AnimatorTransition* Animator::firingTransition() const {
  for (bool anyState : {true, false})
    for (auto& t : controller_->transitions) {
      if (anyState != (t.from == AnimatorTransition::kAnyState)) continue;
      if (!anyState && t.from != state_) continue;
      // Without this, an any-state transition whose conditions stay true would restart its own
      // target every frame. A state's own transition back to itself is not held back here.
      if (anyState && t.to == state_ && !t.canTransitionToSelf) continue;
      if (!exitTimeReached(t)) continue;
      // all_of is true for an empty list, so a transition without conditions fires as soon as its
      // exit time allows, or at once when it has none.
      if (std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return holds(c); }))
        return &t;
    }
  return nullptr;
}

void Animator::onUpdate() {
  if (state_ < 0) return;
  // This comes before the transition check, so a default state left in its very first update still
  // gets its enter hook and then its exit hook.
  if (!entered_) {
    entered_ = true;
    pendingHooks_.push_back({true, state_, infoOf(state_)});
  }
  if (const AnimatorTransition* t = firingTransition()) {
    // Only the triggers of the transition that fires are reset; those named by other transitions
    // stay set for a later frame.
    for (auto& c : t->conditions)
      if (parameters_[c.parameter].type == AnimatorParameterType::Trigger)
        parameters_[c.parameter].boolValue = false;
    switchTo(t->to);
  }
  // A NaN added to time_ would stay there until the next state change. A rate of 0 still goes
  // through advance(), so events at time 0 fire even when playback is stopped.
  float rate = std::isnan(speed) ? 0.0f : std::max(0.0f, speed);
  // The speed is read after the switch, so a state entered this frame already advances by the
  // whole frame delta.
  advance(static_cast<double>(scene().time().deltaTime()) * rate *
          controller_->states[state_].speed);
  callHooks();
}

void Animator::advance(double seconds) {
  double before = time_;
  // time_ and firstPass_ are written before any event fires. An event that calls play() resets
  // both for the new state, and a write after the loop would spoil that.
  time_ += seconds;
  bool includeStart = firstPass_;
  firstPass_ = false;
  int clipIndex = controller_->states[state_].clip;
  if (clipIndex < 0) return;
  // This copy keeps `clip` and its events valid if an event installs another controller while the
  // loop runs.
  std::shared_ptr<AnimatorController> graph = controller_;
  const AnimationClip& clip = graph->clips[clipIndex];
  if (clip.events.empty()) return;
  // Event time T fires in the frame whose time first reaches it: T in (from, to], or
  // [0, to] in the first pass after entering the state.
  double from = before + kTimeTolerance;
  // Both ends are shifted alike, so this frame's end is the next frame's start and no event is
  // lost or doubled. At time 0.4999999 an event at 0.5 fires now, and the next frame skips it
  // because it is not past `from`.
  double to = time_ + kTimeTolerance;
  double length = clip.length;
  // Comparing the count rather than state_ also catches a re-entry of the same state and a
  // replaced graph.
  uint64_t switchesBefore = switches_;
  int64_t firstPass = 0, lastPass = 0;
  // Going from 1.9 to 4.1 in a 2-second loop spans passes 0 to 2. An event at 0.5 is skipped at
  // 0.5, fires at 2.5 and ends the last pass at 4.5. A clip that does not loop stays in pass 0, so
  // its events fire once.
  if (clip.loop) {
    firstPass = includeStart ? 0 : static_cast<int64_t>(std::floor(from / length));
    lastPass =
        std::min(static_cast<int64_t>(std::floor(to / length)), firstPass + kMaxPassesPerFrame);
  }
  for (int64_t pass = firstPass; pass <= lastPass; ++pass)
    for (size_t i = 0; i < clip.events.size(); ++i) {
      const AnimationEvent& event = clip.events[i];
      double t = static_cast<double>(pass) * length + event.time;
      // Leaving the pass here relies on the clip's events being sorted by time.
      if (t > to) break;
      if (!includeStart && t <= from) continue;
      fireEvent(event);
      // An event that changed the state (or the graph) or switched the animator off ends
      // the firing.
      if (switches_ != switchesBefore || !isActiveAndEnabled()) return;
    }
}

void Animator::fireEvent(const AnimationEvent& event) {
  const TypeRegistry* types = scene().types();
  const auto& components = sceneObject().components();
  // Without a registry the loop is skipped and the event ends in the warning below.
  for (size_t i = 0; types && i < components.size(); ++i) {
    Component& c = *components[i];
    if (&c == this) continue;
    const TypeInfo* type = types->typeOf(c);
    const OperationInfo* op = type ? type->operation(event.function) : nullptr;
    if (!op) continue;
    std::vector<Value> args;
    // An operation with one parameter gets the event's value of that kind, or an empty value for
    // other kinds. With any other number of parameters it is called without arguments.
    if (op->params.size() == 1) {
      switch (op->params[0].type.kind) {
        case ValueKind::Text:
          args.emplace_back(event.stringParameter);
          break;
        case ValueKind::Float:
          args.emplace_back(event.floatParameter);
          break;
        case ValueKind::Int:
          args.emplace_back(event.intParameter);
          break;
        default:
          args.emplace_back();
          break;
      }
    }
    auto r = types->call(c, *type, event.function, args);
    if (!r)
      engineLog().warningf("Animator {}: clip event \"{}\" of state \"{}\": {}",
                           sceneObject().path(), event.function, stateName(), r.error());
    // The search ends even when the call failed: later components with the same operation are not
    // tried.
    return;
  }
  engineLog().warningf(
      "Animator {}: no component has the operation \"{}\" of a clip event in state \"{}\"",
      sceneObject().path(), event.function, stateName());
}

void Animator::callHooks() {
  ++hookDepth_;
  while (!pendingHooks_.empty()) {
    HookCall call = std::move(pendingHooks_.front());
    // The entry leaves the queue before its hooks run, so a nested callHooks() started by play()
    // goes on with the next entry instead of repeating this one. The outer loop then finishes the
    // remaining hooks of its own entry.
    pendingHooks_.erase(pendingHooks_.begin());
    // Holding the graph keeps `hooks` valid if a hook replaces the controller; setController()
    // also empties the queue, so no old index meets the new graph.
    std::shared_ptr<AnimatorController> graph = controller_;
    auto& hooks = graph->states[call.state].hooks;
    for (size_t i = 0; i < hooks.size(); ++i) {
      guardCallback(
          [&] {
            if (call.enter)
              hooks[i].hook->onStateEnter(*this, call.info);
            else
              hooks[i].hook->onStateExit(*this, call.info);
          },
          [&] {
            return fmt::format("Animator {}: a hook of state \"{}\"", sceneObject().path(),
                               call.info.name);
          });
    }
  }
  --hookDepth_;
}

namespace {

Value parameterValue(const AnimatorParameter& p) {
  switch (p.type) {
    case AnimatorParameterType::Float:
      return Value(p.floatValue);
    case AnimatorParameterType::Int:
      return Value(p.intValue);
    default:
      return Value(p.boolValue);
  }
}

// The parameters' current values by name, in name order (triggers show whether they are
// set).
Value parametersValue(const Animator& a) {
  ValueRecord record;
  for (auto& p : a.parameters()) record.fields.emplace_back(p.name, parameterValue(p));
  std::sort(record.fields.begin(), record.fields.end(),
            [](auto& x, auto& y) { return x.first < y.first; });
  return Value(std::move(record));
}

}  // namespace

void Animator::reflect(TypeBuilder<Animator>& type) {
  type.summary("Plays an authored state graph driven by float, int, bool and trigger parameters.")
      .field("speed", &Animator::speed, checks::finite)
      // The graph, read from content; a dump shows its state names.
      .jsonField(
          "controller", ValueCodec<AnimatorControllerForm>::type(),
          [](Animator& a, const nlohmann::json& j, ContentContext& context) -> Result<void> {
            auto controller = readAnimatorController(j, context);
            // Returning before setController() leaves the current graph and its state running when
            // the new one cannot be read.
            if (!controller) return fail(controller.error());
            a.setController(std::move(*controller));
            return {};
          },
          [](const Animator&) { return Value(); },
          [](const Animator& a, nlohmann::json& out) {
            out = a.controller() ? animatorControllerSummary(*a.controller()) : nlohmann::json();
          })
      .readOnly("state", &Animator::stateName)
      .readOnly("normalizedTime", FieldType{ValueKind::Float},
                [](const Animator& a) { return Value(a.currentStateInfo().normalizedTime); })
      .readOnly("parameters", FieldType{ValueKind::Record}, parametersValue)
      .op("setFloat", &Animator::setFloat, {"name", "value"})
      .op("getFloat", &Animator::getFloat, {"name"})
      .op("setInteger", &Animator::setInteger, {"name", "value"})
      .op("getInteger", &Animator::getInteger, {"name"})
      .op("setBool", &Animator::setBool, {"name", "value"})
      .op("getBool", &Animator::getBool, {"name"})
      .op("setTrigger", &Animator::setTrigger, {"name"})
      .op("resetTrigger", &Animator::resetTrigger, {"name"})
      .op("play", &Animator::play, {"stateName"});
}

}  // namespace adv
