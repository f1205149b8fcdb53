/*
 * Stores cells in a vector and names each by its position, with a map from id to position beside
 * it. Cells are only appended, so an index handed out by reach stays good for every later call.
 * Callers feed in visits, tries and links through the small inline methods; choose turns the
 * counts into weights, and deadEnds follows the links backwards from the endings, then forwards
 * through deadRegion.
 */
#include "platform/explore/cell_archive.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace adv {

// A known cell keeps its first description and ending flag; only steps and frames are replaced,
// and together, so they describe one run. With 5 steps and 300 frames stored, 4 steps in 900
// frames wins, as does 5 steps in 299, but an exact tie changes nothing.
size_t CellArchive::reach(const std::string& id, const nlohmann::ordered_json& description,
                          bool ending, const nlohmann::json& steps, int64_t frames) {
  if (auto it = index_.find(id); it != index_.end()) {
    ArchiveCell& cell = cells_[it->second];
    if (steps.size() < cell.steps.size() ||
        (steps.size() == cell.steps.size() && frames < cell.frames)) {
      cell.steps = steps;
      cell.frames = frames;
    }
    return it->second;
  }
  ArchiveCell cell;
  cell.id = id;
  cell.description = description;
  cell.ending = ending;
  cell.steps = steps;
  cell.frames = frames;
  cells_.push_back(std::move(cell));
  index_.emplace(id, cells_.size() - 1);
  return cells_.size() - 1;
}

// The pointer leads into a map node, which later insertions don't move; null means the id is
// unknown.
const size_t* CellArchive::find(const std::string& id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &it->second;
}

std::vector<size_t> CellArchive::choose(size_t count, Random& random) {
  std::vector<size_t> out;
  if (cells_.empty()) return out;
  for (size_t n = 0; n < count; ++n) {
    // Weights are rebuilt for each draw because the previous one raised its cell's counts; the
    // same cell may still be drawn twice.
    std::vector<double> weights;
    double total = 0;
    for (const ArchiveCell& c : cells_) {
      // A fresh cell weighs 1 + 1 + 0.5 = 2.5; one with all three counts at 3 weighs 1.25. No
      // weight reaches zero, so no cell is ruled out.
      double w = 1.0 / std::sqrt(1.0 + static_cast<double>(c.chosen)) +
                 1.0 / std::sqrt(1.0 + static_cast<double>(c.chosenSinceNew)) +
                 0.5 / std::sqrt(1.0 + static_cast<double>(c.visits));
      weights.push_back(w);
      total += w;
    }
    double roll = static_cast<double>(random.next()) / 4294967296.0 * total;
    // The last cell stands if rounding leaves the roll past every weight.
    size_t pick = cells_.size() - 1;
    for (size_t i = 0; i < weights.size(); ++i) {
      if (roll < weights[i]) {
        pick = i;
        break;
      }
      // With weights 2.5 and 1.25, a roll of 3.0 passes the first, becomes 0.5 and picks the
      // second.
      roll -= weights[i];
    }
    cells_[pick].chosen++;
    cells_[pick].chosenSinceNew++;
    out.push_back(pick);
  }
  return out;
}

std::set<size_t> CellArchive::deadRegion(size_t cell) const {
  // Marking cells as seen before they are expanded makes loops in the links end.
  std::set<size_t> seen{cell};
  std::vector<size_t> todo{cell};
  while (!todo.empty()) {
    size_t c = todo.back();
    todo.pop_back();
    for (size_t n : cells_[c].next)
      if (seen.insert(n).second) todo.push_back(n);
  }
  return seen;
}

std::vector<size_t> CellArchive::deadEnds(uint64_t tries) const {
  // The cells that lead to an ending, found backwards from the endings.
  std::vector<std::vector<size_t>> from(cells_.size());
  for (size_t c = 0; c < cells_.size(); ++c)
    for (size_t n : cells_[c].next) from[n].push_back(c);
  std::vector<bool> finishes(cells_.size(), false);
  std::vector<size_t> todo;
  for (size_t c = 0; c < cells_.size(); ++c)
    if (cells_[c].ending) {
      finishes[c] = true;
      todo.push_back(c);
    }
  while (!todo.empty()) {
    size_t c = todo.back();
    todo.pop_back();
    for (size_t p : from[c])
      if (!finishes[p]) {
        finishes[p] = true;
        todo.push_back(p);
      }
  }
  // A cell that does not is a dead end once everything it leads to has been tried enough.
  std::vector<size_t> stuck;
  for (size_t c = 0; c < cells_.size(); ++c) {
    if (finishes[c]) continue;
    auto region = deadRegion(c);
    if (std::all_of(region.begin(), region.end(),
                    [&](size_t r) { return cells_[r].tries >= tries; }))
      stuck.push_back(c);
  }
  // Shortest first decides what is reported: if A leads to B and A is shorter, A covers B; if B
  // comes first, both are listed unless B leads back to A.
  std::stable_sort(stuck.begin(), stuck.end(), [&](size_t a, size_t b) {
    const ArchiveCell &x = cells_[a], &y = cells_[b];
    if (x.steps.size() != y.steps.size()) return x.steps.size() < y.steps.size();
    return x.frames < y.frames;
  });
  std::vector<size_t> entries;
  std::set<size_t> covered;
  for (size_t c : stuck) {
    if (covered.count(c)) continue;
    entries.push_back(c);
    auto region = deadRegion(c);
    covered.insert(region.begin(), region.end());
  }
  return entries;
}

}  // namespace adv
