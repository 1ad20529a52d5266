#pragma once

#include "app/game_mode_base.h"
#include "tests/support/effect_pictures.h"

namespace test_support {

/// Plays every effect over and over, each in a labelled tile of a 3 by 3 grid.
class EffectGallery final : public ostrel_game::GameModeBase {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kTileCount = 9;

  static constexpr platform::Rect Tile(int index) {
    const int left = index % kColumns * 426;
    const int top = index / kColumns * 240;
    return {left, top, left + 426, top + 240};
  }

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  EffectPictures pictures_;
  ostrel_game::EffectList effects_;
  int frame_ = 0;
};

}  // namespace test_support
