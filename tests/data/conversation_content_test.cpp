#include <gmock/gmock.h>

#include "platform/encoding.h"
#include "stage/conversation/conversation_window.h"
#include "tests/support/headless_game.h"
#include "tests/support/story.h"

namespace ostrel_game {
namespace {

using namespace test_support;

/// Whether the text is made of double-byte characters only, so that typing it two bytes at a
/// time never shows half a character.
bool IsFullWidth(std::string_view cp932) {
  for (std::size_t i = 0; i < cp932.size(); i += 2) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (!isLead || i + 1 >= cp932.size()) return false;
  }
  return true;
}

/// A data text as a failure message can show it.
std::string Readable(std::string_view cp932) {
  std::string utf8;
  for (const char32_t c : platform::DecodeCp932(cp932)) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      utf8 += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return utf8;
}

class ConversationContentTest : public ::testing::Test, protected HeadlessGame {
 protected:
  ConversationContentTest() { EXPECT_EQ(ConversationWindow::InitResources(), S_OK); }
  ~ConversationContentTest() override { ConversationWindow::ReleaseResources(); }

  /// The entries of every conversation, each with the file it comes from.
  std::vector<std::pair<std::string, ConversationEntry>> AllEntries() {
    std::vector<std::pair<std::string, ConversationEntry>> all;
    for (const std::string_view file : kConversationFiles) {
      ConversationWindow conversation;
      EXPECT_EQ(conversation.Load(std::string(file)), S_OK) << file;
      for (const ConversationEntry& entry : conversation.Entries()) all.emplace_back(file, entry);
    }
    return all;
  }

  /// The right edge of the text as drawn without wrapping or clipping from `rect`'s left.
  int RightEdge(platform::Font& font, std::string_view cp932, const platform::Rect& rect) {
    int right = rect.left;
    for (const auto& glyph : Record([&] {
           batch.Begin(platform::kSpriteBlendAndSort);
           font.DrawTextCp932(batch, cp932, rect, platform::DT_SINGLELINE | platform::DT_NOCLIP,
                              0xFF000000);
           batch.End();
         })) {
      right = std::max(right, static_cast<int>(glyph.position.x) + glyph.source.Width());
    }
    return right;
  }

  platform::SpriteBatch batch{*device};
};

TEST_F(ConversationContentTest, EveryConversationPlaysWithPortraitsThatExist) {
  for (const std::string_view file : kConversationFiles) {
    ConversationWindow conversation;
    ASSERT_EQ(conversation.Load(std::string(file)), S_OK) << file;
    // Its first frame brings its portraits.
    conversation.Update();
    for (const ConversationEntry& entry : conversation.Entries()) {
      if (entry.standPictureId < 0) continue;
      EXPECT_TRUE(conversation.Portraits().contains(entry.standPictureId))
          << file << ": standpic_" << entry.standPictureId << ".png";
    }
  }
  // The main menu shows these.
  for (const int id : {0, 10, 20}) {
    TextureHandle portrait;
    EXPECT_EQ(portrait.Load("data/texture/standpic_" + std::to_string(id) + ".png"), S_OK) << id;
  }
}

TEST_F(ConversationContentTest, TheStorysFirstConversationOpensBySayingHowToHurryIt) {
  // Only player 1's special-attack key hurries a conversation, and nothing else on screen says so.
  ConversationWindow conversation;
  ASSERT_EQ(conversation.Load(std::string(kConversationFiles[0])), S_OK);
  const std::string first = Readable(conversation.Entries().front().lines.front());
  EXPECT_THAT(first, ::testing::AllOf(::testing::HasSubstr("右ボタン"), ::testing::HasSubstr("Ｘ"),
                                      ::testing::HasSubstr("押し続けると"),
                                      ::testing::HasSubstr("早送り")));
}

TEST_F(ConversationContentTest, EveryNameAndLineFitsTheWindowInFullWidthCharacters) {
  platform::Font textFont(ConversationWindow::TextFont());
  platform::Font nameFont(ConversationWindow::NameFont());
  const platform::Rect text = ConversationWindow::kTextArea;
  const auto heightOf = [&](std::string_view line) {
    int height = 0;
    Record([&] {
      batch.Begin(platform::kSpriteBlendAndSort);
      height = textFont.DrawTextCp932(batch, line, text, platform::DT_WORDBREAK, 0xFF000000);
      batch.End();
    });
    return height;
  };
  // Three lines of 22 characters fit, and one more character does not.
  std::string full;
  for (int i = 0; i < 66; ++i) full += "\x82\xA0";
  ASSERT_LE(heightOf(full), text.Height());
  ASSERT_GT(heightOf(full + "\x82\xA0"), text.Height());
  const auto all = AllEntries();
  EXPECT_GT(all.size(), 100u);
  for (const auto& [file, entry] : all) {
    SCOPED_TRACE(file + ": " + Readable(entry.lines.front()));
    EXPECT_TRUE(IsFullWidth(entry.speakerName));
    EXPECT_LE(RightEdge(nameFont, entry.speakerName, ConversationWindow::kNameArea),
              ConversationWindow::kNameArea.right);
    for (const std::string& line : entry.lines) {
      EXPECT_TRUE(IsFullWidth(line)) << Readable(line);
      EXPECT_LE(heightOf(line), text.Height()) << Readable(line);
    }
  }
}

}  // namespace
}  // namespace ostrel_game
