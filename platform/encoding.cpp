/*
 * Converts text between encodings through iconv. Each function keeps one converter per thread,
 * opened on its first call there, because a descriptor carries conversion state and must not be
 * used by two threads at once.
 */
#include "platform/encoding.h"

#include <iconv.h>

#include <bit>
#include <cerrno>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "wide strings are converted as LE");

class Converter {
 public:
  Converter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (IsOpen()) iconv_close(descriptor_);
  }

  /// None of our conversions yields more code units than its input has bytes.
  template <class String>
  String Convert(std::string_view input) {
    if (!IsOpen()) return {};
    using Unit = typename String::value_type;
    // Sized for the worst case and cut down at the end. For UTF-32, "A" followed by two bytes of
    // an unfinished character gets 3 units; one is written, 8 bytes stay free, and 3 - 8 / 4 = 1
    // remains.
    String output(input.size(), Unit{});
    char* in = const_cast<char*>(input.data());
    char* out = reinterpret_cast<char*>(output.data());
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size() * sizeof(Unit);
    while (inLeft > 0 && iconv(descriptor_, &in, &inLeft, &out, &outLeft) == kError) {
      // An invalid sequence costs one byte and the conversion resumes behind it; a character cut
      // off at the end reports EINVAL instead and ends the loop.
      if (errno != EILSEQ || inLeft == 0) break;
      ++in;
      --inLeft;
    }
    output.resize(output.size() - outLeft / sizeof(Unit));
    return output;
  }

 private:
  static constexpr auto kError = static_cast<std::size_t>(-1);

  bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t descriptor_;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  thread_local Converter converter("UTF-8", "UTF-32LE");
  return converter.Convert<std::u32string>(utf8);
}

std::u32string DecodeCp932(std::string_view cp932) {
  thread_local Converter converter("CP932", "UTF-32LE");
  return converter.Convert<std::u32string>(cp932);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  thread_local Converter converter("UTF-8", "UTF-16LE");
  return converter.Convert<std::u16string>(utf8);
}

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local Converter converter("UTF-8", "CP932");
  return converter.Convert<std::string>(utf8);
}

}  // namespace platform
