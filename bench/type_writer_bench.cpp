// Tokenising dialogue for the typewriter: a text of about a million UTF-16 code units with
// colour and bold runs, line-break escapes inside and outside the runs, real line feeds,
// CJK text and surrogate pairs, split into typing steps by TypeWriter::analysis.
#include <benchmark/benchmark.h>

#include "dialogue_text.h"

#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "widgets/type_writer.h"

namespace adv {
namespace {

const std::u16string& dialogue() { return sampleDialogue(); }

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
