#include "app/mode_switch.h"

#include "app/door_transition.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "engine/pack_files.h"
#include "platform/message_box.h"

namespace ostrel_game {

std::shared_ptr<GameModeBase> HandOver(const std::function<std::shared_ptr<GameModeBase>()>& build,
                                       HandOverOptions options) {
  StartLoadingScreen();
  varnellibrary::ForgetFileProblems();
  std::shared_ptr<GameModeBase> next = build();
  // Before any message box, so that two threads never talk to the window system at once.
  StopLoadingScreen();
  if (next) {
    if (options.openDoors) OpenDoors();
    return next;
  }
  EndsInFailure = true;
  platform::ShowMessageBox(
      {MainWindow, "初期化に失敗しました。" + varnellibrary::DescribeDataProblems()});
  return nullptr;
}

}  // namespace ostrel_game
