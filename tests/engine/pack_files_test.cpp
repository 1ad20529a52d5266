/*
 * Drives the pack code with real files on disk: a test builds a pack as bytes, damages it where
 * needed, registers it and compares what is served or reported. Registered packs and noted file
 * problems are shared by the whole process, so the fixture empties both before each test. The
 * order of registration decides which pack answers a name and in which order the messages come.
 */
#include "engine/pack_files.h"

#include <gmock/gmock.h>

#include "platform/testing/debug_capture.h"
#include "tests/support/child_process.h"
#include "tests/support/fixtures.h"

namespace varnellibrary {
namespace {

using namespace std::string_literals;
using namespace test_support;
using tools::BuildPack;

// Differs from the empty string, which is what a successful load of an empty file gives.
constexpr const char* kFailed = "<failed>";

class PackFilesTest : public ::testing::Test {
 protected:
  PackFilesTest() {
    PackFileList().clear();
    ForgetFileProblems();
  }

  static void Add(const char* path, std::string_view bytes) {
    WriteFile(path, bytes);
    AddPackFile(path);
  }
  static std::string Load(std::string_view name) {
    // The odd size is a sentinel: a failed load that wrote a zero or a partial size would be
    // noticed.
    LoadedFile file{.size = 77};
    if (Succeeded(LoadFileFromPacks(name, file))) return std::string(file.Bytes());
    EXPECT_EQ(file.size, 77u) << "a failure must leave the output alone";
    return kFailed;
  }

