// Tokenising dialogue for the typewriter: a text of about a million UTF-16 code units with
// colour and bold runs, line-break escapes inside and outside the runs, real line feeds,
// CJK text and surrogate pairs, split into typing steps. Side by side: the typewriter's
// scanner, which gives spans of the stored text (TypeWriter::analysis); the regular
// expressions it replaced, with one string per step; and the same patterns applied one step
// at a time (one interpreter call per step).
#include <benchmark/benchmark.h>

#include "dialogue_text.h"

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/text/regex.h"
#include "platform/ui/text.h"
#include "tests/widgets/typing_tokens_reference.h"
#include "widgets/type_writer.h"
#include "widgets/typing_tokens.h"

namespace adv {
namespace {

const std::u16string& dialogue() { return sampleDialogue(); }

void report(benchmark::State& state, size_t tokens) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * tokens));
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * dialogue().size() * sizeof(char16_t)));
  state.counters["tokens"] = static_cast<double>(tokens);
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
    benchmark::DoNotOptimize(writer->typingSteps().data());
  }
  report(state, writer->typingSteps().size());
}
BENCHMARK(BM_TypeWriterAnalysis)->Unit(benchmark::kMillisecond);

void BM_TypingStepsScanner(benchmark::State& state) {
  std::vector<TypingStep> steps;
  for (auto _ : state) {
    typingSteps(dialogue(), steps);
    benchmark::DoNotOptimize(steps.data());
  }
  report(state, steps.size());
}
BENCHMARK(BM_TypingStepsScanner)->Unit(benchmark::kMillisecond);

void BM_TypingTokensRegexStrings(benchmark::State& state) {
  size_t tokens = 0;
  for (auto _ : state) {
    auto all = referenceTypingTokens(dialogue());
    tokens = all.size();
    benchmark::DoNotOptimize(all.data());
  }
  report(state, tokens);
}
BENCHMARK(BM_TypingTokensRegexStrings)->Unit(benchmark::kMillisecond);

// The patterns applied one step at a time: one call of the run pattern per step, a found
// run split with the tag pattern. `Strings` builds each step's text as the typewriter did;
// otherwise the steps stay spans.
template <bool Strings>
void regexPerStep(benchmark::State& state) {
  auto run = Regex::compile(uR"(<[^<>]+>[^<>]*</[^<>]+>|\\n|.)");
  auto tag = Regex::compile(uR"(<[^<>]+>)");
  if (!run || !tag) std::abort();
  const std::u16string_view text = dialogue();
  std::vector<std::u16string> tokens;
  std::vector<TypingStep> steps;
  for (auto _ : state) {
    tokens.clear();
    steps.clear();
    auto bare = [&](size_t at, size_t length) {
      if (Strings) tokens.emplace_back(text.substr(at, length));
      else steps.push_back({TypingStep::kNoTag, uint32_t(at), TypingStep::kNoTag});
    };
    for (size_t at = 0; at < text.size();) {
      auto m = run->search(text, at);
      if (!m) break;
      at = m->end();
      if (m->length() <= 2) {
        bare(m->start(), m->length());
        continue;
      }
      auto open = tag->matchAt(text, m->start());
      auto close = tag->search(text, open->end());
      for (size_t k = open->end(); k < close->start(); ++k) {
        if (k + 1 < close->start() && text.substr(k, 2) == kLineBreakEscape) {
          bare(k++, 2);
        } else if (text[k] != u'\n') {
          if (Strings) {
            std::u16string& token = tokens.emplace_back();
            token.append(text.substr(open->start(), open->length()))
                .append(1, text[k])
                .append(text.substr(close->start(), close->length()));
          } else {
            steps.push_back({uint32_t(open->start()), uint32_t(k), uint32_t(close->start())});
          }
        }
      }
    }
    benchmark::DoNotOptimize(tokens.data());
    benchmark::DoNotOptimize(steps.data());
  }
  report(state, Strings ? tokens.size() : steps.size());
}

void BM_TypingTokensRegexPerStepStrings(benchmark::State& state) { regexPerStep<true>(state); }
void BM_TypingTokensRegexPerStepSpans(benchmark::State& state) { regexPerStep<false>(state); }
BENCHMARK(BM_TypingTokensRegexPerStepStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypingTokensRegexPerStepSpans)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
