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
};

const std::map<std::string, Picture> kPictures = {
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
};

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 2, "PICTURE PNG", [](const tools::Arguments& arguments) {
    const auto picture = kPictures.find(arguments[0]);
    if (picture == kPictures.end()) throw std::runtime_error("no picture " + arguments[0]);
    const auto& [layout, shader] = picture->second;
    tools::WriteOutput(arguments[1], platform::EncodePng(tools::PaintSheet(layout, shader)));
  });
}
