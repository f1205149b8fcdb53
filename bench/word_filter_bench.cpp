// The sensitive-word filter on a list of 20,000 words and 100,000 player texts of 5 to 200
// code units, a tenth of them holding a listed word: texts per second of the filter on the
// compiled word search and of the plain in-order substring scan, the list's compile time and
// its memory.
//
// The plain scan tests 20,000 words per text, so it runs over the first kScanTexts texts
// only; rates are per text either way.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "tests/textinput/literal_scan.h"
#include "textinput/filter_help.h"

namespace adv {
namespace {

constexpr int kWords = 20'000;
constexpr int kTexts = 100'000;
constexpr int kScanTexts = 1'000;

struct Corpus {
  std::vector<std::u16string> words;
  std::u16string file;  // the words joined by commas
  std::vector<std::u16string> texts;
};

// Words of 2 to 4 CJK characters and of 4 to 10 Latin letters; texts of the same kinds of
// characters, blanks and punctuation.
const Corpus& corpus() {
  static const Corpus c = [] {
    Corpus out;
    std::mt19937 random(20'000);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto cjk = [&] { return static_cast<char16_t>(pick(0x4E00, 0x4E00 + 2'500)); };
    auto latin = [&] {
      return static_cast<char16_t>(pick(0, 1) ? pick(u'a', u'z') : pick(u'A', u'Z'));
    };
    for (int i = 0; i < kWords; ++i) {
      std::u16string w;
      bool chinese = pick(0, 1) == 0;
      for (int n = chinese ? pick(2, 4) : pick(4, 10); n > 0; --n) w += chinese ? cjk() : latin();
      out.file += (i ? u"," : u"") + w;
      out.words.push_back(std::move(w));
    }
    const std::u16string punctuation = u" ,.!?\u3002\uFF0C";
    for (int i = 0; i < kTexts; ++i) {
      std::u16string t;
      for (int n = pick(5, 200); n > 0; --n) {
        int kind = pick(0, 9);
        t += kind < 4   ? cjk()
             : kind < 8 ? latin()
                        : punctuation[pick(0, int(punctuation.size()) - 1)];
      }
      if (i % 10 == 0) {
        const std::u16string& w = out.words[pick(0, kWords - 1)];
        t.replace(pick(0, int(t.size()) - 1), 0, w);
        if (t.size() > 200) t.resize(200);  // may cut the word: such texts hold none
      }
      out.texts.push_back(std::move(t));
    }
    return out;
  }();
  return c;
}

void reportPerText(benchmark::State& state, int64_t textsPerIteration) {
  state.SetItemsProcessed(state.iterations() * textsPerIteration);
}

// Compiling the list as the loading routine does (split and compile), and its memory.
void BM_CompileWordList(benchmark::State& state) {
  const Corpus& c = corpus();
  std::shared_ptr<const WordSearch> list;
  for (auto _ : state) {
    list = FilterHelp::wordsOfFile(c.file);
    benchmark::DoNotOptimize(list.get());
  }
  size_t wordBytes = list->words().capacity() * sizeof(std::u16string);
  for (const std::u16string& w : list->words())
    if (w.capacity() > std::u16string().capacity()) wordBytes += (w.capacity() + 1) * 2;
  state.counters["words"] = static_cast<double>(list->words().size());
  state.counters["search_KiB"] = static_cast<double>(list->compiledBytes()) / 1024;
  state.counters["words_KiB"] = static_cast<double>(wordBytes) / 1024;
  state.counters["uncompiled"] = static_cast<double>(list->uncompiledWordCount());
}
BENCHMARK(BM_CompileWordList)->Unit(benchmark::kMillisecond);

// FilterHelp::filter over every text.
void BM_FilterTexts(benchmark::State& state) {
  const Corpus& c = corpus();
  FilterHelp::setSentiWords(FilterHelp::wordsOfFile(c.file));
  FilterHelp filter;
  int64_t masked = 0;
  for (auto _ : state) {
    masked = 0;
    for (const std::u16string& t : c.texts) masked += filter.filter(t);
  }
  FilterHelp::setSentiWords(nullptr);
  state.counters["masked"] = static_cast<double>(masked);
  reportPerText(state, kTexts);
}
BENCHMARK(BM_FilterTexts)->Unit(benchmark::kMillisecond);

// The plain scan over the first kScanTexts texts.
void BM_LiteralScanTexts(benchmark::State& state) {
  const Corpus& c = corpus();
  int64_t masked = 0;
  for (auto _ : state) {
    masked = 0;
    for (int i = 0; i < kScanTexts; ++i) masked += testing::literalScan(c.words, c.texts[i]).masked;
  }
  state.counters["masked"] = static_cast<double>(masked);
  reportPerText(state, kScanTexts);
}
BENCHMARK(BM_LiteralScanTexts)->Unit(benchmark::kMillisecond);

// Both over the same kScanTexts texts in each iteration: how many times faster the filter
// is per text.
void BM_FilterSpeedupOverLiteralScan(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const Corpus& c = corpus();
  FilterHelp::setSentiWords(FilterHelp::wordsOfFile(c.file));
  FilterHelp filter;
  Clock::duration fast{}, slow{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kScanTexts; ++i) benchmark::DoNotOptimize(filter.filter(c.texts[i]));
    auto t1 = Clock::now();
    for (int i = 0; i < kScanTexts; ++i)
      benchmark::DoNotOptimize(testing::literalScan(c.words, c.texts[i]).masked);
    auto t2 = Clock::now();
    fast += t1 - t0;
    slow += t2 - t1;
  }
  FilterHelp::setSentiWords(nullptr);
  state.counters["speedup"] =
      std::chrono::duration<double>(slow) / std::chrono::duration<double>(fast);
}
BENCHMARK(BM_FilterSpeedupOverLiteralScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace adv
