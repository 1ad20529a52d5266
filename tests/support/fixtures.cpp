/*
 * Gives tests a working directory of their own, packs to read from and tiny images to draw and
 * compare. Names such as test.dat are relative, so a ScratchDirectory has to exist before a pack
 * is built or linked. Choosing packs empties the program-wide list first, so the last choice wins.
 */
#include "tests/support/fixtures.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/pack_files.h"
#include "platform/file.h"

namespace test_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGamePacks[] = {"data.dat", "data2.dat"};

}  // namespace

ScratchDirectory::ScratchDirectory() : previous_(fs::current_path()) {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards holds
  // the real path.
  std::string name = fs::temp_directory_path() / "kestavar-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
  path_ = name;
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  // A directory its owner may not write to cannot be emptied, so the rights come back first in
  // case a test took them away.
  fs::permissions(path_, fs::perms::owner_all, ignored);
  fs::remove_all(path_, ignored);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  // Never through one of the links that `LinkGamePacks` makes.
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string FileContents(const fs::path& path) {
  return platform::ReadFile(path).value_or("<missing>");
}

std::string Patched(std::string bytes, std::size_t offset, std::string_view replacement) {
  // A replacement that runs past the end lengthens the result: "XY" at 3 in "abcd" gives "abcXY".
  // An offset beyond the end throws.
  return bytes.replace(offset, replacement.size(), replacement);
}

void UsePack(const std::vector<tools::PackedFile>& files) {
  varnellibrary::PackFileList().clear();
  varnellibrary::ForgetFileProblems();
  WriteFile("test.dat", tools::BuildPack(files));
  varnellibrary::AddPackFile("test.dat");
}

void UseGamePacks() {
  varnellibrary::PackFileList().clear();
  varnellibrary::ForgetFileProblems();
  for (const char* pack : kGamePacks) varnellibrary::AddPackFile(fs::path(KESTAVAR_RUN_DIR) / pack);
}

void LinkGamePacks() {
  for (const char* pack : kGamePacks) fs::create_symlink(fs::path(KESTAVAR_RUN_DIR) / pack, pack);
}

platform::Image RowImage(const std::vector<platform::Color>& colors) {
  platform::Image image{static_cast<int>(colors.size()), 1};
  for (const platform::Color color : colors) {
    // Red, green, blue, then alpha, out of a packed ARGB value: 0x80FF4020 becomes FF 40 20 80.
    for (const int shift : {16, 8, 0, 24}) {
      image.rgba.push_back(static_cast<std::uint8_t>(color >> shift));
    }
  }
  return image;
}

platform::Image SolidImage(int width, int height, platform::Color color) {
  // Rows have no padding, so one long row holds the same bytes as the whole picture.
  return {width, height, RowImage(std::vector(width * height, color)).rgba};
}

platform::Texture ToTexture(platform::Image image) {
  return std::make_shared<const platform::Image>(std::move(image));
}

platform::Color PixelAt(const platform::Image& image, int x, int y) {
  const std::uint8_t* rgba = &image.rgba.at(4 * (y * image.width + x));
  return platform::ColorArgb(rgba[3], rgba[0], rgba[1], rgba[2]);
}

}  // namespace test_support
