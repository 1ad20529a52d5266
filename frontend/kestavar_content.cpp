#include "frontend/kestavar_content.h"

#include "frontend/game_mode_before_title.h"
#include "frontend/save/user_data.h"

namespace ostrel_game {

std::shared_ptr<GameModeBase> KestavarContent::CreateFirstMode(platform::GraphicsDevice& device) {
  return std::make_shared<GameModeBeforeTitle>(device);
}

HResult KestavarContent::LoadResources(GameModeBase& firstMode) {
  return static_cast<GameModeBeforeTitle&>(firstMode).LoadPicture();
}

void KestavarContent::SaveProgress() { SaveUserData(GetUserData()); }

}  // namespace ostrel_game
