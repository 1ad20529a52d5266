/*
 * Holds the shipped parameter file against the code that reads it. The fixture loads the file from
 * the game packs and parses it into a tree, and AllKeys() gathers the keys the code reads, with
 * their types, from three sources: a list written out here, the tunable bindings and the rules for
 * weapons. The tests then compare both ways, so that no key is missing and none is left unread,
 * and check stage awards and text lengths. A key newly read by name has to be added to the lists
 * here.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "frontend/all_tunables.h"
#include "platform/encoding.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

/// In the order of `TunableBinding::value`.
enum class Type { Float, Int, UInt, Text };
using KeyTypes = std::map<std::string, Type>;

// Splits `names` at whitespace, so a list broken over several literals needs the blank at the end
// of each piece. A key entered twice keeps the later type.
void Expect(KeyTypes& keys, const std::string& section, Type type, const std::string& names) {
  std::istringstream words(names);
  for (std::string name; words >> name;) keys[section + "." + name] = type;
}

/// The keys that are read by name when an object is built, weapons apart.
KeyTypes KeysReadByName() {
  KeyTypes keys;
  for (const auto word : kDifficultyWords) {
    Expect(keys, "Difficulty" + std::string(word), Type::Float,
           "EnemyHitpointMagni EnemyAttackPowerMagni");
  }
  // These sections share one set of keys; the ones that differ follow below.
  for (const char* character : {"Kappa", "Yuko", "Hina"}) {
    Expect(keys, character, Type::Float,
           "MoveSpeed BodyRadius BodyDensity BodyFriction BodyRestitution BodyAngularDamping "
           "BodyLinearDamping");
    Expect(keys, character, Type::Text, "MortalAttackName");
    Expect(keys, character, Type::Int, "MortalAttackReloadTime");
  }
  Expect(keys, "Kappa", Type::Int, "MortalAttackAfterStop");
  Expect(keys, "Yuko", Type::Int, "MortalAttackAmmo");
  Expect(keys, "Hina", Type::Int, "MortalAttackAmmo");
  for (const char* enemy : {"GeneralEnemy", "MedamasUbordinate", "CodeMedama", "SnowSlaveEnemy",
                            "EnemySirayukiSougi"}) {
    Expect(keys, enemy, Type::Int, "HitPoint");
  }
  Expect(keys, "EnemySirayukiSougi", Type::Int, "IceBaryaMaxHelth");
  Expect(keys, "EnemyLisarBullet", Type::Int, "SurvivalCountMax");
  return keys;
}

void ExpectWeapon(KeyTypes& keys, const std::string& section) {
  // Numbers have two digits, so this prefix matches Special10 to Special19 and not Special01.
  const bool isMine = section.starts_with("Special1");
  const bool isMissile = section.starts_with("Missile");
  const bool isShotGun = section.starts_with("ShotGun");
  Expect(keys, section, Type::Text, "Name Commentary TextureFile Performance5 Performance6");
  Expect(keys, section, Type::Int, "AmmoMax ReloadTime ShotInterval BulletAttackPower");
  // A mine has a range at which it goes off in place of a bullet's speed and life.
  Expect(keys, section, Type::Float, isMine ? "IgnitionRange" : "BulletSpeed");
  if (!isMine) Expect(keys, section, Type::UInt, "BulletAliveFrameNum");
  if (isShotGun || section.starts_with("Assault"))
    Expect(keys, section, Type::Float, "Variability");
  if (isShotGun) Expect(keys, section, Type::UInt, "BulletNum");
  if (isMine || isMissile || section.starts_with("Rocket")) {
    Expect(keys, section, Type::Float, "ExplosionRange ExplosionPower ExplosionEffectScale");
  }
  if (isMissile) Expect(keys, section, Type::Float, "RotSpeed");
  if (isMissile) Expect(keys, section, Type::UInt, "StraightTime");
}

class TuningFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::UseGamePacks();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a filled
    // tree.
    ASSERT_EQ(varnellibrary::LoadFileFromPacks(ParameterFile::kPath, file), S_OK);
    const auto error = ParseIni(file.Bytes(), tree);
    ASSERT_FALSE(error) << "line " << error->line << ": " << error->reason;
  }

  /// Only those that the game can build: special weapons end at 19.
  std::vector<std::string> Weapons() const {
    std::vector<std::string> sections;
    for (const std::string kind :
         {"AssaultRifle", "ShotGun", "RocketLauncher", "Missile", "Special"}) {
      for (int number = 0; number < (kind == "Special" ? 20 : kWeaponNumberCount); ++number) {
        // Pads to two digits: 7 becomes "Missile07".
        const std::string section = kind + (number < 10 ? "0" : "") + std::to_string(number);
        // Gaps in the numbering are allowed; a number without a section is skipped.
        if (tree.count(section) > 0) sections.push_back(section);
      }
    }
    return sections;
  }

  KeyTypes AllKeys() const {
    KeyTypes keys = KeysReadByName();
    for (const TunableBinding& binding : TunableBindings()) {
      // The variant's index is cast straight to Type, which is why the two orders must agree. A
      // key that is also read by name, such as Kappa.MortalAttackAfterStop, takes the binding's
      // type.
      keys[binding.key] = static_cast<Type>(binding.value.index());
    }
    for (const std::string& weapon : Weapons()) ExpectWeapon(keys, weapon);
    return keys;
  }

  std::set<int> StagesAwarding(const std::string& weapon, std::string_view difficulty) const {
    // A missing key reads as an empty list and so as no stages: a weapon need not be won on each
    // difficulty.
    std::istringstream list(tree.get(weapon + ".GettableStage" + std::string(difficulty), ""));
    std::set<int> stages;
    for (std::string stage; std::getline(list, stage, ',');) {
      // The whole field must be one digit, so "1,3" passes, while the blank in "1, 3" fails. The
      // check is not fatal, and the field is still converted and inserted.
      EXPECT_THAT(stage, ::testing::MatchesRegex("[1-6]")) << weapon;
      stages.insert(std::atoi(stage.c_str()));
    }
    return stages;
  }

  varnellibrary::LoadedFile file;
  IniTree tree;
};

TEST_F(TuningFileTest, EveryTunableIsBoundToItsKey) {
  // Counts the bindings by variant index: 70 floats, 49 ints, 7 unsigned and 12 texts. Adding,
  // removing or retyping a tunable means changing these numbers.
  std::map<std::size_t, int> countByType;
  for (const TunableBinding& binding : TunableBindings()) ++countByType[binding.value.index()];
  // Kappa's stop after the cut and the laser's life are bound too, as the keys beside them are,
  // though the game needs each only from its first use on.
  EXPECT_EQ(countByType, (std::map<std::size_t, int>{{0, 70}, {1, 49}, {2, 7}, {3, 12}}));

  // Writes the file's values into the global tunables, so the comparisons have to come after it.
  BindTunables(ParameterFile(file.Bytes()));
  EXPECT_EQ(tunables::Kappa::DodgeImpulse, tree.get<float>("Kappa.DodgeImpulse"));
  EXPECT_EQ(tunables::DefaultStatus::HitPoint, UserData::OstrelParameters{}.maxHitPoint);
  EXPECT_EQ(tunables::HPUpItem::UpValue, tree.get<std::uint32_t>("HPUpItem.UpValue"));
  EXPECT_EQ(tunables::Kappa::MortalAttackAfterStop, tree.get<int>("Kappa.MortalAttackAfterStop"));
  EXPECT_EQ(tunables::EnemyLisarBullet::SurvivalCountMax,
            tree.get<int>("EnemyLisarBullet.SurvivalCountMax"));
  // Texts stay in the file's CP932 bytes and are decoded before comparing. Index 2 is the third
  // episode's title.
  EXPECT_TRUE(platform::DecodeCp932(tunables::ScenarioNames[2].Get()).starts_with(U"第三話"));
}

TEST_F(TuningFileTest, HoldsEveryKeyThatIsReadWithAUsableValue) {
  for (const auto& [key, type] : AllKeys()) {
    SCOPED_TRACE(key);
    if (type == Type::Text) {
      EXPECT_NE(tree.get(key, ""), "");
      continue;
    }
    // A missing or unreadable number becomes -1 and fails the next check. Unsigned keys are read
    // as int too, so a negative value shows as negative and does not wrap round.
    const double value = type == Type::Float ? tree.get(key, -1.0) : tree.get(key, -1);
    // Restitution alone may be 0, a body that does not bounce.
    EXPECT_TRUE(key.ends_with("Restitution") ? value >= 0 : value > 0) << tree.get(key, "missing");
    const bool isSpeed = key.find("Speed") != key.npos || key.ends_with("MortalAttackMove");
    EXPECT_TRUE(!isSpeed || value < 3000) << "Box2D would cap it";
    // The pellet count of a shotgun must be even.
    EXPECT_TRUE(!key.ends_with(".BulletNum") || static_cast<int>(value) % 2 == 0);
  }
}

// The reverse of the test above: a misspelt or abandoned key shows up here. So does a weapon
// outside the numbers Weapons() tries, such as Special20.
TEST_F(TuningFileTest, HoldsNoKeyThatNothingReads) {
  KeyTypes known = AllKeys();
  for (const std::string& weapon : Weapons()) {
    for (const auto word : kDifficultyWords) {
      // Stage lists are optional, so they are added here and not in AllKeys(), where each text
      // must be filled in.
      Expect(known, weapon, Type::Text, "GettableStage" + std::string(word));
    }
  }
  for (const auto& [section, keys] : tree) {
    for (const auto& key : keys) {
      EXPECT_TRUE(known.contains(section + "." + key.first)) << section << "." << key.first;
    }
  }
}

TEST_F(TuningFileTest, EveryWeaponCanBeWonAndEveryStageHasAwards) {
  EXPECT_TRUE(StagesAwarding("AssaultRifle00", "Normal").contains(1));
  std::set<std::string> winnable;
  for (const auto difficulty : kDifficultyWords) {
    // Starts afresh for each difficulty, while `winnable` gathers over all of them.
    std::map<int, int> candidates;
    for (const std::string& weapon : Weapons()) {
      for (const int stage : StagesAwarding(weapon, difficulty)) {
        ++candidates[stage];
        winnable.insert(weapon);
      }
    }
    for (int stage = 1; stage <= kScenarioCount; ++stage) {
      // Looking up a stage that no weapon named creates a count of 0, which fails as it should.
      EXPECT_GE(candidates[stage], 3) << difficulty << " stage " << stage;
    }
  }
  // Only names from Weapons() were inserted, so equality means that each weapon is awarded
  // somewhere.
  EXPECT_THAT(winnable, ::testing::UnorderedElementsAreArray(Weapons()));
}

TEST_F(TuningFileTest, TextsFitTheMenus) {
  // In full-width characters of two bytes each; a wrapped line may lose one to its punctuation.
  const std::map<std::string, std::size_t> room = {
      {"ScenarioName", 19},   {"ScenarioCommentary", 7 * 12}, {"Name", 4},
      {"Commentary", 8 * 12}, {"Performance5", 11},           {"Performance6", 11}};
  for (const auto& [section, keys] : tree) {
    for (const auto& [key, value] : keys) {
      // Matched by the bare key name, whatever section it stands in.
      if (!room.contains(key)) continue;
      // Counts bytes as stored: "Name" has room for 8, which is four full-width characters or
      // eight half-width ones.
      EXPECT_LE(value.data().size(), 2 * room.at(key)) << section << "." << key;
    }
  }
}

}  // namespace
}  // namespace ostrel_game
