#pragma once

#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

struct Glyph {
  /// White, with the coverage in alpha; empty for a blank.
  Texture texture;
  /// The texture's top-left corner, from the top-left of the character's cell.
  int left = 0;
  int top = 0;
  int advance = 0;
};

/// Renders the characters of one typeface at one size, each once. Every glyph is a texture of its
/// own, so that text scaled far down never picks up its neighbours from a mip level.
class GlyphCache {
 public:
  /// Without any usable font on the machine it says so in the debug output, at the first glyph,
  /// and gives blanks.
  GlyphCache(const std::string& family, int cellHeight, bool bold);

  const Glyph& Get(char32_t character);

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  bool Open(const std::string& family);
  Glyph Render(char32_t character) const;

  int cellHeight_;
  bool bold_;
  std::unique_ptr<FT_LibraryRec_, Closer> library_;
  /// The bytes the face reads, shared by every face of the file; it outlives the face.
  std::shared_ptr<const void> fontFile_;
  std::unique_ptr<FT_FaceRec_, Closer> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::string family_;
  /// Finding and opening the font file takes a while, so it runs on a thread of its own from
  /// construction to the first glyph, while the game starts. Last, as it uses the members above.
  std::future<bool> opened_;
};

}  // namespace platform
