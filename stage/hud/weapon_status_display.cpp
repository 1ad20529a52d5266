#include "stage/hud/weapon_status_display.h"

#include <string>

#include "actors/characters/character_base.h"
#include "actors/weapons/weapon_base.h"
#include "app/batch.h"
#include "app/display_settings.h"

namespace ostrel_game {
namespace {

constexpr int kWidth = DisplayConfig::ScreenWidth;
constexpr int kHeight = DisplayConfig::ScreenHeight;
constexpr float kDepth = 0.03f;
constexpr platform::Color kText = platform::ColorArgb(255, 240, 240, 240);
constexpr std::uint32_t kRightBottom = platform::DT_RIGHT | platform::DT_BOTTOM;

/// "name count/most", in the tuning file's CP932 (the digits are the same in it).
std::string CountLine(const std::string& name, std::int32_t count, std::int32_t most) {
  return name + " " + std::to_string(count) + "/" + std::to_string(most);
}

}  // namespace

WeaponStatusDisplay::WeaponStatusDisplay(const Players& players)
    : font_({25, 400, "MS Gothic"}), players_(&players) {}

HResult WeaponStatusDisplay::LoadResources() {
  // Drawn only at its own size, so it goes without mip levels.
  return board_.IsSet()
             ? S_OK
             : board_.Load("data/texture/weapon_status_back.png", platform::MipChain::None);
}

void WeaponStatusDisplay::Draw(platform::SpriteBatch& sprite) {
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  // Everything below is placed at depth 0 and pushed to the panel's depth by the transform.
  sprite.SetTransform(platform::MatrixTranslation(0, 0, kDepth));
  const bool twoPlayers = players_->size() > 1;
  for (std::size_t player = 0; player < players_->size(); ++player) {
    const CharacterBase& character = *(*players_)[player];
    // The right edge of this player's half.
    const int right = twoPlayers && player == 0 ? kWidth / 2 : kWidth;
    const float left = static_cast<float>(right - 200);
    // The board first: at the same depth, what follows draws over it.
    sprite.Draw(board_.Get(), {}, {},
                {static_cast<float>(right) + kBoardFromCorner.x, kHeight + kBoardFromCorner.y, 0},
                platform::kWhite);
    if (const auto& weapon = character.Weapon()) {
      sprite.Draw(weapon->InterfacePicture().Get(), {}, {}, {left, kHeight - 80.0f, 0},
                  platform::kWhite);
      font_.DrawTextCp932(sprite, CountLine(weapon->Name(), weapon->Ammo(), weapon->AmmoMax()),
                          {0, 0, right - 25, kHeight - 25}, kRightBottom, kText);
    }
    sprite.Draw(character.MortalAttackIcon().Get(), {}, {}, {left, kHeight - 140.0f, 0},
                platform::kWhite);
    font_.DrawTextCp932(sprite,
                        CountLine(character.MortalAttackName(), character.MortalAttackStock(),
                                  character.MortalAttackStockMax()),
                        {0, 0, right - 25, kHeight - 85}, kRightBottom, kText);
  }
  sprite.End();
  sprite.SetTransform({});
}

}  // namespace ostrel_game
