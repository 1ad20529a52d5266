#include "frontend/game_mode_title.h"

#include "app/batch.h"
#include "app/door_transition.h"

namespace ostrel_game {

HResult GameModeTitle::Init() {
  if (Failed(background_.Load("data/texture/TitleBack.png", platform::MipChain::None)) ||
      Failed(logo_.Load("data2/texture/TitleRogo.png"))) {
    return E_FAIL;
  }
  OpenDoors();
  return S_OK;
}

void GameModeTitle::Draw(platform::SpriteBatch& sprite, platform::Font&) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort, kLinearFiltering);
  sprite.SetTransform({});
  sprite.Draw(background_.Get(), {}, {}, {0, 0, 1.0f}, platform::kWhite);
  sprite.Draw(logo_.Get(), {}, {}, {450, 0, 0.8f}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
