/*
 * Runs LoadKeyConfig on good, damaged, missing and unwritable versions of keyConfig.ini. Each test
 * checks up to three results of a load: the message boxes shown, the key sets then active and the
 * bytes left in the file. Several load a second time, because a repair only counts if the next
 * start reads it back without a word. The recorded boxes add up over loads, so they are cleared
 * before each one that is judged by itself.
 */
#include "engine/input/key_config.h"

#include <gmock/gmock.h>

#include "tests/support/child_process.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;

// One player's fourteen keys in the order in which the game writes them. The numbers of kDefaults
// follow the same order, and the two must be changed together.
const std::string kKeys =
    "Decision=3\nCancel=2\nShot=5\nBom=1\nAcsion=2\nDogi=3\nReload=7\nViewLeft=41\nViewRight=40\n"
    "Pose=9\nButtonUp=39\nButtonDown=38\nButtonLeft=37\nButtonRight=36\n";
const KeySet kDefaults = {3, 2, 5, 1, 2, 3, 7, 41, 40, 9, 39, 38, 37, 36};

// Changes the first occurrence only. If `from` is not in the text, find gives npos and replace
// throws std::out_of_range, so a misspelt key fails the test instead of leaving the text
// unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

class KeyConfigTest : public ::testing::Test, protected HeadlessGame {
 protected:
  // Both sets start out as zeros, so the values that a test finds in ActiveKeySets were put there
  // by the load.
  KeyConfigTest() { ActiveKeySets = ConfiguredKeySets = {}; }
};

TEST_F(KeyConfigTest, AMissingOrUnreadableFileIsRecreated) {
  for (const bool missing : {true, false}) {
    // The section header lacks its closing bracket, which makes the file unreadable rather than
    // merely short of keys.
    WriteFile("keyConfig.ini", "[1PKeySet\n");
    if (missing) std::filesystem::remove("keyConfig.ini");
    boxes.shown.clear();
    LoadKeyConfig(&window);
    ASSERT_THAT(
        boxes.Texts(),
        ElementsAre("KeyConfig.ini を読み込めませんでした。\n新しくKeyConfig.iniを作成します"));
    EXPECT_EQ(boxes.shown[0].owner, &window);
    EXPECT_EQ(FileContents("keyConfig.ini"), "[1PKeySet]\n" + kKeys + "[2PKeySet]\n" + kKeys);
    EXPECT_THAT(ActiveKeySets, ElementsAre(kDefaults, kDefaults));
  }
}

TEST_F(KeyConfigTest, AFileTooLargeToBeOursIsRecreatedAndTellsNothingAtTheNextStart) {
  // Its first mebibyte alone parses, as a section without a single key of ours.
  WriteFile("keyConfig.ini",
            "[Junk]\nFiller=" + std::string(1 << 20, 'x') + "\n[1PKeySet]\n" + kKeys);
  LoadKeyConfig(&window);
  EXPECT_THAT(
      boxes.Texts(),
      ElementsAre("KeyConfig.ini を読み込めませんでした。\n新しくKeyConfig.iniを作成します"));
  EXPECT_EQ(FileContents("keyConfig.ini"), "[1PKeySet]\n" + kKeys + "[2PKeySet]\n" + kKeys);

  boxes.shown.clear();
  LoadKeyConfig(&window);
  EXPECT_THAT(boxes.Texts(), ElementsAre()) << "the second start asks nothing";
}

