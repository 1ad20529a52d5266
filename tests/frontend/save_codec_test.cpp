/*
 * Checks the save codec in both directions against a file image built by hand. Each case changes
 * one member or a few bytes of that image and compares the encoded bytes, the decoded record, or
 * both. Offsets count bytes of the default image, which is 705 long; they hold only while no
 * earlier value contains the byte 0x0A, since the codec writes that byte as two.
 */
#include "frontend/save/save_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/little_endian.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

using namespace std::string_literals;
using test_support::Patched;
using Record = UserData::OstrelParameters;
using Change = std::function<void(Record&)>;

// Built by count, because a literal of zero bytes passed as a C string would end at the first one.
std::string Zeros(std::size_t count) { return std::string(count, '\0'); }

/// Spelt out here, so that the codec is checked against the layout and not against itself.
std::string NewPlayersFile() {
  // The s suffix keeps the zero bytes inside the literal. The preamble fills offsets 0 to 40, and
  // the last four bytes, E8 03 00 00, are the maximum of hit points, 1000, at 41.
  std::string file =
      "\x16\0\0\0serialization::archive\x09\0\4\4\4\x08\1\0\0\0\0\0\0\0\0\xE8\3\0\0"s;
  file += "\3" + Zeros(15) + "\3" + Zeros(15);
  file += "\2" + Zeros(7) + "\1" + Zeros(3);
  file += "\6" + Zeros(3) + "\1" + Zeros(5);
  file += "\2" + Zeros(11) + "\2" + Zeros(11);
  file += "\5" + Zeros(3);
  for (int kind = 0; kind < 5; ++kind) file += "\x64" + Zeros(103);
  file += "\6" + Zeros(3);
  for (int scenario = 0; scenario < 6; ++scenario) file += "\5" + Zeros(8);
  return file;
}

const std::string kFile = NewPlayersFile();

// For changes that alter the length, where Patched only overwrites bytes in place.
std::string Spliced(std::size_t offset, std::size_t removed, const std::string& inserted) {
  return std::string(kFile).replace(offset, removed, inserted);
}

Record With(const Change& change, Record record = {}) {
  change(record);
  return record;
}

