/*
 * Plays short scripts through a conversation window and checks what it shows, draws and holds,
 * counting progress in frames and not in time. Load prepares a script, Update moves the fades, the
 * typing and the portraits on by one frame, and Advance completes the line being typed or goes on
 * to the next; Run does a frame's work with the keys as well. The window's own pictures are static
 * state that InitResources fills, so the fixture loads them before a script and releases them
 * after each test.
 */
#include "stage/conversation/conversation_window.h"

#include <gmock/gmock.h>

#include "app/batch.h"
#include "engine/input/devices.h"
#include "platform/encoding.h"
#include "tests/support/drawn_text.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using platform::Utf8ToCp932;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace test_support;

// Heights at which a portrait settles: 540 while its side speaks, 550 while it listens. A listener
// is still drawn, just lower down.
constexpr float kShownY = 540;
constexpr float kHiddenY = 550;

std::string Png(int width, int height) { return EncodePng(SolidImage(width, height, 0xFF808080)); }

class ConversationWindowTest : public ::testing::Test, protected HeadlessGame {
 protected:
  // EXPECT stands here because the ASSERT macros return from the function and cannot be used in a
  // constructor. The members, batch among them, are already built when this body calls Start.
  ConversationWindowTest() {
    EXPECT_EQ(Start(), S_OK);
    InitInputDevices(input);
  }
  ~ConversationWindowTest() override {
    ConversationWindow::ReleaseResources();
    ReleaseInputDevices();
  }

  /// The window's pictures, portraits 0 to 2, and "c.dat" holding `utf8`.
  static std::vector<tools::PackedFile> Files(std::string_view utf8) {
    return {{"data/texture/window.png", Png(1000, 300)},
            {"data/texture/textcursor.png", Png(112, 320)},
            {"data/texture/black_back.png", Png(1280, 720)},
            {"data/texture/standpic_0.png", Png(8, 8)},
            {"data/texture/standpic_1.png", Png(8, 8)},
            {"data/texture/standpic_2.png", Png(8, 8)},
            {"c.dat", Utf8ToCp932(utf8)}};
  }
  // Returns void because the ASSERT macros need it. A failed ASSERT leaves just this function, so
  // Open would still go on to its frames.
  void Load(std::string_view utf8) {
    UsePack(Files(utf8));
    ASSERT_EQ(ConversationWindow::InitResources(), S_OK);
    ASSERT_EQ(conversation.Load("c.dat"), S_OK);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) conversation.Update();
  }
  /// Loads and waits until the window has opened and takes keys.
  void Open(std::string_view utf8) {
    Load(utf8);
    // The window's alpha grows by 12 a frame: 21 frames give 252, and the 22nd reaches the limit
    // of 255. From then on Advance is heeded and typing begins.
    Frames(22);
  }
  bool Shows(std::string_view utf8) const { return conversation.ShownText() == Utf8ToCp932(utf8); }
  /// One frame of the game: the keys are read, then the conversation runs.
  void RunWithKeys(bool pressDecision, bool holdBom) {
    // The press is queued before the devices are read, the release after Run, so the release is
    // seen by the next call's update. Each call with pressDecision therefore counts as a new press
    // and not as a key held down. The mouse button is a state instead: passing true in consecutive
    // calls holds it.
    if (pressDecision) input.keyEvents.push_back({platform::ScanCode::Enter, true});
    input.mouse.buttons[1] = holdBom;
    UpdateInputDevices();
    conversation.Run();
    input.keyEvents.push_back({platform::ScanCode::Enter, false});
  }
  DrawnSprites Draw() {
    return Record([this] { conversation.Draw(batch); });
  }

  platform::testing::ScriptedInput input;
  platform::SpriteBatch batch{*device};
  ConversationWindow conversation;
};

TEST_F(ConversationWindowTest, OpensIn22FramesAndTakesNoKeyUntilThen) {
  Load("[甲,0,0]\nあいう\n");
  EXPECT_TRUE(Shows("あ"));
  Frames(21);
  EXPECT_EQ(conversation.WindowAlpha(), 252);
  EXPECT_EQ(conversation.BackAlpha(), 108);
  // Ignored: at 252 the window is one frame short of open, so the line is not completed.
  conversation.Advance();
  EXPECT_TRUE(Shows("あ"));
  Frames(1);
  EXPECT_EQ(conversation.WindowAlpha(), 255);
  conversation.Advance();
  EXPECT_TRUE(Shows("あいう"));
}

