#include "stage/conversation/conversation_file.h"

#include <gmock/gmock.h>

#include "platform/encoding.h"

namespace ostrel_game {
namespace {

using platform::Utf8ToCp932;
using ::testing::HasSubstr;

ConversationEntry Entry(std::string_view name, bool side, int id, std::vector<std::string> lines) {
  return {Utf8ToCp932(name), std::move(lines), id, side};
}

std::vector<ConversationEntry> Parse(std::string_view utf8) {
  const ParsedConversation parsed = ParseConversation(Utf8ToCp932(utf8));
  EXPECT_EQ(parsed.error, "");
  return parsed.entries;
}

TEST(ConversationFile, ReadsHeadersAndTheirLines) {
  struct Case {
    std::string_view file;
    std::vector<ConversationEntry> entries;
  };
  const Case cases[] = {
      {"[カッパ,0,0]\nこんばんは\n", {Entry("カッパ", false, 0, {Utf8ToCp932("こんばんは")})}},
      {"[ [夕子 ,, 1 , 12] あとは読まない\nあ\nい\n[陽菜,9,21\nう\n",
       {Entry("夕子", true, 12, {Utf8ToCp932("あ"), Utf8ToCp932("い")}),
        Entry("陽菜", true, 21, {Utf8ToCp932("う")})}},
      // The line after a header is a message, whatever it begins with.
      {"[甲,0,1]\n[乙,1,2]\n[丙,0,3]\nえ\n",
       {Entry("甲", false, 1, {Utf8ToCp932("[乙,1,2]")}),
        Entry("丙", false, 3, {Utf8ToCp932("え")})}},
      // Blank lines are skipped, also between a header and its first line.
      {"\n[甲,0,1]\n\n\r\nお\n\n", {Entry("甲", false, 1, {Utf8ToCp932("お")})}},
      // A last line without a line feed counts, and so does an id that runs to the end.
      {"[甲,1,7\nか", {Entry("甲", true, 7, {Utf8ToCp932("か")})}},
      // Fullwidth commas and spaces belong to the name; a negative id shows no portrait.
      {"[甲，乙　丙,0,-1]\nき\n", {Entry("甲，乙　丙", false, -1, {Utf8ToCp932("き")})}},
      {"[,0,3]\nく\n", {Entry("", false, 3, {Utf8ToCp932("く")})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(Parse(c.file), c.entries);
  }
}

TEST(ConversationFile, CrLfGivesTheSameEntriesWithTheCrKept) {
  const auto lf = Parse("[甲,0,1]\nあ\nい\n\n[乙,1,2]\nう\n");
  const auto crlf = Parse("[甲,0,1]\r\nあ\r\nい\r\n\r\n[乙,1,2]\r\nう\r\n");
  ASSERT_EQ(crlf.size(), lf.size());
  for (std::size_t i = 0; i < lf.size(); ++i) {
    auto withCr = lf[i];
    for (std::string& line : withCr.lines) line += '\r';
    EXPECT_EQ(crlf[i], withCr);
  }
}

TEST(ConversationFile, RefusesWhatCannotBePlayed) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "会話がひとつもありません"},
      {"\n\r\n\n", "会話がひとつもありません"},
      {"前口上\n[甲,0,1]\nあ\n", "1 行目"},
      {"[甲,0,1]\n", "1 行目: 最後の見出し行"},
      {"[甲,0,1]\nあ\n[乙,1,2]\n\n", "3 行目: 最後の見出し行"},
      {"[甲]\nあ\n", "左右"},
      {"[甲,,]\nあ\n", "左右"},
      {"[甲,a,1]\nあ\n", "左右"},
      {"[甲,12,1]\nあ\n", "左右"},
      {"[甲,0]\nあ\n", "立ち絵ID"},
      {"[甲,0,]\nあ\n", "立ち絵ID"},
      {"[甲,0,x]\nあ\n", "立ち絵ID"},
      {"[甲,0,1x]\nあ\n", "立ち絵ID"},
      {"[甲,0,+1]\nあ\n", "立ち絵ID"},
      {"[甲,0,99999999999]\nあ\n", "立ち絵ID"},
      {"[甲0,1]\nあ\n", "立ち絵ID"},
  };
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file);
    const ParsedConversation parsed = ParseConversation(Utf8ToCp932(file));
    EXPECT_THAT(parsed.error, HasSubstr(why));
    EXPECT_TRUE(parsed.entries.empty());
  }
}

}  // namespace
}  // namespace ostrel_game
