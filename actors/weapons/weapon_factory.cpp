/*
 * Builds a weapon from its kind and number, with the values of the matching section of the tuning
 * file. CreateWeapon picks the factory for the kind; that factory opens a SectionReader, gathers
 * the kind's values, and Make constructs the weapon with them. A special number that has no class
 * comes back as null, and CreateWeapon replaces it with the first assault rifle. The new weapon
 * has a full magazine but no sounds or pictures until its Init is called.
 */
#include "actors/weapons/weapon_factory.h"

#include <algorithm>
#include <limits>

#include "actors/weapons/explosive_weapons.h"
#include "actors/weapons/gun_weapons.h"
#include "actors/weapons/weapon_catalogue.h"
#include "engine/parameter_file.h"
#include "platform/debug_output.h"

namespace ostrel_game {
namespace {

/// More pellets than any shotgun fires; a damaged tuning file must not stall a shot.
constexpr std::uint32_t kMostPellets = 128;
/// Special weapons up to 9 are bound guns, up to 19 mine layers.
constexpr std::int32_t kFirstMineLayer = 10;
// Must equal the limit of the same name in the catalogue. A higher limit there would list weapons
// that are turned down here, and a lower one would hide weapons that can be built.
constexpr std::int32_t kFirstUnbuiltSpecial = 20;

/// The keys of one weapon section.
class SectionReader {
 public:
  // Holds the file by reference, so a reader must not outlive it; each factory below keeps its
  // reader only for the length of one call.
  SectionReader(const ParameterFile& file, WeaponKind kind, std::int32_t number)
      : file_(file), section_(WeaponSectionName(kind, number)) {}

  // Keys are passed with their leading dot, so ".BulletSpeed" for shotgun 3 looks up
  // "ShotGun03.BulletSpeed".
  float Float(const char* key) const { return file_.GetFloat(section_ + key); }
  std::int32_t Int(const char* key) const { return file_.GetInt(section_ + key); }
  std::uint32_t UInt(const char* key) const { return file_.GetUInt(section_ + key); }

  WeaponSection Common() const {
    // Designated initializers must follow the order in which WeaponSection declares its fields.
    return {.ammoMax = Count(".AmmoMax"),
            .reloadTime = Count(".ReloadTime"),
            .name = file_.GetString(section_ + ".Name"),
            .commentary = file_.GetString(section_ + ".Commentary")};
  }
  /// A count that the panel shows: never below 0, however large the file makes it.
  std::int32_t Count(const char* key) const {
    // Limited while still unsigned, because a plain cast could turn negative: 3000000000 becomes
    // 2147483647. The explicit template argument is needed as the two operands differ in type.
    return static_cast<std::int32_t>(
        std::min<std::uint32_t>(UInt(key), std::numeric_limits<std::int32_t>::max()));
  }
  std::uint32_t Pellets() const {
    const std::uint32_t pellets = UInt(".BulletNum");
    // 128 passes unchanged; 129 is cut to 128 and reported.
    if (pellets <= kMostPellets) return pellets;
    platform::DebugOutput("[" + section_ + "] の弾数が多すぎるので、" +
                          std::to_string(kMostPellets) + " 発にします。\n");
    return kMostPellets;
  }
  BulletParameters Bullet() const {
    // Filled by position: attack power, speed, lifetime in frames. The shotgun and bound gun share
    // this reader with the assault rifle, so a change here reaches all three.
    return {Int(".BulletAttackPower"), Float(".BulletSpeed"), UInt(".BulletAliveFrameNum")};
  }

