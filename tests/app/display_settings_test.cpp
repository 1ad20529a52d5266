/*
 * Checks where the window goes on a screen and which part of it the picture fills, for full screen
 * and windowed settings.
 */
#include "app/display_settings.h"

#include <gtest/gtest.h>

namespace ostrel_game {
namespace {

TEST(DisplaySettings, PlacesTheWindowAndThePictureInIt) {
  struct Case {
    DisplayConfig display;
    platform::Size screen;
    platform::Rect window;
    platform::Rect picture;
  };
  // At 1920 by 800 the picture is 1422 wide, so it starts at (1920 - 1422) / 2 = 249. A window
  // wider than the screen starts at 0, not -128.
  const Case cases[] = {
      {{}, {1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
      {{}, {1920, 1200}, {0, 0, 1920, 1200}, {0, 60, 1920, 1140}},
      {{}, {1280, 1024}, {0, 0, 1280, 1024}, {0, 152, 1280, 872}},
      {{}, {1920, 800}, {0, 0, 1920, 800}, {249, 0, 1671, 800}},
      {{true, 640, 360}, {1920, 1080}, {640, 360, 1280, 720}, {0, 0, 640, 360}},
      {{true, 1280, 720}, {1024, 768}, {0, 24, 1280, 744}, {0, 0, 1280, 720}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(ComputeWindowPlacement(c.display, c.screen), c.window);
    EXPECT_EQ(ComputePresentRect(c.display, c.screen), c.picture);
  }
}

}  // namespace
}  // namespace ostrel_game
