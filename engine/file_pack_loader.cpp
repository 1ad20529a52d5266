#include "engine/file_pack_loader.h"

#include <algorithm>
#include <compare>
#include <utility>

#include "engine/little_endian.h"
#include "platform/encoding.h"

namespace varnellibrary {
namespace {

std::u16string ReadName(ByteReader& record) {
  std::u16string name(kPackNameUnits, u'\0');
  for (char16_t& unit : name) unit = *record.Read<char16_t>();
  return name;
}

bool IsControl(char16_t unit) { return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F); }
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// A name as the pack tool writes it: text without control characters or broken pairs, then
/// nothing but NULs. A changed byte in an index mostly breaks that.
bool IsWellFormed(std::u16string_view units) {
  const std::size_t end = std::min(units.find(u'\0'), units.size());
  if (units.find_first_not_of(u'\0', end) != std::u16string_view::npos) return false;
  for (std::size_t i = 0; i < end; ++i) {
    const char16_t unit = units[i];
    if (IsControl(unit) || IsLowSurrogate(unit)) return false;
    if (IsHighSurrogate(unit) && (i + 1 == end || !IsLowSurrogate(units[++i]))) return false;
  }
  return true;
}

struct Extent {
  std::uint32_t offset;
  std::uint32_t size;
  auto operator<=>(const Extent&) const = default;
};

/// The pack tool lays the files out one after another behind the index, up to the pack's end;
/// a changed size, offset or count leaves a gap or an overlap.
bool TilesTheData(std::vector<Extent> files, std::uintmax_t dataStart, std::uintmax_t packSize) {
  std::sort(files.begin(), files.end());
  std::uintmax_t next = dataStart;
  for (const Extent& file : files) {
    if (file.offset != next) return false;
    next += file.size;
  }
  return next == packSize;
}

}  // namespace

FilePackLoader::FilePackLoader(const std::filesystem::path& path) : path_(path) {
  std::error_code error;
  packSize_ = std::filesystem::file_size(path, error);
  if (error) {
    condition_ = error == std::errc::no_such_file_or_directory ? PackCondition::Missing
                                                               : PackCondition::Unreadable;
    return;
  }
  stream_.open(path, std::ios::binary);
  if (!stream_) {
    condition_ = PackCondition::Unreadable;
  } else if (!ReadIndex()) {
    condition_ = PackCondition::Damaged;
    index_.clear();
  }
}

bool FilePackLoader::ReadIndex() {
  char buffer[kPackRecordBytes];
  if (!stream_.read(buffer, kPackCountBytes)) return false;
  const std::uint32_t count = *ByteReader({buffer, kPackCountBytes}).Read<std::uint32_t>();
  const std::uintmax_t dataStart = kPackCountBytes + std::uintmax_t{count} * kPackRecordBytes;
  if (dataStart > packSize_) return false;
  bool wellFormed = true;
  std::vector<Extent> files;
  files.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!stream_.read(buffer, kPackRecordBytes)) return false;
    ByteReader record({buffer, kPackRecordBytes});
    const std::u16string units = ReadName(record);
    const std::uint32_t size = *record.Read<std::uint32_t>();
    const std::uint32_t offset = *record.Read<std::uint32_t>();
    wellFormed = wellFormed && IsWellFormed(units);
    files.push_back({offset, size});
    index_.try_emplace(units.substr(0, units.find(u'\0')), Entry{offset, size});
  }
  // Still serves what it can: a damaged record fails alone, and the damage is told.
  if (!wellFormed || !TilesTheData(std::move(files), dataStart, packSize_)) {
    condition_ = PackCondition::Damaged;
  }
  return true;
}

const FilePackLoader::Entry* FilePackLoader::Find(std::string_view name) const {
  const auto found = index_.find(platform::Utf8ToUtf16(PackName(name)));
  return found == index_.end() ? nullptr : &found->second;
}

bool FilePackLoader::Has(std::string_view name) const { return Find(name) != nullptr; }

HResult FilePackLoader::Load(std::string_view name, LoadedFile& out) {
  const Entry* const found = Find(name);
  if (!found) return E_FAIL;
  const auto [offset, size] = *found;
  if (std::uintmax_t{offset} + size > packSize_) return E_FAIL;

  LoadedFile file{size, std::shared_ptr<char[]>(new char[size])};
  // One failed read must not spoil the pack's other files.
  stream_.clear();
  if (!stream_.seekg(offset).read(file.data.get(), size)) return E_FAIL;
  out = std::move(file);
  return S_OK;
}

std::vector<std::u16string> FilePackLoader::Names() const {
  std::vector<std::u16string> names;
  for (const auto& entry : index_) names.push_back(entry.first);
  return names;
}

}  // namespace varnellibrary
