/*
 * Checks that each drawer sets the sampler it needs and that the device has its earlier sampler
 * back afterwards. Every case first puts an unlike sampler on the device, then draws, and looks at
 * the state recorded with each sprite. The cases share one running game, so their order counts:
 * the doors are drawn before the last case runs the frames that open them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "app/batch.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "tests/support/effect_pictures.h"
#include "tests/support/headless_game.h"
#include "tests/support/wait_until.h"

namespace ostrel_game {
namespace {

using namespace test_support;

/// What a careless drawer might leave on the device outside any batch.
constexpr platform::SamplerState kLeftBehind{platform::Filter::Point, platform::Filter::Point,
                                             platform::Filter::None, 1};

class DrawingFiltersTest : public ::testing::Test, protected HeadlessGame {
 protected:
  DrawingFiltersTest() { EXPECT_EQ(Start(kestavar), S_OK); }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(manager->Update());
  }
  /// What the frames begun during `draw` drew.
  DrawnSprites DrawnBy(const std::function<void()>& draw) {
    // Frames recorded earlier, such as those of the start, lie below this index and are left out.
    const std::size_t first = system.recording.frames.size();
    draw();
    DrawnSprites sprites;
    for (std::size_t frame = first; frame < system.recording.frames.size(); ++frame) {
      const auto& drawn = system.recording.frames[frame];
      sprites.insert(sprites.end(), drawn.begin(), drawn.end());
    }
    return sprites;
  }
};

TEST_F(DrawingFiltersTest, EveryDrawerFiltersItsOwnWayWhateverWasSetBeforeIt) {
  EffectPictures pictures;
  EffectList effects;
  effects.Add(Explosion2::CreateShared(100, 100, 1));
  struct Case {
    std::string drawer;
    std::function<void()> draw;
    platform::SamplerState filtering;
    std::function<void()> before = [] {};
  };
  // This draws whatever mode the manager holds at the time, so the first case and the last use the
  // same function and get different pictures.
  const auto drawMode = [&] { Record([&] { manager->Draw(); }); };
  const Case cases[] = {
      {"the doors and the opening", drawMode, kGameFiltering},
      {"the loading screen",
       [&] {
         // The start's own loading screen may have presented any number of times.
         const int before = system.recording.presents;
         StartLoadingScreen();
         // Waiting for one more present makes sure that this loading screen has drawn something
         // before it is stopped.
         WaitUntil([&] { return system.recording.presents > before; });
         StopLoadingScreen();
       },
       kGameFiltering},
      {"an effect",
       [&] { Record([&] {
               DrawEffectsInView({0, 0, 9, 9}, effects, *MainSprite, {});
             }); },
       kGameFiltering},
      // Once the doors have opened on it.
      {"the title", drawMode, kLinearFiltering, [&] { RunFrames(131 + 11); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawer);
    // The preparation comes before the sampler is set and outside DrawnBy, so its frames neither
    // disturb the sampler nor join the sprites that are checked.
    c.before();
    device->SetSampler(kLeftBehind);
    const DrawnSprites sprites = DrawnBy(c.draw);
    // With no sprites the loop below would pass without checking anything.
    ASSERT_FALSE(sprites.empty());
    for (const auto& sprite : sprites) EXPECT_EQ(sprite.state.sampler, c.filtering);
    EXPECT_EQ(device->State().sampler, kLeftBehind) << "a batch gives back what it found";
  }
}

}  // namespace
}  // namespace ostrel_game
