// TypeWriter in a loaded scene: the typing steps of dialogue markup, when each step and
// "type done" appear at 1 ms frames, skipping, halting and restarting while typing, and the
// cases without a label, a state machine or a running component.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/gameplay_types.h"
#include "platform/scene_files/scene_dump.h"
#include "platform/scene_files/scene_loader.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/text/utf.h"
#include "widgets/type_writer.h"

namespace adv {
namespace {

// At 1 ms a frame, frame numbers count milliseconds, so a 40 ms delay is 40 frames and the
// expected frames below can be worked out by plain addition.
constexpr double kTypingFrameTime = 1.0 / 1000;

const TypeRegistry& types() {
  return contentTypes();
}

// A state machine that counts the "type done" events it receives in its variable "done".
std::string counter(const std::string& name) {
  // Count adds one and goes back to Waiting on FINISHED, so the next "type done" enters it again
  // and is counted too.
  return R"({"type": "Fsm", "name": ")" + name + R"(", "start": "Waiting",
     "variables": {"done": {"int": 0}},
     "globalTransitions": {"type done": "Count"},
     "states": {"Waiting": {},
                "Count": {"actions": [{"type": "IntAdd", "variable": {"var": "done"}, "add": 1}],
                          "transitions": {"FINISHED": "Waiting"}}}})";
}

