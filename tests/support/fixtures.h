#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/image.h"
#include "tools/pack_writer.h"

namespace test_support {

/// A new, empty working directory for as long as it lives, so that no test ever touches a
/// player's settings or save.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// "<missing>" when it cannot be read.
std::string FileContents(const std::filesystem::path& path);
/// `bytes` with the ones at `offset` replaced.
std::string Patched(std::string bytes, std::size_t offset, std::string_view replacement);

/// Makes these files the only ones in the packs, and forgets the files that others could not
/// read; needs a `ScratchDirectory`.
void UsePack(const std::vector<tools::PackedFile>& files);
/// Makes the game's built packs the only ones.
void UseGamePacks();
/// Links the game's built packs into the working directory.
void LinkGamePacks();

/// One pixel per colour, in a row.
platform::Image RowImage(const std::vector<platform::Color>& colors);
platform::Image SolidImage(int width, int height, platform::Color color);
platform::Texture ToTexture(platform::Image image);
platform::Color PixelAt(const platform::Image& image, int x, int y);

}  // namespace test_support