 private:
  const ParameterFile& file_;
  std::string section_;
};

// Weapon::Values cannot be deduced, so callers name the weapon class and may then pass its values
// as a plain braced list. A new kind needs a nested Values type and the constructor arguments of
// OneShotWeapon to be built through here.
template <class Weapon>
std::shared_ptr<WeaponBase> Make(const SectionReader& section, CharacterBase& owner,
                                 CharacterBulletManager& bullets, EffectList& effects,
                                 const typename Weapon::Values& values) {
  return std::make_shared<Weapon>(section.Common(), owner, bullets, effects, values);
}

}  // namespace

std::shared_ptr<WeaponBase> CreateAssaultRifle(std::int32_t number, CharacterBase& owner,
                                               CharacterBulletManager& bullets, EffectList& effects,
                                               const ParameterFile& file) {
  // The number is not checked. A section that is missing gives an ammoMax of 0, and a weapon with
  // that never leaves Ready, since both firing and reloading need a larger magazine.
  const SectionReader section(file, WeaponKind::AssaultRifle, number);
  return Make<AssaultRifleBasic>(
      section, owner, bullets, effects,
      {section.Int(".ShotInterval"), section.Float(".Variability"), section.Bullet()});
}

std::shared_ptr<WeaponBase> CreateShotGun(std::int32_t number, CharacterBase& owner,
                                          CharacterBulletManager& bullets, EffectList& effects,
                                          const ParameterFile& file) {
  // ShotGunBasic sends half the pellets on each of its first two firing frames, so 8 pellets leave
  // as 4 and 4. A ShotInterval below 2 ends the firing state before the second volley.
  const SectionReader section(file, WeaponKind::ShotGun, number);
  return Make<ShotGunBasic>(section, owner, bullets, effects,
                            {section.Int(".ShotInterval"), section.Float(".Variability"),
                             section.Pellets(), section.Bullet()});
}

std::shared_ptr<WeaponBase> CreateRocketLauncher(std::int32_t number, CharacterBase& owner,
                                                 CharacterBulletManager& bullets,
                                                 EffectList& effects, const ParameterFile& file) {
  const SectionReader section(file, WeaponKind::RocketLauncher, number);
  return Make<RocketLauncherBasic>(
      section, owner, bullets, effects,
      {section.Int(".ShotInterval"),
       {section.Int(".BulletAttackPower"), section.Float(".BulletSpeed"),
        section.UInt(".BulletAliveFrameNum"), section.Float(".ExplosionRange"),
        section.Float(".ExplosionPower"), section.Float(".ExplosionEffectScale")}});
}

std::shared_ptr<WeaponBase> CreateMissile(std::int32_t number, CharacterBase& owner,
                                          CharacterBulletManager& bullets, EffectList& effects,
                                          const ParameterFile& file) {
  const SectionReader section(file, WeaponKind::Missile, number);
  return Make<MissileBasic>(
      section, owner, bullets, effects,
      {section.Int(".ShotInterval"),
       {section.Int(".BulletAttackPower"), section.Float(".BulletSpeed"),
        section.UInt(".BulletAliveFrameNum"), section.UInt(".StraightTime"),
        section.Float(".RotSpeed"), section.Float(".ExplosionRange"),
        section.Float(".ExplosionPower"), section.Float(".ExplosionEffectScale")}});
}

std::shared_ptr<WeaponBase> CreateSpecialWeapon(std::int32_t number, CharacterBase& owner,
                                                CharacterBulletManager& bullets,
                                                EffectList& effects, const ParameterFile& file) {
  // Turned down before any key is read; the caller must be ready for null. Numbers 0 to 19 go on.
  if (number < 0 || number >= kFirstUnbuiltSpecial) return nullptr;
  const SectionReader section(file, WeaponKind::Special, number);
  // 9 is the last bound gun and 10 the first mine layer.
  if (number < kFirstMineLayer) {
    return Make<BoundGunBasic>(section, owner, bullets, effects,
                               {section.Int(".ShotInterval"), section.Bullet()});
  }
  // A mine's values hold no speed and no lifetime; IgnitionRange stands in their place, between
  // the attack power and the explosion values.
  return Make<MineBasic>(section, owner, bullets, effects,
                         {section.Int(".ShotInterval"),
                          {section.Int(".BulletAttackPower"), section.Float(".IgnitionRange"),
                           section.Float(".ExplosionRange"), section.Float(".ExplosionPower"),
                           section.Float(".ExplosionEffectScale")}});
}

std::shared_ptr<WeaponBase> CreateWeapon(const WeaponCatalogue&, WeaponKind kind,
                                         std::int32_t number, CharacterBase& owner,
                                         CharacterBulletManager& bullets, EffectList& effects,
                                         const ParameterFile& file) {
  std::shared_ptr<WeaponBase> weapon;
  // There is no default case: a kind outside the enum, such as 7 cast from a stored number,
  // matches nothing and leaves weapon null for the fallback below.
  switch (kind) {
    case WeaponKind::AssaultRifle:
      return CreateAssaultRifle(number, owner, bullets, effects, file);
    case WeaponKind::ShotGun:
      return CreateShotGun(number, owner, bullets, effects, file);
    case WeaponKind::RocketLauncher:
      return CreateRocketLauncher(number, owner, bullets, effects, file);
    case WeaponKind::Missile:
      return CreateMissile(number, owner, bullets, effects, file);
    case WeaponKind::Special:
      // The one factory that can return null, so its result is tested after the switch instead of
      // being returned at once.
      weapon = CreateSpecialWeapon(number, owner, bullets, effects, file);
      break;
  }
  if (weapon) return weapon;
  // A character must carry something, and only a damaged save can ask for this.
  platform::DebugOutput("武器 (" + std::to_string(static_cast<int>(kind)) + ", " +
                        std::to_string(number) + ") は作れないので、" +
                        WeaponSectionName(WeaponKind::AssaultRifle, 0) + " を持たせます。\n");
  // Called directly, not through CreateWeapon, and this factory always returns a weapon, so the
  // fallback cannot loop or end in null.
  return CreateAssaultRifle(0, owner, bullets, effects, file);
}

}  // namespace ostrel_game