TEST_F(ConversationWindowTest, TypesACharacterEveryThreeFrames) {
  Open("[甲,0,0]\nあいう\n");
  Frames(2);
  EXPECT_TRUE(Shows("あ"));
  Frames(1);
  EXPECT_TRUE(Shows("あい"));
  Frames(3);
  EXPECT_TRUE(Shows("あいう"));
  Frames(30);
  EXPECT_TRUE(Shows("あいう"));
  EXPECT_EQ(conversation.LineIndex(), 0);
}

TEST_F(ConversationWindowTest, LinesOfOddLengthEndWithTheirLastByte) {
  // Typing goes by two bytes, the size of a full-width CP932 character, and the last step takes
  // the single byte that is left. The five bytes of あい and a carriage return show as 2, 4 and 5,
  // while "ab" appears whole at once. The literal before "b" is split because the hex escape would
  // otherwise take the b as another digit.
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"a", {"a"}},
      {"ab", {"ab"}},
      {"あb",
       {"\x82\xA0",
        "\x82\xA0"
        "b"}},
      {"あい\r", {"\x82\xA0", "\x82\xA0\x82\xA2", "\x82\xA0\x82\xA2\r"}},
  };
  for (const auto& [line, steps] : cases) {
    SCOPED_TRACE(line);
    Open("[甲,0,0]\n" + std::string(line) + "\n");
    std::vector<std::string> shown{conversation.ShownText()};
    for (int i = 0; i < 4; ++i) {
      Frames(3);
      if (conversation.ShownText() != shown.back()) shown.push_back(conversation.ShownText());
    }
    EXPECT_EQ(shown, steps);
  }
}

TEST_F(ConversationWindowTest, TheNameAndTheWrappedLineStandInTheirRectanglesOfTheWindow) {
  // Longer than a line of the window, so that it wraps where the rectangle ends.
  const std::string line = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも";
  // The 35 characters, each about 33 pixels wide in the text font, need some 1155 pixels against
  // the rectangle's 755, so they take two rows.
  Open("[甲乙丙,0,0]\n" + line + "\n");
  conversation.Advance();
  ASSERT_TRUE(Shows(line));
  const DrawnSprites drawn = Draw();
  // The window's top-left corner is at (140, 420), and the text lies just in front of it.
  const auto front = platform::MatrixTranslation(0, 0, 0.0099f);
  const platform::FontDesc nameFont{36, 400, "MS Gothic"};
  const platform::FontDesc textFont{33, 400, "MS Gothic"};
  const ExpectedText name{.text = Utf8ToCp932("甲乙丙"),
                          .rect = {245, 486, 1050, 540},
                          .format = platform::DT_LEFT | platform::DT_TOP,
                          .color = 0xFF000000,
                          .transform = front,
                          .cp932 = true};
  const ExpectedText text{.text = Utf8ToCp932(line),
                          .rect = {275, 540, 1030, 670},
                          .format = platform::DT_WORDBREAK,
                          .color = 0xFF000000,
                          .transform = front,
                          .cp932 = true};
  EXPECT_EQ(MissingText(*this, drawn, nameFont, name), "");
  EXPECT_EQ(MissingText(*this, drawn, textFont, text), "");
}

TEST_F(ConversationWindowTest, AnAdvanceFinishesTheLineAndTheNextGoesOn) {
  Open("[甲,0,0]\nあいうえ\nかき\n[乙,1,1]\nさ\n");
  conversation.Advance();
  EXPECT_TRUE(Shows("あいうえ"));
  Frames(3);
  EXPECT_TRUE(Shows("あいうえ"));
  conversation.Advance();
  EXPECT_EQ(std::pair(conversation.EntryIndex(), conversation.LineIndex()), std::pair(0, 1));
  EXPECT_TRUE(Shows("か"));
  // The first call completes かき; the second leaves the entry, which has no further line, and the
  // line index starts from 0 in the next.
  conversation.Advance();
  conversation.Advance();
  EXPECT_EQ(std::pair(conversation.EntryIndex(), conversation.LineIndex()), std::pair(1, 0));
  EXPECT_TRUE(Shows("さ"));
  EXPECT_FALSE(conversation.IsClosing());
  conversation.Advance();
  EXPECT_TRUE(conversation.IsClosing());
}

