// Cost of text a player pastes or a service sends, in the frame it arrives: a byte-capped
// input field cutting a long text, and rich-text markup full of '<' without a '>'. Both grow
// linearly with the text; the argument is its length in code units.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/fonts/rich_text.h"
#include "platform/scene/scene.h"
#include "textinput/input_field_chars_limitation.h"

namespace adv {
namespace {

void BM_ByteCapCutsPastedText(benchmark::State& state) {
  const std::u16string pasted(static_cast<size_t>(state.range(0)), u'\u540d');
  Scene scene;
  SceneObject* o = scene.createObject("Name");
  auto* field = o->addComponent<InputField>();
  auto* limit = o->addComponent<InputFieldCharsLimitation>();
  limit->maxChars = 12;
  for (auto _ : state) {
    field->setTextWithoutNotify(pasted);
    limit->onChange(pasted);
    benchmark::DoNotOptimize(field->text().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ByteCapCutsPastedText)->Range(1 << 12, 1 << 20)->Complexity();

void BM_RichTextOfUnclosedBrackets(benchmark::State& state) {
  const std::u16string text(static_cast<size_t>(state.range(0)), u'<');
  for (auto _ : state) benchmark::DoNotOptimize(parseRichText(text, {}, true));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextOfUnclosedBrackets)->Range(1 << 12, 1 << 20)->Complexity();

}  // namespace
}  // namespace adv
