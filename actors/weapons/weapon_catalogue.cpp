/*
 * Turns the named weapon sections of the tuning file into lists of display-ready entries, one list
 * per kind. The section name made from kind and number ties an entry to its keys in the file.
 * GetWeaponCatalogue builds the shared lists once, without pictures; LoadWeaponTextures fills
 * those in place and ReleaseWeaponTextures lets them go. FindObtainableWeapons then picks from the
 * same lists by stage and difficulty.
 */
#include "actors/weapons/weapon_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/parameter_file.h"
#include "platform/debug_output.h"
#include "platform/encoding.h"

namespace ostrel_game {
namespace {

/// Special weapons from this number on have no class.
constexpr std::int32_t kFirstUnbuiltSpecial = 20;
constexpr double kFramesPerSecond = 30.0;

// Indexed by the value of WeaponKind, so the order must follow that enum. A number below 10 gets a
// leading zero: Missile and 7 give "Missile07".
constexpr std::array<const char*, kWeaponKindCount> kSectionFormats = {
    "AssaultRifle%02d", "ShotGun%02d", "RocketLauncher%02d", "Missile%02d", "Special%02d"};

/// The labels of the performance panel, in the tuning file's encoding.
struct PerformanceLabels {
  // Converted because each label is joined to text that stays in CP932 as the file stores it; one
  // line must not mix two encodings.
  std::string ammo = platform::Utf8ToCp932("装弾数：");
  std::string reload = platform::Utf8ToCp932("リロード時間：");
  std::string interval = platform::Utf8ToCp932("ショット間隔：");
  std::string power = platform::Utf8ToCp932("威力：");
  std::string seconds = platform::Utf8ToCp932("秒");
};

const PerformanceLabels& Labels() {
  static const PerformanceLabels labels;
  return labels;
}

// 45 frames come out as "1.50" followed by the label for seconds.
std::string Seconds(std::int32_t frames) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", frames / kFramesPerSecond);
  return text + Labels().seconds;
}

/// A token that is not a whole decimal number in range counts as 0.
std::int32_t StageNumber(std::string_view token) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The end test turns down a token with a tail: "12x" parses as 12 but stops before the x, so it
  // gives 0.
  return error == std::errc() && end == token.data() + token.size() ? value : 0;
}

/// Splits at every comma and space, dropping empty tokens.
std::vector<std::int32_t> StageList(std::string_view text) {
  std::vector<std::int32_t> stages;
  while (!text.empty()) {
    // With no separator left, find_first_of gives npos, which min cuts to the length of the last
    // token. "1, 3" yields 1, then an empty token between comma and space, then 3.
    const std::size_t end = std::min(text.find_first_of(", "), text.size());
    if (end > 0) stages.push_back(StageNumber(text.substr(0, end)));
    // Removes the token and its separator; the last token has none, and removing past the end of a
    // string_view is undefined.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return stages;
}

}  // namespace

WeaponInfo::WeaponInfo() {
  // Allocated here because ReadWeaponInfo assigns through these pointers and FindObtainableWeapons
  // reads through them without a null test.
  for (auto& stages : gettableStage) stages = std::make_shared<std::vector<std::int32_t>>();
}

const WeaponCatalogue::Entries& WeaponCatalogue::operator[](WeaponKind kind) const {
  static const Entries none;
  const auto index = static_cast<std::size_t>(kind);
  // A negative kind becomes a huge index in the cast, so this one comparison covers both ends.
  return index < lists_.size() ? lists_[index] : none;
}

const WeaponInfo* WeaponCatalogue::Find(WeaponKind kind, std::int32_t number) const {
  const Entries& entries = (*this)[kind];
  // Searched by number, not indexed: numbers without a named section leave gaps, so position and
  // number can differ.
  const auto entry = std::ranges::find(entries, number, &WeaponInfo::number);
  return entry == entries.end() ? nullptr : &*entry;
}

std::string WeaponSectionName(WeaponKind kind, std::int32_t number) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= kSectionFormats.size()) return {};
  char section[256];
  std::snprintf(section, sizeof section, kSectionFormats[index], number);
  return section;
}

