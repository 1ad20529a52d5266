#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/weapons/weapon_info.h"
#include "platform/result.h"

namespace ostrel_game {

class ParameterFile;

/// Every weapon that exists: one list per `WeaponKind`, each in ascending number.
class WeaponCatalogue {
 public:
  using Entries = std::vector<WeaponInfo>;

  /// Empty for a kind that does not exist.
  const Entries& operator[](WeaponKind kind) const;
  /// Null when the catalogue has no such weapon.
  const WeaponInfo* Find(WeaponKind kind, std::int32_t number) const;

 private:
  friend WeaponCatalogue BuildWeaponCatalogue(const ParameterFile& file);
  friend HResult LoadWeaponTextures(WeaponCatalogue& catalogue);
  friend HResult ReleaseWeaponTextures(WeaponCatalogue& catalogue);

  std::array<Entries, kWeaponKindCount> lists_;
};

/// The program's catalogue, built from the tuning file on the first call.
WeaponCatalogue& GetWeaponCatalogue();

/// One entry for every weapon section with a name. Special weapons from 20 on, which no factory
/// builds, are left out with a debug line.
WeaponCatalogue BuildWeaponCatalogue(const ParameterFile& file);
/// Reads `section` of `file` into `entry`.
void ReadWeaponInfo(WeaponInfo& entry, std::int32_t number, WeaponKind kind,
                    const std::string& section, const ParameterFile& file);
/// "AssaultRifle00", "Special12", ...
std::string WeaponSectionName(WeaponKind kind, std::int32_t number);

/// Loads every entry's picture; E_FAIL at the first that cannot be loaded, with a debug line that
/// names its section.
[[nodiscard]] HResult LoadWeaponTextures(WeaponCatalogue& catalogue);
HResult ReleaseWeaponTextures(WeaponCatalogue& catalogue);

/// Copies of the entries that can be awarded on `stage` at `difficulty`, in catalogue order, each
/// once.
std::vector<WeaponInfo> FindObtainableWeapons(const WeaponCatalogue& catalogue, std::int32_t stage,
                                              std::int32_t difficulty);

}  // namespace ostrel_game