TEST(SaveCodec, EveryMemberHasItsPlaceInTheFile) {
  ASSERT_EQ(kFile.size(), 705u);
  // Line ends are translated as in a Windows text file. 1290 is 0x050A, stored as 0A 05, and the
  // 0A becomes 0D 0A; a lone 0D stays as it is, and 1A does not end the file. Array elements
  // follow a four-byte count, so the levels counted at 45 start at 49 and the third is at 57.
  const std::pair<Change, std::string> cases[] = {
      {[](Record&) {}, kFile},
      {[](Record& r) { r.maxHitPoint = 1290; }, Spliced(41, 2, "\r\n\5")},
      {[](Record& r) { r.maxHitPoint = 1050; }, Patched(kFile, 41, "\x1A\4")},
      {[](Record& r) { r.maxHitPoint = 0x0A0D; }, Spliced(41, 2, "\r\r\n")},
      {[](Record& r) { r.maxHitPoint = 0x040D; }, Patched(kFile, 41, "\r\4")},
      {[](Record& r) { r.characterLevel[2] = 7; }, Patched(kFile, 57, "\7")},
      {[](Record& r) { r.characterExp[1] = -2; }, Patched(kFile, 69, "\xFE\xFF\xFF\xFF")},
      {[](Record& r) { r.playerCharacter[0] = CharacterKind::Hina; }, Patched(kFile, 81, "\2")},
      {[](Record& r) { r.scenarioOpen[5] = true; }, Patched(kFile, 98, "\1")},
      {[](Record& r) { r.playerWeaponKind[1] = WeaponKind::Special; }, Patched(kFile, 107, "\4")},
      {[](Record& r) { r.playerWeaponNumber[1] = 10; }, Spliced(119, 1, "\r\n")},
      {[](Record& r) { r.weaponObtained[3][99] = true; }, Patched(kFile, 131 + 104 * 3 + 99, "\1")},
      {[](Record& r) { r.scenarioCleared[5][4] = true; }, Patched(kFile, 704, "\1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Record record = With(c.first);
    EXPECT_EQ(EncodeSave(record), c.second);
    Record read;
    EXPECT_TRUE(DecodeSave(c.second, read));
    EXPECT_EQ(read, record);
  }
}

TEST(SaveCodec, ReadsInPlaceAsFarAsTheFileIsGood) {
  const Record before{.maxHitPoint = 5, .characterLevel = {7, 8, 9}};
  const Record untouched = before;
  const Record whole;
  struct Case {
    const char* name;
    std::string file;
    bool succeeds;
    Record after;
  };
  // Decoding writes straight into the record, so a failure keeps what was read before it. Cut to
  // 55 bytes, the file ends inside the second level: the first is already 0, while 8 and 9 remain.
  // A bad preamble changes nothing. Values out of range do not fail the read but fall back to the
  // defaults, even in a cut file, and a weapon's kind and number fall back together: kind 5 with
  // number 2 gives 0 and 0.
  const Case cases[] = {
      {"trailing bytes", kFile + "more", true, whole},
      {"older library, other preamble", Patched(Patched(kFile, 26, "\4"), 36, "\1\2"), true, whole},
      {"short count", Spliced(45, 16, "\2" + Zeros(11)), true, {.characterLevel = {0, 0, 9}}},
      {"no rows", kFile.substr(0, 647) + Zeros(4), true, whole},
      {"any byte but 0 is true", Patched(kFile, 93, "\x7F"), true, whole},
      {"signature length", Patched(kFile, 0, "\x15"), false, untouched},
      {"signature", Patched(kFile, 4, "S"), false, untouched},
      {"library version 10", Spliced(26, 1, "\r\n"), false, untouched},
      {"library version 265", Patched(kFile, 27, "\1"), false, untouched},
      {"64-bit long", Patched(kFile, 29, "\x08"), false, untouched},
      {"byte order", Patched(kFile, 32, "\0\0\0\1"s), false, untouched},
      {"count too high", Patched(kFile, 45, "\4"), false, {.characterLevel = {7, 8, 9}}},
      {"too many rows", Patched(kFile, 123, "\6"), false, whole},
      {"row too long", Patched(kFile, 127, "\x65"), false, whole},
      {"cut in an element", kFile.substr(0, 55), false, {.characterLevel = {0, 8, 9}}},
      {"characters out of range", Patched(kFile, 81, "\3\0\0\0\xFF\xFF\xFF\xFF"s), true, whole},
      {"out of range and cut", Patched(kFile, 81, "\3").substr(0, 90), false, whole},
      {"weapon kind out of range", Patched(Patched(kFile, 103, "\5"), 115, "\2"), true, whole},
      {"weapon number out of range", Patched(Patched(kFile, 107, "\2"), 119, "\x64"), true, whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record record = before;
    EXPECT_EQ(DecodeSave(c.file, record), c.succeeds);
    EXPECT_EQ(record, c.after);
  }
  // Each proper prefix must fail, up to 704 bytes, which lacks only the last flag.
  for (std::size_t size = 0; size < kFile.size(); ++size) {
    Record record;
    EXPECT_FALSE(DecodeSave(kFile.substr(0, size), record)) << "cut to " << size;
  }
}

TEST(SaveCodec, ValuesThatNoGameWritesAreBoundedAndTheRestIsKept) {
  struct Case {
    std::int32_t saved;
    std::int32_t maxHitPoint;
    std::int32_t level;
  };
  // Hit points below 1 become the default 1000 and those above 1,000,000 are cut to it, while
  // levels are held between 0 and 99. So 100 is kept as hit points but becomes 99 as a level.
  const Case cases[] = {
      {0, 1000, 0},
      {-1, 1000, 0},
      {INT32_MIN, 1000, 0},
      {1, 1, 1},
      {99, 99, 99},
      {100, 100, 99},
      {1'000'000, 1'000'000, 99},
      {1'000'001, 1'000'000, 99},
      {INT32_MAX - 1, 1'000'000, 99},
      {INT32_MAX, 1'000'000, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    std::string bytes;
    // None of the values contains the byte 0x0A, so they can be patched in raw without shifting
    // what follows.
    varnellibrary::AppendLittleEndian(bytes, c.saved);
    // Each value stands in the maximum of hit points, Yuko's level and Kappa's experience.
    const std::string file =
        Patched(Patched(Patched(Patched(kFile, 41, bytes), 53, bytes), 65, bytes), 98, "\1");
    Record record;
    EXPECT_TRUE(DecodeSave(file, record));
    EXPECT_EQ(record.maxHitPoint, c.maxHitPoint);
    EXPECT_EQ(record.characterLevel, (std::array<std::int32_t, 3>{0, c.level, 0}));
    EXPECT_EQ(record.characterExp[0], c.saved) << "it never comes back into play";
    // This flag lies after the bounded values in the file, so it shows that reading went on past
    // them.
    EXPECT_TRUE(record.scenarioOpen[5]);
  }
}

}  // namespace
}  // namespace ostrel_game
