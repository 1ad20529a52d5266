#pragma once

#include <array>
#include <cstdint>

#include "actors/characters/player_setup.h"
#include "app/game_mode_base.h"
#include "engine/input/logical_key.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "frontend/pending_mode.h"
#include "platform/graphics_device.h"

namespace ostrel_game {

enum class MainMenuScreen : std::int16_t { Prepare, CharacterSelect, WeaponSelect, ScenarioSelect };

/// One of the three panels of the preparation screen.
struct PreparePanel {
  float x = 0;
  float y = 0;
  float depth = 0;
  float scale = 0;
};

/// The preparation between stages: characters and weapons for each player, then a scenario and a
/// difficulty to start. Every choice goes into the saved progress, which is written whenever a
/// main menu is destroyed.
class GameModeMainMenu final : public GameModeBase {
 public:
  GameModeMainMenu(platform::GraphicsDevice& device, bool twoPlayers)
      : twoPlayers_(twoPlayers), device_(device) {}
  ~GameModeMainMenu() override;

  /// Loads, reads "save.dat" again and opens the doors.
  [[nodiscard]] HResult Init();

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

  MainMenuScreen Screen() const { return screen_; }
  std::int32_t PanelCursor() const { return panelCursor_; }
  std::int32_t ScenarioCursor() const { return scenarioCursor_; }
  std::int32_t CharacterCursor(int player) const { return characterCursor_[player]; }
  std::int32_t WeaponKindCursor(int player) const { return weaponKindCursor_[player]; }
  std::int32_t WeaponIndexCursor(int player) const { return weaponIndexCursor_[player]; }
  const std::array<PreparePanel, 3>& Panels() const { return panels_; }

  /// Both arrows bounce rightward again, as at the start of the game.
  static void ResetForNewRun() { arrowsGoRight_ = {true, true}; }

 private:
  /// Which way each of the two bouncing arrows goes: every visit to a main menu goes on with the
  /// last one's, for as long as the game runs, while their offsets start again from 0.
  static inline std::array<bool, 2> arrowsGoRight_ = {true, true};

  void ReadPlayer(int player);
  void HandleKeys(int player);
  void OnLeft(int player);
  void OnRight(int player);
  void OnUp(int player);
  void OnDown(int player);
  void OnDecision(int player);
  void OnCancel(int player);
  void MoveCharacter(int player, int step);
  void DecideCharacter(int player);
  void DecideWeapon(int player);
  void ChangeWeaponKind(int player, int direction);
  void ChangeWeapon(int player, int direction);
  void StartScenario(std::int32_t scenario);
  std::shared_ptr<GameModeBase> HandOverNow();
  /// Lets go of the menu's own pictures once it has left for a stage.
  void ReleasePictures();

  void BounceArrows();
  void AnimatePanels(std::int32_t cursor);

  void DrawArrows(platform::SpriteBatch& sprite) const;
  void DrawPrepare(platform::SpriteBatch& sprite, platform::Font& font) const;
  void DrawCharacterSelect(platform::SpriteBatch& sprite, platform::Font& font) const;
  void DrawPortraits(platform::SpriteBatch& sprite) const;
  void DrawWeaponSelect(platform::SpriteBatch& sprite, platform::Font& font) const;
  void DrawWeaponPanel(platform::SpriteBatch& sprite, platform::Font& font, int player) const;
  void DrawPerformance(platform::SpriteBatch& sprite, platform::Font& font, int player) const;
  void DrawScenarioSelect(platform::SpriteBatch& sprite, platform::Font& font) const;

  PendingMode next_;
  bool leaving_ = false;
  std::array<float, 2> arrowOffset_{};
  std::array<std::int32_t, kPlayerCount> weaponKindCursor_{};
  /// A place in that kind's list of the catalogue.
  std::array<std::int32_t, kPlayerCount> weaponIndexCursor_{};
  std::array<std::int32_t, kPlayerCount> characterCursor_{};
  float weaponArrowScale_ = 0.7f;
  bool hideArrows_ = false;
  std::array<bool, kPlayerCount> weaponDecided_{};
  std::array<bool, kPlayerCount> characterDecided_{};
  std::int32_t panelCursor_ = 0;
  std::int32_t scenarioCursor_ = 0;
  std::int32_t players_ = 1;
  bool toTitle_ = false;
  bool twoPlayers_;
  MainMenuScreen screen_ = MainMenuScreen::Prepare;

  TextureHandle background_;
  TextureHandle arrow_;
  TextureHandle panelFaces_;
  TextureHandle weaponBack_;
  TextureHandle weaponShade_;
  TextureHandle weaponNoEntry_;
  TextureHandle weaponArrows_;
  TextureHandle messageWindow_;
  std::array<TextureHandle, kCharacterKindCount> standPictures_;
  TextureHandle star_;
  TextureHandle characterBack_;
  TextureHandle decided_;
  std::array<TextureHandle, kCharacterKindCount> portraits_;
  std::array<TextureHandle, kCharacterKindCount> activePortraits_;
  std::array<TextureHandle, kPlayerCount> playerMarks_;
  TextureHandle scenarioFrame_;
  TextureHandle thumbnails_;
  TextureHandle characterNoEntry_;
  SoundHandle decision_;
  SoundHandle cancel_;
  SoundHandle select_;
  SoundHandle music_;
  platform::GraphicsDevice& device_;

  std::array<PreparePanel, 3> panels_{};
};

}  // namespace ostrel_game
