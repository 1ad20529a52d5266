#include "frontend/kestavar_content.h"

#include "actors/weapons/weapon_catalogue.h"
#include "app/mode_switch.h"
#include "frontend/game_mode_before_title.h"
#include "frontend/game_mode_title.h"
#include "frontend/save/user_data.h"

namespace ostrel_game {

std::shared_ptr<GameModeBase> KestavarContent::CreateFirstMode(platform::GraphicsDevice& device) {
  return std::make_shared<GameModeBeforeTitle>(device);
}

HResult KestavarContent::LoadWeaponTextures() {
  return ostrel_game::LoadWeaponTextures(GetWeaponCatalogue());
}

void KestavarContent::ReleaseWeaponTextures() {
  ostrel_game::ReleaseWeaponTextures(GetWeaponCatalogue());
}

HResult KestavarContent::LoadResources(GameModeBase& firstMode) {
  return static_cast<GameModeBeforeTitle&>(firstMode).LoadPicture();
}

void KestavarContent::SaveProgress() { SaveUserData(GetUserData()); }

std::shared_ptr<GameModeBase> KestavarContent::BuildTitle(platform::GraphicsDevice& device) {
  return BuildMode<GameModeTitle>(device);
}

// The main menu, the result screen and the ending are still to come. Until they are, leaving a
// stage for them fails like any hand-over whose screen cannot be built, and the game ends.

std::shared_ptr<GameModeBase> KestavarContent::BuildMainMenu(platform::GraphicsDevice&, bool) {
  return nullptr;
}

std::shared_ptr<GameModeBase> KestavarContent::BuildResult(platform::GraphicsDevice&, bool,
                                                           const StageResult&) {
  return nullptr;
}

std::shared_ptr<GameModeBase> KestavarContent::BuildEnding(platform::GraphicsDevice&, bool,
                                                           const StageResult&) {
  return nullptr;
}

}  // namespace ostrel_game
