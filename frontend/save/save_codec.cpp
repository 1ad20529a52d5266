/*
 * Turns a progress record into the bytes of a save and back. `Writer` and `Reader` share one call
 * shape, so `OstrelParameters::serialize` names the members once for both directions. Encoding
 * builds the header and members first and expands line feeds last; decoding undoes these steps in
 * reverse, then bounds the values even when reading stopped early.
 */
#include "frontend/save/save_codec.h"

#include <algorithm>
#include <type_traits>

#include "actors/characters/youryoku_status.h"
#include "engine/little_endian.h"

namespace ostrel_game {
namespace {

using UserData::OstrelParameters;
using varnellibrary::AppendLittleEndian;
using varnellibrary::ByteReader;
using namespace std::string_view_literals;

/// With its length in front.
constexpr auto kSignature = "\x16\0\0\0serialization::archive"sv;
constexpr std::uint16_t kLibraryVersion = 9;
/// The sizes of int, long, float and double, and a 1 that shows the byte order.
constexpr auto kMachine = "\4\4\4\x08\1\0\0\0"sv;
/// The record's tracking flag and layout version; neither matters to the reader.
constexpr auto kRecordPreamble = "\0\0\0\0\0"sv;

// A bool takes one byte in the archive and a value of any other type four, so a change here shifts
// whatever is stored behind it.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, std::int32_t>;

struct Writer {
  template <class T>
  bool operator()(const T& value) {
    AppendLittleEndian(archive, static_cast<Stored<T>>(value));
    return true;
  }

  template <class T, std::size_t N>
  bool operator()(const std::array<T, N>& values) {
    AppendLittleEndian(archive, std::uint32_t{N});
    for (const T& value : values) (*this)(value);
    return true;
  }

  std::string& archive;
};

struct Reader {
  template <class T>
  bool operator()(T& value) {
    const auto stored = archive.Read<Stored<T>>();
    if (stored) value = static_cast<T>(*stored);
    return stored.has_value();
  }

  template <class T, std::size_t N>
  bool operator()(std::array<T, N>& values) {
    const auto count = archive.Read<std::uint32_t>();
    // A count above N would write past the array. With N = 3, a count of 2 fills two elements and
    // leaves the third as it was; a count of 4 ends the read.
    if (!count || *count > N) return false;
    for (std::uint32_t i = 0; i < *count; ++i) {
      if (!(*this)(values[i])) return false;
    }
    return true;
  }

  ByteReader& archive;
};

bool ReadHeader(ByteReader& archive) {
  if (archive.Take(kSignature.size()) != kSignature) return false;
  const auto version = archive.Read<std::uint16_t>();
  // Versions up to 9 pass and 10 fails. The sizes and byte order must match exactly, while the
  // preamble only has to be present.
  return version && *version <= kLibraryVersion && archive.Take(kMachine.size()) == kMachine &&
         archive.Take(kRecordPreamble.size());
}

std::string ExpandLineFeeds(std::string_view archive) {
  std::string file;
  for (const char byte : archive) {
    if (byte == '\n') file.push_back('\r');
    file.push_back(byte);
  }
  return file;
}

// Drops a 0D only where a 0A follows directly, so data that holds such a pair itself survives: 0D
// 0A is stored as 0D 0D 0A and comes back as 0D 0A.
std::string CollapseLineFeeds(std::string_view file) {
  std::string archive;
  for (; !file.empty(); file.remove_prefix(1)) {
    if (!file.starts_with("\r\n")) archive.push_back(file.front());
  }
  return archive;
}

template <class T>
bool IsIndex(T value, std::int32_t count) {
  const auto index = static_cast<std::int32_t>(value);
  return index >= 0 && index < count;
}

/// Refusing the whole file instead would throw all progress away over one byte.
void ResetChoicesOutOfRange(OstrelParameters& record) {
  constexpr OstrelParameters kDefaults;
  for (int player = 0; player < kPlayerCount; ++player) {
    if (!IsIndex(record.playerCharacter[player], kCharacterKindCount)) {
      record.playerCharacter[player] = kDefaults.playerCharacter[player];
    }
    // Kind and number fall back together, so a player never gets the default of one combined with
    // the stored value of the other.
    if (!IsIndex(record.playerWeaponKind[player], kWeaponKindCount) ||
        !IsIndex(record.playerWeaponNumber[player], kWeaponNumberCount)) {
      record.playerWeaponKind[player] = kDefaults.playerWeaponKind[player];
      record.playerWeaponNumber[player] = kDefaults.playerWeaponNumber[player];
    }
  }
}

/// The stage divides by the maximum of hit points and grows thresholds level by level, so values
/// that no game writes must not reach it.
void BoundValues(OstrelParameters& record) {
  if (record.maxHitPoint < 1) record.maxHitPoint = OstrelParameters{}.maxHitPoint;
  record.maxHitPoint = std::min(record.maxHitPoint, kSavedMaxHitPointLimit);
  for (std::int32_t& level : record.characterLevel) {
    level = std::clamp(level, 0, YouryokuStatus::kLevelLimit);
  }
}

}  // namespace

std::string EncodeSave(const OstrelParameters& record) {
  std::string archive(kSignature);
  AppendLittleEndian(archive, kLibraryVersion);
  archive.append(kMachine).append(kRecordPreamble);
  Writer writer{archive};
  OstrelParameters::serialize(record, writer);
  return ExpandLineFeeds(archive);
}

bool DecodeSave(std::string_view file, OstrelParameters& record) {
  const std::string bytes = CollapseLineFeeds(file);
  ByteReader archive(bytes);
  Reader reader{archive};
  // After a bad header no member is read, so the two steps below then work on the values the
  // caller passed in.
  const bool complete = ReadHeader(archive) && OstrelParameters::serialize(record, reader);
  ResetChoicesOutOfRange(record);
  BoundValues(record);
  return complete;
}

}  // namespace ostrel_game
