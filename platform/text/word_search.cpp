#include "platform/text/word_search.h"

#include <hs.h>

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "platform/text/text_utils.h"

namespace adv {
namespace {

// Hyperscan refuses literals longer than this many bytes.
constexpr size_t kMaxCompiledBytes = 16000;
constexpr size_t kNone = static_cast<size_t>(-1);

struct ScanState {
  size_t best = kNone;
  size_t lowestCompiled = 0;  // no match can do better: the scan may stop there
};

// Hyperscan reports where a match ends; it lies on code units when that end is even.
int onMatch(unsigned int id, unsigned long long /*from*/, unsigned long long to,
            unsigned int /*flags*/, void* context) {
  auto& state = *static_cast<ScanState*>(context);
  if (to % sizeof(char16_t) != 0 || id >= state.best) return 0;
  state.best = id;
  return state.best == state.lowestCompiled ? 1 : 0;  // nonzero stops the scan
}

}  // namespace

struct WordSearch::Compiled {
  hs_database_t* database = nullptr;
  hs_scratch_t* scratch = nullptr;
  size_t lowestId = 0;
  ~Compiled() {
    if (scratch) hs_free_scratch(scratch);
    if (database) hs_free_database(database);
  }
};

WordSearch::WordSearch(std::vector<std::u16string> words) : words_(std::move(words)) {
  // Candidates for the compiled search: every non-empty word once (an earlier duplicate
  // always wins), short enough for Hyperscan.
  std::vector<size_t> candidates;
  std::unordered_set<std::u16string_view> seen;
  for (size_t i = 0; i < words_.size(); ++i) {
    const std::u16string& word = words_[i];
    if (word.empty() || !seen.insert(word).second) continue;
    if (word.size() * sizeof(char16_t) > kMaxCompiledBytes)
      uncompiled_.push_back(i);
    else
      candidates.push_back(i);
  }
  if (hs_valid_platform() != HS_SUCCESS) {
    compileProblem_ = "the processor lacks the instructions the compiled search needs";
  } else {
    // A literal the compiler refuses is left to the one-by-one test and the rest compiled
    // again; a refusal of the whole list leaves every word to it.
    while (!candidates.empty()) {
      std::vector<const char*> bytes;
      std::vector<size_t> lengths;
      std::vector<unsigned> flags(candidates.size(), 0), ids;
      for (size_t i : candidates) {
        bytes.push_back(reinterpret_cast<const char*>(words_[i].data()));
        lengths.push_back(words_[i].size() * sizeof(char16_t));
        ids.push_back(static_cast<unsigned>(i));
      }
      hs_database_t* database = nullptr;
      hs_compile_error_t* error = nullptr;
      hs_error_t status = hs_compile_lit_multi(
          bytes.data(), flags.data(), ids.data(), lengths.data(),
          static_cast<unsigned>(candidates.size()), HS_MODE_BLOCK, nullptr, &database, &error);
      if (status == HS_SUCCESS) {
        auto compiled = std::make_unique<Compiled>();
        compiled->database = database;
        compiled->lowestId = candidates.front();
        if (hs_alloc_scratch(database, &compiled->scratch) == HS_SUCCESS)
          compiled_ = std::move(compiled);
        else
          compileProblem_ = "no memory for the search's scratch area";
        break;
      }
      int refused = error ? error->expression : -1;
      compileProblem_ = error ? error->message : "the list could not be compiled";
      if (error) hs_free_compile_error(error);
      if (refused < 0 || static_cast<size_t>(refused) >= candidates.size()) break;
      uncompiled_.push_back(candidates[refused]);
      candidates.erase(candidates.begin() + refused);
    }
  }
  if (!compiled_) uncompiled_.insert(uncompiled_.end(), candidates.begin(), candidates.end());
  std::sort(uncompiled_.begin(), uncompiled_.end());
}

WordSearch::WordSearch(WordSearch&&) noexcept = default;
WordSearch& WordSearch::operator=(WordSearch&&) noexcept = default;
WordSearch::~WordSearch() = default;

std::optional<size_t> WordSearch::firstWordIn(std::u16string_view text) const {
  size_t best = kNone;
  if (compiled_ && !text.empty()) {
    ScanState state{kNone, compiled_->lowestId};
    size_t length = text.size() * sizeof(char16_t);
    hs_error_t status = HS_INVALID;
    if (length <= UINT_MAX)
      status = hs_scan(compiled_->database, reinterpret_cast<const char*>(text.data()),
                       static_cast<unsigned>(length), 0, compiled_->scratch, onMatch, &state);
    if (status != HS_SUCCESS && status != HS_SCAN_TERMINATED) {
      // The search could not run over this text: test every word one by one.
      for (size_t i = 0; i < words_.size(); ++i)
        if (!words_[i].empty() && contains(text, words_[i])) return i;
      return std::nullopt;
    }
    best = state.best;
  }
  for (size_t i : uncompiled_) {
    if (i >= best) break;
    if (contains(text, words_[i])) return i;
  }
  if (best == kNone) return std::nullopt;
  return best;
}

size_t WordSearch::compiledBytes() const {
  if (!compiled_) return 0;
  size_t database = 0, scratch = 0;
  hs_database_size(compiled_->database, &database);
  hs_scratch_size(compiled_->scratch, &scratch);
  return database + scratch;
}

}  // namespace adv
