/*
 * Checks how INI text becomes typed values and errors, and that the first read of a difficulty
 * opens the packs. Parsing is tested on text handed straight to ParameterFile. The opening happens
 * once in a process, so that check runs in a child process and reports through its exit code.
 */
#include "engine/parameter_file.h"

#include <gmock/gmock.h>

#include "engine/difficulty.h"
#include "engine/pack_files.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using namespace test_support;

TEST(ParameterFile, ConvertsWholeValuesAndDefaultsSilently) {
  const ParameterFile file(
      "; comment\r\n [ S ] \r\n  Spaced  =  7  \r\nHalf=10.5\nWord=abc\nExp=2.5e1\nComma=1,5\n"
      "Empty=\nMinus=-5\nBig=4294967295\nTooBig=4294967296\nText=a = b \x83\x5C\n");
  struct Case {
    const char* key;
    bool present;
    std::int32_t asInt;
    std::uint32_t asUnsigned;
    float asFloat;
    const char* asText;
  };
  // A value that does not convert as a whole gives 0: 10.5 as an integer is 0, not 10, and
  // 4294967295 is too large for GetInt but not for GetUInt. As a float it rounds to 4294967296,
  // and -5 read as unsigned wraps to 4294967291. HasKey is what tells a missing key from such a 0.
  const Case cases[] = {
      {"S.Spaced", true, 7, 7, 7, "7"},
      {"s.Spaced", false, 0, 0, 0, ""},
      {"S.spaced", false, 0, 0, 0, ""},
      {"S.Half", true, 0, 0, 10.5f, "10.5"},
      {"S.Word", true, 0, 0, 0, "abc"},
      {"S.Exp", true, 0, 0, 25, "2.5e1"},
      {"S.Comma", true, 0, 0, 0, "1,5"},
      {"S.Empty", true, 0, 0, 0, ""},
      {"S.Minus", true, -5, 4294967291u, -5, "-5"},
      {"S.Big", true, 0, 4294967295u, 4294967296.0f, "4294967295"},
      {"S.TooBig", true, 0, 0, 4294967296.0f, "4294967296"},
      {"S.Text", true, 0, 0, 0, "a = b \x83\x5C"},
  };
  EXPECT_EQ(file.Error(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(file.HasKey(c.key), c.present);
    EXPECT_EQ(file.GetInt(c.key), c.asInt);
    EXPECT_EQ(file.GetUInt(c.key), c.asUnsigned);
    EXPECT_EQ(file.GetULong(c.key), c.asUnsigned);
    EXPECT_EQ(file.GetFloat(c.key), c.asFloat);
    EXPECT_EQ(file.GetString(c.key), c.asText);
  }
}

TEST(ParameterFile, AnErrorNamesTheFileAndTheLine) {
  // Each bad line is the third of its file; the last two repeat a section and a key. One error
  // discards everything, even S.A from the good second line.
  for (const char* line : {"[T", "no equals sign", "=1", "[S]", "A=2"}) {
    const ParameterFile file(std::string("[S]\nA=1\n") + line);
    EXPECT_THAT(file.Error(), AllOf(HasSubstr("data2/parameters.ini"), HasSubstr(" 3 行目")))
        << line;
    EXPECT_FALSE(file.HasKey("S.A"));
  }
}

/// What happens only once in a run, so it needs a process of its own.
bool FirstUseBehaves() {
  const ScratchDirectory directory;
  WriteFile("data.dat", tools::BuildPack({{ParameterFile::kPath,
                                           "[DifficultyInferno]\nEnemyHitpointMagni=4\n"
                                           "EnemyAttackPowerMagni=2.5\n"}}));
  // Without an equals sign this text is an error, so the factors below could not be read if
  // data2.dat answered first.
  WriteFile("data2.dat", tools::BuildPack({{ParameterFile::kPath, "searched second"}}));
  const auto state = [](const DifficultyLevel& level) {
    return std::tuple(level.difficulty, level.enemyHitpointMagni, level.enemyAttackPowerMagni);
  };
  EXPECT_EQ(state({}), std::tuple(1, 1.0f, 1.0f));
  EXPECT_EQ(varnellibrary::PackFileList().size(), 0u);
  EXPECT_EQ(state(ReadDifficulty(4)), std::tuple(4, 4.0f, 2.5f));
  EXPECT_EQ(state(ReadDifficulty(7)), std::tuple(7, 0.0f, 0.0f));
  varnellibrary::OpenPackFiles();
  EXPECT_EQ(varnellibrary::PackFileList().size(), 2u);
  return !::testing::Test::HasFailure();
}

TEST(ParameterFile, TheFirstUseOpensThePacksOnceAndDifficultiesReadTheirFactors) {
  // In this style the child starts the test binary afresh; a plain fork would inherit packs that
  // earlier tests had opened.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(FirstUseBehaves() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ostrel_game
