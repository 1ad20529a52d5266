/*
 * Supplies the frontend's modes, the weapon textures and saving through the `GameContent`
 * interface. The first mode is handed out without its picture, which `LoadResources` loads
 * afterwards on that same object. The title, main menu and result go through `BuildMode`, while
 * the ending is constructed and loaded by hand.
 */
#include "frontend/kestavar_content.h"

#include "actors/weapons/weapon_catalogue.h"
#include "app/mode_switch.h"
#include "frontend/game_mode_before_title.h"
#include "frontend/game_mode_ending.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_result.h"
#include "frontend/game_mode_title.h"
#include "frontend/save/user_data.h"

namespace ostrel_game {

std::shared_ptr<GameModeBase> KestavarContent::CreateFirstMode(platform::GraphicsDevice& device) {
  return std::make_shared<GameModeBeforeTitle>(device);
}

HResult KestavarContent::LoadWeaponTextures() {
  // The namespace has to be spelled out: inside the class the bare name finds this member, which
  // takes no argument.
  return ostrel_game::LoadWeaponTextures(GetWeaponCatalogue());
}

void KestavarContent::ReleaseWeaponTextures() {
  ostrel_game::ReleaseWeaponTextures(GetWeaponCatalogue());
}

HResult KestavarContent::LoadResources(GameModeBase& firstMode) {
  RemoveLeftoversOfSaving();
  // The cast isn't checked, so `firstMode` must be the object that `CreateFirstMode` made; any
  // other mode here is undefined behaviour.
  return static_cast<GameModeBeforeTitle&>(firstMode).LoadPicture();
}

HResult KestavarContent::SaveProgress() {
  return SaveUserDataOrTell(GetUserData()) ? S_OK : E_FAIL;
}

std::shared_ptr<GameModeBase> KestavarContent::BuildTitle(platform::GraphicsDevice& device) {
  return BuildMode<GameModeTitle>(device);
}

std::shared_ptr<GameModeBase> KestavarContent::BuildMainMenu(platform::GraphicsDevice& device,
                                                             bool twoPlayers) {
  return BuildMode<GameModeMainMenu>(device, twoPlayers);
}

std::shared_ptr<GameModeBase> KestavarContent::BuildResult(platform::GraphicsDevice& device,
                                                           bool twoPlayers,
                                                           const StageResult& result) {
  return BuildMode<GameModeResult>(device, twoPlayers, result);
}

std::shared_ptr<GameModeBase> KestavarContent::BuildEnding(platform::GraphicsDevice& device,
                                                           bool twoPlayers,
                                                           const StageResult& result) {
  auto ending = std::make_shared<GameModeEnding>(twoPlayers, device, result);
  // Without its picture the ending is dropped and the caller gets null, so the result needs a test
  // before use.
  if (Failed(ending->LoadPicture())) return nullptr;
  return ending;
}

}  // namespace ostrel_game