// In a folder the game may not write, the player is told that the keys were not written, once,
// and plays on the defaults.
TEST_F(KeyConfigTest, AFileThatCannotBeWrittenIsToldOnceInTheBoxOfWhatHappened) {
  const std::string path = (std::filesystem::current_path() / "keyConfig.ini").string();
  const std::string notWritten = path + " を書き込めませんでした。\n書き込みが許可されていません。";
  // `file` is what lies on disk before the load, with nullopt for no file at all; `told` is the
  // text of each box, in order.
  struct Case {
    std::optional<std::string> file;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {std::nullopt,
       {"KeyConfig.ini を読み込めませんでした。\n新しくKeyConfig.iniを作成できませんでした。\n" +
        notWritten + "\n今回は標準のキー設定で遊べます。"}},
      {"[1PKeySet]\n" + kKeys + "[2PKeySet]\n" + Replaced(kKeys, "Pose=9\n", ""),
       {"ﾊﾟﾗﾒｰﾀ \"2PKeySet.Pose\" が見つかりませんでした。",
        notWritten + "\n今回は見つからなかったキーに標準の設定を使います。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("no file"));
    std::filesystem::remove("keyConfig.ini");
    if (c.file) WriteFile("keyConfig.ini", *c.file);
    // A directory's mode governs making, renaming and removing its entries, not writing into a
    // file already there. The second case therefore relies on the repair needing a new entry in
    // the folder.
    std::filesystem::permissions(".", std::filesystem::perms{0555});
    boxes.shown.clear();
    // Root ignores permission bits and could write here all the same, so the load has to run
    // without that right. Boxes and key sets are folded into one bool, which is the lambda's only
    // result.
    EXPECT_TRUE(HoldsWithoutRoot([&] {
      LoadKeyConfig(&window);
      return boxes.Texts() == c.told && ActiveKeySets == std::array{kDefaults, kDefaults};
    }));
    // Given back before the next round, which has to remove and write files in this folder.
    std::filesystem::permissions(".", std::filesystem::perms{0755});
    EXPECT_EQ(FileContents("keyConfig.ini"), c.file.value_or("<missing>"));
  }
}

TEST_F(KeyConfigTest, EachBadKeyIsToldOnceAndRepairedWithItsDefault) {
  // Three kinds of line: "Shot = 44" is valid despite its spaces and keeps its value, "Bom=1x" is
  // not a whole number and counts as not found, and the second Pose is absent.
  const std::string file = "[1PKeySet]\n" +
                           Replaced(Replaced(kKeys, "Shot=5", "Shot = 44"), "Bom=1", "Bom=1x") +
                           "[2PKeySet]\n" + Replaced(kKeys, "Pose=9\n", "");
  WriteFile("keyConfig.ini", file);
  LoadKeyConfig(&window);
  EXPECT_THAT(boxes.Texts(), ElementsAre("ﾊﾟﾗﾒｰﾀ \"1PKeySet.Bom\" が見つかりませんでした。",
                                         "ﾊﾟﾗﾒｰﾀ \"2PKeySet.Pose\" が見つかりませんでした。"));
  const KeySet first{3, 2, 44, 1, 2, 3, 7, 41, 40, 9, 39, 38, 37, 36};
  EXPECT_THAT(ActiveKeySets, ElementsAre(first, kDefaults));
  // Bom is mended where it stood, while the absent Pose goes to the end of its section. The spaces
  // around Shot's equals sign are gone, as the file is written out anew.
  const std::string repaired = "[1PKeySet]\n" + Replaced(kKeys, "Shot=5", "Shot=44") +
                               "[2PKeySet]\n" + Replaced(kKeys, "Pose=9\n", "") + "Pose=9\n";
  EXPECT_EQ(FileContents("keyConfig.ini"), repaired);

  boxes.shown.clear();
  ActiveKeySets = {};
  LoadKeyConfig(&window);
  EXPECT_THAT(boxes.Texts(), ElementsAre()) << "the second start asks nothing";
  EXPECT_THAT(ActiveKeySets, ElementsAre(first, kDefaults));
}

TEST_F(KeyConfigTest, AnEmptyOrCutFileIsToldKeyByKeyAndThenComplete) {
  const std::string whole = "[1PKeySet]\n" + kKeys + "[2PKeySet]\n" + kKeys;
  // The number is how many of the 28 keys are lacking. Without the second section it is 14. The
  // first 21 characters are the header with its line break, 11, and "Decision=3", 10, so one key
  // is read and 27 are told.
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 28}, {whole.substr(0, whole.find("[2PKeySet]")), 14}, {whole.substr(0, 21), 27}};
  for (const auto& [file, told] : cases) {
    SCOPED_TRACE(file);
    WriteFile("keyConfig.ini", file);
    boxes.shown.clear();
    LoadKeyConfig(&window);
    EXPECT_EQ(boxes.shown.size(), told);
    EXPECT_THAT(ActiveKeySets, ElementsAre(kDefaults, kDefaults));
    EXPECT_EQ(FileContents("keyConfig.ini"), whole);
  }
}

TEST_F(KeyConfigTest, AKeyAboveTheSectionsNamedLikeOneDoesNotStopTheRepair) {
  const std::string whole = "[1PKeySet]\n" + kKeys + "[2PKeySet]\n" + kKeys;
  // The stray key bears the name of the section that has to be added. Player 2's section is whole,
  // so only player 1's fourteen keys are told, and the repaired file no longer holds the stray
  // line.
  WriteFile("keyConfig.ini", "1PKeySet=3\n[2PKeySet]\n" + kKeys);
  LoadKeyConfig(&window);
  EXPECT_EQ(boxes.shown.size(), 14u);
  EXPECT_EQ(FileContents("keyConfig.ini"), whole);
  boxes.shown.clear();
  LoadKeyConfig(&window);
  EXPECT_THAT(boxes.Texts(), ElementsAre()) << "the second start asks nothing";
}

TEST_F(KeyConfigTest, ARepairReadsBackEvenWhenItsFirstKeyLooksLikeAByteOrderMark) {
  // The space keeps these three bytes from opening the file, so they are read as a key's name.
  // Written back first and without the space, they would be taken for a UTF-8 byte order mark at
  // the next start.
  WriteFile("keyConfig.ini", " \xEF\xBB\xBF=1\n");
  LoadKeyConfig(&window);
  EXPECT_EQ(boxes.shown.size(), 28u);
  boxes.shown.clear();
  LoadKeyConfig(&window);
  EXPECT_THAT(boxes.Texts(), ElementsAre());
  EXPECT_THAT(ActiveKeySets, ElementsAre(kDefaults, kDefaults));
}

}  // namespace
}  // namespace ostrel_game
