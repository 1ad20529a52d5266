/*
 * Reads and writes integers lowest byte first, whatever the machine's own order. `ByteReader`
 * keeps only a view, so the bytes must outlive it and every piece it hands out.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnellibrary {

/// Walks through untrusted bytes. A read that would pass the end yields nothing and takes nothing.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::optional<std::string_view> Take(std::size_t count) {
    if (count > rest_.size()) return std::nullopt;
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <std::integral T>
  std::optional<T> Read() {
    const auto bytes = Take(sizeof(T));
    if (!bytes) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // The bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234. The inner cast keeps a byte from
      // 0x80 up from turning negative.
      value |= std::uint64_t{static_cast<std::uint8_t>((*bytes)[i])} << 8 * i;
    }
    return static_cast<T>(value);
  }

 private:
  std::string_view rest_;
};

template <std::integral T>
void AppendLittleEndian(std::string& bytes, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bytes.push_back(static_cast<char>(static_cast<std::uint64_t>(value) >> 8 * i));
  }
}

}  // namespace varnellibrary
