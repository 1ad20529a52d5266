/*
 * Draws small scenes through the sprite batch and checks single pixels of what OpenGL produced.
 * The fixture opens a window and a device with a frame of 1280 by 720; Render() draws one frame
 * and leaves it in the back buffer, and ExpectPixel() reads from there, so a probe has to follow
 * its Render() before the next one. The probes cover depth, blending, filtering, mip levels,
 * clipping and text, and further tests cover how long the device keeps its copies of pictures. The
 * parameterized tests run once for each kind of window, and a separate test checks what reaches
 * the screen after Present().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <thread>

#include "platform/font.h"
#include "platform/gl/gl.h"
#include "platform/system.h"
#include "tests/display/screen_shot.h"
#include "tests/support/color_match.h"
#include "tests/support/fixtures.h"
#include "tests/support/wait_until.h"

namespace platform {
namespace {

using namespace test_support;

// Colours are written as 0xAARRGGBB.
constexpr Color kBlack = 0xFF000000;
constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

// A place in the frame, counted from its top left with y downwards, and the colour expected there.
struct Probe {
  int x;
  int y;
  Color color;
};

/// A window that the frame is scaled into, one that shows it at its own size, and one with bars
/// above and below it, where the frame is drawn straight into the window. `corner` is the frame's
/// bottom left in whatever it is read back from.
struct Screen {
  const char* name;
  Size window;
  // An offset rather than an extent: `width` is added to x and `height` to y.
  Size corner;
};

class PixelProbeTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    const Size size = GetParam().window;
    window = system->OpenWindow({"probe", false, {0, 0, size.width, size.height}});
    ASSERT_TRUE(window) << "these tests need a display; scripts/test starts one";
    // The frame keeps this size whatever the window's size is, so the same probes serve each
    // Screen.
    device = GraphicsDevice::Create(*system, *window, {1280, 720});
    ASSERT_TRUE(device);
    batch.emplace(*device);
  }

  /// Draws one frame inside a batch and leaves it in the back buffer.
  void Render(const std::function<void()>& draw) {
    device->BeginFrame();
    batch->Begin(kSpriteAlphaBlend);
    // Drops the transform of the frame before, so that a case which sets none draws at plain frame
    // coordinates.
    batch->SetTransform({});
    draw();
    // The batch is ended before the frame, so that sprites still queued become part of it.
    batch->End();
    device->EndFrame();
    // A case may have narrowed the viewport; the whole frame is set again so that the next case is
    // not clipped.
    device->SetViewport({0, 0, 1280, 720});
    // Catches an OpenGL error raised anywhere in the frame, even if the pixels came out right.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }
  static void ExpectPixel(const Probe& probe) {
    Color color = 0;
    const Size corner = GetParam().corner;
    // OpenGL counts rows from the bottom, so frame row 0 is 719 above the corner; in the
    // letterboxed window that is row 152 + 719 = 871. BGRA bytes read into a little-endian integer
    // give 0xAARRGGBB.
    glReadPixels(corner.width + probe.x, corner.height + 719 - probe.y, 1, 1, GL_BGRA,
                 GL_UNSIGNED_BYTE, &color);
    // The colour may differ slightly, but alpha must be fully opaque.
    EXPECT_TRUE(LooksLike(color, probe.color) && color >> 24 == 0xFF)
        << "at " << probe.x << ", " << probe.y << ": " << std::hex << color;
  }

  /// A square of 20 with its top-left corner at (x, 0).
  void Square(float x, float depth, Color color) {
    // The tint gives the colour, so squares of different colours still share one picture.
    batch->Draw(white, {}, {}, {x, 0, depth}, color);
  }
  /// Each texel 100 wide.
  void Magnified(const std::vector<Color>& texels, const std::optional<Rect>& source = {}) {
    // Texel n covers the pixels from 100n to 100n + 99, unless `source` shifts it. The transform
    // stays set for the rest of the frame.
    batch->SetTransform(MatrixScaling(100, 100, 1));
    batch->Draw(ToTexture(RowImage(texels)), source, {}, {}, kWhite);
  }

  // Members are destroyed in reverse order: the batch goes before the device, the device before
  // the window, and the window before the system.
  std::unique_ptr<System> system = CreateSystem();
  std::unique_ptr<Window> window;
  std::shared_ptr<GraphicsDevice> device;
  std::optional<SpriteBatch> batch;
  Texture white = ToTexture(SolidImage(20, 20, kWhite));
};

TEST_P(PixelProbeTest, SpritesReachTheBackBuffer) {
  // Made once for all the cases, of which only the text case uses it.
  Font font({100, 700, "MS Gothic"});
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      {"edges are exact",
       [&] { Square(10, 1.0f, kRed); },
       {{9, 0, kBlack}, {10, 0, kRed}, {29, 19, kRed}, {30, 19, kBlack}, {29, 20, kBlack}}},
      {"the smaller depth wins in any order, and the later sprite wins a tie",
       [&] {
         // At x = 15 red wins with 0.0099 against 0.01 though green came later; at 27 green and
         // blue tie and the later blue wins; at 42 the last red wins with depth 0.
         Square(0, 0.0099f, kRed);
         Square(10, 0.01f, kGreen);
         Square(25, 0.01f, kBlue);
         Square(40, 0, kRed);
       },
       {{15, 5, kRed}, {22, 5, kGreen}, {27, 5, kBlue}, {42, 5, kRed}}},
      {"depth is kept in steps of 1/65535, to the nearest",
       [&] {
         // 1000.6 and 1001.4 both round to step 1001, so the later green wins the tie. In the
         // second pair 1000.4 rounds to 1000 and red stays in front of green at 1001.
         Square(0, 1000.6f / 65535, kRed);
         Square(0, 1001.4f / 65535, kGreen);
         Square(20, 1000.4f / 65535, kRed);
         Square(20, 1000.6f / 65535, kGreen);
       },
       {{5, 5, kGreen}, {25, 5, kRed}}},
      {"a picture drawn after a nearer one of another picture stays behind it",
       [&] {
         // Tried in both orders: the nearer red comes before the green picture and after the blue
         // one.
         Square(0, 0.1f, kRed);
         batch->Draw(ToTexture(SolidImage(20, 20, kGreen)), {}, {}, {10, 0, 0.5f}, kWhite);
         batch->Draw(ToTexture(SolidImage(20, 20, kBlue)), {}, {}, {40, 0, 0.5f}, kWhite);
         Square(50, 0.1f, kRed);
       },
       {{15, 5, kRed}, {25, 5, kGreen}, {45, 5, kBlue}, {55, 5, kRed}}},
      {"alpha 0 leaves no depth, but alpha 1 masks",
       [&] {
         // At x = 15 the clear square let green through. At 25 the square of alpha 1 adds next to
         // no colour, but its depth of 0.1 keeps green out, so the black background remains.
         Square(0, 0.1f, 0x00FFFFFF);
         Square(20, 0.1f, 0x01FFFFFF);
         Square(10, 0.5f, kGreen);
       },
       {{15, 5, kGreen}, {25, 5, kBlack}}},
      {"alpha blending",
       [&] {
         // Alpha 0x80 is 128/255: red becomes 0x80, and 127/255 of the blue remains, 0x7F.
         Square(0, 0.5f, kBlue);
         Square(0, 0.5f, 0x80FF0000);
       },
       {{5, 5, 0xFF80007F}}},
      {"additive blending ignores alpha",
       [&] {
         // Channels add up and stop at 0xFF: 40 + 20 = 60, 80 + 40 = C0, C0 + 80 = FF. No sprite
         // is queued yet, so the blend state can change without a flush.
         device->SetBlend(kAdditiveBlend);
         Square(0, 0.5f, 0xFF4080C0);
         Square(0, 0.5f, 0x10204080);
       },
       {{5, 5, 0xFF60C0FF}}},
      {"without blending every pixel is written opaque, with its depth, but alpha 0",
       [&] {
         Square(0, 0.5f, kBlue);
         // Sprites wait in the batch, so they must be flushed before the blend state changes or
         // they would be drawn with the new one.
         batch->Flush();
         device->SetBlend(kNoBlend);
         // Alpha 0 writes neither colour nor depth: blue still shows at x = 5, and green at 0.3
         // passes at 15.
         Square(0, 0.1f, 0x00FF0000);
         // Alpha 0x80 comes out as full red and leaves depth 0.1, which keeps green behind it at x
         // = 55.
         Square(40, 0.1f, 0x80FF0000);
         batch->Flush();
         device->SetBlend(kAlphaBlend);
         Square(10, 0.3f, kGreen);
         Square(50, 0.3f, kGreen);
       },
       {{5, 5, kBlue}, {15, 5, kGreen}, {45, 5, kRed}, {55, 5, kRed}, {65, 5, kGreen}}},
      {"point filtering",
       [&] {
         device->SetMagFilter(Filter::None);
         Magnified({kRed, kBlue});
       },
       {{99, 5, kRed}, {100, 5, kBlue}}},
      {"linear filtering, clamped at the edge",
       [&] {
         // Pixel 100 has its centre at 100.5, which lies 0.505 of the way from the red texel's
         // centre to the blue one's: 0.495 * 255 = 0x7E red and 0.505 * 255 = 0x81 blue. Pixel 0
         // lies outside the first texel's centre, where clamping keeps it red.
         Magnified({kRed, kBlue});
       },
       {{0, 5, kRed}, {100, 5, 0xFF7E0081}, {199, 5, kBlue}}},
      {"at its own size on whole pixels, each texel shows as it is",
       [&] {
         batch->Draw(ToTexture(RowImage({kRed, kBlue})), {}, {}, {10, 0, 0.5f}, kWhite);
       },
       {{10, 0, kRed}, {11, 0, kBlue}, {12, 0, kBlack}}},
      {"half a pixel off the grid, a picture is still filtered",
       [&] {
         // The centre of pixel 11 falls on the border between the two texels, so it takes half of
         // each.
         batch->Draw(ToTexture(RowImage({kRed, kBlue})), {}, {}, {10.5f, 0, 0.5f}, kWhite);
       },
       {{11, 0, 0xFF7F0080}}},
      {"source rectangle",
       [&] {
         // Only the green texel is drawn, 100 pixels wide, so x = 150 is already background.
         Magnified({kRed, kGreen, kBlue}, Rect{1, 0, 2, 1});
       },
       {{50, 5, kGreen}, {150, 5, kBlack}}},
      {"minified pictures use their mip levels",
       [&] {
         // Four texels shrink into one pixel: a white one and three black ones average 255 / 4,
         // about 0x40.
         batch->SetTransform(MatrixScaling(0.25f, 1, 1));
         batch->Draw(ToTexture(RowImage({kWhite, kBlack, kBlack, kBlack})), {}, {}, {}, kWhite);
       },
       {{0, 0, 0xFF404040}}},
      {"mip levels made with the picture are the ones drawn from",
       [&] {
         Image picture = RowImage({kWhite, kBlack, kBlack, kBlack});
         // Levels of width 2 and 1 under a picture of width 4. At a quarter of the size the last
         // one is used, so green shows, where levels worked out from the pixels would give grey.
         picture.mips = {RowImage({kRed, kRed}), RowImage({kGreen})};
         batch->SetTransform(MatrixScaling(0.25f, 1, 1));
         batch->Draw(ToTexture(picture), {}, {}, {}, kWhite);
       },
       {{0, 0, kGreen}}},
      {"a quarter turn is clockwise about the centre",
       [&] {
         // Scaled first, turned about the origin, then moved. The picture's centre (1.5, 0.5) is
         // its origin, so red, one texel to the left, goes 20 pixels up to y = 380, and the 60 by
         // 20 strip ends up 20 wide.
         batch->SetTransform(MatrixScaling(20, 20, 1) *
                             MatrixRotationZ(std::numbers::pi_v<float> / 2) *
                             MatrixTranslation(600, 400, 0));
         batch->Draw(ToTexture(RowImage({kRed, kGreen, kBlue})), {}, {1.5f, 0.5f, 0}, {}, kWhite);
       },
       {{600, 375, kRed}, {600, 425, kBlue}, {575, 400, kBlack}}},
      {"a viewport clips without moving anything",
       [&] {
         // The square covers x from 630 to 650 and y from 0 to 20; only the part from x = 640 and
         // above y = 10 may show, in its usual place.
         device->SetViewport({640, 0, 1280, 10});
         Square(630, 0.5f, kRed);
       },
       {{639, 5, kBlack}, {640, 5, kRed}, {650, 5, kBlack}, {645, 10, kBlack}}},
      {"Japanese text, at the depth of its transform",
       [&] {
         // The text takes its depth of 0.03 from the transform, so the blue square drawn later at
         // 0.5 fills only the gaps. The probes hit the upright of the cross, the right side of the
         // box and the blank areas around and inside them.
         batch->SetTransform(MatrixTranslation(0, 0, 0.03f));
         font.DrawText(*batch, "十口", {0, 0, 200, 100}, DT_LEFT, kGreen);
         batch->SetTransform(MatrixScaling(10, 5, 1));
         Square(0, 0.5f, kBlue);
       },
       {{50, 20, kGreen}, {50, 80, kGreen}, {25, 20, kBlue}, {150, 50, kBlue}, {119, 50, kGreen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Render(c.draw);
    for (const Probe& probe : c.probes) ExpectPixel(probe);
  }
}

// A sprite's quad covers only what of its picture can show; what its filters blend in from around
// a visible pixel must still show, turned and drawn smaller with mip levels.
TEST_P(PixelProbeTest, ASpriteMostlyClearLooksAsOneThatIsDrawnWhole) {
  Image dot = SolidImage(64, 64, 0x00000000);
  for (int y = 29; y < 31; ++y) {
    for (int x = 29; x < 31; ++x) {
      // All four bytes are equal, so the order of the channels does not matter here.
      reinterpret_cast<Color*>(dot.rgba.data())[y * 64 + x] = 0xFFFFFFFF;
    }
  }
  Image whole = dot;
  // Barely visible corners keep the whole picture drawn.
  for (const int at : {0, 63, 64 * 63, 64 * 64 - 1}) whole.rgba[at * 4 + 3] = 1;
  const auto region = [&](Image picture) {
    Render([&] {
      // Scaling by 0.6 brings in the mip levels, and the turn puts the texels off the pixel grid.
      // The picture's centre lands on (400, 300).
      batch->SetTransform(MatrixScaling(0.6f, 0.6f, 1) * MatrixRotationZ(0.3f) *
                          MatrixTranslation(400, 300, 0.5f));
      batch->Draw(ToTexture(std::move(picture)), {}, {32, 32, 0}, {}, kWhite);
    });
    std::vector<Color> pixels(24 * 24);
    const Size corner = GetParam().corner;
    // Reads x from 388 to 411 and y from 288 to 311, with the lowest row first.
    glReadPixels(corner.width + 388, corner.height + 719 - 311, 24, 24, GL_BGRA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return pixels;
  };
  const std::vector<Color> trimmed = region(dot);
  const std::vector<Color> drawnWhole = region(whole);
  int lit = 0;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    EXPECT_TRUE(LooksLike(trimmed[i], drawnWhole[i], 1))
        << i << ": " << std::hex << trimmed[i] << " against " << drawnWhole[i];
    // The background is black, so any blue in a pixel comes from the dot. Without this count two
    // empty regions would pass as equal.
    lit += (trimmed[i] & 0xFF) > 0 ? 1 : 0;
  }
  // The dot is 2 * 0.6 = 1.2 pixels wide, so more than four lit pixels means that its blended
  // surroundings were kept.
  EXPECT_GT(lit, 4) << "the dot and what its filters blend in around it";
}

// A repeated sprite shows its source over and over, and never what lies beside the source in its
// picture, with blending and without.
TEST_P(PixelProbeTest, ARepeatedSpriteShowsEachCopyOfItsSourceWhole) {
  constexpr Color kYellow = 0xFFFFFF00;
  constexpr Color kWhite = 0xFFFFFFFF;
  // A 2 by 2 source between columns that must never show.
  Image sheet = SolidImage(4, 2, kYellow);
  const Color source[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      const Color color = source[y][x];
      // Skips the yellow column on the left: for x = 0, y = 1 this is texel 5, at byte 20. The
      // image stores red, green, blue, alpha, so the packed colour is taken apart below.
      std::uint8_t* texel = &sheet.rgba[static_cast<std::size_t>(y * 4 + 1 + x) * 4];
      texel[0] = static_cast<std::uint8_t>(color >> 16);
      texel[1] = static_cast<std::uint8_t>(color >> 8);
      texel[2] = static_cast<std::uint8_t>(color);
      texel[3] = 0xFF;
    }
  }
  const Texture picture = ToTexture(std::move(sheet));
  for (const BlendState blend : {kAlphaBlend, kNoBlend}) {
    SCOPED_TRACE(blend == kNoBlend ? "without blending" : "blended");
    Render([&] {
      device->SetBlend(blend);
      // Without point filtering neighbouring texels would mix at the edges and the exact colours
      // could not be expected.
      device->SetMinFilter(Filter::Point);
      device->SetMagFilter(Filter::Point);
      batch->SetTransform(MatrixScaling(10, 10, 1) * MatrixTranslation(100, 100, 0));
      // Three copies across and two down of a 2 by 2 source make 6 by 4 texels, which at ten
      // pixels each cover x from 100 to 160 and y from 100 to 140.
      batch->DrawRepeated(picture, {1, 0, 3, 2}, {3, 2}, {}, {0, 0, 0.5f}, kWhite);
    });
    for (int down = 0; down < 4; ++down) {
      for (int across = 0; across < 6; ++across) {
        // Probes the middle of each magnified texel; the remainder by 2 finds its place in the
        // source.
        ExpectPixel({105 + 10 * across, 105 + 10 * down, source[down % 2][across % 2]});
      }
    }
    // Each copy's outermost pixels, and none beyond the six.
    ExpectPixel({100, 100, kRed});
    ExpectPixel({159, 139, kWhite});
    ExpectPixel({160, 120, kBlack});
    ExpectPixel({130, 140, kBlack});
  }
}

TEST_P(PixelProbeTest, APictureFirstDrawnAtItsOwnSizeGetsMipLevelsWhenDrawnSmaller) {
  const Texture picture = ToTexture(RowImage({kWhite, kBlack, kBlack, kBlack}));
  Render([&] { batch->Draw(picture, {}, {}, {}, kWhite); });
  ExpectPixel({0, 0, kWhite});
  // The same picture as in the first frame, so the mip levels have to come for a copy the device
  // already holds.
  Render([&] {
    batch->SetTransform(MatrixScaling(0.25f, 1, 1));
    batch->Draw(picture, {}, {}, {}, kWhite);
  });
  ExpectPixel({0, 0, 0xFF404040});
}

TEST_P(PixelProbeTest, OnceTheDeviceHoldsACopyAPictureIsDrawnWithoutItsPixelsAtAnySize) {
  // As the texture manager lets go of them after the frame that uploaded the picture.
  const auto image = std::make_shared<Image>(RowImage({kWhite, kBlack, kBlack, kBlack}));
  const Texture picture = image;
  EXPECT_FALSE(device->HoldsCopyOf(picture));
  Render([&] { batch->Draw(picture, {}, {}, {}, kWhite); });
  EXPECT_TRUE(device->HoldsCopyOf(picture));
  // `picture` shares this image, so its pixels are gone from here on and the later frames can only
  // come from the device's copy.
  image->rgba.clear();
  Render([&] { batch->Draw(picture, {}, {}, {}, kWhite); });
  ExpectPixel({0, 0, kWhite});
  ExpectPixel({1, 0, kBlack});
  Render([&] {
    batch->SetTransform(MatrixScaling(0.25f, 1, 1));
    batch->Draw(picture, {}, {}, {}, kWhite);
  });
  ExpectPixel({0, 0, 0xFF404040});
}

TEST_P(PixelProbeTest, TheDeviceTellsOfEachPictureOnceAsSoonAsItHoldsACopy) {
  const auto image = std::make_shared<Image>(RowImage({kWhite, kBlack, kBlack, kBlack}));
  const Texture picture = image;
  int told = 0;
  // Called from within Render(), at the upload. The second, smaller draw of the same frame then
  // has to manage without the pixels.
  device->SetUploadListener([&](const Texture& copied) {
    ++told;
    EXPECT_EQ(copied, picture);
    EXPECT_TRUE(device->HoldsCopyOf(copied));
    // As the texture manager does, while the frame still draws the picture smaller.
    image->rgba.clear();
  });
  Render([&] {
    batch->Draw(picture, {}, {}, {}, kWhite);
    batch->SetTransform(MatrixScaling(0.25f, 1, 1));
    batch->Draw(picture, {}, {}, {0, 10, 0}, kWhite);
  });
  EXPECT_EQ(told, 1);
  ExpectPixel({1, 0, kBlack});
  ExpectPixel({0, 10, 0xFF404040});
  Render([&] { batch->Draw(picture, {}, {}, {}, kWhite); });
  // Drawing from the existing copy is no new upload, so the count stays at 1.
  EXPECT_EQ(told, 1);
  ExpectPixel({0, 0, kWhite});
  // The listener refers to locals of this test, and the device outlives them.
  device->SetUploadListener({});
}

TEST_P(PixelProbeTest, AnotherThreadCanTakeTheDeviceOverAndHandItBack) {
  // An OpenGL context can be current on one thread at a time, so each side lets go before the
  // other takes over. The join makes sure that the other thread has released it before this one
  // asks again.
  device->ReleaseFromThisThread();
  std::thread([this] {
    device->AcquireOnThisThread();
    Render([this] { Square(0, 0, kRed); });
    ExpectPixel({5, 5, kRed});
    device->ReleaseFromThisThread();
  }).join();
  device->AcquireOnThisThread();
  Render([this] { Square(0, 0, kGreen); });
  ExpectPixel({5, 5, kGreen});
}

TEST_P(PixelProbeTest, ADroppedPictureLeavesTheGraphicsCard) {
  Render([this] { Square(0, 0, kRed); });
  GLint name = 0;
  // The texture of the one picture drawn is still bound after the frame, which gives its OpenGL
  // name.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  // An empty frame must not free the copy while the fixture still holds the picture.
  Render([] {});
  EXPECT_TRUE(glIsTexture(name));
  white.reset();
  // The copy goes in the course of a later frame, not at the moment of the reset.
  Render([] {});
  EXPECT_FALSE(glIsTexture(name));
}

TEST(PresentTest, AFrameLooksTheSameWhereverItIsShown) {
  // On the screen, where the window keeps what it is shown, and without a window manager at 0, 0.
  const auto system = CreateSystem();
  const auto window = system->OpenWindow({"present", false, {0, 0, 1280, 720}});
  ASSERT_TRUE(window);
  window->Show();
  const auto device = GraphicsDevice::Create(*system, *window, {1280, 720});
  ASSERT_TRUE(device);
  SpriteBatch batch(*device);
  // Red above and background below, so a picture shown upside down or at the wrong scale is
  // noticed.
  const Texture topHalf = ToTexture(SolidImage(1280, 360, kRed));
  struct Case {
    const char* name;
    Rect destination;
    std::vector<Probe> probes;
  };
  const Case cases[] = {
      // The first frame is drawn as if for its own size, filling the window, so it is drawn again.
      {"scaled into a corner",
       {0, 0, 640, 360},
       {{320, 10, kRed}, {320, 170, kRed}, {320, 190, kBlack}, {700, 10, kBlack}}},
      {"at its own size", {0, 0, 1280, 720}, {{10, 10, kRed}, {10, 350, kRed}, {10, 370, kBlack}}},
      {"scaled into the middle",
       {320, 180, 960, 540},
       {{330, 190, kRed}, {310, 190, kBlack}, {330, 170, kBlack}, {330, 370, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device->BeginFrame();
    batch.Begin(kSpriteAlphaBlend);
    batch.Draw(topHalf, {}, {}, {}, kWhite);
    batch.End();
    device->EndFrame();
    device->Present(c.destination);
    Image shot;
    // Refers to `shot`, so it judges whichever screenshot was taken last.
    const auto shows = [&](const Probe& probe) {
      return LooksLike(PixelAt(shot, probe.x, probe.y), probe.color);
    };
    // The X server may take a moment to show what it was sent.
    WaitUntil([&] {
      // Empties the event queue before each new attempt.
      while (system->PollEvent()) {
      }
      shot = ScreenShot({0, 0, 1280, 720});
      return !shot.rgba.empty() && std::ranges::all_of(c.probes, shows);
    });
    ASSERT_FALSE(shot.rgba.empty());
    // Checks once more after the wait, so that a failure names the pixel and its colour.
    for (const Probe& probe : c.probes) {
      EXPECT_TRUE(shows(probe)) << "at " << probe.x << ", " << probe.y << ": " << std::hex
                                << PixelAt(shot, probe.x, probe.y);
    }
  }
}

// The bars of the last window are (1024 - 720) / 2 = 152 pixels high, which gives its corner.
INSTANTIATE_TEST_SUITE_P(Windows, PixelProbeTest,
                         ::testing::Values(Screen{"Scaled", {320, 180}, {0, 0}},
                                           Screen{"OwnSize", {1280, 720}, {0, 0}},
                                           Screen{"Letterboxed", {1280, 1024}, {0, 152}}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace platform
