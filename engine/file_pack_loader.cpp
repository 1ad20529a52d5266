#include "engine/file_pack_loader.h"

#include <utility>

#include "engine/little_endian.h"
#include "platform/encoding.h"

namespace varnellibrary {
namespace {

std::u16string ReadName(ByteReader& record) {
  std::u16string name(kPackNameUnits, u'\0');
  for (char16_t& unit : name) unit = *record.Read<char16_t>();
  return name.substr(0, name.find(u'\0'));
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
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!stream_.read(buffer, kPackRecordBytes)) return false;
    ByteReader record({buffer, kPackRecordBytes});
    std::u16string name = ReadName(record);
    const std::uint32_t size = *record.Read<std::uint32_t>();
    const std::uint32_t offset = *record.Read<std::uint32_t>();
    if (std::uintmax_t{offset} + size > packSize_) condition_ = PackCondition::Damaged;
    index_.try_emplace(std::move(name), Entry{offset, size});
  }
  return true;
}

HResult FilePackLoader::Load(std::string_view name, LoadedFile& out) {
  if (name.starts_with("./")) name.remove_prefix(2);
  const auto found = index_.find(platform::Utf8ToUtf16(name));
  if (found == index_.end()) return E_FAIL;
  const auto [offset, size] = found->second;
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
