#include "platform/glyph_cache.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <optional>

#include "platform/background_work.h"
#include "platform/debug_output.h"
#include "platform/mip_chain.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace platform {
namespace {

// FreeType measures in 64ths of a pixel.
constexpr int kSubpixels = 64;

struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> FindFontFile(const std::string& family) {
  // Our own, since the library never frees its default one.
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(
      FcInitLoadConfigAndFonts(), FcConfigDestroy);
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  // The language makes any Japanese font win over a Latin one when the family is not installed.
  const std::string name = family + ":lang=ja";
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())),
                       FcPatternDestroy);
  if (!wanted) return std::nullopt;
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    return std::nullopt;
  }
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

/// A font file mapped into memory once for every face of it: each face read through a mapping of
/// its own would count the pages it touched once more.
class MappedFont {
 public:
  static std::shared_ptr<const MappedFont> Open(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const MappedFont>> byPath;
    const std::lock_guard lock(mutex);
    if (auto mapped = byPath[path].lock()) return mapped;
    auto mapped = std::make_shared<const MappedFont>(path);
    if (!mapped->bytes_) return nullptr;
    byPath[path] = mapped;
    return mapped;
  }

  explicit MappedFont(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    if (fstat(file, &status) == 0 && status.st_size > 0) {
      size_ = static_cast<std::size_t>(status.st_size);
      void* bytes = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
      if (bytes != MAP_FAILED) bytes_ = static_cast<const FT_Byte*>(bytes);
    }
    close(file);
  }
  MappedFont(const MappedFont&) = delete;
  MappedFont& operator=(const MappedFont&) = delete;
  ~MappedFont() {
    if (bytes_) munmap(const_cast<FT_Byte*>(bytes_), size_);
  }

  const FT_Byte* Bytes() const { return bytes_; }
  FT_Long Size() const { return static_cast<FT_Long>(size_); }

 private:
  const FT_Byte* bytes_ = nullptr;
  std::size_t size_ = 0;
};

Texture ToTexture(const FT_Bitmap& bitmap, int margin) {
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0) return nullptr;
  Image image{width + 2 * margin, height + 2 * margin};
  image.rgba.assign(static_cast<std::size_t>(image.width * image.height) * 4, 0xFF);
  for (int y = -margin, alpha = 3; y < height + margin; ++y) {
    for (int x = -margin; x < width + margin; ++x, alpha += 4) {
      const bool inside = x >= 0 && x < width && y >= 0 && y < height;
      image.rgba[alpha] = inside ? bitmap.buffer[y * bitmap.pitch + x] : 0;
    }
  }
  // Text is drawn at down to a quarter of its size.
  image.mips = MakeMipChain(image);
  return std::make_shared<const Image>(std::move(image));
}

}  // namespace

void GlyphCache::Closer::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }
void GlyphCache::Closer::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

GlyphCache::GlyphCache(const std::string& family, int cellHeight, bool bold)
    : cellHeight_(cellHeight),
      bold_(bold),
      family_(family),
      opened_(std::async(std::launch::async,
                         [this, work = std::make_unique<BackgroundWork>()]() mutable {
                           const auto held = std::move(work);
                           return Open(family_);
                         })) {}

bool GlyphCache::Open(const std::string& family) {
  const auto file = FindFontFile(family);
  FT_Library library = nullptr;
  if (!file || FT_Init_FreeType(&library) != 0) return false;
  library_.reset(library);

  // FreeType reads the face from memory, never copying the file.
  auto mapped = MappedFont::Open(file->path);
  FT_Face face = nullptr;
  if (!mapped ||
      FT_New_Memory_Face(library, mapped->Bytes(), mapped->Size(), file->index, &face) != 0) {
    return false;
  }
  fontFile_ = std::move(mapped);
  face_.reset(face);

  FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, cellHeight_ * kSubpixels, 0, 0};
  return FT_Request_Size(face, &size) == 0;
}

const Glyph& GlyphCache::Get(char32_t character) {
  if (opened_.valid() && !opened_.get()) {
    face_.reset();
    DebugOutput("フォント " + family_ + " を開けませんでした。\n");
  }
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) entry->second = Render(character);
  return entry->second;
}

Glyph GlyphCache::Render(char32_t character) const {
  constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
  if (!face_ || FT_Load_Char(face_.get(), character, kLoadFlags) != 0) return {};
  const FT_GlyphSlot slot = face_->glyph;
  if (bold_) {
    // Thickened about its middle with the advance unchanged, so that bold text wraps alike.
    const FT_Pos strength = cellHeight_ * kSubpixels / 28;
    FT_Outline_Embolden(&slot->outline, strength);
    FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  // Large fonts are drawn at down to a quarter of their size and need room to filter into.
  const int margin = 1 + cellHeight_ / 24;
  const auto toPixels = [](FT_Pos p) {
    return static_cast<int>((p + kSubpixels / 2) / kSubpixels);
  };
  const int baseline = toPixels(FT_MulFix(face_->ascender, face_->size->metrics.y_scale));
  return {ToTexture(slot->bitmap, margin), slot->bitmap_left - margin,
          baseline - slot->bitmap_top - margin, toPixels(slot->advance.x)};
}

}  // namespace platform
