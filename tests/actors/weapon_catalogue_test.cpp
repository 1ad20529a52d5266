/*
 * Builds weapon catalogues from short tuning texts and checks what becomes of each section, then
 * loads and releases the pictures the entries name. A section's name gives the kind and the
 * number, its keys give the texts shown and the stages where the weapon can be had, and
 * `FindObtainableWeapons` searches the finished catalogue by stage and difficulty. Building only
 * records the path of a picture; `LoadWeaponTextures` fills the entries afterwards and
 * `ReleaseWeaponTextures` empties them again.
 */
#include "actors/weapons/weapon_catalogue.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "platform/encoding.h"
#include "platform/testing/debug_capture.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The catalogue's labels are in code page 932 while the literals here are UTF-8, so they are
// converted before they are compared.
std::string Cp932(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

std::vector<std::int32_t> Numbers(const WeaponCatalogue::Entries& entries) {
  std::vector<std::int32_t> numbers;
  for (const WeaponInfo& entry : entries) numbers.push_back(entry.number);
  return numbers;
}

TEST(WeaponCatalogueTest, ASectionWithOnlyANameIsAnEntryOfLabelsAndZeros) {
  const WeaponCatalogue catalogue =
      BuildWeaponCatalogue(ParameterFile("[AssaultRifle05]\nName=X\n"));
  ASSERT_EQ(catalogue[WeaponKind::AssaultRifle].size(), 1u);
  const WeaponInfo& entry = catalogue[WeaponKind::AssaultRifle][0];
  EXPECT_EQ(entry.kind, WeaponKind::AssaultRifle);
  EXPECT_EQ(entry.number, 5);
  EXPECT_EQ(entry.name, "X");
  EXPECT_EQ(entry.commentary, "");
  // Missing ammunition leaves its label bare, because that value is shown as text; the times and
  // the power are numbers and show as zero. The two free lines stay empty but still count, so
  // there are six.
  EXPECT_THAT(entry.performance,
              ElementsAre(Cp932("装弾数："), Cp932("リロード時間：0.00秒"),
                          Cp932("ショット間隔：0.00秒"), Cp932("威力：0"), "", ""));
  // The pointers are set even where no stage is given, so a reader can follow them without a
  // check.
  for (const auto& stages : entry.gettableStage) EXPECT_THAT(*stages, IsEmpty());
}

TEST(WeaponCatalogueTest, PerformanceLinesShowTheSectionsValues) {
  const WeaponCatalogue catalogue = BuildWeaponCatalogue(ParameterFile(
      "[ShotGun02]\nName=S\nCommentary=C\nTextureFile=data2/texture/weapon/sg02.png\n"
      "AmmoMax=012\nReloadTime=45\nShotInterval=10\nBulletAttackPower=30\nBulletNum=8\n"
      "Performance5=five\nPerformance6=six\n"
      "[Missile01]\nName=M\nBulletAttackPower=35\nBulletNum=8\n"));
  const WeaponInfo& shotGun = catalogue[WeaponKind::ShotGun].at(0);
  EXPECT_EQ(shotGun.textureFile, "data2/texture/weapon/sg02.png");
  EXPECT_EQ(shotGun.commentary, "C");
  // The ammunition keeps its leading zero, as its text is copied. Times are given in frames, 30 to
  // the second: 45 becomes 1.50 and 10 becomes 0.33.
  EXPECT_THAT(shotGun.performance,
              ElementsAre(Cp932("装弾数：012"), Cp932("リロード時間：1.50秒"),
                          Cp932("ショット間隔：0.33秒"), Cp932("威力：30 x 8"), "five", "six"));
  // Only shotguns count their pellets.
  EXPECT_EQ(catalogue[WeaponKind::Missile].at(0).performance[3], Cp932("威力：35"));
}

TEST(WeaponCatalogueTest, OnlyNamedSectionsThatAFactoryCanBuildBecomeEntries) {
  // The capture has to exist before the catalogue is built, since the message about the section is
  // written during the build.
  platform::testing::DebugCapture debug;
  const WeaponCatalogue catalogue = BuildWeaponCatalogue(ParameterFile(
      "[AssaultRifle07]\nName=a\n[AssaultRifle02]\nName=b\n[AssaultRifle03]\nAmmoMax=30\n"
      "[Missile99]\nName=c\n[Missile100]\nName=d\n[Special19]\nName=e\n[Special20]\nName=f\n"));
  // Entries are sorted by number, not by their place in the text, and number 3 is left out because
  // it has no name.
  EXPECT_THAT(Numbers(catalogue[WeaponKind::AssaultRifle]), ElementsAre(2, 7));
  // Number 99 is taken and 100 is not.
  EXPECT_THAT(Numbers(catalogue[WeaponKind::Missile]), ElementsAre(99));
  EXPECT_THAT(Numbers(catalogue[WeaponKind::Special]), ElementsAre(19));
  // A named section whose number cannot be built is dropped with a message that says which one it
  // was.
  EXPECT_THAT(debug.Take(), HasSubstr("[Special20]"));
  // Kinds outside the range give an empty list, so a caller may loop over the result without
  // testing the kind.
  EXPECT_THAT(catalogue[static_cast<WeaponKind>(5)], IsEmpty());
  EXPECT_THAT(catalogue[static_cast<WeaponKind>(-1)], IsEmpty());
  EXPECT_EQ(catalogue.Find(WeaponKind::AssaultRifle, 7)->name, "a");
  EXPECT_EQ(catalogue.Find(WeaponKind::AssaultRifle, 3), nullptr);
}

TEST(WeaponCatalogueTest, StageListsSplitAtCommasAndSpacesAndReadOddTokensAsZero) {
  // Empty pieces between separators are skipped, so ",, 3 ," gives just 3. A token counts only if
  // the whole of it is a number that fits in 32 bits: "6x" gives 0, not 6, and so does
  // 99999999999. Repeats are kept.
  const std::pair<std::string, std::vector<std::int32_t>> cases[] = {
      {"1,2", {1, 2}},      {"1, 2", {1, 2}}, {"1 2", {1, 2}}, {"2, 4,x", {2, 4, 0}},
      {",, 3 ,", {3}},      {"", {}},         {"6x", {0}},     {"1.5", {0}},
      {"99999999999", {0}}, {"-1", {-1}},     {"3,3", {3, 3}},
  };
  for (const auto& [text, stages] : cases) {
    SCOPED_TRACE(text);
    const WeaponCatalogue catalogue = BuildWeaponCatalogue(
        ParameterFile("[ShotGun03]\nName=S\nGettableStageHard=" + text + "\n"));
    const WeaponInfo& entry = catalogue[WeaponKind::ShotGun].at(0);
    // The lists are indexed by difficulty: 0 for easy, 1 for normal and 2 for hard.
    EXPECT_THAT(*entry.gettableStage[2], ElementsAreArray(stages));
    EXPECT_THAT(*entry.gettableStage[1], IsEmpty());
  }
}

TEST(WeaponCatalogueTest, ObtainableWeaponsComeInCatalogueOrderEachOnce) {
  const WeaponCatalogue catalogue = BuildWeaponCatalogue(
      ParameterFile("[Special10]\nName=mine\nGettableStageHard=4\n"
                    "[ShotGun03]\nName=gun\nGettableStageHard=2, 4,x\n"
                    "[AssaultRifle01]\nName=rifle\nGettableStageHard=4,4\nGettableStageEasy=3\n"
                    "[AssaultRifle00]\nName=other\nGettableStageNormal=4\n"));
  const auto names = [&](std::int32_t stage, std::int32_t difficulty) {
    std::vector<std::string> found;
    for (const WeaponInfo& entry : FindObtainableWeapons(catalogue, stage, difficulty)) {
      found.push_back(entry.name);
    }
    return found;
  };
  // The order is by kind and not by the text, which has the special weapon first. The rifle lists
  // stage 4 twice but comes once, and "other" is missing because it has that stage only on normal.
  EXPECT_THAT(names(4, 2), ElementsAre("rifle", "gun", "mine"));
  EXPECT_THAT(names(3, 2), IsEmpty());
  EXPECT_THAT(names(3, 0), ElementsAre("rifle"));
  // A difficulty without a list finds nothing, above the range as well as below it.
  EXPECT_THAT(names(4, 5), IsEmpty());
  EXPECT_THAT(names(4, -1), IsEmpty());
}

TEST(WeaponCatalogueTest, CopiesShareTheStageLists) {
  WeaponInfo entry;
  entry.gettableStage[0]->push_back(3);
  const WeaponInfo copy = entry;
  entry.gettableStage[0]->push_back(4);
  // The copy sees the 4 that was added after it was made, so a change to one entry's list reaches
  // its copies too.
  EXPECT_THAT(*copy.gettableStage[0], ElementsAre(3, 4));
  // New entries must still start with lists of their own, or unrelated weapons would share their
  // stages.
  EXPECT_NE(WeaponInfo().gettableStage[0], WeaponInfo().gettableStage[0]);
}

/// The menus shrink these pictures, so their edges must stay clear.
void ExpectDrawnInside(const platform::Image& picture) {
  int visible = 0;
  int onEdge = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const platform::Color pixel = test_support::PixelAt(picture, x, y);
      // The top byte is the alpha. Faint pixels up to 0x40 do not count as visible here, but on
      // the edge any alpha above 0 counts.
      visible += pixel >> 24 > 0x40;
      const bool edge = x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1;
      onEdge += edge && pixel >> 24 != 0;
    }
  }
  // More than a sixth must be visible, 2400 pixels for a picture of 240 by 60, so an empty or
  // nearly empty picture does not pass.
  EXPECT_GT(visible, picture.width * picture.height / 6);
  EXPECT_EQ(onEdge, 0);
}

