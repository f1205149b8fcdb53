// Cost of regular-expression matching on dialogue markup, interpreted against compiled to
// machine code. The subject is about a million UTF-16 code units of generated dialogue:
// plain and CJK text, colour tags, line-break escapes and real line feeds.
#include <benchmark/benchmark.h>

#include "dialogue_text.h"

#include <chrono>
#include <string>

#include "platform/text/regex.h"

namespace adv {
namespace {

// A markup token per match: a colour tag, a closing tag, a line-break escape or one unit.
constexpr std::u16string_view kTokenPattern = u"<color=[^>]*>|</color>|\\\\n|.";
// A whole tagged run, else an escape, else one unit.
constexpr std::u16string_view kRunPattern = u"<[^<>]+>[^<>]*</[^<>]+>|\\\\n|.";

const std::u16string& dialogue() { return sampleDialogue(); }

Regex compileOrDie(std::u16string_view pattern, bool jit) {
  RegexOptions options;
  options.jit = jit;
  return std::move(Regex::compile(pattern, options)).value();
}

// Walks the subject with one search() call per token, the way a tokenizer does.
size_t countTokens(Regex& regex, std::u16string_view subject) {
  size_t tokens = 0;
  size_t from = 0;
  while (std::optional<RegexMatch> match = regex.search(subject, from)) {
    ++tokens;
    from = match->length() > 0 ? match->end() : match->end() + 1;
  }
  return tokens;
}

void reportPerMatch(benchmark::State& state, size_t matchesPerIteration) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * matchesPerIteration));
  // Seconds per match; the console shows it scaled (ns, us).
  state.counters["per_match"] =
      benchmark::Counter(static_cast<double>(state.iterations() * matchesPerIteration),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Per-call cost of search(), one call per token. Argument: 1 = compiled, 0 = interpreted.
void BM_TokenSearchCalls(benchmark::State& state) {
  Regex regex = compileOrDie(kTokenPattern, state.range(0) != 0);
  const std::u16string& text = dialogue();
  size_t tokens = 0;
  for (auto _ : state) {
    tokens = countTokens(regex, text);
    benchmark::DoNotOptimize(tokens);
  }
  state.SetLabel(regex.usesJit() ? "jit" : "interpreter");
  reportPerMatch(state, tokens);
}
BENCHMARK(BM_TokenSearchCalls)->ArgName("jit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// findAll() with the tagged-run pattern, the typewriter's tokenisation of a whole text.
void BM_RunFindAll(benchmark::State& state) {
  Regex regex = compileOrDie(kRunPattern, state.range(0) != 0);
  const std::u16string& text = dialogue();
  size_t matches = 0;
  for (auto _ : state) {
    std::vector<RegexMatch> all = regex.findAll(text);
    matches = all.size();
    benchmark::DoNotOptimize(all.data());
  }
  state.SetLabel(regex.usesJit() ? "jit" : "interpreter");
  reportPerMatch(state, matches);
}
BENCHMARK(BM_RunFindAll)->ArgName("jit")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both modes over the same text in each iteration; reports how many times slower the
// interpreter is per match.
void BM_InterpreterToJitRatio(benchmark::State& state) {
  Regex interpreted = compileOrDie(kTokenPattern, false);
  Regex compiled = compileOrDie(kTokenPattern, true);
  const std::u16string& text = dialogue();
  using Clock = std::chrono::steady_clock;
  Clock::duration interpreterTime{}, jitTime{};
  size_t tokens = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    tokens = countTokens(interpreted, text);
    Clock::time_point middle = Clock::now();
    benchmark::DoNotOptimize(countTokens(compiled, text));
    jitTime += Clock::now() - middle;
    interpreterTime += middle - start;
  }
  double matches = static_cast<double>(state.iterations() * tokens);
  state.counters["interpreter_ns_per_match"] =
      std::chrono::duration<double, std::nano>(interpreterTime).count() / matches;
  state.counters["jit_ns_per_match"] =
      std::chrono::duration<double, std::nano>(jitTime).count() / matches;
  state.counters["ratio"] = std::chrono::duration<double>(interpreterTime).count() /
                            std::chrono::duration<double>(jitTime).count();
}
BENCHMARK(BM_InterpreterToJitRatio)->Unit(benchmark::kMillisecond);

// Compiling the pattern, with and without machine code generation.
void BM_Compile(benchmark::State& state) {
  for (auto _ : state) {
    Regex regex = compileOrDie(kRunPattern, state.range(0) != 0);
    benchmark::DoNotOptimize(regex.groupCount());
  }
}
BENCHMARK(BM_Compile)->ArgName("jit")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace adv
