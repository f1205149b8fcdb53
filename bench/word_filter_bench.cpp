// The sensitive-word filter on a list of 20,000 words and 100,000 player texts of 5 to 200
// code units, a tenth of them holding a listed word: texts per second of the filter on the
// compiled word search and of the plain in-order substring scan; and the compile time and
// memory of lists of 20,000, 300,000 and 1,000,000 words.
//
// The plain scan tests 20,000 words per text, so it runs over the first kScanTexts texts
// only; rates are per text either way. The memory counters are the heap the compiled list
// keeps and the process's peak resident size: run one list size per process to read the
// peak of that size alone.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <map>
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
Corpus makeCorpus(int words, int texts) {
  Corpus out;
  std::mt19937 random(20'000);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto cjk = [&] { return static_cast<char16_t>(pick(0x4E00, 0x4E00 + 2'500)); };
  auto latin = [&] {
    return static_cast<char16_t>(pick(0, 1) ? pick(u'a', u'z') : pick(u'A', u'Z'));
  };
  for (int i = 0; i < words; ++i) {
    std::u16string w;
    bool chinese = pick(0, 1) == 0;
    for (int n = chinese ? pick(2, 4) : pick(4, 10); n > 0; --n) w += chinese ? cjk() : latin();
    out.file += (i ? u"," : u"") + w;
    out.words.push_back(std::move(w));
  }
  const std::u16string punctuation = u" ,.!?\u3002\uFF0C";
  for (int i = 0; i < texts; ++i) {
    std::u16string t;
    for (int n = pick(5, 200); n > 0; --n) {
      int kind = pick(0, 9);
      t += kind < 4   ? cjk()
           : kind < 8 ? latin()
                      : punctuation[pick(0, int(punctuation.size()) - 1)];
    }
    if (i % 10 == 0) {
      const std::u16string& w = out.words[pick(0, words - 1)];
      t.replace(pick(0, int(t.size()) - 1), 0, w);
      if (t.size() > 200) t.resize(200);  // may cut the word: such texts hold none
    }
    out.texts.push_back(std::move(t));
  }
  return out;
}

const Corpus& corpus() {
  static const Corpus c = makeCorpus(kWords, kTexts);
  return c;
}

// Heap bytes in use, as the allocator counts them.
double heapMiB() {
  return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20);
}

double peakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void reportPerText(benchmark::State& state, int64_t textsPerIteration) {
  state.SetItemsProcessed(state.iterations() * textsPerIteration);
}

// Compiling a list of range(0) words as the loading routine does (split and compile), the
// heap the list keeps, and the process's peak resident size.
void BM_CompileWordList(benchmark::State& state) {
  static std::map<int, std::u16string> files;
  const int words = static_cast<int>(state.range(0));
  if (!files.count(words)) files[words] = makeCorpus(words, 0).file;
  const std::u16string& file = files[words];
  std::shared_ptr<const WordSearch> list;
  double kept = 0;
  for (auto _ : state) {
    list = nullptr;
    double before = heapMiB();
    list = FilterHelp::wordsOfFile(file);
    kept = heapMiB() - before;
    benchmark::DoNotOptimize(list.get());
  }
  state.counters["list_MiB"] = kept;
  state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_CompileWordList)
    ->Arg(20'000)
    ->Arg(300'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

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