TEST_F(ConversationWindowTest, FinishesOnlyOnceTheWindowAndThePortraitsHaveFadedOut) {
  Open("[甲,0,0]\nあ\n");
  conversation.Advance();
  ASSERT_TRUE(conversation.IsClosing());
  // The portrait loses 42.5 a frame and is gone after six. The window, at 12 a frame, still has
  // 255 - 252 = 3 left after 21 frames, so the conversation is not finished until the 22nd.
  Frames(6);
  EXPECT_EQ(conversation.Pictures().Left().alpha, 0);
  Frames(15);
  EXPECT_GT(conversation.WindowAlpha(), 0);
  EXPECT_FALSE(conversation.IsFinished());
  Frames(1);
  EXPECT_EQ(conversation.WindowAlpha(), 0);
  EXPECT_EQ(conversation.BackAlpha(), 0);
  EXPECT_TRUE(conversation.IsFinished());
  conversation.Advance();
  EXPECT_TRUE(conversation.IsFinished());
}

TEST_F(ConversationWindowTest, TheListenerStaysDimmedAndDrawnBack) {
  Open("[甲,0,0]\nあ\n[乙,1,1]\nい\n[甲,0,2]\nう\n");
  const StandPictures& pictures = conversation.Pictures();
  EXPECT_EQ(pictures.Left().pictureId, 0);
  EXPECT_EQ(pictures.Left().brightness, 255);
  EXPECT_NEAR(pictures.Left().currentPosition.y, kShownY, 0.5);
  EXPECT_EQ(pictures.Right().pictureId, -1);

  conversation.Advance();
  Frames(60);
  EXPECT_EQ(pictures.SpeakingSide(), 1);
  EXPECT_EQ(pictures.Left().pictureId, 0);
  EXPECT_EQ(pictures.Left().alpha, 255);
  EXPECT_EQ(pictures.Left().brightness, 150);
  EXPECT_NEAR(pictures.Left().currentPosition.y, kHiddenY, 0.1);
  EXPECT_EQ(pictures.Right().brightness, 255);
  EXPECT_NEAR(pictures.Right().currentPosition.x, 960, 0.1);

  // A new face on the speaking side fades in from nothing, in six frames.
  conversation.Advance();
  EXPECT_EQ(pictures.Left().pictureId, 2);
  EXPECT_EQ(pictures.Left().alpha, 0);
  // Each frame adds 255 / 6 = 42.5, so five give 212.5, which a float holds exactly and which
  // needs no tolerance.
  Frames(5);
  EXPECT_EQ(pictures.Left().alpha, 212.5);
  Frames(1);
  EXPECT_EQ(pictures.Left().alpha, 255);
  EXPECT_EQ(pictures.Right().alpha, 255);
}

TEST_F(ConversationWindowTest, PlayingAgainStartsWithoutTheFormerPortraits) {
  Open("[甲,0,0]\nあ\n[乙,1,1]\nい\n");
  conversation.Advance();
  conversation.Advance();
  Frames(40);
  ASSERT_TRUE(conversation.IsFinished());
  ASSERT_EQ(conversation.Load("c.dat"), S_OK);
  EXPECT_FALSE(conversation.IsFinished());
  EXPECT_EQ(conversation.WindowAlpha(), 0);
  // Load drops the right speaker of the former round, -1 being no portrait, and sets the first
  // entry's picture at alpha 0, from where it fades in.
  EXPECT_EQ(conversation.Pictures().Right().pictureId, -1);
  EXPECT_EQ(conversation.Pictures().Left().pictureId, 0);
  EXPECT_EQ(conversation.Pictures().Left().alpha, 0);
}

TEST_F(ConversationWindowTest, Player1DecisionAdvancesAndHeldBomSkipsALineAFrame) {
  Open("[甲,0,0]\nあい\nうえ\nおか\nきく\nけこ\n");
  RunWithKeys(true, false);
  EXPECT_EQ(conversation.LineIndex(), 0);
  EXPECT_TRUE(Shows("あい"));
  RunWithKeys(false, true);  // Bom goes down: pressed, not yet held.
  EXPECT_EQ(conversation.LineIndex(), 0);
  RunWithKeys(false, true);
  EXPECT_EQ(conversation.LineIndex(), 1);
  RunWithKeys(false, true);
  EXPECT_TRUE(Shows("うえ"));
  RunWithKeys(true, true);
  EXPECT_EQ(conversation.LineIndex(), 2);
  EXPECT_TRUE(Shows("おか"));
  RunWithKeys(false, false);
  EXPECT_EQ(conversation.LineIndex(), 2);
}

