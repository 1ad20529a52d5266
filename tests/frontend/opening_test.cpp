/*
 * Drives the game from start-up one manager update at a time and checks on which frame the opening
 * picture gives way to the title. Several tests lean on one timetable: the doors begin to close on
 * frame 120, rest ten frames later, and the title appears on frame 131. Counts such as 130, 131
 * and 142 come from it, so a change to the picture's time or the doors' speed moves them too.
 */
#include <gmock/gmock.h>

#include "app/door_transition.h"
#include "app/globals.h"
#include "app/mode_switch.h"
#include "app/stage_exits.h"
#include "engine/little_endian.h"
#include "engine/texture_manager.h"
#include "frontend/save/save_codec.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using namespace std::string_literals;

class OpeningTest : public ::testing::Test, protected HeadlessGame {
 protected:
  void RunFrames(int frames) {
    // The assertion leaves only this helper; the calling test goes on after a failed update.
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(manager->Update());
  }
  bool Shows(const std::string& path) {
    TextureHandle picture;
    EXPECT_EQ(picture.Load(path), S_OK);
    // Compares textures, so it relies on a second load of a path giving the handle the game
    // already draws with.
    return std::ranges::any_of(Record([this] { manager->Draw(); }),
                               [&](const auto& sprite) { return sprite.texture == picture.Get(); });
  }
};

TEST_F(OpeningTest, ShowsThePictureFor120FramesAndThenTheTitle) {
  ASSERT_EQ(Start(kestavar), S_OK);
  RunFrames(119);
  EXPECT_FALSE(DoorTransition.closed);
  RunFrames(1);
  EXPECT_TRUE(DoorTransition.closed);
  RunFrames(10);
  EXPECT_FALSE(DoorTransition.moving);
  EXPECT_TRUE(Shows("data/texture/beforetitle.png"));
  RunFrames(1);
  EXPECT_TRUE(Shows("data/texture/TitleBack.png"));
  EXPECT_FALSE(DoorTransition.closed);
}

TEST_F(OpeningTest, ATitleThatCannotLoadEndsTheGameWithAMessage) {
  ASSERT_EQ(Start(kestavar), S_OK);
  // Emptied only after the start, once the opening has its picture, so the failure comes on update
  // 131, when the title is due.
  UsePack({});
  RunFrames(130);
  EXPECT_FALSE(manager->Update());
  EXPECT_THAT(boxes.Texts(), ::testing::ElementsAre("初期化に失敗しました。\n"
                                                    "data/texture/TitleBack.png が test.dat に"
                                                    "ありません。"));
}

TEST_F(OpeningTest, AStageCanLeaveForTheTitleThroughTheExits) {
  ASSERT_EQ(Start(kestavar), S_OK);
  RunFrames(11);
  CloseDoors();
  RunFrames(11);
  auto title = HandOver([this] { return MainStageExits->BuildTitle(*device); });
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(DoorTransition.closed) << "the title opens the doors";
  title = nullptr;
  UsePack({});
  EXPECT_EQ(MainStageExits->BuildTitle(*device), nullptr);
}

TEST_F(OpeningTest, TheTitleTellsOfAnUnreadableSaveOnceItHasAppeared) {
  WriteFile("save.dat", "cut");
  ASSERT_EQ(Start(kestavar), S_OK);
  RunFrames(131);
  EXPECT_TRUE(Shows("data/texture/TitleBack.png"));
  EXPECT_TRUE(boxes.shown.empty()) << "not while the doors open";
  RunFrames(11);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_THAT(boxes.shown[0].text, ::testing::HasSubstr("save.dat.bad として残し"));
  EXPECT_EQ(boxes.shown[0].owner, &window);
  EXPECT_EQ(FileContents("save.dat.bad"), "cut");
  RunFrames(30);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(OpeningTest, ASaveWithValuesNoGameWritesLoadsAndTheGameRuns) {
  std::string levels;
  for (int kind = 0; kind < 3; ++kind) varnellibrary::AppendLittleEndian(levels, INT32_MAX);
  // Offset 41 holds the maximum of hit points and 49 the first of three four-byte levels. Loading
  // turns the 0 into the default and each INT32_MAX into 99, which the file written on quitting
  // shows.
  WriteFile("save.dat", Patched(Patched(EncodeSave({}), 41, "\0\0\0\0"s), 49, levels));
  ASSERT_EQ(Start(kestavar), S_OK);
  RunFrames(142);
  EXPECT_TRUE(Shows("data/texture/TitleBack.png"));
  QuitRequested = true;
  EXPECT_FALSE(manager->Update());
  EXPECT_EQ(FileContents("save.dat"), EncodeSave({.characterLevel = {99, 99, 99}}));
}

}  // namespace
}  // namespace ostrel_game
