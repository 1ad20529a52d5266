/*
 * Exercises saving and loading on a real file system, where the old progress must outlast refused
 * writes, a full disk and a killed process. Most tests work on a SaveFile in a scratch directory
 * and compare the bytes and file names left there. The later ones go through the game's shared
 * user data and the message boxes that report trouble. A save that cannot be read is set aside
 * under a free name before its place is taken.
 */
#include "frontend/save/save_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <random>
#include <set>

#include "frontend/save/save_codec.h"
#include "frontend/save/user_data.h"
#include "platform/testing/debug_capture.h"
#include "platform/testing/scripted_message_boxes.h"
#include "tests/support/child_process.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

namespace fs = std::filesystem;
using namespace test_support;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using Record = UserData::OstrelParameters;

// The two encodings differ in length too: 1290 contains the byte 0x0A, which is written as two, so
// kNew takes 706 bytes and kOld 705.
const Record kOld{.maxHitPoint = 1100};
const Record kNew{.maxHitPoint = 1290, .scenarioOpen = {true, true}};

class SaveFileTest : public ::testing::Test {
 protected:
  static std::set<std::string> Files() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
    return names;
  }

  /// The failure is told once, and reading again must not bring the old progress back.
  bool SaveFailsAndTheRecordSurvives() {
    // The order matters: the save must fail first, with one line of debug output, and Load must
    // then succeed with the record that could not be written, although the disk still holds the
    // older one.
    Record record = kNew;
    return !file.Save(record) && std::ranges::count(debug.Take(), '\n') == 1 && file.Load(record) &&
           record == kNew;
  }

  // Declared first so that it is built before the others and destroyed after them; the relative
  // names used here and in Files depend on it.
  ScratchDirectory directory;
  platform::testing::DebugCapture debug;
  SaveFile file{"save.dat"};
};

TEST_F(SaveFileTest, SavesAndLoadsLeavingNothingElseBehind) {
  Record record;
  EXPECT_FALSE(file.Load(record));
  EXPECT_TRUE(file.Save(kOld));
  EXPECT_TRUE(file.Save(kNew));
  EXPECT_TRUE(file.Load(record));
  EXPECT_EQ(record, kNew);
  EXPECT_THAT(Files(), ElementsAre("save.dat"));
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(SaveFileTest, WritesThroughASymbolicLink) {
  WriteFile("synced.dat", EncodeSave(kOld));
  // Had Save put a new file in place of the link, synced.dat would still hold the old record.
  fs::create_symlink("synced.dat", "save.dat");
  EXPECT_TRUE(file.Save(kNew));
  EXPECT_EQ(FileContents("synced.dat"), EncodeSave(kNew));
}

TEST_F(SaveFileTest, EachDamagedFileIsKeptAsideOnce) {
  Record record;
  WriteFile("save.dat", "first");
  EXPECT_FALSE(file.Load(record));
  EXPECT_TRUE(file.Save(kOld));
  // The file is good by now, so this second save must not set anything aside.
  EXPECT_TRUE(file.Save(kOld));
  // No Load comes between this damage and the next save, so Save itself has to notice it. The name
  // save.dat.bad is taken, hence save.dat.bad2.
  WriteFile("save.dat", "damaged while the game ran");
  EXPECT_TRUE(file.Save(kNew));
  EXPECT_THAT(Files(), ElementsAre("save.dat", "save.dat.bad", "save.dat.bad2"));
  EXPECT_EQ(FileContents("save.dat.bad"), "first");
  EXPECT_EQ(FileContents("save.dat.bad2"), "damaged while the game ran");
}

TEST_F(SaveFileTest, ProgressThatWasUnreadableOnlyAtStartUpIsKeptToo) {
  Record record;
  WriteFile("save.dat", "");
  EXPECT_FALSE(file.Load(record));
  // The file is readable again, but the game started without its progress. Save must therefore go
  // by the failed Load and not only by the file's present state.
  WriteFile("save.dat", EncodeSave(kNew));
  EXPECT_TRUE(file.Save(record));
  EXPECT_EQ(FileContents("save.dat.bad"), EncodeSave(kNew));
}

TEST_F(SaveFileTest, AReadOnlyDirectoryOrFileCostsNoProgress) {
  WriteFile("save.dat", EncodeSave(kOld));
  // First a directory that admits no new files, then a read-only file in a writable directory. The
  // second round also makes the directory writable again.
  for (const auto& [folder, save] : {std::pair(0555, 0666), std::pair(0777, 0444)}) {
    fs::permissions(".", static_cast<fs::perms>(folder));
    fs::permissions("save.dat", static_cast<fs::perms>(save));
    // Root is not bound by permission bits, so the saves would succeed if run with its rights.
    EXPECT_TRUE(HoldsWithoutRoot([this] { return SaveFailsAndTheRecordSurvives(); }));
    EXPECT_EQ(FileContents("save.dat"), EncodeSave(kOld));
  }
}

TEST_F(SaveFileTest, AFullDiskCostsNoProgress) {
  WriteFile("save.dat", EncodeSave(kOld));
  rlimit normal{};
  getrlimit(RLIMIT_FSIZE, &normal);
  // Either record needs over 700 bytes, so a limit of 300 breaks the write off part way. Only the
  // soft limit is lowered, because an ordinary process could not raise the hard one again.
  const rlimit full{300, normal.rlim_max};
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // that Save can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool survived = SaveFailsAndTheRecordSurvives();
  // Lifted before any expectation, so that the limit covers nothing but the save under test.
  setrlimit(RLIMIT_FSIZE, &normal);
  EXPECT_TRUE(survived);
  EXPECT_EQ(FileContents("save.dat"), EncodeSave(kOld));
  EXPECT_THAT(Files(), ElementsAre("save.dat"));

  Record record;
  EXPECT_TRUE(file.Save(kNew) && file.Load(record));
  EXPECT_EQ(record, kNew) << "reading works again after a good save";
}

TEST_F(SaveFileTest, BeingKilledWhileSavingLeavesAWholeFile) {
  // Gives the first round a whole file to find even if the child is killed before it has saved
  // once.
  file.Save(kOld);
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child alternates the two records until it is killed, at a moment up to 5 ms away that
      // the fixed seed repeats from run to run.
      while (file.Save(kNew) && file.Save(kOld)) {
      }
      // Reached only if a save fails. The parent then sees a normal exit, not a signal, and the
      // test fails. _exit also skips the child's copy of the test clean-up.
      _exit(1);
    }
    usleep(random() % 5000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_THAT(FileContents("save.dat"), AnyOf(EncodeSave(kOld), EncodeSave(kNew)));
  }
}

