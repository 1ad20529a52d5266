#pragma once

#include "actors/characters/sheet_character.h"

namespace ostrel_game {

/// The kappa. His special attack dashes forward and cuts every enemy along the path.
class Kappa final : public SheetCharacter {
 public:
  Kappa(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
        const ParameterFile& file = ParameterFile::Instance());
  ~Kappa() override;

  /// Grows with the difficulty; worked out at every hit.
  int GetMortalAttackPower() const;

  void DrawFrontEffect(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 protected:
  [[nodiscard]] HResult InitCharacter() override;
  [[nodiscard]] HResult LoadCharacterResources() override;
  void StartMortalAttack() override;
  bool UpdateMortalAttack() override;
  void CancelMortalAttack() override;

 private:
  /// Frames that he stands before the dash, and after the cut.
  static std::int32_t BeforeStop();
  static std::int32_t AfterStop();

  void StartDash();
  void Cut();
  /// Gives the body back the filter and the stillness that the dash took away.
  void EndDash();
  void HoldAt(const platform::Vec2& position);

  /// In metres, as the body reports them.
  platform::Vec2 attackStart_{0, 0};
  platform::Vec2 attackEnd_{0, 0};
  float attackAngle_ = 0;
  bool slashActive_ = false;
  TextureHandle slash_;
  SoundHandle attackSound1_;
  SoundHandle attackSound2_;
};

}  // namespace ostrel_game