// /Dialog carries the label, a 10 ms tick and the typewriter, whose `fsm` is /Flow's; the
// counters on /Dialog and /Bystander must never hear of it.
std::string dialogScene(const std::string& dialogComponents) {
  // The argument is a comma-separated run of component objects without brackets; the Local counter
  // is appended after it. /Flow and /Bystander hold machines of the same name, so an event sent by
  // name instead of by reference would show up in both. The dump test relies on Dialog being the
  // third object.
  return R"({"audioClips": {"tick": {"length": 0.01}}, "objects": [
    {"name": "Flow", "components": [)" +
         counter("Flow") + R"(]},
    {"name": "Bystander", "components": [)" +
         counter("Flow") + R"(]},
    {"name": "Dialog", "components": [)" +
         dialogComponents + "," + counter("Local") + "]}]}";
}

// The order Text, AudioSource, TypeWriter matters to the dump test, which picks the typewriter as
// component 2. With playOnAwake off, a playing tick can be put down to the typewriter.
const std::string kDialog = dialogScene(R"(
    {"type": "Text", "text": "placeholder"},
    {"type": "AudioSource", "clip": "tick", "playOnAwake": false},
    {"type": "TypeWriter", "fsm": "/Flow#Fsm:Flow", "audioSource": "/Dialog#AudioSource"})");

// Brackets mark where one step ends and the next begins, so {"a", "b"} and {"ab"} differ in a
// failure message. Both sides of a comparison go through this function.
std::string show(const std::vector<std::u16string>& tokens) {
  std::string out;
  for (auto& t : tokens) {
    out += "[";
    for (char16_t c : t) {
      // Control characters and surrogate halves are spelled out, since half a pair has no valid
      // UTF-8 form. The half is printed in decimal: 0xD83D comes out as 55357.
      if (c == u'\n')
        out += "\\x0A";
      else if (c == u'\r')
        out += "\\x0D";
      else if (c >= 0xD800 && c <= 0xDFFF)
        out += "\\u" + std::to_string(static_cast<int>(c));
      else
        out += u8(std::u16string(1, c));
    }
    out += "]";
  }
  return out;
}

class TypeWriterTest : public ::testing::Test {
 protected:
  // Builds a new scene and starts the records afresh, so a test may load more than once. A failed
  // ASSERT leaves this function but not the calling test.
  void load(const std::string& json = kDialog) {
    auto loaded = loadSceneText(json, "dialog.json", types());
    ASSERT_TRUE(loaded) << loaded.error();
    scene_ = std::move(*loaded);
    frame_ = 0;
    // The records are cleared along with the frame number because the counter in the new scene
    // starts from 0 again; old entries would make record() miss events.
    changes_.clear();
    doneFrames_.clear();
    // Borrowed from scene_: the pointer is good until the next load replaces the scene.
    writer_ = scene_->find("Dialog")->getComponent<TypeWriter>();
    ASSERT_NE(writer_, nullptr);
    frame();  // the state machines start
  }

  // Runs the next frame; `atStart` runs at its start, as a scripted step does. Records
  // every change of the label's text and every "type done" that /Flow counts.
  void frame(const std::function<void()>& atStart = {}) {
    // The time is worked out from the frame number instead of being summed up, so rounding errors
    // do not pile up over a thousand frames.
    scene_->beginFrame(frame_, frame_ * kTypingFrameTime, kTypingFrameTime);
    if (atStart) {
      atStart();
      // Recording before the frame body as well catches a text that the call sets and the body
      // replaces in the same frame. Both entries then carry the same frame number.
      record();
    }
    scene_->runFrameBody();
    record();
    ++frame_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // frame_ already names the frame to come, so tests write lastFrame() + 1 for the frame in which
  // their next call will run.
  int64_t lastFrame() const { return frame_ - 1; }

  // Calls an operation the way content does, by name.
  void call(std::string_view op, std::vector<Value> args = {}) {
    // Going through the registry by name puts the arguments through the same check as a call from
    // content, where a wrong count is an error.
    auto r = types().call(*writer_, op, args);
    ASSERT_TRUE(r) << r.error();
  }
  void typeText(std::u16string text, float delay) {
    call("typeText", {Value(std::move(text)), Value(delay)});
  }

  // A missing object or variable counts as 0, which lets record() run in scenes that have no
  // /Flow. An object that does exist must carry an Fsm, as that pointer is not checked.
  int done(const char* object = "Flow") const {
    SceneObject* holder = scene_->find(object);
    FsmVariable* count = holder ? holder->getComponent<Fsm>()->findVariable("done") : nullptr;
    return count ? *count->value().get<int>() : 0;
  }
  std::u16string shown() const { return writer_->label() ? writer_->label()->text() : u"(none)"; }
  AudioSource& tick() const { return *scene_->find("Dialog")->getComponent<AudioSource>(); }

  struct Change {
    int64_t frame;
    std::u16string text;
  };
  std::vector<Change> changes_;      // the label's text, each time it changed
  std::vector<int64_t> doneFrames_;  // frames in which /Flow counted a "type done"
  std::unique_ptr<Scene> scene_;
  TypeWriter* writer_ = nullptr;

 private:
  // Adds an entry only when something differs from the last look, so calling it twice in a frame
  // does no harm. Several events since the last look give one entry each, all with the current
  // frame number.
  void record() {
    std::u16string now = shown();
    if (changes_.empty() || changes_.back().text != now) changes_.push_back({frame_, now});
    for (int n = done(); static_cast<int>(doneFrames_.size()) < n;) doneFrames_.push_back(frame_);
  }
  int64_t frame_ = 0;
};

TEST_F(TypeWriterTest, MarkupBecomesWellFormedSteps) {
  struct Row {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> tokens;
  };
  const std::u16string face = u"\U0001F600";  // a surrogate pair
  // A run needs an opening tag, content free of angle brackets and a closing tag. In
  // <b><i>x</i></b> the outer <b> is followed by another "<", so it falls apart into single
  // characters while the inner run stays whole.
  const Row rows[] = {
      {"plain text", u"ab c", {u"a", u"b", u" ", u"c"}},
      {"empty text", u"", {}},
      {"line-break escape", u"a\\nb", {u"a", u"\\n", u"b"}},
      {"backslash before the escape", u"\\\\n", {u"\\", u"\\n"}},
      {"escape is case-sensitive", u"\\N\\", {u"\\", u"N", u"\\"}},
      {"real line feed dropped, carriage return kept", u"a\nb\r\n", {u"a", u"b", u"\r"}},
      {"tagged run",
       u"<color=#FF0000>Hi</color>",
       {u"<color=#FF0000>H</color>", u"<color=#FF0000>i</color>"}},
      {"runs side by side", u"x<b>a</b><i>b</i>", {u"x", u"<b>a</b>", u"<i>b</i>"}},
      {"escape inside a run is bare", u"<i>a\\nb</i>", {u"<i>a</i>", u"\\n", u"<i>b</i>"}},
      {"line feed inside a run dropped", u"<i>a\nb</i>", {u"<i>a</i>", u"<i>b</i>"}},
      {"line feed inside a tag kept", u"<color=\nred>a</color>", {u"<color=\nred>a</color>"}},
      {"empty run", u"<b></b>", {}},
      {"run of line feeds only", u"<b>\n\n</b>x", {u"x"}},
      {"closing name not compared", u"<b>x</i>", {u"<b>x</i>"}},
      {"nested tags", u"<b><i>x</i></b>", {u"<", u"b", u">", u"<i>x</i>", u"<", u"/", u"b", u">"}},
      {"unpaired opening tag", u"<b>x", {u"<", u"b", u">", u"x"}},
      {"unpaired closing tag", u"x</b>", {u"x", u"<", u"/", u"b", u">"}},
      {"tag without a name", u"<>x</>", {u"<", u">", u"x", u"<", u"/", u">"}},
      {"stray angle brackets", u"1<2>0", {u"1", u"<", u"2", u">", u"0"}},
      {"surrogate pair is two steps", u"a" + face, {u"a", face.substr(0, 1), face.substr(1)}},
      {"surrogate pair in a run",
       u"<b>" + face + u"</b>",
       {u"<b>" + face.substr(0, 1) + u"</b>", u"<b>" + face.substr(1) + u"</b>"}},
      {"lone surrogate kept",
       std::u16string(1, u'\xDC00') + u"x",
       {std::u16string(1, u'\xDC00'), u"x"}},
  };
  load();
  for (const Row& row : rows) {
    // No frame runs between rows: the steps are ready when the call returns, and each call
    // replaces the typing begun by the row before.
    typeText(row.text, 0);
    EXPECT_EQ(show(writer_->typingText()), show(row.tokens)) << row.name;
    EXPECT_EQ(writer_->storeText(), row.text) << row.name;
  }
}

TEST_F(TypeWriterTest, AnalysisWhileTypingLeavesTheRunningTypingWhole) {
  load();
  typeText(u"<b>x\\ny</b>z", 0);
  // Steps fall at frames 0 and 40, so two of the four are out when the list is replaced. The other
  // two, at 80 and 120, must still come from the old list.
  frames(50);
  call("analysis");  // replaces the list the routine walks
  frames(200);
  EXPECT_EQ(shown(), u"<b>x</b>\r\n<b>y</b>z");
  EXPECT_EQ(doneFrames_.size(), 1u);

  call("breakType");  // stores the text with CR LF for the escape
  call("analysis");
  // The stored run now holds CR LF where the escape was. The line feed gives no step, but the
  // carriage return is an ordinary character and gets the tags of its run.
  EXPECT_EQ(show(writer_->typingText()), show({u"<b>x</b>", u"<b>\r</b>", u"<b>y</b>", u"z"}));
}

TEST_F(TypeWriterTest, StepsAppearOneDelayApartThenTypeDoneAfterOneMoreFrame) {
  load();
  // The frame in which the call below runs; all expected frames are offsets from it.
  int64_t start = lastFrame() + 1;
  std::vector<int64_t> tickFrames;
  frame([&] { typeText(u"ab\\ncd", 0); });
  ASSERT_EQ(writer_->defaultDelay(), TypeWriter::kInitialDelay);
  while (lastFrame() < start + 300) {
    frame();
    // A position of 0 while playing means the clip was started in this frame. The 10 ms clip has
    // long run out when the next step comes 40 ms later.
    if (tick().isPlaying() && tick().time() == 0) tickFrames.push_back(lastFrame());
  }
  // Step k shows k x 40 ms after the call, in the call's own frame for the first.
  std::vector<std::pair<int64_t, std::u16string>> seen;
  for (auto& c : changes_) seen.emplace_back(c.frame, c.text);
  std::vector<std::pair<int64_t, std::u16string>> expected = {
      {0, u"placeholder"},       {start, u"a"},
      {start + 40, u"ab"},       {start + 80, u"ab\r\n"},
      {start + 120, u"ab\r\nc"}, {start + 160, u"ab\r\ncd"}};
  EXPECT_EQ(seen, expected);
  // The last step is followed by a full delay and then one more frame: 160 + 40 + 1 puts the event
  // 201 frames after the call.
  EXPECT_EQ(doneFrames_, std::vector<int64_t>{start + 160 + 40 + 1});
  // The 10 ms tick restarts at every step (the first one sounded in the call itself).
  EXPECT_EQ(tickFrames, (std::vector<int64_t>{start + 40, start + 80, start + 120, start + 160}));
  // This machine has the same name as the one that `fsm` refers to, but sits on another object.
  EXPECT_EQ(done("Bystander"), 0);
  EXPECT_EQ(done("Dialog"), 0) << "only `fsm` hears of it";
}

TEST_F(TypeWriterTest, TheFirstStepSoundsInTheCallItself) {
  load();
  typeText(u"ab", 0);
  // No frame has run since the call, so text and sound can only come from the call itself.
  EXPECT_EQ(shown(), u"a");
  EXPECT_TRUE(tick().isPlaying());
}

TEST_F(TypeWriterTest, AStillPlayingTypingSoundStartsOverAtEveryStep) {
  std::string longTick = kDialog;  // a 1 s tick still sounds when the next step comes
  // 14 is the length of the searched text. It must match the scene's JSON to the character, or
  // find returns npos and replace throws.
  longTick.replace(longTick.find(R"("length": 0.01)"), 14, R"("length": 1)");
  load(longTick);
  frame([&] { typeText(u"abc", 0); });
  const int64_t start = lastFrame();
  std::vector<int64_t> restarts;
  for (int i = 0; i < 200; ++i) {
    frame();
    // Without a restart the one-second clip would stand near 0.04 s at the next step, so a
    // position of 0 proves that it was started over.
    if (tick().isPlaying() && tick().time() == 0) restarts.push_back(lastFrame());
  }
  EXPECT_EQ(restarts, (std::vector<int64_t>{start + 40, start + 80}));
}

TEST_F(TypeWriterTest, TextWithoutStepsSendsTypeDoneOneFrameLater) {
  load();
  int64_t start = lastFrame() + 1;
  frame([&] { typeText(u"<b></b>", 0); });
  frames(5);
  EXPECT_EQ(shown(), u"");
  // With no steps there is no delay to wait out either; what remains is the single frame before
  // the event.
  EXPECT_EQ(doneFrames_, std::vector<int64_t>{start + 1});
}

TEST_F(TypeWriterTest, OnlyAPositiveFiniteDelayReplacesTheDelay) {
  const float kept[] = {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()};
  for (float delay : kept) {
    load();
    // Sets a valid delay first, one that differs from the initial one, so the check can tell
    // "kept" from "reset to the initial delay".
    typeText(u"xy", 0.1f);
    // Two steps at 0.1 s end after 100 + 100 + 1 = 201 frames, so the first text is finished
    // before the second starts.
    frames(300);
    int64_t start = lastFrame() + 1;
    frame([&] { typeText(u"ab", delay); });
    frames(300);
    EXPECT_EQ(writer_->defaultDelay(), 0.1f) << delay;
    ASSERT_GE(changes_.size(), 2u);
    EXPECT_EQ(changes_.back().text, u"ab") << delay;
    EXPECT_EQ(changes_.back().frame, start + 100)
        << "the second text also types at 0.1 s: " << delay;
    // The second step comes at 100, its delay ends at 200 and the event follows at 201. The list
    // also holds the event of the first text, hence back().
    EXPECT_EQ(doneFrames_.back(), start + 201) << delay;
  }
}

TEST_F(TypeWriterTest, TheDelayFollowsTheTimeScaleInForceWhenEachWaitBegins) {
  load();
  int64_t start = lastFrame() + 1;
  frame([&] {
    // At double speed the 40 ms delay lasts 20 frames, so the steps fall at start, start + 20 and
    // start + 40.
    scene_->time().setTimeScale(2);
    typeText(u"abc", 0);
  });
  frames(20);
  EXPECT_EQ(shown(), u"ab") << "20 ms at double speed";
  scene_->time().setTimeScale(0.5f);
  // This ends at start + 39, one frame before the third step is due. Had the running wait been
  // rescaled to half speed, that step would come later than start + 40.
  frames(19);
  EXPECT_EQ(shown(), u"ab") << "the wait begun at double speed keeps it";
  frames(100);
  EXPECT_EQ(changes_.back().frame, start + 40);
  // The wait after the third step begins at half speed and takes 80 frames instead of 40, and the
  // last frame is added to that.
  EXPECT_EQ(doneFrames_, std::vector<int64_t>{start + 40 + 80 + 1});
}

TEST_F(TypeWriterTest, BreakTypeShowsTheWholeTextAndSendsTypeDoneOnce) {
  load();
  const std::u16string text = u"<color=red>Hi</color>\\nthere\nfriend";
  typeText(text, 0);
  // The third step falls at frame 80, so frame 82 is 2 ms into the 10 ms tick. The check below
  // that the sound goes on depends on this.
  frames(82);
  EXPECT_EQ(shown(), u"<color=red>H</color><color=red>i</color>\r\n");
  call("breakType");
  // Typing gives each character its own pair of tags and drops the line feed. The completed text
  // comes from the stored one instead, where just the escape has been turned into CR LF.
  EXPECT_EQ(shown(), u"<color=red>Hi</color>\r\nthere\nfriend")
      << "markup and line feed as written";
  EXPECT_EQ(writer_->storeText(), shown());
  EXPECT_EQ(done(), 1);
  EXPECT_TRUE(tick().isPlaying()) << "the sound is not stopped";
  // The 14 steps would have ended after 14 x 40 + 1 = 561 frames, so an event left over from the
  // routine would have shown by now.
  frames(1000);
  EXPECT_EQ(done(), 1) << "the stopped routine never sends its own";
  EXPECT_EQ(shown(), u"<color=red>Hi</color>\r\nthere\nfriend");

  call("breakType");  // nothing being typed: shows the stored text again and still reports
  EXPECT_EQ(done(), 2);
}

TEST_F(TypeWriterTest, StopTypeHaltsSilentlyAndBreakTypeStillCompletes) {
  load();
  typeText(u"abc\\nd", 0);
  frames(45);
  call("stopType");
  // The step at frame 40 started the tick, which would still sound at frame 45. Unlike breakType,
  // stopType silences it.
  EXPECT_FALSE(tick().isPlaying());
  frames(1000);
  EXPECT_EQ(shown(), u"ab");
  EXPECT_EQ(done(), 0);
  // Stopping keeps the stored text, so the line can still be completed afterwards.
  call("breakType");
  EXPECT_EQ(shown(), u"abc\r\nd");
  EXPECT_EQ(done(), 1);
}

TEST_F(TypeWriterTest, StoppingDuringTheLastFrameWaitSendsNothing) {
  load();
  typeText(u"a", 0);
  frames(40);  // the delay after the last step is over; "type done" is one frame away
  EXPECT_EQ(done(), 0);
  // The single step is at frame 0, its delay ends at 40 and the event is due at 41. The stop has
  // to cancel that last wait as well as the delays.
  call("stopType");
  frames(10);
  EXPECT_EQ(done(), 0);
}

TEST_F(TypeWriterTest, ANewTextDiscardsTheOldTypingWithoutItsEvent) {
  load();
  typeText(u"first", 0);
  frames(50);
  int64_t start = lastFrame() + 1;
  frame([&] { typeText(u"xy", 0.01f); });
  EXPECT_EQ(shown(), u"x");
  frames(1000);
  EXPECT_EQ(shown(), u"xy");
  // Left alone, the five steps of the first text would have sent their event after 201 frames. The
  // single entry shows that it was dropped, not just delayed.
  EXPECT_EQ(doneFrames_, std::vector<int64_t>{start + 10 + 10 + 1});
}

TEST_F(TypeWriterTest, AStateMachineTypesOneLineAfterAnother) {
  // The flow as authored: each state types a line and waits for its "type done".
  load(R"({"objects": [{"name": "Dialog", "components": [
      {"type": "Text"},
      {"type": "TypeWriter", "fsm": "/Dialog#Fsm:Talk"},
      {"type": "Fsm", "name": "Talk", "start": "One", "states": {
        "One": {"actions": [{"type": "CallMethod", "component": "TypeWriter",
                             "method": "typeText", "args": ["Hi\\n", 0]}],
                "transitions": {"type done": "Two"}},
        "Two": {"actions": [{"type": "CallMethod", "component": "TypeWriter",
                             "method": "typeText", "args": ["<b>ok</b>", 0.01]}],
                "transitions": {"type done": "Done"}},
        "Done": {}}}]}]})");
  Fsm* talk = scene_->find("Dialog")->getComponent<Fsm>();
  // The first frame, run by load, enters One, whose action has already typed the first step.
  EXPECT_EQ(shown(), u"H");
  // The JSON string holds the two-character escape, so the line has three steps: frames 0, 40 and
  // 80. The delay ends at frame 120 and the event comes in the frame after.
  frames(3 * 40);
  EXPECT_EQ(talk->currentStateName(), "One");
  frame();
  EXPECT_EQ(talk->currentStateName(), "Two");
  EXPECT_EQ(shown(), u"<b>o</b>") << "the new line starts from the event of the old one";
  frames(30);
  EXPECT_EQ(talk->currentStateName(), "Done");
  EXPECT_EQ(shown(), u"<b>o</b><b>k</b>");
}