TEST_F(ConversationWindowTest, DrawsBehindTheDoorsAndInFrontOfTheStage) {
  Open("[甲,0,1]\nあいう\n[乙,1,2]\nえ\n");
  conversation.Advance();
  conversation.Advance();
  Frames(6);
  TextureHandle back, frame, cursor, left, right;
  EXPECT_EQ(back.Load("data/texture/black_back.png"), S_OK);
  EXPECT_EQ(frame.Load("data/texture/window.png"), S_OK);
  EXPECT_EQ(cursor.Load("data/texture/textcursor.png"), S_OK);
  EXPECT_EQ(left.Load("data/texture/standpic_1.png"), S_OK);
  EXPECT_EQ(right.Load("data/texture/standpic_2.png"), S_OK);
  const DrawnSprites sprites = Draw();
  const auto find = [&](const TextureHandle& picture) {
    const auto found = std::ranges::find_if(
        sprites, [&](const auto& sprite) { return sprite.texture == picture.Get(); });
    EXPECT_NE(found, sprites.end()) << picture.Path();
    return found == sprites.end() ? platform::testing::DrawnSprite{} : *found;
  };
  // A smaller depth lies nearer: backdrop 0.03, portraits 0.02, window and cursor 0.01, text
  // 0.0099. In the colours, 0x6C is the backdrop's alpha of 108 and 0x96 the listener's brightness
  // of 150.
  EXPECT_EQ(find(back).Depth(), 0.03f);
  EXPECT_EQ(find(back).color, 0x6CFFFFFFu);
  EXPECT_FLOAT_EQ(find(left).Depth(), 0.02f);
  EXPECT_EQ(find(left).color, 0xFF969696u);
  EXPECT_EQ(find(right).color, 0xFFFFFFFFu);
  EXPECT_EQ(find(left).centre, (platform::Vec3{400, 550, 0}));
  EXPECT_EQ(find(frame).position, (platform::Vec3{140, 420, 0.01f}));
  EXPECT_EQ(find(cursor).position, (platform::Vec3{950, 615, 0.01f}));
  // The left portrait is drawn before the right one, and both before the window.
  std::vector<platform::Color> glyphs;
  for (const auto& sprite : sprites) {
    if (sprite.Depth() == 0.0099f) glyphs.push_back(sprite.color);
  }
  // Each also holds for an empty list, so the glyphs must first be shown to exist.
  EXPECT_THAT(glyphs, ::testing::Not(::testing::IsEmpty()));
  EXPECT_THAT(glyphs, ::testing::Each(0xFF000000u));
  for (const auto& sprite : sprites) EXPECT_EQ(sprite.state.sampler, kGameFiltering);
}

