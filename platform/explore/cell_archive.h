#pragma once
// The exploring bot's archive: every cell reached, with the shortest steps found that reach
// it, how often it was chosen to explore from, visited and tried (an action taken while in
// it), and which cells it led to. The bot goes back to the cells chosen seldom and visited
// seldom; dead ends are read off what it led to.
//
// Everything is kept in the order cells were first reached, so that the same results
// merged in the same order give the same archive.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace adv {

class Random;

struct ArchiveCell {
  std::string id;
  nlohmann::ordered_json description;
  bool ending = false;
  nlohmann::json steps = nlohmann::json::array();  // the shortest steps found
  int64_t frames = 0;  // the frames they run for (the cell holds after the last)
  uint64_t chosen = 0, visits = 0, tries = 0;
  uint64_t chosenSinceNew = 0;  // times chosen since a return to it last found a new cell
  std::set<size_t> next;        // cells reached from it in one action, by index
};

class CellArchive {
 public:
  // The cell of that id, added when new; its steps are kept when they are fewer than the
  // cell's (or as many, running fewer frames). Returns its index.
  size_t reach(const std::string& id, const nlohmann::ordered_json& description, bool ending,
               const nlohmann::json& steps, int64_t frames);
  // Whether a cell of that id has been reached, and its index.
  const size_t* find(const std::string& id) const;

  void visited(size_t cell) { cells_[cell].visits++; }
  void tried(size_t cell) { cells_[cell].tries++; }
  void led(size_t from, size_t to) {
    if (from != to) cells_[from].next.insert(to);
  }

  // Draws `count` cells to explore from, each with a weight that falls with how often it
  // was chosen, chosen since it last led to a new cell, and visited; counts them chosen.
  std::vector<size_t> choose(size_t count, Random& random);
  // A return to the cell found a cell new to the archive.
  void foundNew(size_t cell) { cells_[cell].chosenSinceNew = 0; }

  // The cells from which no cell reached leads to an ending, among which every cell has been
  // tried at least `tries` times: the first of each such region, by shortest steps.
  std::vector<size_t> deadEnds(uint64_t tries) const;
  // The cell and every cell it leads to, in any number of actions.
  std::set<size_t> deadRegion(size_t cell) const;

  const std::vector<ArchiveCell>& cells() const { return cells_; }
  size_t size() const { return cells_.size(); }

 private:
  std::vector<ArchiveCell> cells_;
  std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace adv