TEST_F(SaveFileTest, TheGamesRecordIsReadOnceAndAFailedReadLeavesNoTrace) {
  WriteFile("save.dat", EncodeSave(kNew));
  LoadUserDataOrDefaults();
  // A count of 4 at offset 45 makes decoding fail after the hit points, 1100, have been read. The
  // later comparison with Record{} shows that even this value is dropped.
  WriteFile("save.dat", Patched(EncodeSave(kOld), 45, "\4"));
  EXPECT_EQ(GetUserData(), kNew);
  LoadUserDataOrDefaults();
  EXPECT_EQ(GetUserData(), Record{});
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptAsideAndToldOnceNamingBothFiles) {
  const platform::testing::ScriptedMessageBoxes boxes;
  // The name save.dat.bad is already in use, so the older copy must survive and the message must
  // give the name chosen instead.
  WriteFile("save.dat.bad", "an older one");
  WriteFile("save.dat", "cut");
  TellOfUnreadableSave();
  EXPECT_EQ(GetUserData(), Record{});
  const std::string folder = fs::current_path().string() + "/";
  EXPECT_THAT(boxes.Texts(),
              ElementsAre("セーブデータ " + folder + "save.dat を読み込めませんでした。\n" +
                          folder + "save.dat.bad2 として残し、新しい進行状況で始めます。"));
  EXPECT_EQ(FileContents("save.dat.bad2"), "cut");
  EXPECT_THAT(Files(), ElementsAre("save.dat.bad", "save.dat.bad2"));
  TellOfUnreadableSave();
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(SaveFileTest, AGoodOrMissingSaveIsNotTold) {
  const platform::testing::ScriptedMessageBoxes boxes;
  TellOfUnreadableSave();
  WriteFile("save.dat", EncodeSave(kNew));
  // The record is not read again by itself when the file changes, so the good save has to be
  // loaded explicitly.
  LoadUserDataOrDefaults();
  TellOfUnreadableSave();
  EXPECT_EQ(GetUserData(), kNew);
  EXPECT_THAT(boxes.Texts(), ElementsAre());
}

TEST_F(SaveFileTest, ASaveAtTheEndThatFailsIsToldWithTheFileAndTheReason) {
  const platform::testing::ScriptedMessageBoxes boxes;
  WriteFile("save.dat", EncodeSave(kOld));
  // Makes the save fail for a known reason, which the message has to give along with the full
  // path.
  fs::permissions("save.dat", fs::perms{0444});
  EXPECT_TRUE(HoldsWithoutRoot([&] {
    return !SaveUserDataOrTell(kNew) &&
           boxes.Texts() == std::vector<std::string>{"進行状況を " + fs::current_path().string() +
                                                     "/save.dat に保存できませんでした。\n"
                                                     "書き込みが許可されていません。"};
  }));
  EXPECT_EQ(FileContents("save.dat"), EncodeSave(kOld));
  fs::permissions("save.dat", fs::perms{0644});
  EXPECT_TRUE(SaveUserDataOrTell(kNew));
  EXPECT_EQ(FileContents("save.dat"), EncodeSave(kNew));
}

TEST(RecordStageResult, WritesBothPlayersAndPlayerTwoWinsASharedCharacter) {
  Record record{.characterLevel = {1, 1, 1}};
  // Hina is index 2 of the character arrays. Player two is written last, so level 2 and experience
  // 20 stand even though player one's 4 and 40 are higher. Weapons are kept for each player
  // separately.
  RecordStageResult(record, 1500, {CharacterKind::Hina, WeaponKind::Missile, 3, 4, 40},
                    {CharacterKind::Hina, WeaponKind::Special, 12, 2, 20});
  EXPECT_EQ(record, (Record{.maxHitPoint = 1500,
                            .characterLevel = {1, 1, 2},
                            .characterExp = {0, 0, 20},
                            .playerWeaponKind = {WeaponKind::Missile, WeaponKind::Special},
                            .playerWeaponNumber = {3, 12}}));
  // Character 3 lies past the three entries of the arrays, so player two's level 9 must be dropped
  // while Yuko's 6 is still recorded at index 1.
  RecordStageResult(record, 1500, {.character = CharacterKind::Yuko, .level = 6},
                    {.character = static_cast<CharacterKind>(3), .level = 9});
  EXPECT_THAT(record.characterLevel, ElementsAre(1, 6, 2));
  EXPECT_THAT(record.characterExp, ElementsAre(0, 0, 20));
}

}  // namespace
}  // namespace ostrel_game
