/*
 * Checks the entries of the game's two packs against what the loading and drawing code expects of
 * them. The first test opens each entry with the reader for its extension; the rest load pictures
 * and examine their sizes and pixels. Colours hold alpha in the top byte, then red, green and
 * blue, and the checks take them apart by shifting. Many numbers here repeat positions, scales and
 * tints from the drawing code, so a change there needs the same change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/texture_manager.h"
#include "stage/conversation/conversation_window.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using namespace test_support;

class GamePacksTest : public ::testing::Test, protected HeadlessGame {};

TEST_F(GamePacksTest, EveryEntryOpensWithTheGamesOwnReader) {
  // Indexed by pack: names in pack 0 must begin with the first folder, names in pack 1 with the
  // second.
  const std::string folders[] = {"data/", "data2/"};
  for (const int pack : {0, 1}) {
    const auto names = varnellibrary::PackFileList()[pack]->Names();
    ASSERT_FALSE(names.empty());
    for (const std::u16string& wide : names) {
      // Cuts each 16-bit unit down to one char, which keeps ASCII names intact; a name with other
      // characters would be altered and no longer match its entry.
      const std::string name(wide.begin(), wide.end());
      SCOPED_TRACE(name);
      EXPECT_TRUE(name.starts_with(folders[pack]));
      if (name.ends_with(".png")) {
        EXPECT_EQ(TextureHandle().Load(name), S_OK);
      } else if (name.ends_with(".wav")) {
        EXPECT_EQ(SoundHandle().Load(name), S_OK);
      } else if (name.ends_with(".me4")) {
        // tests/data/stage_maps_test.cpp reads the maps in depth.
        varnellibrary::LoadedFile map;
        EXPECT_EQ(varnellibrary::LoadFileFromPacks(name, map), S_OK);
      } else if (name.ends_with(".dat")) {
        EXPECT_EQ(ConversationWindow().Load(name), S_OK);
      } else {
        // An extension without a branch above ends up here and fails, unless the entry is the
        // parameter file.
        EXPECT_EQ(name, ParameterFile::kPath) << "a new kind of file needs its reader here";
      }
    }
  }
}

// How a picture is laid on the screen, which decides the pixels that Suits accepts in it.
enum class Fill {
  // Solid in every pixel, up to and including the edges.
  Opaque,
  // Free inside, but fully transparent along the border of each cell.
  Cutout,
  // Clear at the borders like a cutout, and in addition black exactly where it is transparent.
  Light,
  /// Light over a shadow of its own: anything but at its cells' borders, which stay empty.
  ShadedLight,
  /// Laid whole over the screen: clear and solid parts may reach its edges.
  Overlay,
};

/// Whether a pixel suits the way its picture is drawn.
bool Suits(Fill fill, platform::Color pixel, bool onCellBorder) {
  const bool transparent = pixel >> 24 == 0;
  // Returns before the border rule, because a solid picture has to fill its cells to the very
  // edge.
  if (fill == Fill::Opaque) return pixel >> 24 == 0xFF;
  if (fill == Fill::Overlay) return true;
  // The whole pixel must be zero at a border, not just its alpha: light is added whatever the
  // alpha, so 0x00200000 would still leave a red trace.
  if (fill == Fill::ShadedLight) return !onCellBorder || pixel == 0;
  // A visible pixel on a border could bleed into the neighbouring cell when the picture is sampled
  // with filtering.
  if (onCellBorder && !transparent) return false;
  // Black light adds nothing, but would still write depth.
  return fill != Fill::Light || transparent == ((pixel & 0xFFFFFF) == 0);
}

TEST_F(GamePacksTest, PicturesHaveTheLayoutThatTheCodeDrawsFrom) {
  // The grid a picture must have. Its full size follows from these fields, and so do the cell
  // borders that Suits is told about.
  struct Layout {
    int cells;
    platform::Size cell;
    Fill fill;
    /// The cells one under the other instead of side by side.
    bool column = false;
    /// Of cells side by side, one under the other.
    int rows = 1;
  };
  // Keyed by file name without folder and extension. Three cells of 64 by 64 in two rows make
  // "items" 192 by 128, while the 14 cells of "bullet01" stand in a column and make it 128 by
  // 1792. A picture that is neither listed here nor a portrait goes unchecked by this test.
  std::map<std::string, Layout> layouts = {
      {"nowloading_back", {1, {1280, 720}, Fill::Opaque}},
      {"beforetitle", {1, {1280, 720}, Fill::Opaque}},
      {"TitleBack", {1, {1280, 720}, Fill::Opaque}},
      {"nowloading", {1, {224, 64}, Fill::Cutout}},
      {"kazaguruma", {1, {126, 126}, Fill::Cutout}},
      {"effect_explosion2", {16, {128, 128}, Fill::Cutout}},
      {"effect_smoke1", {1, {64, 64}, Fill::Cutout}},
      {"effect_smoke2", {1, {64, 64}, Fill::Light}},
      {"effect_smoke3", {13, {100, 100}, Fill::Light}},
      {"effect_flash1", {10, {128, 128}, Fill::Light}},
      {"effect_flash2", {10, {128, 128}, Fill::Light}},
      {"effect_shot1", {14, {96, 96}, Fill::Light}},
      {"effect_bullethit1", {1, {64, 64}, Fill::Light}},
      {"effect_break1", {1, {128, 128}, Fill::Light}},
      {"step_effect", {15, {128, 128}, Fill::Light}},
      {"bullet01", {14, {128, 128}, Fill::ShadedLight, true}},
      {"bullet_rocket", {1, {48, 16}, Fill::Cutout}},
      {"bullet_missile1", {1, {48, 16}, Fill::Cutout}},
      {"bullet_mine1", {1, {64, 64}, Fill::Cutout}},
      {"weapon_assaultrifle", {1, {64, 64}, Fill::Cutout}},
      {"weapon_shotgun", {1, {64, 64}, Fill::Cutout}},
      {"weapon_rocketlauncher", {1, {64, 64}, Fill::Cutout}},
      {"weapon_missile", {1, {64, 64}, Fill::Cutout}},
      {"weapon_boundgun", {1, {64, 64}, Fill::Cutout}},
      {"weapon_mine", {1, {64, 64}, Fill::Cutout}},
      {"weaponinterface_assaultrifle", {1, {160, 56}, Fill::Cutout}},
      {"weaponinterface_shotgun", {1, {160, 56}, Fill::Cutout}},
      {"weaponinterface_rocketlauncher", {1, {160, 56}, Fill::Cutout}},
      {"weaponinterface_missile", {1, {160, 56}, Fill::Cutout}},
      {"weaponinterface_boundgun", {1, {160, 56}, Fill::Cutout}},
      {"weaponinterface_mine", {1, {160, 56}, Fill::Cutout}},
      {"SelectDifficultyWindow", {1, {480, 480}, Fill::Cutout}},
      {"arrow", {1, {84, 125}, Fill::Cutout}},
      {"black_back", {1, {1280, 720}, Fill::Opaque}},
      {"window", {1, {1000, 300}, Fill::Cutout}},
      {"textcursor", {1, {112, 320}, Fill::Cutout}},
      {"prolog_text", {1, {4847, 720}, Fill::Cutout}},
      {"TitleMenuString", {5, {64, 64}, Fill::Cutout, false, 3}},
      {"PlayerSelect", {6, {64, 64}, Fill::Cutout, false, 2}},
      {"cloud", {1, {1024, 200}, Fill::Cutout, false, 3}},
      {"makimono", {1, {1024, 768}, Fill::Cutout}},
      {"Pattern", {1, {1024, 768}, Fill::Cutout}},
      {"Paper", {1, {1024, 768}, Fill::Overlay}},
      {"menu_4", {1, {1344, 784}, Fill::Cutout}},
      {"mainmenu", {1, {1280, 720}, Fill::Opaque}},
      {"mainmenu2", {3, {348, 348}, Fill::Cutout}},
      {"mainmenuMessageWindows", {1, {1280, 720}, Fill::Cutout}},
      {"WeapnMenu", {1, {1280, 720}, Fill::Opaque}},
      {"WeaponMenuAlphaBlack", {1, {1280, 720}, Fill::Overlay}},
      {"weaponMenu_NoEntry", {1, {1280, 720}, Fill::Overlay}},
      {"weaponMenuSelectArrows", {1, {382, 243}, Fill::Cutout}},
      {"Star", {1, {32, 32}, Fill::Cutout}},
      {"Kettei", {1, {160, 80}, Fill::Cutout}},
      {"charcter_select_back", {1, {1280, 720}, Fill::Opaque}},
      {"charcter_select_tenkuro_", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_yuko_", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_hina_", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_tenkuro_active", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_yuko_active", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_hina_active", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_active_1p", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_active_2p", {1, {160, 220}, Fill::Cutout}},
      {"charcter_select_noentry", {1, {128, 300}, Fill::Cutout}},
      {"scenariomenuflame", {1, {1280, 720}, Fill::Overlay}},
      {"Thumbnail", {6, {519, 357}, Fill::Opaque}},
      {"result", {1, {1280, 720}, Fill::Opaque}},
      {"result_mask", {1, {1280, 720}, Fill::Overlay}},
      {"new", {1, {80, 40}, Fill::Cutout}},
      {"ending", {1, {1280, 720}, Fill::Opaque}},
      {"items", {3, {64, 64}, Fill::Cutout, false, 2}},
      {"character_kappa", {1, {48, 48}, Fill::Cutout}},
      {"character_yuko", {1, {48, 48}, Fill::Cutout}},
      {"character_hina", {1, {48, 48}, Fill::Cutout}},
      {"face_kappa", {1, {64, 64}, Fill::Cutout}},
      {"face_azuki", {1, {64, 64}, Fill::Cutout}},
      {"face_zashiki", {1, {64, 64}, Fill::Cutout}},
      {"mortalattack_interface_kappa", {1, {176, 56}, Fill::Cutout}},
      {"mortalattack_interface_azuki", {1, {176, 56}, Fill::Cutout}},
      {"mortalattack_interface_zashiki", {1, {176, 56}, Fill::Cutout}},
      {"weapon_status_back", {1, {284, 136}, Fill::Cutout}},
      {"mortalattack_kappa", {27, {128, 128}, Fill::Light}},
      {"playerturret", {2, {64, 64}, Fill::Cutout}},
      {"pausemenu", {1, {320, 64}, Fill::Cutout, false, 5}},
      {"pausemenu_window", {1, {388, 276}, Fill::Cutout}},
      {"hpgauge_frame", {1, {180, 400}, Fill::Cutout}},
      {"hpgauge_back", {1, {180, 400}, Fill::Cutout}},
      {"hpgauge_bar", {1, {20, 280}, Fill::Opaque}},
      {"hpgauge_redbar", {1, {20, 280}, Fill::Opaque}},
      {"reload", {1, {128, 48}, Fill::Overlay}},
      {"radar_icon", {2, {20, 20}, Fill::Cutout}},
      {"radar_frame1p_wide", {1, {1280, 720}, Fill::Overlay}},
      {"radar_frame2p_wide", {1, {1280, 720}, Fill::Overlay}},
      {"zako", {1, {32, 32}, Fill::Cutout}},
      {"medama_buka", {4, {32, 32}, Fill::Cutout, true}},
      {"basic blur", {1, {128, 128}, Fill::Light}},
      {"enemyspawnobject", {15, {128, 128}, Fill::Light}},
      {"enemyspawnobject_effect", {15, {128, 128}, Fill::Light}},
      {"laserstick", {1, {27, 27}, Fill::ShadedLight}},
      {"snow_bullet1", {1, {128, 128}, Fill::ShadedLight}},
      {"bullet_snow1", {1, {64, 64}, Fill::ShadedLight}},
      {"medama", {1, {48, 48}, Fill::Cutout}},
      {"oniisan_effect", {20, {140, 200}, Fill::Light, true}},
      {"character_sirayuki", {1, {48, 48}, Fill::Cutout}},
      {"character_sirayuki_barya", {3, {96, 96}, Fill::Cutout, true}},
      {"enemy_snow_slave", {1, {64, 64}, Fill::Cutout}},
      {"enemy_snow_slave_around", {1, {96, 96}, Fill::Cutout}},
  };
  // The portraits: whole where the main menu shows them too, busts where only conversations do.
  for (const std::u16string& wide : varnellibrary::PackFileList()[0]->Names()) {
    const std::string name(wide.begin(), wide.end());
    const std::string prefix = "data/texture/";
    if (!name.starts_with(prefix + "standpic_")) continue;
    // Strips the folder in front and the four characters of ".png" behind:
    // "data/texture/standpic_10.png" has 28 characters, and 28 - 13 - 4 leaves the 11 of
    // "standpic_10".
    const std::string picture = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    const bool whole =
        picture == "standpic_0" || picture == "standpic_10" || picture == "standpic_20";
    layouts.emplace(picture, Layout{1, whole ? platform::Size{800, 1100} : platform::Size{720, 740},
                                    Fill::Cutout});
  }
  for (const auto& [name, layout] : layouts) {
    SCOPED_TRACE(name);
    const auto [width, height] = layout.cell;
    TextureHandle picture;
    ASSERT_EQ(picture.Load("data/texture/" + name + ".png"), S_OK);
    // The size has to be right before the pixels are looked at, since the border test below takes
    // the grid for granted. A mismatch ends the test, so later pictures are not reached.
    ASSERT_EQ(std::pair(picture.Width(), picture.Height()),
              layout.column ? std::pair(width, layout.cells * height)
                            : std::pair(layout.cells * width, layout.rows * height));
    int visible = 0;
    // Counted rather than expected pixel by pixel, because a full-screen picture has 921,600
    // pixels and could fail as many times.
    int unsuitable = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const platform::Color pixel = PixelAt(*picture.Get(), x, y);
        // The remainder gives the place within a cell, so every cell of a strip is covered: with
        // cells 64 wide, columns 63 and 64 are both borders.
        const bool border =
            y % height == 0 || y % height == height - 1 || x % width == 0 || x % width == width - 1;
        visible += pixel >> 24 > 0x40;
        unsuitable += !Suits(layout.fill, pixel, border);
      }
    }
    // An entirely transparent picture would satisfy the cutout rule, and an overlay satisfies its
    // rule with any pixels, so something must also be there to see.
    EXPECT_GT(visible, 200);
    EXPECT_EQ(unsuitable, 0);
  }
}

/// The columns of `name` that hold a visible pixel in rows `top` to `bottom`, as [first, last];
/// {-1, -1} when there is none.
std::pair<int, int> VisibleColumns(const std::string& name, int top, int bottom) {
  TextureHandle picture;
  // ASSERT_EQ returns without a value and so cannot be used in a function that returns one.
  EXPECT_EQ(picture.Load("data/texture/" + name + ".png"), S_OK);
  std::pair<int, int> columns{-1, -1};
  // Both bounds are inclusive and are clipped to the picture, so callers may pass rows worked out
  // from screen positions.
  for (int y = std::max(top, 0); y <= std::min(bottom, picture.Height() - 1); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Faint pixels, with an alpha of 32 or less out of 255, do not count, so a soft fringe does
      // not widen the result.
      if (PixelAt(*picture.Get(), x, y) >> 24 <= 0x20) continue;
      // A negative first column means that nothing has been found yet. Later rows can still move
      // it left, so the result spans all the rows together.
      if (columns.first < 0 || x < columns.first) columns.first = x;
      columns.second = std::max(columns.second, x);
    }
  }
  return columns;
}

TEST_F(GamePacksTest, TheMenuPointerStopsShortOfTheNameItPointsAt) {
  // The difficulty window draws it at half size with its middle (42, 62.5) at most 492 pixels
  // across, and the names begin at 500: 16 of its own pixels right of the middle, less a margin.
  const auto [first, last] = VisibleColumns("arrow", 0, 124);
  // An empty picture would give -1 for the last column and pass the comparison below, so a visible
  // pixel is demanded first.
  ASSERT_GE(first, 0);
  // Comes to column 55 of the picture's 84.
  EXPECT_LE(last, 42 + 16 - 3);
}

TEST_F(GamePacksTest, TheWeaponFrameLeavesTheLineOfTheNeighbouringKindsOpen) {
  // Placed by (191, 121.5) at (320, 250) and breathing between 0.63 and 0.77 of its size, the
  // frame must not cross the neighbouring kinds' names, which run from 230 to 256 down the screen.
  const auto row = [](float screenY, float scale) {
    // Turns a height on the screen into a row of the picture: at scale 0.63, 230 lies 20 above the
    // middle, which is 31.7 rows of the picture, so the row is 121.5 - 31.7, cut to 89.
    return static_cast<int>(121.5f + (screenY - 250) / scale);
  };
  // Taking the extremes over both scales covers every size between them, as a row moves steadily
  // in one direction while the scale changes. The band runs from 89 to 132, with one row added
  // below because the conversion cuts fractions off.
  const int top = std::min(row(230, 0.63f), row(230, 0.77f));
  const int bottom = std::max(row(256, 0.63f), row(256, 0.77f)) + 1;
  EXPECT_EQ(VisibleColumns("weaponMenuSelectArrows", top, bottom), std::pair(-1, -1));
  // Yet it still reaches past the weapon's picture (96 x 24 from (330, 270)) at its smallest.
  const auto [left, right] =
      VisibleColumns("weaponMenuSelectArrows", row(270, 0.63f), row(294, 0.63f));
  // The picture's right edge is at 426 on the screen, so the frame must have a visible pixel at
  // column 360 or beyond. The smallest size is the strictest case, since larger ones reach
  // farther.
  EXPECT_GE(320 + (right - 191) * 0.63f, 330 + 96);
}

TEST_F(GamePacksTest, EveryShotStandsOffTheSnowInItsOwnTint) {
  // Each shot's picture in the tint it is drawn with, laid over the palest snow as the game lays
  // it (light added after the alpha has darkened the ground): somewhere its shadow must show
  // clearly darker than the snow, and its light clearly brighter or more coloured.
  struct Shot {
    const char* picture;
    platform::Color tint;
  };
  const platform::Color snow = platform::ColorArgb(255, 0xAD, 0xBA, 0xDE);
  // Picks one eight-bit channel: shift 24 is alpha, 16 red, 8 green and 0 blue.
  const auto channel = [](platform::Color color, int shift) {
    return static_cast<int>(color >> shift & 0xFF);
  };
  // A picture appears once for each tint it is drawn in, because the tint scales its light but not
  // its shadow, and each combination has to stand out by itself.
  for (const auto& [name, tint] :
       {Shot{"bullet01", platform::ColorArgb(255, 100, 100, 255)}, Shot{"bullet01", 0xFFFF2828},
        Shot{"snow_bullet1", 0xFF3232FF}, Shot{"snow_bullet1", 0xFF2828FF},
        Shot{"bullet_snow1", 0xFFFFFFFF}, Shot{"laserstick", 0xFF2828FF}}) {
    SCOPED_TRACE(testing::Message() << name << std::hex << " " << tint);
    TextureHandle picture;
    ASSERT_EQ(picture.Load(std::string("data/texture/") + name + ".png"), S_OK);
    // Starts at the sum of pure white, which no pixel can exceed, so the first pixel examined
    // replaces or equals it.
    int darkest = 255 * 3;
    int farthest = 0;
    // The first cell is enough: every cell is drawn the same way.
    const int side = std::min(picture.Width(), picture.Height());
    // For "bullet01", 128 wide and 1792 high, the shorter side is 128, which keeps the loops
    // within its first cell.
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const platform::Color pixel = PixelAt(*picture.Get(), x, y);
        int sum = 0;
        int distance = 0;
        for (const int shift : {16, 8, 0}) {
          // The light is not multiplied by alpha, which dims just the ground. A red of 100 at
          // alpha 128 under a full tint adds 100 to 173 * 127 / 255 = 86 of snow, and 186 is
          // shown.
          const int light = channel(pixel, shift) * channel(tint, shift) / 255;
          const int under = channel(snow, shift) * (255 - channel(pixel, 24)) / 255;
          // Sums above 255 are held there, as a channel can get no brighter.
          const int shown = std::min(light + under, 255);
          sum += shown;
          distance += std::abs(shown - channel(snow, shift));
        }
        darkest = std::min(darkest, sum);
        farthest = std::max(farthest, distance);
      }
    }
    // The snow adds up to 173 + 186 + 222 = 581. So some pixel must come to 341 or less, and some
    // pixel must differ from the snow by 150 or more over its three channels.
    const int snowSum = channel(snow, 16) + channel(snow, 8) + channel(snow, 0);
    EXPECT_LE(darkest, snowSum - 3 * 80) << "its shadow";
    EXPECT_GE(farthest, 3 * 50) << "its light";
  }
}

TEST_F(GamePacksTest, EveryCharacterIsRingedByAPaleRimOutsideItsOutline) {
  // What meets the transparent ground round a figure is its rim, pale, and not its dark outline,
  // which dark grass and night water swallow.
  for (const char* name : {"character_kappa", "character_yuko", "character_hina"}) {
    SCOPED_TRACE(name);
    TextureHandle picture;
    ASSERT_EQ(picture.Load(std::string("data/texture/") + name + ".png"), S_OK);
    // Positions outside the picture count as transparent, so neighbours can be asked for at its
    // edge without reading past it.
    const auto alpha = [&](int x, int y) {
      const bool inside = x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height();
      return inside ? static_cast<int>(PixelAt(*picture.Get(), x, y) >> 24) : 0;
    };
    int edge = 0;
    int pale = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        // Nearly clear pixels are left out, as their colour hardly shows.
        if (alpha(x, y) < 0x40) continue;
        // A pixel belongs to the rim when at least one of its four direct neighbours has an alpha
        // of exactly 0. Diagonal neighbours do not count, and a faint neighbour is enough to cover
        // that side.
        if (alpha(x - 1, y) && alpha(x + 1, y) && alpha(x, y - 1) && alpha(x, y + 1)) continue;
        const platform::Color pixel = PixelAt(*picture.Get(), x, y);
        ++edge;
        // Pale means an average of at least 190 a channel, or 570 in all: 200, 200 and 170 just
        // pass. The comparison adds 1 or 0.
        pale += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) >= 3 * 190;
      }
    }
    // Without any rim pixels the comparison below would read 0 >= 0 and hold.
    ASSERT_GT(edge, 40);
    // At least nine in ten, in whole numbers and without a division that would round: of 100 rim
    // pixels, 90 must be pale.
    EXPECT_GE(pale * 10, edge * 9) << pale << " of " << edge;
  }
}

TEST_F(GamePacksTest, TheWeaponPanelsIconsKeepAboveTheLinesWrittenUnderThem) {
  // The panel writes each line from 28 rows below the top of its icon's picture.
  for (const char* icon :
       {"weaponinterface_assaultrifle", "weaponinterface_shotgun", "weaponinterface_rocketlauncher",
        "weaponinterface_missile", "weaponinterface_boundgun", "weaponinterface_mine",
        "mortalattack_interface_kappa", "mortalattack_interface_azuki",
        "mortalattack_interface_zashiki"}) {
    SCOPED_TRACE(icon);
    // The icons are 56 rows high, so this is their whole lower half.
    EXPECT_EQ(VisibleColumns(icon, 28, 55), std::pair(-1, -1));
    // The upper half must hold something, or an empty picture would pass.
    EXPECT_NE(VisibleColumns(icon, 0, 27), std::pair(-1, -1));
  }
}

TEST_F(GamePacksTest, TheChipPictureHoldsTenChipsARowForEveryKindACellCanName) {
  TextureHandle chips;
  ASSERT_EQ(chips.Load("data/texture/mapchips.png"), S_OK);
  EXPECT_EQ(chips.Width(), 640);
  // Rounds up to whole rows: 256 kinds at ten a row need 26 rows, the last with six chips, which
  // makes 1664 pixels.
  EXPECT_EQ(chips.Height(), (256 + 9) / 10 * 64);
}

}  // namespace
}  // namespace ostrel_game
