/*
 * Builds a pack in memory: a count, one record of name, size and offset for each file, then the
 * files' bytes end to end.
 */
#include "tools/pack_writer.h"

#include <limits>
#include <stdexcept>

#include "engine/file_pack_loader.h"
#include "engine/little_endian.h"
#include "platform/encoding.h"

namespace tools {
namespace {

using namespace varnellibrary;

void AppendU32(std::string& pack, std::size_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("pack over 4 GiB");
  AppendLittleEndian(pack, static_cast<std::uint32_t>(value));
}

void AppendName(std::string& pack, const std::string& name) {
  std::u16string units = platform::Utf8ToUtf16(name);
  if (units.size() > kPackNameUnits) throw std::length_error("name too long: " + name);
  // Fills a short name up with zeros, so that all records are equally long; a name of full length
  // has no zero after it.
  units.resize(kPackNameUnits);
  for (const char16_t unit : units) AppendLittleEndian(pack, unit);
}

}  // namespace

std::string BuildPack(const std::vector<PackedFile>& files) {
  std::string pack;
  AppendU32(pack, files.size());
  // Offsets count from the pack's start, past all records. The bytes must later follow in this
  // same order.
  std::size_t offset = kPackCountBytes + files.size() * kPackRecordBytes;
  for (const PackedFile& file : files) {
    AppendName(pack, file.name);
    AppendU32(pack, file.bytes.size());
    AppendU32(pack, offset);
    offset += file.bytes.size();
  }
  for (const PackedFile& file : files) pack += file.bytes;
  return pack;
}

}  // namespace tools
