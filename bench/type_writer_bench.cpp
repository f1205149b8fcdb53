// Tokenising dialogue for the typewriter: a text of about a million UTF-16 code units with
// colour and bold runs, line-break escapes inside and outside the runs, real line feeds,
// CJK text and surrogate pairs, split into typing steps by TypeWriter::analysis.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "widgets/type_writer.h"

namespace adv {
namespace {

const std::u16string& dialogue() {
  static const std::u16string text = [] {
    const std::u16string_view lines[] = {
        u"Hello there, traveller! The door is locked.\\nYou need a key.\n",
        u"<color=#FF0000>Warning</color>: the bridge is <color=yellow>old\\nand weak</color>.\n",
        u"\u4F60\u597D\uFF01\u8FD9\u6247\u95E8\u9501\u4F4F\u4E86\u3002\\n"
        u"<color=#00FF00>\u94A5\u5319</color>\u5728\u4E95\u91CC\u3002\n",
        u"Take the <b>blue gem \U0001F48E</b> to the old man by the well.\\n<i></i>\n",
    };
    std::u16string out;
    for (size_t i = 0; out.size() < 1'000'000; ++i) out += lines[i % std::size(lines)];
    return out;
  }();
  return text;
}

void BM_TypeWriterAnalysis(benchmark::State& state) {
  Scene scene;
  SceneObject* dialog = scene.createObject("Dialog");
  dialog->addComponent<Text>();
  TypeWriter* writer = dialog->addComponent<TypeWriter>();
  writer->typeText(dialogue(), 0);  // stores the text
  writer->stopType();
  for (auto _ : state) {
    writer->analysis();
    benchmark::DoNotOptimize(writer->typingText().data());
  }
  size_t tokens = writer->typingText().size();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * tokens));
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * dialogue().size() * sizeof(char16_t)));
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_TypeWriterAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
