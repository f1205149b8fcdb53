/*
 * Records what a stroke is about to overwrite and puts it back on undo. A stroke runs through
 * begin, then saveBefore ahead of each change, then commit, which moves the open step onto the
 * queue; undo takes steps from the back and trim drops them from the front. The byte total counts
 * kept steps only, so an open stroke weighs on the bounds once it is committed.
 */
#include "platform/drawing/undo_history.h"

#include <algorithm>
#include <cstring>

namespace adv {

namespace {

PixelRect tileRect(int tx, int ty) {
  return {tx * UndoHistory::kTile, ty * UndoHistory::kTile, UndoHistory::kTile,
          UndoHistory::kTile};
}

}  // namespace

void UndoHistory::setBounds(int maxSteps, size_t maxBytes) {
  maxSteps_ = maxSteps;
  maxBytes_ = maxBytes;
  trim();
}

void UndoHistory::begin(const DrawingCanvas& canvas) {
  if (open_) commit();
  // Rounded up so that a partial tile at the edge counts: 100 pixels need 4 tiles.
  tilesX_ = (canvas.width() + kTile - 1) / kTile;
  tilesY_ = (canvas.height() + kTile - 1) / kTile;
  saved_.assign(static_cast<size_t>(tilesX_) * tilesY_, 0);
  current_ = {};
  open_ = true;
}

void UndoHistory::saveBefore(const DrawingCanvas& canvas, PixelRect area) {
  if (!open_) return;
  area = area.intersect(canvas.bounds());
  if (area.empty()) return;
  auto pixels = canvas.pixels();
  // The last pixel, not the end, picks the last tile: rows 30 to 33 touch tiles 0 and 1, while
  // rows 0 to 31 touch only tile 0.
  for (int ty = area.y / kTile; ty <= (area.yMax() - 1) / kTile; ++ty) {
    for (int tx = area.x / kTile; tx <= (area.xMax() - 1) / kTile; ++tx) {
      uint8_t& done = saved_[static_cast<size_t>(ty) * tilesX_ + tx];
      if (done) continue;
      // One save per stroke; a second would capture the stroke's own paint instead of the pixels
      // before it.
      done = 1;
      PixelRect r = tileRect(tx, ty).intersect(canvas.bounds());
      Tile tile{tx, ty, std::vector<uint32_t>(static_cast<size_t>(r.width) * r.height)};
      for (int y = 0; y < r.height; ++y)
        std::memcpy(&tile.pixels[static_cast<size_t>(y) * r.width],
                    &pixels[canvas.index(r.x, r.y + y)], r.width * sizeof(uint32_t));
      current_.bytes += tile.pixels.size() * sizeof(uint32_t);
      current_.tiles.push_back(std::move(tile));
    }
  }
}

void UndoHistory::commit() {
  if (!open_) return;
  open_ = false;
  if (current_.tiles.empty()) return;
  if (current_.bytes > maxBytes_) {
    clear();
    return;
  }
  bytes_ += current_.bytes;
  steps_.push_back(std::move(current_));
  // A moved-from step has no dependable contents, so it is reset.
  current_ = {};
  trim();
}

void UndoHistory::trim() {
  // A negative step bound counts as 0 and keeps nothing. With 4 KiB steps and an 8 KiB bound, a
  // third step pushes out the first.
  while (!steps_.empty() &&
         (static_cast<int>(steps_.size()) > std::max(0, maxSteps_) || bytes_ > maxBytes_)) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
  }
}

bool UndoHistory::undo(DrawingCanvas& canvas, PixelRect* restored) {
  // A stroke still open is closed first, so it is the one taken back if it is kept.
  if (open_) commit();
  if (steps_.empty()) return false;
  Step step = std::move(steps_.back());
  steps_.pop_back();
  bytes_ -= step.bytes;
  auto pixels = canvas.pixels();
  PixelRect area;
  for (const Tile& tile : step.tiles) {
    PixelRect r = tileRect(tile.tx, tile.ty).intersect(canvas.bounds());
    // Tiles cut by the drawing's edge are smaller, so a changed size shows as a different pixel
    // count.
    if (static_cast<size_t>(r.width) * r.height != tile.pixels.size()) continue;  // resized
    for (int y = 0; y < r.height; ++y)
      std::memcpy(&pixels[canvas.index(r.x, r.y + y)],
                  &tile.pixels[static_cast<size_t>(y) * r.width], r.width * sizeof(uint32_t));
    area = area.unite(r);
  }
  canvas.markDirty(area);
  if (restored) *restored = area;
  return true;
}

void UndoHistory::clear() {
  steps_.clear();
  bytes_ = 0;
  current_ = {};
  open_ = false;
}

}  // namespace adv
