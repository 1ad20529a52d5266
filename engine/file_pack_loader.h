#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace varnellibrary {

// A pack is a u32 count, that many records {name, u32 size, u32 offset from the pack's start},
// and the files' bytes as they are. Names are UTF-16, padded with NULs; all is little-endian.
inline constexpr std::size_t kPackCountBytes = 4;
inline constexpr std::size_t kPackNameUnits = 256;
inline constexpr std::size_t kPackRecordBytes = 2 * kPackNameUnits + 8;

/// The bytes of one data file, shared by copies.
struct LoadedFile {
  std::uint32_t size = 0;
  std::shared_ptr<char[]> data;

  std::string_view Bytes() const { return {data.get(), size}; }
};

enum class PackCondition { Usable, Missing, Unreadable, Damaged };

/// Reads files out of one pack. A pack that is missing or whose index is cut short serves nothing;
/// one whose files run past its end serves the others. A pack whose index is not as the pack tool
/// writes it (names of text padded with NULs, the files one after another up to the end) is
/// damaged, though it serves what it can.
/// The name the packs know `path` by: the same, without one leading "./".
constexpr std::string_view PackName(std::string_view path) {
  return path.starts_with("./") ? path.substr(2) : path;
}

class FilePackLoader {
 public:
  explicit FilePackLoader(const std::filesystem::path& path);

  PackCondition Condition() const { return condition_; }
  const std::filesystem::path& Path() const { return path_; }

  /// Names match exactly, apart from one leading "./". A failure leaves `out` unchanged.
  [[nodiscard]] HResult Load(std::string_view name, LoadedFile& out);
  /// Whether the index names the file, readable or not.
  bool Has(std::string_view name) const;
  std::vector<std::u16string> Names() const;

 private:
  struct Entry {
    std::uint32_t offset;
    std::uint32_t size;
  };

  bool ReadIndex();
  const Entry* Find(std::string_view name) const;

  std::filesystem::path path_;
  PackCondition condition_ = PackCondition::Usable;
  std::ifstream stream_;
  std::uintmax_t packSize_ = 0;
  std::map<std::u16string, Entry> index_;
};

}  // namespace varnellibrary
