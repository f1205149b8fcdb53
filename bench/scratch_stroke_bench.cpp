// A fast diagonal scratch-off stroke over a 1,024 x 1,024 mask: eight frames, the pointer
// moving 12 pixels right and 12 up in each. The engine's way (the brush swept along each
// step, written a row run at a time, one upload of the changed rectangle a frame) against
// the naive way kept here for comparison only: one brush stamp at the new point, then one
// stamp for every whole point of a block of the step's width and height beyond the
// segment's midpoint, each pixel read and written alone and the whole mask uploaded after
// every stamp.
#include <cmath>

#include <benchmark/benchmark.h>

#include "minigames/swept_brush.h"
#include "platform/graphics/material.h"
#include "platform/graphics/texture2d.h"

namespace adv {
namespace {

constexpr int kSide = 1024, kBrush = 4, kFrames = 8;
constexpr float kStep = 12;
constexpr Vector2 kFirst{-400, -400};  // local point of the press (the mask's centre is 0, 0)

std::unique_ptr<Texture2D> fullMask() {
  auto mask = std::move(*Texture2D::create(kSide, kSide, TextureFormat::ARGB32, true));
  mask->setAlpha({0, 0, kSide, kSide}, 255);
  mask->upload();
  return mask;
}

// One stamp: pixels visited column by column; the first one outside ends it unuploaded.
void naiveStamp(Texture2D& mask, Material& material, float x, float y) {
  for (int i = static_cast<int>(x); i < static_cast<int>(x + kBrush); ++i)
    for (int j = static_cast<int>(y); j < static_cast<int>(y + kBrush); ++j) {
      if (i < 0 || i >= kSide || j < 0 || j >= kSide) return;
      Color32 c = mask.getPixel32(i, j);
      c.a = 0;
      mask.setPixel32(i, j, c);
    }
  mask.upload();
  material.setTexture(Material::kMaskTexture, &mask);
}

void naiveStep(Texture2D& mask, Material& material, Vector2 start, Vector2 end) {
  constexpr float half = kSide / 2;
  naiveStamp(mask, material, end.x + half, end.y + half);
  if (start.x == 0 && start.y == 0) return;
  Vector2 m{(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f};
  float gx = m.x + half, gy = m.y + half;
  float gw = std::fabs(end.x - start.x), gh = std::fabs(end.y - start.y);
  for (int i = static_cast<int>(gx); i < static_cast<int>(gx + gw); ++i)
    for (int j = static_cast<int>(gy); j < static_cast<int>(gy + gh); ++j)
      naiveStamp(mask, material, static_cast<float>(i), static_cast<float>(j));
}

void ScratchStrokeNaive(benchmark::State& state) {
  auto mask = fullMask();
  Material material(MaterialShader::Masked);
  for (auto _ : state) {
    Vector2 start = kFirst;
    for (int f = 1; f <= kFrames; ++f) {
      Vector2 end{kFirst.x + kStep * f, kFirst.y + kStep * f};
      naiveStep(*mask, material, start, end);
      start = end;
    }
    benchmark::DoNotOptimize(mask->uploadVersion());
  }
}

void ScratchStrokeSwept(benchmark::State& state) {
  auto mask = fullMask();
  Material material(MaterialShader::Masked);
  constexpr Vector2 centre{kSide / 2, kSide / 2};
  for (auto _ : state) {
    Vector2 start = kFirst + centre;
    for (int f = 1; f <= kFrames; ++f) {
      Vector2 end = Vector2{kFirst.x + kStep * f, kFirst.y + kStep * f} + centre;
      mask->upload(sweepBrush(*mask, start, end, kBrush));
      material.setTexture(Material::kMaskTexture, mask.get());
      start = end;
    }
    benchmark::DoNotOptimize(mask->uploadVersion());
  }
}

}  // namespace

BENCHMARK(ScratchStrokeNaive)->Unit(benchmark::kMillisecond);
BENCHMARK(ScratchStrokeSwept)->Unit(benchmark::kMicrosecond);

}  // namespace adv
