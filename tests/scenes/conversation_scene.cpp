/*
 * Loads one conversation at a time into a single window and moves on when it finishes. Init has to
 * succeed before Update, as it rejects an empty list and starts the first file; the window's
 * resources it loads are released by the destructor.
 */
#include "tests/scenes/conversation_scene.h"

#include <iostream>

#include "app/batch.h"

namespace test_support {

using namespace ostrel_game;

ConversationScene::~ConversationScene() { ConversationWindow::ReleaseResources(); }

HResult ConversationScene::Init() {
  if (files_.empty() || Failed(ConversationWindow::InitResources()) ||
      Failed(backdrop_.Load("data/texture/TitleBack.png"))) {
    return E_FAIL;
  }
  return Play(0);
}

HResult ConversationScene::Play(std::size_t index) {
  playing_ = index;
  const HResult result = conversation_.Load(files_[index]);
  std::cout << (Succeeded(result) ? "playing " : "cannot play ") << files_[index] << std::endl;
  return result;
}

std::shared_ptr<GameModeBase> ConversationScene::Update() {
  conversation_.Run();
  if (conversation_.IsFinished()) {
    std::cout << "finished " << files_[playing_] << std::endl;
    // The remainder wraps round: after index 2 of three files comes 0. A file that fails to load
    // makes Update return a null mode.
    if (Failed(Play((playing_ + 1) % files_.size()))) return nullptr;
  }
  return shared_from_this();
}

void ConversationScene::Draw(platform::SpriteBatch& sprite, platform::Font&) {
  sprite.SetTransform({});
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Draw(backdrop_.Get(), {}, {}, {0, 0, 1}, platform::kWhite);
  sprite.End();
  conversation_.Draw(sprite);
}

}  // namespace test_support
