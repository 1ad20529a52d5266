#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/canvas.h"
#include "tools/tool_main.h"

// The enemies' pictures of light, which the game draws additively: all their strength is in their
// colours, and they are black where they are empty. The shots' pictures are light over a shadow of
// their own (`tools::Blending::ShadedLight`), which keeps them apart from snow. A shader takes a
// point of its cell in pixels and the animation's time, from 0 in the first cell towards 1 after
// the last.
namespace {

using tools::AsLight;
using tools::Glow;
using tools::Paint;
using tools::Ramp;
using tools::Rgb;

constexpr float kTau = 2 * std::numbers::pi_v<float>;
/// The shots' shadows, in the outline's colour.
const Paint kShadow = Rgb(0x1A1226);

struct Sheet {
  int cellWidth;
  int cellHeight;
  int cellCount;
  /// The cells one under the other instead of side by side.
  bool column;
  /// Light over a shadow, whose alpha the paint's alpha gives; else light alone.
  bool shaded;
  std::function<Paint(float x, float y, float t)> shader;
};

float Angle(float x, float y) { return std::atan2(y, x); }

/// Brightness of `rays` thin rays from the centre, `length` long and `width` wide at the root.
float Rays(float x, float y, int rays, float length, float width, float turn = 0) {
  const float sector = kTau / static_cast<float>(rays);
  const float off = std::remainder(Angle(x, y) - turn, sector);
  const float radius = std::hypot(x, y);
  if (radius >= length) return 0;
  const float along = radius * std::cos(off);
  const float across = radius * std::sin(off);
  const float taper = 1 - along / length;
  return Glow(across, width * taper + 0.3f) * std::sqrt(std::max(taper, 0.0f));
}

Paint BasicBlur(float x, float y, float) {
  const float radius = std::hypot(x - 64, y - 64) / 64;
  // Soft and not too strong: the eyes draw it four to six times its size.
  const float falloff = Ramp(1, 0, radius);
  return Rgb(0xF4EAFF) * (0.7f * falloff * falloff * falloff);
}

Paint LaserStick(float x, float y, float) {
  // A short bar along x; one after another in a stream they join into a line.
  const float across = y - 13.5f;
  const float ends = Ramp(1, 5, x) * Ramp(26, 22, x);
  const float sides = Ramp(13, 10, std::abs(across));
  const float shadow = 0.75f * ends * Ramp(10, 6, std::abs(across));
  return AsLight(Rgb(0xFFFFFF) * (ends * sides * (Glow(across, 3.2f) + 0.4f * Glow(across, 6)))) +
         kShadow * shadow;
}

Paint SnowOrb(float x, float y, float) {
  // A ball of ice about 40 pixels across with a six-armed frost star in it and a faint halo.
  const float dx = x - 64;
  const float dy = y - 64;
  const float radius = std::hypot(dx, dy);
  const float ball = Ramp(21, 15, radius) * (0.55f + 0.45f * Glow(radius, 13));
  const float rim = 0.7f * Glow(radius - 19, 2.2f);
  const float star = 0.8f * Rays(dx, dy, 6, 46, 2.2f, kTau / 12) + 0.4f * Rays(dx, dy, 6, 30, 1.6f);
  const float halo = 0.28f * Glow(radius, 34) * Ramp(63, 40, radius);
  // A dark ring round the ball, which its light fills inside.
  const float shadow = 0.8f * Ramp(28, 22, radius);
  return AsLight(Rgb(0xFFFFFF) * (ball + rim + halo) + Rgb(0xE8F4FF) * star) + kShadow * shadow;
}

Paint SnowFlake(float x, float y, float) {
  // Six arms with two pairs of branches each, and a bright heart.
  const float dx = x - 32;
  const float dy = y - 32;
  const float sector = kTau / 6;
  const float off = std::remainder(Angle(dx, dy), sector);
  const float radius = std::hypot(dx, dy);
  const float along = radius * std::cos(off);
  const float across = std::abs(radius * std::sin(off));
  float flake = along < 27 ? Glow(across, 1.6f) * Ramp(29, 22, along) : 0;
  // The same star drawn broad, as its shadow.
  float shadow = std::max(along < 29 ? Ramp(5, 3, across) : 0.0f, Ramp(12, 9, radius));
  for (const float root : {11.0f, 18.0f}) {
    // A branch leaves the arm at 60 degrees.
    const float reach = along - root;
    const float branch = std::abs(reach * 0.866f - across * 0.5f);
    const float length = reach * 0.5f + across * 0.866f;
    const float most = root < 15 ? 9.0f : 6.0f;
    if (reach > 0 && length < most) flake += Glow(branch, 1.3f) * 0.9f;
    if (reach > -2 && length < most + 2) shadow = std::max(shadow, Ramp(4.5f, 2.5f, branch));
  }
  const float edge = Ramp(31, 27, radius);
  return AsLight(Rgb(0xFFFFFF) *
                 ((std::min(flake, 1.0f) + Glow(radius, 5) + 0.25f * Glow(radius, 16)) * edge)) +
         kShadow * (0.75f * shadow * Ramp(30.5f, 28, radius));
}

Paint SpawnGate(float x, float y, float t) {
  // A gate of ghost fire: a vortex turning inwards about a pulsing heart, ringed by flames.
  const float dx = (x - 64) / 64;
  const float dy = (y - 64) / 64;
  const float radius = std::hypot(dx, dy);
  const float angle = Angle(dx, dy);
  const float spin = t * kTau;
  const float arms = std::pow(0.5f + 0.5f * std::cos(3 * angle + 9 * radius - spin), 3.0f);
  const float vortex = arms * Ramp(0.8f, 0.55f, radius) * Ramp(0.05f, 0.3f, radius);
  const float heart = Glow(radius, 0.17f + 0.03f * std::sin(2 * spin));
  const float rim = Glow(radius - 0.74f, 0.035f);
  // Eight flames about the rim, each flickering in its own time.
  const float sector = kTau / 8;
  const float off = std::remainder(angle - spin / 8, sector);
  const int flame = static_cast<int>(std::lround((angle - spin / 8) / sector));
  const float flicker = 0.7f + 0.3f * std::sin(2 * spin + static_cast<float>(flame) * 2.1f);
  const float tongue = Glow(radius * std::sin(off), 0.05f * flicker) *
                       Glow(radius * std::cos(off) - 0.84f, 0.08f * flicker);
  const Paint light =
      Rgb(0x7A4CFF) * (0.9f * vortex) + Rgb(0xF2E6FF) * heart + Rgb(0xB06CFF) * (0.5f * heart) +
      Rgb(0x66D2FF) * (0.8f * rim + tongue * flicker) + Rgb(0x2A1466) * Ramp(0.9f, 0.2f, radius);
  return light * Ramp(0.97f, 0.9f, radius);
}

Paint SpawnAura(float x, float y, float t) {
  // Wisps circling the gate the other way, faint, as its breath on the cold air.
  const float dx = (x - 64) / 64;
  const float dy = (y - 64) / 64;
  const float radius = std::hypot(dx, dy);
  const float wisps =
      std::pow(0.5f + 0.5f * std::cos(5 * Angle(dx, dy) + 5 * radius + t * kTau), 2.0f);
  const float band = Glow(radius - 0.58f, 0.17f) * Ramp(0.95f, 0.8f, radius);
  return Rgb(0x6A34C8) * (0.7f * band * wisps) + Rgb(0x1E3C8C) * (0.35f * band);
}

Paint Beam(float x, float y, float t) {
  // The eye's beam leaves it along row 107 and runs right; its light flows outwards as the
  // cells play, and the twentieth cell leads back into the first.
  const float across = y - 107;
  const float reach = Ramp(139, 110, x) * Ramp(1, 4, x);
  const float flow = 0.5f + 0.5f * std::sin(kTau * (x / 35 - 4 * t) + 2.5f * std::sin(across / 5));
  const float ripple = 0.5f + 0.5f * std::sin(kTau * (x / 20 - 7 * t) - across / 3);
  const float core = Glow(across, 4.5f) * (0.7f + 0.3f * ripple);
  const float sheath = Ramp(15, 8, std::abs(across)) * (0.3f + 0.55f * flow);
  const float fringe = Glow(across, 26) * (0.15f + 0.25f * ripple);
  return (Rgb(0xFFF8FF) * core + Rgb(0xB060FF) * sheath + Rgb(0x5A1498) * fringe) * reach;
}

const std::map<std::string, Sheet> kSheets = {
    {"basic_blur", {128, 128, 1, false, false, BasicBlur}},
    {"laserstick", {27, 27, 1, false, true, LaserStick}},
    {"snow_bullet1", {128, 128, 1, false, true, SnowOrb}},
    {"bullet_snow1", {64, 64, 1, false, true, SnowFlake}},
    {"enemyspawnobject", {128, 128, 15, false, false, SpawnGate}},
    {"enemyspawnobject_effect", {128, 128, 15, false, false, SpawnAura}},
    {"oniisan_effect", {140, 200, 20, true, false, Beam}},
};

/// Four samples a pixel; light keeps its strength in its colours, and a shadow its alpha.
platform::Image PaintCells(const Sheet& sheet) {
  const int columns = sheet.column ? 1 : sheet.cellCount;
  const int rows = sheet.column ? sheet.cellCount : 1;
  platform::Image image{sheet.cellWidth * columns, sheet.cellHeight * rows};
  image.rgba.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      const int cell = sheet.column ? py / sheet.cellHeight : px / sheet.cellWidth;
      const float t = static_cast<float>(cell) / static_cast<float>(sheet.cellCount);
      const float cx = static_cast<float>(px % sheet.cellWidth);
      const float cy = static_cast<float>(py % sheet.cellHeight);
      tools::Paint sum;
      for (const float oy : {0.25f, 0.75f}) {
        for (const float ox : {0.25f, 0.75f}) sum = sum + sheet.shader(cx + ox, cy + oy, t) * 0.25f;
      }
      const std::uint8_t red = platform::ChannelToByte(sum.red);
      const std::uint8_t green = platform::ChannelToByte(sum.green);
      const std::uint8_t blue = platform::ChannelToByte(sum.blue);
      const std::uint8_t alpha =
          sheet.shaded ? platform::ChannelToByte(sum.alpha) : std::max({red, green, blue});
      image.rgba.insert(image.rgba.end(), {red, green, blue, alpha});
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 2, "PICTURE PNG", [](const tools::Arguments& arguments) {
    const auto sheet = kSheets.find(arguments[0]);
    if (sheet == kSheets.end()) throw std::runtime_error("no picture " + arguments[0]);
    tools::WriteOutput(arguments[1], platform::EncodePng(PaintCells(sheet->second)));
  });
}