TEST_F(TypeWriterTest, WithoutALabelTypeDoneComesAtOnce) {
  load(dialogScene(R"({"type": "TypeWriter", "fsm": "/Flow#Fsm:Flow"})"));
  EXPECT_EQ(writer_->label(), nullptr);
  // Neither the text nor the delay is taken over, as the checks below show, so a later breakType
  // has nothing to display.
  typeText(u"lost", 0.5f);
  EXPECT_EQ(done(), 1);
  EXPECT_EQ(writer_->storeText(), u"") << "nothing else changes";
  EXPECT_EQ(writer_->defaultDelay(), TypeWriter::kInitialDelay);
  call("breakType");
  EXPECT_EQ(done(), 2);
  // Nothing is left pending from either call that could add a third event.
  frames(100);
  EXPECT_EQ(done(), 2);
}

TEST_F(TypeWriterTest, ALabelDestroyedWhileTypingEndsTheTyping) {
  load();
  typeText(u"abcdef", 0);
  frames(50);
  Text* label = writer_->label();
  frame([&] { scene_->destroy(*label); });
  EXPECT_EQ(writer_->label(), nullptr);
  frames(100);
  // Six steps would need 6 x 40 + 1 = 241 frames, but this is frame 151. The event therefore comes
  // from the loss of the label, not from reaching the end.
  EXPECT_EQ(done(), 1);
  typeText(u"again", 0);
  EXPECT_EQ(done(), 2) << "no label: at once";
}

TEST_F(TypeWriterTest, BreakTypeBeforeAnyTextKeepsTheLabelAndReports) {
  load();
  call("breakType");
  // With nothing stored yet, the authored text is left alone instead of being blanked.
  EXPECT_EQ(shown(), u"placeholder");
  EXPECT_EQ(done(), 1);
}

TEST_F(TypeWriterTest, WithoutAStateMachineTypingStillRuns) {
  // The capture starts before the load, so a complaint about the unset reference would be caught
  // at load time too.
  ScopedLogCapture log;
  load(dialogScene(R"({"type": "Text"}, {"type": "TypeWriter"})"));
  typeText(u"ab", 0);
  frames(100);
  call("breakType");
  EXPECT_EQ(shown(), u"ab");
  EXPECT_EQ(done(), 0);
  // The streamed part is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log->entries.empty()) << log->texts().front();
}

TEST_F(TypeWriterTest, AComponentThatCannotRunFinishesAtOnce) {
  load();
  writer_->setEnabled(false);
  // A disabled component cannot run the waits, so the call shows the whole text and reports before
  // it returns. A state machine waiting for the event is not left hanging.
  typeText(u"a\\nb", 0);
  EXPECT_EQ(shown(), u"a\r\nb");
  EXPECT_EQ(done(), 1);

  writer_->setEnabled(true);
  typeText(u"abc", 0);
  frames(50);
  writer_->setEnabled(false);  // ends the typing where it is
  frames(200);
  EXPECT_EQ(shown(), u"ab");
  // The count still stands at the event from the first text: disabling during typing sends none.
  EXPECT_EQ(done(), 1);
}

TEST_F(TypeWriterTest, LongTextsLoseNothing) {
  load();
  const size_t n = 200'000;
  typeText(u"<b>" + std::u16string(n, u'x') + u"</b>", 0);
  EXPECT_EQ(writer_->typingText().size(), n);
  EXPECT_EQ(writer_->typingText().back(), u"<b>x</b>");
  typeText(u"<b>" + std::u16string(n, u'x') + u"<", 0);
  // The three characters of <b> and the final "<" become steps of their own, which gives n + 4.
  EXPECT_EQ(writer_->typingText().size(), n + 4) << "an unclosed run is plain text";
}

TEST_F(TypeWriterTest, ContentReadsButCannotWriteTheTypingState) {
  load();
  typeText(u"<b>a</b>", 0.02f);
  auto dump = dumpScene(*scene_, types());
  // Positions follow dialogScene and kDialog: the third object is Dialog and its third component
  // the typewriter.
  auto& fields = dump["objects"][2]["components"][2];
  ASSERT_EQ(fields["type"], "TypeWriter");
  std::vector<std::string> names;
  for (auto& [key, value] : fields.items()) names.push_back(key);
  EXPECT_EQ(names, (std::vector<std::string>{"type", "enabled", "storeText", "typingText", "label",
                                             "fsm", "defaultDelay", "audioSource"}));
  EXPECT_EQ(fields["typingText"], nlohmann::ordered_json::array({"<b>a</b>"}));
  EXPECT_EQ(fields["label"], "/Dialog#Text");
  EXPECT_EQ(fields["fsm"], "/Flow#Fsm");
  EXPECT_FLOAT_EQ(fields["defaultDelay"].get<float>(), 0.02f);

  // storeText appears in the dump, yet a scene that tries to set it must fail to load, with an
  // error naming the field.
  auto refused = loadSceneText(dialogScene(R"({"type": "TypeWriter", "storeText": "x"})"),
                               "dialog.json", types());
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("storeText"), std::string::npos) << refused.error();
  Value one[] = {Value(u"only text")};
  auto wrong = types().call(*writer_, "typeText", one);
  ASSERT_FALSE(wrong);
  EXPECT_NE(wrong.error().find("typeText takes 2 arguments"), std::string::npos) << wrong.error();
}

// A localised line follows the language: still typing, it types again in the new one, with
// its one "type done" still to come; typed out, it shows whole, and no second "type done".
// A plain typeText forgets the term.
TEST_F(TypeWriterTest, ALocalisedLineFollowsAChangeOfLanguage) {
  std::string json = kDialog;
  // Replaces the opening brace with one that is followed by the localization block and a comma, so
  // the rest of the scene still parses.
  json.replace(0, 1, R"({"localization": {"languages": ["English", "Chinese"], "terms": {
      "Line/Hi": {"English": "Hello", "Chinese": "你好"}}},)");
  load(json);
  Localization& localization = scene_->service<Localization>();
  call("typeTerm", {Value(u"Line/Hi"), Value(0.01f)});
  // The third letter would come at frame 20.
  frames(15);  // a step each 10 ms at 1 ms frames: "He" so far
  EXPECT_EQ(shown(), u"He");
  frame([&] { ASSERT_TRUE(localization.setCurrentLanguage("Chinese")); });
  // Typing starts again from the first character of the new text, and that step shows within the
  // language change itself.
  EXPECT_EQ(shown(), u"你");
  // Two steps at 10 ms end after 10 + 10 + 1 = 21 frames, so the line is typed out before the
  // language changes back.
  frames(40);
  EXPECT_EQ(shown(), u"你好");
  EXPECT_EQ(done(), 1);
  frame([&] { ASSERT_TRUE(localization.setCurrentLanguage("English")); });
  EXPECT_EQ(shown(), u"Hello");
  frames(30);
  EXPECT_EQ(done(), 1);
  typeText(u"Plain", 0.01f);
  // Five steps at 10 ms take 51 frames, so the plain text is complete when the language changes.
  frames(80);
  frame([&] { ASSERT_TRUE(localization.setCurrentLanguage("Chinese")); });
  EXPECT_EQ(shown(), u"Plain");
}

}  // namespace
}  // namespace adv
