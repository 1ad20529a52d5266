/*
 * Paints one named effect picture and writes it as a PNG. The name selects a layout and shader
 * from a table, the frames are painted side by side, and pictures marked for it are restacked into
 * a column before encoding.
 */
#include <map>
#include <stdexcept>
#include <string>

#include "assets/painted/shaders.h"
#include "tools/tool_main.h"

namespace {

using tools::Blending;

struct Picture {
  tools::SheetLayout layout;
  tools::Shader shader;
  /// The cells one under the other instead of side by side.
  bool column = false;
};

// Expects cells side by side whose height equals side. Fourteen cells of 128 turn from 1792 by 128
// into 128 by 1792. Pixels are only appended, so cells must be the outer loop and lines the inner
// one.
platform::Image Stacked(const platform::Image& row, int side) {
  platform::Image column{side, row.width / side * side};
  column.rgba.reserve(row.rgba.size());
  for (int cell = 0; cell < row.width / side; ++cell) {
    for (int y = 0; y < side; ++y) {
      const auto start =
          row.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * row.width + cell * side) * 4;
      column.rgba.insert(column.rgba.end(), start, start + side * 4);
    }
  }
  return column;
}

// The keys are the names accepted on the command line. An entry that leaves out the last value
// stays a row.
const std::map<std::string, Picture> kPictures = {
    {"bullet01", {{14, 128, Blending::ShadedLight}, painted::BulletGlow, true}},
    {"effect_break1", {{1, 128, Blending::Additive}, painted::BreakBurst}},
    {"effect_bullethit1", {{1, 64, Blending::Additive}, painted::HitSpark}},
    {"effect_explosion2", {{16, 128, Blending::Alpha}, painted::Explosion}},
    {"effect_flash1", {{10, 128, Blending::Additive}, painted::WaterFlash}},
    {"effect_flash2", {{10, 128, Blending::Additive}, painted::BossFlash}},
    {"effect_shot1", {{14, 96, Blending::Additive}, painted::MuzzleFlash}},
    {"effect_smoke1", {{1, 64, Blending::Alpha}, painted::TrailPuff}},
    {"effect_smoke2", {{1, 64, Blending::Additive}, painted::WallMist}},
    {"effect_smoke3", {{13, 100, Blending::Additive}, painted::DodgeDust}},
    {"step_effect", {{15, 128, Blending::Additive}, painted::DodgeStreak}},
    {"mortalattack_kappa", {{27, 128, Blending::Additive}, painted::KappaSlash}},
};

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 2, "PICTURE PNG", [](const tools::Arguments& arguments) {
    const auto picture = kPictures.find(arguments[0]);
    if (picture == kPictures.end()) throw std::runtime_error("no picture " + arguments[0]);
    // These names bind by position, so they must follow the member order of Picture.
    const auto& [layout, shader, column] = picture->second;
    const platform::Image sheet = tools::PaintSheet(layout, shader);
    tools::WriteOutput(arguments[1],
                       platform::EncodePng(column ? Stacked(sheet, layout.cellSide) : sheet));
  });
}
