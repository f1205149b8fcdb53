/*
 * Reveals a text in a label step by step. typeText and typeTerm both lead to start, which stores
 * the text, has analysis split it into steps and launches the typing routine; the routine appends
 * a step, waits, and reports the end to the state machine. breakType and the cases in which typing
 * cannot run send the same event without the routine. The stored text, its steps and the
 * typing_now_ flag are shared by these paths, so a running routine is stopped before another takes
 * over.
 */
#include "widgets/type_writer.h"

#include <cmath>

#include "platform/localization/localization.h"
#include "platform/reflect/type_registry.h"
#include "platform/text/utf.h"
#include "platform/text/text_utils.h"

namespace adv {
namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

}  // namespace

void TypeWriter::onCreate() {
  label_ = getComponent<Text>();
}

void TypeWriter::onDestroy() {
  if (subscription_ == 0) return;
  // The subscribed callback captures this, so it must be removed before the component is gone.
  if (auto* localization = scene().findService<Localization>())
    localization->unsubscribe(subscription_);
  subscription_ = 0;
}

void TypeWriter::typeText(std::u16string text, float delay) {
  term_.clear();
  start(std::move(text), delay);
}

void TypeWriter::typeTerm(std::u16string term, float delay) {
  Localization& localization = scene().service<Localization>();
  // One subscription serves all later terms; 0 means none has been made yet.
  if (subscription_ == 0) subscription_ = localization.subscribe([this] { languageChanged(); });
  std::u16string text = localization.translate(utf16ToUtf8(term));
  term_ = std::move(term);
  // Calls start directly, since typeText would clear the term just stored.
  start(std::move(text), delay);
}

void TypeWriter::languageChanged() {
  if (term_.empty()) return;
  std::u16string text = scene().service<Localization>().translate(utf16ToUtf8(term_));
  // A component that cannot run shows the new line whole, as it would have typed it.
  if (typing_now_ && isActiveAndEnabled()) {
    // A delay of 0 leaves the delay in force unchanged.
    start(std::move(text), 0);
    return;
  }
  typing_now_ = false;
  storeText_ = std::make_shared<const std::u16string>(replaceAll(text, kLineBreakEscape, kLineBreak));
  analysis();
  if (Text* shown = label_.get()) shown->setText(*storeText_);
}

void TypeWriter::start(std::u16string text, float delay) {
  Text* shown = label_.get();
  if (!shown) {
    sendFinishEvent();
    return;
  }
  storeText_ = std::make_shared<const std::u16string>(std::move(text));
  // Cleared first because the routine appends to whatever the label shows.
  shown->setText({});
  if (delay > 0 && std::isfinite(delay)) defaultDelay_ = delay;
  analysis();
  // Without this, an earlier routine would go on appending its own steps to the same label.
  stopAllRoutines();
  // A component that does not run cannot start a routine: finish now rather than leave
  // the caller waiting for an event that would never come.
  if (!isActiveAndEnabled()) {
    breakType();
    return;
  }
  typing_now_ = true;
  startRoutine(typing());
}

void TypeWriter::writeSavedState(std::vector<double>& out, std::u16string& text) const {
  out = {defaultDelay_};
  text = *storeText_;
}

void TypeWriter::readSavedState(std::span<const double> in, const std::u16string& text) {
  // A delay that is not a single positive finite number is ignored, while the text is restored
  // regardless. The label is not touched.
  if (in.size() == 1 && in[0] > 0 && std::isfinite(in[0])) defaultDelay_ = static_cast<float>(in[0]);
  storeText_ = std::make_shared<const std::u16string>(text);
  analysis();
}

void TypeWriter::analysis() {
  // Steps that no routine is typing from are rebuilt in place, in the buffer they have.
  // (Every Typing is made non-const; the pointer is const for the routine's sake.)
  std::shared_ptr<Typing> typing = typing_.use_count() == 1
                                       ? std::const_pointer_cast<Typing>(std::move(typing_))
                                       : std::make_shared<Typing>();
  // Steps are offsets into one particular text, so the two are kept together; steps paired with
  // another text would point at the wrong characters.
  typing->text = storeText_;
  // Qualified because the member typingSteps() hides the free function here.
  adv::typingSteps(*storeText_, typing->steps);
  typing_ = std::move(typing);
}

TypeWriter::Tokens TypeWriter::typingText() const {
  Tokens tokens;
  tokens.reserve(typing_->steps.size());
  // Unlike the typing routine, this leaves a line-break escape as its two characters.
  for (const TypingStep& step : typing_->steps) appendStep(tokens.emplace_back(), *typing_->text, step);
  return tokens;
}

void TypeWriter::breakType() {
  stopAllRoutines();
  typing_now_ = false;
  // The replaced text is what gets stored, so a second breakType finds no escapes left. The step
  // list is not rebuilt and still describes the text it was made from.
  storeText_ = std::make_shared<const std::u16string>(
      replaceAll(*storeText_, kLineBreakEscape, kLineBreak));
  if (Text* shown = label_.get(); shown && !storeText_->empty()) shown->setText(*storeText_);
  sendFinishEvent();
}

void TypeWriter::stopType() {
  // The stored text stays, so a later breakType can still show the whole line.
  stopAllRoutines();
  typing_now_ = false;
  if (AudioSource* sound = audioSource.get()) sound->stop();
}

void TypeWriter::sendFinishEvent() {
  if (Fsm* target = fsm.get()) target->sendEvent(kTypeDone);
}

Routine TypeWriter::typing() {
  // Holds its own reference: source views this text, which a later analysis could otherwise free
  // during a wait.
  std::shared_ptr<const Typing> typing = typing_;
  const std::u16string_view source = *typing->text;
  for (const TypingStep& step : typing->steps) {
    Text* shown = label_.get();
    if (!shown) break;
    // Reads the label back at each step, so "A", an escape and "B" show as A, then A with CR LF,
    // then A, CR LF and B.
    std::u16string text = shown->text();
    if (isLineBreakStep(source, step))
      text += kLineBreak;
    else
      appendStep(text, source, step);
    shown->setText(std::move(text));
    if (AudioSource* sound = audioSource.get()) sound->play();
    co_await WaitSeconds{defaultDelay_};
  }
  // Even a text without steps passes through this wait, so its event does not arrive inside the
  // call that started it.
  co_await NextFrame{};
  // Cleared before the event, as a new typing started by it sets the flag to true again.
  typing_now_ = false;
  // Last: the event may start a new typing, which stops this routine.
  sendFinishEvent();
}

void TypeWriter::reflect(TypeBuilder<TypeWriter>& type) {
  type.summary("Types dialogue text into the text element on its object, step by step")
      .needs<Text>()
      .readOnly("storeText", &TypeWriter::storeText)
      .readOnly("typingText", &TypeWriter::typingText)
      .property<Ref<Text>>("label", [](const TypeWriter& t) { return Ref<Text>(t.label()); })
      .field("fsm", &TypeWriter::fsm)
      .role(FieldRole::ActiveTarget)
      .readOnly("defaultDelay", &TypeWriter::defaultDelay)
      .field("audioSource", &TypeWriter::audioSource)
      .op("typeText", &TypeWriter::typeText, {"text", "delay"})
      .op("typeTerm", &TypeWriter::typeTerm, {"term", "delay"})
      .op("analysis", &TypeWriter::analysis)
      .op("breakType", &TypeWriter::breakType)
      .sends(kTypeDone, "to fsm, once the text is all shown (typed out or cut short by breakType)")
      .op("stopType", &TypeWriter::stopType);
}

}  // namespace adv