TEST_F(ConversationWindowTest, TheCursorWaitsWhileTypingAndTurnsOnceTheLineIsComplete) {
  Open("[甲,0,0]\nあい\n");
  TextureHandle cursor;
  EXPECT_EQ(cursor.Load("data/texture/textcursor.png"), S_OK);
  // Finds the cursor's cell from the top of its source rectangle: 256 / 64 is cell 4, shown while
  // typing. The result is -1 when the cursor is not drawn.
  const auto cell = [&] {
    for (const auto& sprite : Draw()) {
      if (sprite.texture == cursor.Get()) return sprite.source.top / 64;
    }
    return -1;
  };
  EXPECT_EQ(cell(), 4);
  Frames(3);
  std::vector<int> cells;
  for (int i = 0; i < 5; ++i) {
    cells.push_back(cell());
    Frames(10);
  }
  EXPECT_THAT(cells, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(ConversationWindowTest, AMissingPortraitIsReportedAtEveryFrameAndTheRestPlays) {
  Open("[甲,0,7]\nあ\n[乙,1,1]\nい\n");
  debug.Take();
  Draw();
  Draw();
  const std::string line =
      "指定された立ち絵ID \"7\" に対応するテクスチャがロードされていません。\n";
  EXPECT_EQ(debug.Take(), line + line);
  conversation.Advance();
  EXPECT_EQ(conversation.EntryIndex(), 1);
}

TEST_F(ConversationWindowTest, PortraitsAreHeldFromTheFirstFrameUntilClosedFromIds0To199) {
  // The script names id 2 twice, 199 and 200 around the upper bound, and -1. Pictures for both 199
  // and 200 are packed, so 200 is left out for its number and not for lack of a file.
  auto files = Files("[甲,0,2]\nあ\n[乙,1,199]\nい\n[丙,0,200]\nう\n[丁,1,-1]\nえ\n[戊,0,2]\nお\n");
  files.push_back({"data/texture/standpic_199.png", Png(8, 8)});
  files.push_back({"data/texture/standpic_200.png", Png(8, 8)});
  files.push_back({"d.dat", Utf8ToCp932("[甲,0,0]\nあ\n[乙,1,2]\nい\n")});
  UsePack(files);
  const auto ids = [](const ConversationWindow& holder) {
    std::vector<int> held;
    for (const auto& [id, picture] : holder.Portraits()) held.push_back(id);
    return held;
  };
  ASSERT_EQ(ConversationWindow::InitResources(), S_OK);
  ASSERT_EQ(conversation.Load("c.dat"), S_OK);
  ConversationWindow other;
  ASSERT_EQ(other.Load("d.dat"), S_OK);
  EXPECT_THAT(ids(conversation), ::testing::IsEmpty());
  debug.Take();
  Draw();
  EXPECT_EQ(debug.Take(), "") << "no portrait is looked for before the first frame";
  Frames(1);
  EXPECT_THAT(ids(conversation), ElementsAre(2, 199));
  EXPECT_THAT(ids(other), ::testing::IsEmpty());
  // A weak pointer does not keep the picture alive, so it can tell later whether the last holder
  // has let go.
  const std::weak_ptr<const platform::Image> two = conversation.Portraits().at(2).Get();
  // The one that waits its turn decodes the picture they share only as it opens.
  other.Update();
  EXPECT_THAT(ids(other), ElementsAre(0, 2));
  EXPECT_EQ(other.Portraits().at(2).Get(), conversation.Portraits().at(2).Get());
  // With the frame already run this makes 22, so the window is open. Each entry is a single
  // character, complete from the start, and needs one Advance; the calls after the fifth meet a
  // conversation that is closing.
  Frames(21);
  for (int line = 0; line < 5; ++line) {
    conversation.Advance();
    conversation.Advance();
  }
  while (!conversation.IsFinished()) {
    EXPECT_THAT(ids(conversation), ElementsAre(2, 199));
    Frames(1);
  }
  EXPECT_THAT(ids(conversation), ::testing::IsEmpty());
  debug.Take();
  Draw();
  EXPECT_EQ(debug.Take(), "") << "no portrait is looked for";
  while (!other.IsFinished()) {
    other.Update();
    other.Advance();
  }
  EXPECT_TRUE(two.expired());
  // Loaded again, as a retry does, it holds nothing until it shows again.
  ASSERT_EQ(conversation.Load("c.dat"), S_OK);
  EXPECT_THAT(ids(conversation), ::testing::IsEmpty());
  Frames(1);
  EXPECT_THAT(ids(conversation), ElementsAre(2, 199));
  ASSERT_EQ(conversation.Load("c.dat"), S_OK);
  EXPECT_THAT(ids(conversation), ::testing::IsEmpty());
}

TEST_F(ConversationWindowTest, InitialisingFailsWithoutAPictureOfTheWindow) {
  for (const std::string name : {"window", "textcursor", "black_back"}) {
    SCOPED_TRACE(name);
    auto files = Files("[甲,0,0]\nあ\n");
    std::erase_if(files,
                  [&](const auto& file) { return file.name.find(name) != std::string::npos; });
    UsePack(files);
    // InitResources works on static state, so each round starts from released pictures; one loaded
    // earlier could otherwise hide that its file has gone.
    ConversationWindow::ReleaseResources();
    EXPECT_EQ(ConversationWindow::InitResources(), E_FAIL);
    EXPECT_THAT(debug.Take(), HasSubstr("data/texture/" + name + ".png"));
  }
}

TEST_F(ConversationWindowTest, ADamagedFileFailsWithADebugLineAndLeavesNothingToPlay) {
  Open("[甲,0,0]\nあ\n");
  UsePack(Files("[甲,0,0]\nあ\n[乙,x,1]\nい\n"));
  debug.Take();
  EXPECT_EQ(conversation.Load("c.dat"), E_FAIL);
  // Lines are counted from 1 over the whole file: the first entry's header and text are 1 and 2,
  // so the bad header is 3.
  EXPECT_EQ(debug.Take(), "会話ファイル c.dat の 3 行目: 左右の指定が１桁の数字ではありません。\n");
  EXPECT_EQ(conversation.Load("none.dat"), E_FAIL);
  EXPECT_THAT(debug.Take(), HasSubstr("none.dat"));
  // The failed Loads have dropped the conversation that was open before. Update, Advance and Run
  // may still be called and do nothing visible, but IsFinished stays false, so a caller has to act
  // on Load's result and not wait for an end.
  Frames(30);
  conversation.Advance();
  conversation.Run();
  EXPECT_THAT(Draw(), ::testing::IsEmpty());
  EXPECT_FALSE(conversation.IsFinished());
}

}  // namespace
}  // namespace ostrel_game