class WeaponPicturesTest : public ::testing::Test, protected test_support::HeadlessGame {
 protected:
  static std::string TuningFile() {
    varnellibrary::LoadedFile file;
    EXPECT_EQ(varnellibrary::LoadFileFromPacks(ParameterFile::kPath, file), S_OK);
    return std::string(file.Bytes());
  }
};

TEST_F(WeaponPicturesTest, TheGamesCatalogueLoadsEveryPictureAndLetsThemGo) {
  WeaponCatalogue catalogue = BuildWeaponCatalogue(ParameterFile(TuningFile()));
  std::size_t entries = 0;
  std::set<std::string> pictures;
  for (int kind = 0; kind < kWeaponKindCount; ++kind) {
    entries += catalogue[static_cast<WeaponKind>(kind)].size();
  }
  // A weapon added to or taken from the tuning file changes this number.
  EXPECT_EQ(entries, 27u);
  ASSERT_EQ(LoadWeaponTextures(catalogue), S_OK);
  for (int kind = 0; kind < kWeaponKindCount; ++kind) {
    for (const WeaponInfo& entry : catalogue[static_cast<WeaponKind>(kind)]) {
      SCOPED_TRACE(entry.textureFile);
      EXPECT_TRUE(entry.picture.IsSet());
      ASSERT_EQ(std::pair(entry.picture.Width(), entry.picture.Height()), std::pair(240, 60));
      ExpectDrawnInside(*entry.picture.Get());
      pictures.insert(entry.textureFile);
    }
  }
  // The set drops repeated paths, so two weapons that name the same file would make it smaller
  // than the count of entries.
  EXPECT_EQ(pictures.size(), entries) << "each weapon has a picture of its own";
  EXPECT_EQ(ReleaseWeaponTextures(catalogue), S_OK);
  for (int kind = 0; kind < kWeaponKindCount; ++kind) {
    for (const WeaponInfo& entry : catalogue[static_cast<WeaponKind>(kind)]) {
      EXPECT_FALSE(entry.picture.IsSet());
    }
  }
}

