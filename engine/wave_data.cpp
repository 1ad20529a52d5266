/*
 * Turns the bytes of a WAV file into a sample format and a view of its samples. One reader walks
 * the chunks strictly in sequence, so each step relies on the one before having consumed exactly
 * its own bytes. The result carries the file along with the view, which points into it.
 */
#include "engine/wave_data.h"

#include "engine/little_endian.h"
#include "engine/pack_files.h"

namespace ostrel_game {
namespace {

using varnellibrary::ByteReader;

constexpr std::uint16_t kPcmFormatTag = 1;

struct Chunk {
  std::string_view id;
  std::string_view body;
};

std::optional<Chunk> ReadChunk(ByteReader& reader) {
  const auto id = reader.Take(4);
  const auto size = reader.Read<std::uint32_t>();
  const auto body = id && size ? reader.Take(*size) : std::nullopt;
  if (!body) return std::nullopt;
  return Chunk{*id, *body};
}

std::optional<platform::PcmFormat> ReadFormat(ByteReader& reader) {
  const auto chunk = ReadChunk(reader);
  // The sixteen bytes checked here are what the unchecked dereferences below rely on: 2 + 2 + 4 +
  // 6 + 2.
  if (!chunk || chunk->body.size() < 16) return std::nullopt;
  ByteReader fields(chunk->body);
  if (fields.Read<std::uint16_t>() != kPcmFormatTag) return std::nullopt;
  platform::PcmFormat format;
  format.channels = *fields.Read<std::uint16_t>();
  format.samplesPerSecond = *fields.Read<std::uint32_t>();
  fields.Take(6);  // Bytes per second and per frame follow from the other fields.
  format.bitsPerSample = *fields.Read<std::uint16_t>();
  return format.IsPlayable() ? std::optional(format) : std::nullopt;
}

std::optional<Chunk> ReadDataChunk(ByteReader& reader) {
  const auto chunk = ReadChunk(reader);
  if (chunk && chunk->id == "fact") return ReadChunk(reader);
  return chunk && chunk->id == "data" ? chunk : std::nullopt;
}

}  // namespace

HResult ParseWaveData(const varnellibrary::LoadedFile& file, WaveData& out) {
  ByteReader reader(file.Bytes());
  if (!reader.Take(8) || reader.Take(4) != "WAVE") return E_FAIL;
  const auto format = ReadFormat(reader);
  if (!format) return E_FAIL;
  const auto data = ReadDataChunk(reader);
  // Less than one whole frame fails, so an accepted sound has at least one to play: 16-bit stereo
  // needs 4 bytes.
  if (!data || data->body.size() < format->BytesPerFrame()) return E_FAIL;
  out = {*format, data->body, file};
  return S_OK;
}

HResult LoadWaveData(std::string_view path, WaveData& out) {
  varnellibrary::LoadedFile file;
  if (Failed(varnellibrary::LoadFileFromPacks(path, file))) return E_FAIL;
  if (Succeeded(ParseWaveData(file, out))) return S_OK;
  varnellibrary::NoteUnusableFile(path, "は壊れていて音として読めません。");
  return E_FAIL;
}

}  // namespace ostrel_game