void ReadWeaponInfo(WeaponInfo& entry, std::int32_t number, WeaponKind kind,
                    const std::string& section, const ParameterFile& file) {
  const auto text = [&](const char* key) { return file.GetString(section + key); };
  const auto integer = [&](const char* key) { return file.GetInt(section + key); };
  const PerformanceLabels& labels = Labels();

  entry.kind = kind;
  entry.number = number;
  entry.textureFile = text(".TextureFile");
  entry.name = text(".Name");
  entry.commentary = text(".Commentary");
  entry.performance[0] = labels.ammo + text(".AmmoMax");
  entry.performance[1] = labels.reload + Seconds(integer(".ReloadTime"));
  entry.performance[2] = labels.interval + Seconds(integer(".ShotInterval"));
  entry.performance[3] = labels.power + std::to_string(integer(".BulletAttackPower"));
  // The power is that of a single pellet, so a shotgun's line adds the count, as in "10 x 8".
  if (kind == WeaponKind::ShotGun) {
    entry.performance[3] += " x " + std::to_string(integer(".BulletNum"));
  }
  entry.performance[4] = text(".Performance5");
  entry.performance[5] = text(".Performance6");
  for (std::size_t difficulty = 0; difficulty < kDifficultyWords.size(); ++difficulty) {
    // The difficulty's position in kDifficultyWords is also its index in gettableStage, so both
    // must keep the same order.
    const std::string key = ".GettableStage" + std::string(kDifficultyWords[difficulty]);
    *entry.gettableStage[difficulty] = StageList(file.GetString(section + key));
  }
}

WeaponCatalogue BuildWeaponCatalogue(const ParameterFile& file) {
  WeaponCatalogue catalogue;
  for (std::int32_t index = 0; index < kWeaponKindCount; ++index) {
    const auto kind = static_cast<WeaponKind>(index);
    for (std::int32_t number = 0; number < kWeaponNumberCount; ++number) {
      const std::string section = WeaponSectionName(kind, number);
      // The name key decides whether a weapon exists. Gaps in the numbering are skipped, and
      // counting upwards leaves each list in ascending order.
      if (!file.HasKey(section + ".Name")) continue;
      // The factory would answer such a number with AssaultRifle00, so listing it would show one
      // weapon and hand out another.
      if (kind == WeaponKind::Special && number >= kFirstUnbuiltSpecial) {
        platform::DebugOutput("[" + section + "] は作れない武器なので、一覧に載せません。\n");
        continue;
      }
      WeaponInfo entry;
      ReadWeaponInfo(entry, number, kind, section, file);
      catalogue.lists_[index].push_back(entry);
    }
  }
  return catalogue;
}

WeaponCatalogue& GetWeaponCatalogue() {
  // Built once and kept until the program ends, so later changes to the tuning file do not reach
  // it.
  static WeaponCatalogue catalogue = BuildWeaponCatalogue(ParameterFile::Instance());
  return catalogue;
}

HResult LoadWeaponTextures(WeaponCatalogue& catalogue) {
  for (WeaponCatalogue::Entries& entries : catalogue.lists_) {
    for (WeaponInfo& entry : entries) {
      if (Succeeded(entry.picture.Load(entry.textureFile))) continue;
      platform::DebugOutput("[" + WeaponSectionName(entry.kind, entry.number) +
                            "] の武器の画像 \"" + entry.textureFile + "\" を読み込めません。\n");
      // Entries loaded before the failure keep their pictures until ReleaseWeaponTextures.
      return E_FAIL;
    }
  }
  return S_OK;
}

HResult ReleaseWeaponTextures(WeaponCatalogue& catalogue) {
  for (WeaponCatalogue::Entries& entries : catalogue.lists_) {
    for (WeaponInfo& entry : entries) entry.picture.Release();
  }
  return S_OK;
}

std::vector<WeaponInfo> FindObtainableWeapons(const WeaponCatalogue& catalogue, std::int32_t stage,
                                              std::int32_t difficulty) {
  std::vector<WeaponInfo> found;
  // Must come before the loop, since difficulty indexes gettableStage directly.
  if (difficulty < 0 || difficulty >= kDifficultyCount) return found;
  for (std::int32_t index = 0; index < kWeaponKindCount; ++index) {
    for (const WeaponInfo& entry : catalogue[static_cast<WeaponKind>(index)]) {
      // Counting, instead of adding once per match, gives one copy even when a stage list names
      // the stage twice.
      if (std::ranges::count(*entry.gettableStage[difficulty], stage) > 0) found.push_back(entry);
    }
  }
  return found;
}

}  // namespace ostrel_game
