#pragma once

#include <array>
#include <cstdint>

#include "app/game_mode_base.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "frontend/pending_mode.h"
#include "platform/graphics_device.h"

namespace ostrel_game {

enum class TitleMenuItem : std::int32_t { NewGame, Continue, Exit };

enum class TitleState : std::int16_t {
  PressAnyKey,
  /// The logo slides aside and the scrolls come in.
  Opening,
  Menu,
  /// The chosen scroll unrolls into the panel that asks for the number of players.
  PanelOpening,
  PanelClosing,
  PlayerCountSelect,
};

struct TitleCloud {
  float x = 0;
  float y = 0;
  float depth = 0.8f;
  /// Of "cloud.png".
  std::int32_t row = 0;
  std::int32_t alpha = 255;
  /// Pixels a frame, to the left.
  float speed = 0;
  bool active = false;
};

/// Where one menu item's scroll hangs, from its anchor.
struct TitleScroll {
  float xOffset = 350;
  float yOffset = 100;
  /// Degrees.
  float angle = -60;
};

/// The title: clouds over the backdrop, the logo, and after any key a menu of three hanging
/// scrolls. New game and continue unroll their scroll into a panel asking for one or two players;
/// a new game then asks for the difficulty and starts the first stage, continue opens the main
/// menu, and exit ends the game.
class GameModeTitle final : public GameModeBase {
 public:
  explicit GameModeTitle(platform::GraphicsDevice& device) : device_(device) {}

  /// Loads, looks for a saved game and opens the doors.
  [[nodiscard]] HResult Init();

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

  /// 0 or 1 players more than one when `player` confirmed the panel this frame, else 2.
  std::int32_t GetPlayerCountChoice(int player) const;

  TitleState State() const { return state_; }
  TitleMenuItem MenuCursor() const { return menuCursor_; }
  bool HasSave() const { return hasSave_; }
  /// The mode the player chose, built and waiting for the doors; none before a choice.
  const GameModeBase* Chosen() const { return next_.mode.get(); }

 private:
  enum class Turn { Next, EndFrame };

  void ResetScrolls();
  /// Lets go of the title's own pictures once it has left for good.
  void ReleasePictures();
  void MoveCursors(int player);
  Turn HandleChoice(int player);
  void ChooseInPanel(int player);
  void LeaveFor(PendingMode next);

  void UpdateClouds();
  void PlaceCloud(TitleCloud& cloud, bool anywhere);
  void UpdateAnimation();
  void GrowHighlight();
  void UnrollStep();
  void OpenPanelStep(TitleScroll& scroll);
  void ClosePanelStep(TitleScroll& scroll);

  void DrawMenu(platform::SpriteBatch& sprite) const;
  void DrawScroll(platform::SpriteBatch& sprite, int item, bool open) const;
  void DrawOpenScroll(platform::SpriteBatch& sprite) const;
  void DrawLetters(platform::SpriteBatch& sprite, const TextureHandle& letters, int row, int count,
                   platform::Vec3 centre, platform::Color color, bool highlighted) const;

  PendingMode next_;
  std::array<TitleCloud, 5> clouds_{};
  bool leaving_ = false;
  bool toMainMenu_ = false;
  /// How far the highlighted letters bob, in pixels, and how much they swell.
  float wave_ = 0;
  float swell_ = 0;
  TitleMenuItem menuCursor_ = TitleMenuItem::NewGame;
  /// 0 one player, 1 two.
  std::int32_t playerCountCursor_ = 0;
  TitleState state_ = TitleState::PressAnyKey;
  std::array<TitleScroll, 3> scrolls_{};
  platform::Vec3 scrollScale_{0.15f, 0.6f, 1};
  /// Also how far the menu still has to slide in.
  platform::Vec3 logo_{450, 0, 0.8f};
  bool hasSave_ = false;
  /// Whether the doors have opened on it; see `TellOfUnreadableSave`.
  bool appeared_ = false;
  /// The first row of the paper that an open scroll shows.
  std::int32_t unroll_ = 768;
  std::int32_t rollPhase_ = 0;
  std::int32_t menuAlpha_ = 255;

  TextureHandle back_;
  TextureHandle playerSelect_;
  TextureHandle logoPicture_;
  TextureHandle menuLetters_;
  TextureHandle panelFrame_;
  TextureHandle roller_;
  TextureHandle paper_;
  TextureHandle pattern_;
  TextureHandle cloud_;
  SoundHandle decision_;
  SoundHandle cancel_;
  SoundHandle select_;
  SoundHandle music_;
  platform::GraphicsDevice& device_;
};

}  // namespace ostrel_game
