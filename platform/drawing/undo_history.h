#pragma once
// The undo history of a drawing: for each stroke, the pixels it changed as they were before
// it, kept as the 32 x 32 tiles of the drawing the stroke touched (a dirty-rectangle
// snapshot, never the whole drawing).
//
// Memory: a stroke costs 4 KiB for each tile it touched (a dot of a thin brush one or four
// tiles, a fill of a whole 1,024 x 1,024 drawing 1,024 tiles, 4 MiB), plus a few words per
// tile. The history keeps at most `maxSteps` strokes and `maxBytes` bytes of tiles; the oldest
// strokes go first when a new one would pass either bound, and a single stroke larger than
// `maxBytes` is not kept at all (it cannot be undone, and everything before it goes too,
// since undoing those without it would restore the wrong pixels).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/drawing/drawing_canvas.h"

namespace adv {

class UndoHistory {
 public:
  static constexpr int kTile = 32;
  static constexpr size_t kTileBytes = kTile * kTile * sizeof(uint32_t);

  UndoHistory(int maxSteps, size_t maxBytes) : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

  void setBounds(int maxSteps, size_t maxBytes);
  // Starts recording a stroke on `canvas` (ending one still open first).
  void begin(const DrawingCanvas& canvas);
  // Saves the tiles under `area` that the open stroke has not saved yet; call it before
  // changing those pixels. Does nothing with no stroke open.
  void saveBefore(const DrawingCanvas& canvas, PixelRect area);
  // Closes the open stroke and keeps it (a stroke that changed nothing is dropped).
  void commit();
  // Puts back the pixels of the latest kept stroke; `restored` receives the area it
  // covered. False when there is nothing to undo.
  bool undo(DrawingCanvas& canvas, PixelRect* restored = nullptr);
  void clear();

  int steps() const { return static_cast<int>(steps_.size()); }
  size_t bytes() const { return bytes_; }
  bool recording() const { return open_; }

 private:
  struct Tile {
    int tx, ty;
    std::vector<uint32_t> pixels;  // rows bottom to top, the part of the tile inside the drawing
  };
  struct Step {
    std::vector<Tile> tiles;
    size_t bytes = 0;
  };
  void trim();

  int maxSteps_;
  size_t maxBytes_;
  std::deque<Step> steps_;
  size_t bytes_ = 0;
  Step current_;
  bool open_ = false;
  int tilesX_ = 0, tilesY_ = 0;
  std::vector<uint8_t> saved_;  // per tile: saved by the open stroke
};

}  // namespace adv
