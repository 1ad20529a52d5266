#pragma once

#include <cstdint>
#include <string>

#include "actors/characters/character_base.h"
#include "actors/round_body_tuning.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"

namespace ostrel_game {

/// What sets the three characters apart, beyond their special attack.
struct CharacterProfile {
  /// The tuning file's section: "Kappa", "Yuko" or "Hina".
  const char* section;
  const char* sheetPath;
  /// Of the body in its 48 by 48 cell.
  platform::Vec3 centre;
  const FloatTunable& dodgeImpulse;
  /// Updates after the start frame that a dodge lasts.
  const FloatTunable& dodgeTime;
  /// Kappa's fine lines stay crisp when the view shrinks him.
  bool pointMinification = false;
};

/// A character drawn from the first cell of its sheet, with a circle body and an impulse dodge.
class SheetCharacter : public CharacterBase {
 protected:
  /// Reads the section's keys of `file` for the base and the body.
  SheetCharacter(const CharacterProfile& profile, const PlayerSetup& setup, int playerIndex,
                 const CharacterStage& stage, const ParameterFile& file,
                 std::int32_t mortalAttackStockMax, std::string mortalAttackIconPath,
                 std::string facePath);

  /// The sheet, then `LoadCharacterResources`, then a new body.
  [[nodiscard]] HResult InitCharacter() override;
  /// What the character loads after its sheet.
  [[nodiscard]] virtual HResult LoadCharacterResources() { return S_OK; }
  void DrawBody(platform::SpriteBatch& sprite, const platform::Matrix& view,
                const platform::ColorF& color) const override;
  void StartDodge(float angle) override;
  bool UpdateDodge() override;

  /// Frames of the present dodge or special attack.
  std::int32_t actionCounter_ = 0;
  TextureHandle sheet_;

 private:
  /// The body's keys of the section.
  static RoundBodyTuning ReadBody(const CharacterProfile& profile, const ParameterFile& file);

  void CreateBody();

  const CharacterProfile& profile_;
  const RoundBodyTuning bodyTuning_;
};

/// A character whose special attack sets something down on its tenth frame.
class PlacingCharacter : public SheetCharacter {
 protected:
  using SheetCharacter::SheetCharacter;

  void StartMortalAttack() override;
  bool UpdateMortalAttack() override;
  /// Hands the new object to the object list.
  virtual void Place() = 0;
};

}  // namespace ostrel_game
