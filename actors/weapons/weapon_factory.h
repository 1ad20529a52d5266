#pragma once

#include <cstdint>
#include <memory>

#include "actors/weapons/weapon_base.h"
#include "actors/weapons/weapon_kind.h"
#include "engine/parameter_file.h"

namespace ostrel_game {

class WeaponCatalogue;

/// The weapon of `kind` and `number`, with the values of its section of `file` (a missing section
/// gives a weapon of zeros). Never empty: a kind that does not exist, or a special weapon from 20
/// on, gives AssaultRifle00 with a debug line.
std::shared_ptr<WeaponBase> CreateWeapon(const WeaponCatalogue& catalogue, WeaponKind kind,
                                         std::int32_t number, CharacterBase& owner,
                                         CharacterBulletManager& bullets, EffectList& effects,
                                         const ParameterFile& file = ParameterFile::Instance());

// One factory per kind.
std::shared_ptr<WeaponBase> CreateAssaultRifle(
    std::int32_t number, CharacterBase& owner, CharacterBulletManager& bullets, EffectList& effects,
    const ParameterFile& file = ParameterFile::Instance());
std::shared_ptr<WeaponBase> CreateShotGun(std::int32_t number, CharacterBase& owner,
                                          CharacterBulletManager& bullets, EffectList& effects,
                                          const ParameterFile& file = ParameterFile::Instance());
std::shared_ptr<WeaponBase> CreateRocketLauncher(
    std::int32_t number, CharacterBase& owner, CharacterBulletManager& bullets, EffectList& effects,
    const ParameterFile& file = ParameterFile::Instance());
std::shared_ptr<WeaponBase> CreateMissile(std::int32_t number, CharacterBase& owner,
                                          CharacterBulletManager& bullets, EffectList& effects,
                                          const ParameterFile& file = ParameterFile::Instance());
/// A bound gun for 0 to 9, a mine layer for 10 to 19, empty from 20 on.
std::shared_ptr<WeaponBase> CreateSpecialWeapon(
    std::int32_t number, CharacterBase& owner, CharacterBulletManager& bullets, EffectList& effects,
    const ParameterFile& file = ParameterFile::Instance());

}  // namespace ostrel_game
