#include "app/mode_switch.h"

#include "app/door_transition.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "platform/message_box.h"

namespace ostrel_game {

std::shared_ptr<GameModeBase> HandOver(const std::function<std::shared_ptr<GameModeBase>()>& build,
                                       HandOverOptions options) {
  StartLoadingScreen();
  std::shared_ptr<GameModeBase> next = build();
  // Before any message box, so that two threads never talk to the window system at once.
  StopLoadingScreen();
  if (next && options.openDoors) OpenDoors();
  if (!next && options.reportFailure) {
    platform::ShowMessageBox({MainWindow, "初期化に失敗しました。"});
  }
  return next;
}

}  // namespace ostrel_game