  ScratchDirectory directory;
  platform::testing::DebugCapture debug;
};

TEST_F(PackFilesTest, ReadsAndWritesTheFileFormat) {
  // Count 1, then one record of 520 bytes: a 512-byte UTF-16LE name padded with zeros, the size 3
  // and the offset 0x20C. That is 524 = 4 + 520, the first byte after the index.
  const std::string pack =
      "\1\0\0\0"s + "a\0/\0\x42\x30"s + std::string(506, '\0') + "\3\0\0\0\x0C\2\0\0xyz"s;
  EXPECT_EQ(BuildPack({{"a/あ", "xyz"}}), pack);
  Add("a.dat", pack);
  EXPECT_EQ(Load("a/あ"), "xyz");
}

TEST_F(PackFilesTest, LooksNamesUpExactlyInRegistrationOrder) {
  // 256 characters of two bytes fill the 512-byte name field and leave no room for a terminator.
  const std::string longest(256, 'n');
  Add("a.dat", BuildPack({{"data/x", "first"},
                          {"data/x", "again"},
                          {"/x", "rooted"},
                          {"empty", ""},
                          {longest, "long"}}));
  Add("b.dat", BuildPack({{"data/x", "shadowed"}, {"data2/y", "second"}}));
  // One leading "./" is dropped and the rest must match exactly: ".//x" becomes "/x", but
  // "././data/x" becomes "./data/x", which no record has. Of equal names, the earlier record and
  // the earlier pack win.
  const std::pair<std::string, std::string> cases[] = {
      {"data/x", "first"},   {"./data/x", "first"}, {"././data/x", kFailed},
      {".//x", "rooted"},    {"Data/x", kFailed},   {"data\\x", kFailed},
      {"data2/y", "second"}, {"empty", ""},         {longest, "long"},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(Load(name), bytes) << name;
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(PackFilesTest, AMissingPackOrOneWithACutIndexServesNothing) {
  const std::string pack = BuildPack({{"a", ""}, {"b", "B"}});
  AddPackFile("missing.dat");
  AddPackFile(".");
  // Record "a" is whole and needs no data, yet it is not served, because the second record ends
  // after 100 bytes.
  Add("cut.dat", pack.substr(0, 4 + 520 + 100));
  Add("boastful.dat", Patched(pack, 0, "\xFF\xFF\xFF\xFF"));
  Add("good.dat", BuildPack({{"c", "C"}}));
  EXPECT_EQ(Load("a"), kFailed);
  EXPECT_EQ(Load("c"), "C");
}

TEST_F(PackFilesTest, ARecordPastTheEndFailsAlone) {
  const std::string pack = BuildPack({{"bad", "1234"}, {"good", "G"}});
  constexpr std::size_t kSize = 4 + 512;
  // The pack has 1049 bytes and the data of "bad" starts at 1044, so size 6 ends one byte too far.
  // The other two would slip through a sum kept in 32 bits: 1044 + 0xFFFFFFFF wraps to 1043, and
  // 0xFFFFFFFE + 4 to 2.
  for (const std::string& damaged :
       {Patched(pack, kSize, "\6"), Patched(pack, kSize, "\xFF\xFF\xFF\xFF"),
        Patched(pack, kSize + 4, "\xFE\xFF\xFF\xFF")}) {
    PackFileList().clear();
    Add("a.dat", damaged);
    EXPECT_EQ(Load("bad"), kFailed);
    EXPECT_EQ(Load("good"), "G");
  }
}

TEST_F(PackFilesTest, APackCutWhileOpenKeepsServingWhatIsLeft) {
  Add("a.dat", BuildPack({{"good", "G"}, {"cut", std::string(100'000, 'c')}}));
  // The pack was whole when it was registered, so its index still promises 100,000 bytes that are
  // now partly gone.
  std::filesystem::resize_file("a.dat", 50'000);
  EXPECT_EQ(Load("cut"), kFailed);
  EXPECT_EQ(Load("good"), "G");
}

TEST_F(PackFilesTest, LoadingWithoutAnyPackSaysSo) {
  EXPECT_EQ(Load("x"), kFailed);
  EXPECT_EQ(debug.Take(),
            "パックファイルが１つも追加されていない状態で、パックファイルからファイルをロードしよう"
            "としました。\n");
}

TEST_F(PackFilesTest, EachPackThatCannotServeIsNamedWithItsFolder) {
  const std::string good = BuildPack({{"a", "first"}, {"b", "second"}});
  Add("good.dat", good);
  AddPackFile("missing.dat");
  Add("cut.dat", good.substr(0, 600));
  Add("short.dat", good.substr(0, good.size() - 1));
  Add("locked.dat", good);
  std::filesystem::permissions("locked.dat", std::filesystem::perms::none);
  const std::string folder = std::filesystem::current_path().string();
  const std::string expected = "\nmissing.dat が見つかりません。（探した場所: " + folder + "）" +
                               "\ncut.dat が壊れています。（探した場所: " + folder + "）" +
                               "\nshort.dat が壊れています。（探した場所: " + folder + "）";
  // Only the start is compared, since root can read locked.dat whatever its permissions and so
  // gets other text after it.
  EXPECT_EQ(DescribePackProblems().substr(0, expected.size()), expected);
  EXPECT_TRUE(HoldsWithoutRoot([&] {
    // Index 4 is locked.dat, the fifth pack added; it is registered again so that it is opened
    // without root's rights.
    PackFileList().erase(PackFileList().begin() + 4);
    AddPackFile("locked.dat");
    return DescribePackProblems() ==
           expected + "\nlocked.dat を読み込めません。（探した場所: " + folder + "）" +
               "\ngood.dat と missing.dat と cut.dat と short.dat と locked.dat のあるフォルダで"
               "起動してください。";
  }));
  EXPECT_EQ(Load("a"), "first") << "the good pack still serves";
}

TEST_F(PackFilesTest, OneChangedByteInTheIndexIsToldAsDamageAndTheRestIsStillServed) {
  const std::string pack = BuildPack({{"data2/parameters.ini", "[A]\nB=1\n"}, {"b.png", "PNG"}});
  constexpr std::size_t kRecord = 4;
  constexpr std::size_t kSecond = kRecord + 520;
  struct Case {
    const char* name;
    std::size_t offset;
    std::string bytes;
  };
  // Apart from the larger count, these changes keep the records inside the file, so a bounds check
  // alone would miss them. Size 7 leaves a byte between the two files' data; offset 0x41C becomes
  // 0x400 = 1024, inside the index that ends at 1044. The zero needs its s suffix, as a plain
  // literal would make an empty string.
  const Case cases[] = {
      {"the count, larger", 0, "\x03"},
      {"the count, smaller", 0, "\x01"},
      {"a letter of a name", kRecord + 2, "\x9E"},
      {"the padding of a name", kRecord + 300, "\x01"},
      {"half a surrogate pair", kSecond + 1, "\xD8"},
      {"a size", kRecord + 512, "\x07"},
      {"an offset", kSecond + 516, "\0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PackFileList().clear();
    Add("data2.dat", Patched(pack, c.offset, c.bytes));
    EXPECT_EQ(PackFileList()[0]->Condition(), PackCondition::Damaged);
    EXPECT_THAT(DescribePackProblems(), ::testing::StartsWith("\ndata2.dat が壊れています。"));
    EXPECT_THAT(DescribePackProblems(), ::testing::Not(::testing::HasSubstr("フォルダで起動")))
        << "the pack is where it should be";
  }
  PackFileList().clear();
  Add("data2.dat", Patched(pack, kSecond + 516, "\0"s));
  EXPECT_EQ(Load("data2/parameters.ini"), "[A]\nB=1\n") << "a record that is whole still serves";
  PackFileList().clear();
  Add("data2.dat", pack);
  EXPECT_EQ(DescribePackProblems(), "") << "as the pack tool writes it";
}

TEST_F(PackFilesTest, AFileThatCannotBeReadOrUsedIsToldWithThePackItWasLookedUpIn) {
  const std::string pack = BuildPack({{"cut", "1234"}, {"a.png", "not a picture"}});
  Add("data.dat", Patched(pack, 4 + 512, "\xFF"));
  Add("data2.dat", BuildPack({}));
  EXPECT_EQ(Load("gone.png"), kFailed);
  EXPECT_EQ(Load("cut"), kFailed);
  // a.png is not loaded in this test, so the pack in its message is found from the name. The equal
  // second note adds no second line.
  NoteUnusableFile("a.png", "は壊れていて画像として読めません。");
  NoteUnusableFile("a.png", "は壊れていて画像として読めません。");
  EXPECT_EQ(DescribeFileProblems(),
            "\ngone.png が data.dat にも data2.dat にもありません。"
            "\ncut を data.dat から読み込めません。"
            "\na.png（data.dat）は壊れていて画像として読めません。");
  EXPECT_EQ(DescribeDataProblems(), DescribeFileProblems() +
                                        "\ndata.dat が壊れています。（探した場所: " +
                                        std::filesystem::current_path().string() + "）");
  ForgetFileProblems();
  EXPECT_EQ(DescribeFileProblems(), "");
  PackFileList().pop_back();
  EXPECT_EQ(Load("gone.png"), kFailed);
  EXPECT_EQ(DescribeFileProblems(), "\ngone.png が data.dat にありません。");
}

}  // namespace
}  // namespace varnellibrary