TEST_F(WeaponPicturesTest, AMissingPictureStopsTheLoadAndNamesItsSection) {
  WeaponCatalogue catalogue = BuildWeaponCatalogue(
      ParameterFile("[AssaultRifle00]\nName=a\nTextureFile=data2/texture/weapon/ar00.png\n"
                    "[AssaultRifle01]\nName=b\nTextureFile=data2/texture/weapon/none.png\n"
                    "[ShotGun00]\nName=c\nTextureFile=data2/texture/weapon/sg00.png\n"
                    "[ShotGun01]\nName=d\n"));
  // Earlier output is thrown away, so the section named below can only come from the load.
  debug.Take();
  EXPECT_EQ(LoadWeaponTextures(catalogue), E_FAIL);
  EXPECT_THAT(debug.Take(), HasSubstr("[AssaultRifle01]"));
  // The load does not undo itself when it fails: pictures loaded before the missing one stay, and
  // the caller has to release them, as the last line here does.
  EXPECT_TRUE(catalogue[WeaponKind::AssaultRifle][0].picture.IsSet());
  EXPECT_FALSE(catalogue[WeaponKind::ShotGun][0].picture.IsSet()) << "later entries stay empty";
  ReleaseWeaponTextures(catalogue);
}

TEST_F(WeaponPicturesTest, ASecondLoadKeepsThePicturesItHas) {
  WeaponCatalogue catalogue = BuildWeaponCatalogue(
      ParameterFile("[AssaultRifle00]\nName=a\nTextureFile=data2/texture/weapon/ar00.png\n"));
  ASSERT_EQ(LoadWeaponTextures(catalogue), S_OK);
  debug.Take();
  EXPECT_EQ(LoadWeaponTextures(catalogue), S_OK);
  // Loading again over a picture that is already set must succeed without writing any message.
  EXPECT_EQ(debug.Take(), "") << "the same picture again is no fault";
  EXPECT_TRUE(catalogue[WeaponKind::AssaultRifle][0].picture.IsSet());
  ReleaseWeaponTextures(catalogue);
}

}  // namespace
}  // namespace ostrel_game
