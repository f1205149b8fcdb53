#pragma once
// TypeWriter: types dialogue text into the text element on its object one step at a time
// (see typing_tokens.h for the steps), with an optional ticking sound, then sends
// "type done" to one state machine. Content calls it by name:
//
//   typeText(text, delay)  starts typing `text`, one step every `delay` seconds of scaled
//                          game time. A positive finite delay becomes the delay for this
//                          and later calls; any other (0, negative, NaN, infinite) keeps
//                          the delay in force, initially 0.04 s. The label is cleared and
//                          the first step shown at once; step k shows k delays later;
//                          "type done" follows one delay and one frame after the last step
//                          (one frame after the call for a text without steps). A typing
//                          still running is discarded without its "type done".
//   breakType()            stops typing, shows the whole text at once with every line-break
//                          escape as CR LF and markup as written, and sends "type done".
//   stopType()             stops typing where it is and stops the sound; sends nothing.
//   analysis()             rebuilds the step list from the stored text.
//   typeTerm(term, delay)  types the localisation term's text in the current language, as
//                          typeText would. While that line is the one shown, a change of
//                          language replaces it: a line still typing starts typing again in
//                          the new language (its "type done" still to come), a line typed
//                          out shows whole in the new language (no second "type done").
//                          typeText, breakType's text and stopType keep the term; only a
//                          later typeText forgets it.
//
// Each step appends to what the label shows (CR LF for the escape) and restarts
// `audioSource` from its beginning. "type done" goes to `fsm` alone.
//
// Cases content may run into:
//   - No text element on the object when the component is created (it is looked up then,
//     once), or the element has been destroyed: typeText types nothing and sends
//     "type done" at once, so the caller never waits forever; breakType still sends it.
//     An element destroyed while typing ends the typing as if the text had run out.
//   - The component disabled or its object inactive: it cannot type, so typeText finishes
//     at once as breakType does. Disabling it while typing ends the typing where it is,
//     without "type done".
//   - breakType with nothing stored (before any typeText): the label keeps what it shows;
//     "type done" is still sent.
//   - `fsm` not set or gone: "type done" reaches no one; nothing is logged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/fsm/fsm.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "widgets/typing_tokens.h"

namespace adv {

template <class T>
class TypeBuilder;

class TypeWriter : public Component {
  ADV_COMPONENT(TypeWriter, "TypeWriter")
 public:
  using Tokens = std::vector<std::u16string>;
  static constexpr std::string_view kTypeDone = "type done";
  static constexpr float kInitialDelay = 0.04f;

  void typeText(std::u16string text, float delay);
  void typeTerm(std::u16string term, float delay);
  void analysis();
  void breakType();
  void stopType();

  // What content and the dump may read but not write.
  const std::u16string& storeText() const { return *storeText_; }
  // The term of the line shown by typeTerm ("" after typeText).
  const std::u16string& term() const { return term_; }
  // The steps as text (built on each call: for the dump and for content that reads them).
  Tokens typingText() const;
  // The steps as spans of the text they were worked out from.
  const std::vector<TypingStep>& typingSteps() const { return typing_->steps; }
  Text* label() const { return label_.get(); }
  float defaultDelay() const { return defaultDelay_; }

  void onCreate() override;
  void onDestroy() override;
  // The text it holds and the delay in force (a saved game is taken while nothing types).
  void writeSavedState(std::vector<double>& out, std::u16string& text) const override;
  void readSavedState(std::span<const double> in, const std::u16string& text) override;
  static void reflect(TypeBuilder<TypeWriter>& type);

 private:
  void sendFinishEvent();
  void start(std::u16string text, float delay);
  void languageChanged();
  Routine typing();

  // The steps with the text they are spans of.
  struct Typing {
    std::shared_ptr<const std::u16string> text;
    std::vector<TypingStep> steps;
  };

  std::shared_ptr<const std::u16string> storeText_ = std::make_shared<const std::u16string>();
  // Shared with the typing routine, which keeps the steps it started with when a later
  // analysis replaces them.
  std::shared_ptr<const Typing> typing_ = std::make_shared<Typing>(Typing{storeText_, {}});
  Ref<Text> label_;
  std::u16string term_;
  uint64_t subscription_ = 0;
  bool typing_now_ = false;

 public:
  Ref<Fsm> fsm;

 private:
  float defaultDelay_ = kInitialDelay;

 public:
  Ref<AudioSource> audioSource;
};

}  // namespace adv
