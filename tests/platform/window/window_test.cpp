#include "platform/window/window.h"

#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/graphics/texture2d.h"

namespace adv {
namespace {

// The one SDL window open (as a window manager would resize it).
SDL_Window* onlyWindow() {
  for (uint32_t id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// SDL's dummy video driver: a window and a software renderer without a display.
class HeadlessWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto opened = Window::open("test", 64, 32, false);
    if (!opened) GTEST_SKIP() << "no dummy video driver: " << opened.error();
    window = std::move(*opened);
  }
  void TearDown() override {
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
  }
  std::unique_ptr<Window> window;
};

TEST_F(HeadlessWindow, ReportsItsSizeAsItIsResized) {
  EXPECT_EQ(window->width(), 64);
  EXPECT_EQ(window->height(), 32);
  EXPECT_FALSE(window->fullScreen());
  SDL_SetWindowSize(onlyWindow(), 40, 20);
  EXPECT_EQ(window->width(), 40);
  EXPECT_EQ(window->height(), 20);
  // A frame of another size, and a frame of the wrong pixel count, are shown without harm.
  std::vector<Color32> frame(64 * 32, Color32{255, 0, 0, 255});
  window->present(64, 32, frame);
  window->present(64, 31, frame);
  EXPECT_FALSE(window->rendererName().empty());
}

TEST_F(HeadlessWindow, TheSystemPointerIsHiddenWhileTheFrameDrawsThePicture) {
  auto picture = Texture2D::create(8, 8);
  ASSERT_TRUE(picture) << picture.error();
  (*picture)->upload();
  window->showCursor({Ref<Texture2D>(picture->get()), {1, 1}, CursorMode::ForceSoftware});
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  window->showCursor({});  // automatic, no picture: the system's own pointer
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  window->showCursor({Ref<Texture2D>(picture->get()), {1, 1}, CursorMode::Auto});
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);  // the picture is the pointer
}

}  // namespace
}  // namespace adv
