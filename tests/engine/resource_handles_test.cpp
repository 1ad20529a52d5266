/*
 * Checks how handles share pictures and sounds through process-wide managers. Loading a name that
 * is already held gives the same object, the last handle to let go frees it, and
 * ReleaseResourceManagers empties the handles that are still set. The fixture starts a headless
 * game with a pack of whole and broken files, so the tests load by name. Reading the debug text
 * with Take also empties it, so a later check sees only what was written since.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/resource_managers.h"
#include "engine/texture_manager.h"
#include "tests/support/headless_game.h"
#include "tools/wave_writer.h"

namespace ostrel_game {
namespace {

using namespace test_support;

constexpr const char* kAlreadySet = "ハンドルにリソースが既にセットされています。\n";

class ResourceHandlesTest : public ::testing::Test, protected HeadlessGame {
 protected:
  ResourceHandlesTest() {
    // cut.png stops halfway, while wide.png is a whole PNG whose one fault is its width. The two
    // sounds have equal bytes, so only their names tell them apart.
    const std::string png = EncodePng(SolidImage(100, 60, 0x80112233));
    const std::string wav = tools::BuildWave(std::vector<std::int16_t>(1000, 5), 44100);
    UsePack({{"a.png", png},
             {"b.png", EncodePng(SolidImage(1, 1, 0))},
             {"cut.png", png.substr(0, png.size() / 2)},
             {"empty.png", ""},
             {"wide.png", EncodePng(SolidImage(8193, 1, 0))},
             {"a.wav", wav},
             {"b.wav", wav}});
  }
  // A stereo frame takes two samples. Playback moves on only as frames are mixed, so a test
  // decides exactly how far a sound gets.
  void Mix(std::size_t frames) {
    std::vector<std::int16_t> output(2 * frames);
    system.mixer->Mix(output);
  }
};

/// A renderer that copies each picture the first time it is drawn, as the GL does, and tells.
class CopyingRenderer final : public platform::Renderer {
 public:
  HResult BeginFrame() override { return S_OK; }
  void DrawSprites(std::span<const platform::Sprite> sprites,
                   const platform::RenderState& /*state*/) override {
    for (const platform::Sprite& sprite : sprites) {
      // The insert succeeds only for a picture not seen before, so the listener is called once for
      // each, on the thread that draws. The set holds shared pointers and keeps drawn pictures
      // alive as long as the renderer.
      if (held_.insert(sprite.texture).second && listener_) listener_(sprite.texture);
    }
  }
  void EndFrame() override {}
  void Present(const platform::Rect& /*destination*/) override {}
  void ReleaseFromThisThread() override {}
  void AcquireOnThisThread() override {}
  bool HoldsCopyOf(const platform::Texture& texture) const override {
    return held_.contains(texture);
  }
  void SetUploadListener(UploadListener listener) override { listener_ = std::move(listener); }

 private:
  std::set<platform::Texture> held_;
  UploadListener listener_;
};

TEST_F(ResourceHandlesTest, APicturesPixelsGoOnceTheDeviceHasCopiedThemOnTheManagersThread) {
  platform::GraphicsDevice copying(std::make_unique<CopyingRenderer>(), {1280, 720});
  TextureManager::Instance().SetDevice(&copying);
  TextureHandle drawnHere, drawnElsewhere;
  ASSERT_EQ(drawnHere.Load("a.png"), S_OK);
  ASSERT_EQ(drawnElsewhere.Load("b.png"), S_OK);
  const auto draw = [&](const TextureHandle& picture) {
    const platform::Sprite sprite{picture.Get()};
    copying.DrawSprites(std::span(&sprite, 1));
  };
  draw(drawnHere);
  EXPECT_TRUE(drawnHere.Get()->rgba.empty()) << "at once, before the frame ends";
  // As the loading screen's thread draws while the manager's loads.
  std::thread([&] { draw(drawnElsewhere); }).join();
  // This upload was reported on a thread other than the manager's, so the pixels have to wait
  // until DropUploadedPixels is called.
  EXPECT_FALSE(drawnElsewhere.Get()->rgba.empty());
  TextureManager::Instance().DropUploadedPixels();
  EXPECT_TRUE(drawnElsewhere.Get()->rgba.empty()) << "after the frame";
  // The device named copying ends with this test, and the manager must not be left pointing at it.
  TextureManager::Instance().SetDevice(device.get());
}

TEST_F(ResourceHandlesTest, APictureLivesUntilItsLastHandleOrCopyLetsGo) {
  TextureHandle first, second, assigned;
  ASSERT_EQ(first.Load("a.png"), S_OK);
  ASSERT_EQ(second.Load("a.png"), S_OK);
  ASSERT_EQ(assigned.Load("b.png"), S_OK);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(std::pair(first.Width(), first.Height()), std::pair(100, 60));
  EXPECT_EQ(PixelAt(*first.Get(), 99, 59), 0x80112233);

  const std::weak_ptr picture = first.Get();
  const std::weak_ptr replaced = assigned.Get();
  TextureHandle copy = first;
  // Assigning over a set handle lets go of its old picture, and b.png had no other handle.
  assigned = first;
  EXPECT_TRUE(replaced.expired());
  for (TextureHandle* handle : {&first, &second, &copy, &assigned}) {
    // The temporary copy is gone before Release, so it tests the handle without prolonging the
    // picture's life.
    EXPECT_EQ(TextureHandle(*handle).Get(), picture.lock()) << "still the cached one";
    handle->Release();
  }
  EXPECT_TRUE(picture.expired());
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(ResourceHandlesTest, AKeptPictureIsHeldByNameAsALoadedOneIs) {
  auto& textures = TextureManager::Instance();
  TextureHandle kept, again, loaded;
  ASSERT_EQ(textures.Keep("made", SolidImage(3, 2, 0xFF00FF00), kept), S_OK);
  EXPECT_EQ(std::pair(kept.Width(), kept.Height()), std::pair(3, 2));
  EXPECT_EQ(kept.Path(), "made");
  ASSERT_EQ(loaded.Load("made"), S_OK) << "by name, while it is kept";
  EXPECT_EQ(loaded.Get(), kept.Get());
  // Succeeds although the new image is ignored, so a caller cannot take S_OK to mean that its own
  // pixels are in the handle.
  ASSERT_EQ(textures.Keep("made", SolidImage(1, 1, 0xFFFF0000), again), S_OK);
  EXPECT_EQ(again.Get(), kept.Get()) << "a name already kept keeps its picture";

  const std::weak_ptr picture = kept.Get();
  for (TextureHandle* handle : {&kept, &again, &loaded}) handle->Release();
  EXPECT_TRUE(picture.expired());
  EXPECT_EQ(loaded.Load("made"), E_FAIL) << "gone with its last handle, and no file of the packs";
  EXPECT_EQ(debug.Take(), "");

  ReleaseResourceManagers();
  EXPECT_EQ(textures.Keep("made", SolidImage(1, 1, 0xFFFF0000), kept), E_FAIL) << "no device";
  EXPECT_FALSE(kept.IsSet());
}

TEST_F(ResourceHandlesTest, ASetHandleKeepsWhatItHolds) {
  TextureHandle picture;
  EXPECT_EQ(picture.Load("a.png"), S_OK);
  // S_OK again, although b.png is not loaded: only the debug text tells. A handle has to be
  // released before it can take another picture.
  EXPECT_EQ(picture.Load("b.png"), S_OK);
  EXPECT_EQ(picture.Path(), "a.png");
  EXPECT_EQ(debug.Take(), kAlreadySet);
  EXPECT_EQ(picture.Load("a.png"), S_OK);
  EXPECT_EQ(debug.Take(), "") << "a load repeated, as on a retry, is no fault";

  SoundHandle sound;
  EXPECT_EQ(sound.Load("a.wav"), S_OK);
  const platform::Sound* held = sound.Get();
  EXPECT_EQ(sound.Load("b.wav"), S_OK);
  EXPECT_EQ(sound.Get(), held);
  EXPECT_EQ(debug.Take(), kAlreadySet);
  EXPECT_EQ(sound.Load("a.wav"), S_OK);
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(ResourceHandlesTest, APictureThatCannotBeLoadedLeavesTheHandleEmpty) {
  // The second column is the debug text. A missing name writes none, data that is no whole picture
  // writes one message, and a picture the device refuses for its size writes another.
  const std::pair<const char*, const char*> cases[] = {
      {"missing.png", ""},
      {"a.wav", "D3DXERR_INVALIDDATA "},
      {"cut.png", "D3DXERR_INVALIDDATA "},
      {"empty.png", "D3DXERR_INVALIDDATA "},
      {"wide.png", "D3DERR_INVALIDCALL "},
  };
  for (const auto& [path, message] : cases) {
    TextureHandle picture;
    EXPECT_EQ(picture.Load(path), E_FAIL) << path;
    EXPECT_FALSE(picture.IsSet()) << path;
    EXPECT_EQ(debug.Take(), message) << path;
  }
}

TEST_F(ResourceHandlesTest, AListOfLoadsStopsAtTheFirstThatFails) {
  TextureHandle first, missing, after;
  // What was loaded before the failure stays loaded, so a caller that gives up still holds the
  // first picture.
  EXPECT_EQ(LoadPictures({{&first, "a.png", platform::MipChain::None},
                          {&missing, "missing.png"},
                          {&after, "b.png"}}),
            E_FAIL);
  EXPECT_TRUE(first.IsSet());
  EXPECT_TRUE(first.Get()->mips.empty()) << "loaded with the levels it was listed with";
  EXPECT_FALSE(missing.IsSet());
  EXPECT_FALSE(after.IsSet()) << "nothing is loaded after a failure";
  first.Release();
  EXPECT_EQ(LoadPictures({{&missing, "b.png"}, {&after, "a.png"}}), S_OK);
  // An entry that names no chain gets the full one: 50x30, 25x15, 12x7, 6x3, 3x1 and 1x1, each
  // side halved, rounded down and kept at 1 or more.
  EXPECT_EQ(after.Get()->mips.size(), 6u);

  SoundHandle sound, cut, later;
  EXPECT_EQ(LoadSounds({{&sound, "a.wav"}, {&cut, "a.png"}, {&later, "b.wav"}}), E_FAIL);
  EXPECT_TRUE(sound.IsSet());
  EXPECT_FALSE(cut.IsSet());
  EXPECT_FALSE(later.IsSet());
  debug.Take();
}

TEST_F(ResourceHandlesTest, TheSpellingsOfANameThatThePacksTakeShareOnePictureAndOneSound) {
  TextureHandle plain, dotted;
  ASSERT_EQ(plain.Load("a.png"), S_OK);
  // Both spellings must lead to one cache entry. With two, the file would be held twice, and the
  // repeated load below would be reported as another picture on a set handle.
  ASSERT_EQ(dotted.Load("./a.png"), S_OK);
  EXPECT_EQ(plain.Get(), dotted.Get());
  EXPECT_EQ(dotted.Load("a.png"), S_OK);
  EXPECT_EQ(debug.Take(), "") << "the same picture, not another";
  plain.Release();
  EXPECT_TRUE(dotted.IsSet());
  dotted.Release();
  EXPECT_EQ(debug.Take(), "") << "each handle lets go of what it holds";

  TextureManager::Instance().Prefetch("./a.png", platform::MipChain::None);
  ASSERT_EQ(plain.Load("a.png"), S_OK);
  // A load without a prefetch would have built six levels, so none means the one made under the
  // other spelling was found.
  EXPECT_TRUE(plain.Get()->mips.empty()) << "the prefetch was taken";

  SoundHandle sound, dottedSound;
  ASSERT_EQ(sound.Load("a.wav"), S_OK);
  ASSERT_EQ(dottedSound.Load("./a.wav"), S_OK);
  EXPECT_EQ(sound.Get(), dottedSound.Get()) << "so that stopping one stops both";
  sound.Release();
  dottedSound.Release();
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(ResourceHandlesTest, APrefetchedPictureLoadsAsAnyOther) {
  for (const char* path : {"a.png", "missing.png", "cut.png", "wide.png"}) {
    TextureHandle direct;
    const HResult result = direct.Load(path);
    const std::string message = debug.Take();
    // Keeps the texture beyond the handle's Release, so that its pixels and levels can be compared
    // below.
    const platform::Texture loaded = direct.Get();
    direct.Release();

    TextureManager::Instance().Prefetch(path, platform::MipChain::Full);
    TextureHandle prefetched;
    EXPECT_EQ(prefetched.Load(path), result) << path;
    EXPECT_EQ(debug.Take(), message) << path << ": told on the thread that loads";
    ASSERT_EQ(prefetched.IsSet(), loaded != nullptr) << path;
    if (!loaded) continue;
    EXPECT_EQ(prefetched.Get()->rgba, loaded->rgba) << path;
    EXPECT_EQ(prefetched.Get()->mips.size(), loaded->mips.size()) << path;
  }
}

TEST_F(ResourceHandlesTest, APrefetchIsTakenOnceAndDecidesTheMipLevels) {
  auto& textures = TextureManager::Instance();
  textures.Prefetch("a.png", platform::MipChain::None);
  TextureHandle picture;
  ASSERT_EQ(picture.Load("a.png"), S_OK);
  EXPECT_TRUE(picture.Get()->mips.empty());
  picture.Release();
  // The load before used up the prefetch, so this one falls back to the default chain.
  ASSERT_EQ(picture.Load("a.png"), S_OK);
  EXPECT_EQ(picture.Get()->mips.size(), 6u) << "100x60 halves six times";

  textures.Prefetch("b.png", platform::MipChain::Full);
  textures.DropPrefetches();
  // The same name now stands for a 2x2 picture; a prefetch left over from the 1x1 one would give
  // width 1.
  UsePack({{"b.png", EncodePng(SolidImage(2, 2, 0xFF00FF00))}});
  TextureHandle dropped;
  ASSERT_EQ(dropped.Load("b.png"), S_OK);
  EXPECT_EQ(dropped.Width(), 2) << "read anew";
}

TEST_F(ResourceHandlesTest, HandlesMayOutliveTheShutDown) {
  TextureHandle picture;
  EXPECT_EQ(picture.Load("a.png"), S_OK);
  ReleaseResourceManagers();
  picture.Release();
  EXPECT_EQ(debug.Take(), "");
  EXPECT_EQ(picture.Load("a.png"), E_FAIL) << "there is no device any more";
}

// As a class's static handles do: they must not hold on to pictures or sounds of a device and
// output that are gone, nor keep the next start from loading what its packs hold.
TEST_F(ResourceHandlesTest, AShutDownEmptiesEveryHandleSoTheNextStartLoadsAfresh) {
  TextureHandle picture;
  SoundHandle sound;
  ASSERT_EQ(picture.Load("a.png"), S_OK);
  ASSERT_EQ(sound.Load("a.wav"), S_OK);
  sound.PlayBgm();
  // Also clears CurrentBgm, which would otherwise point at a sound that is gone.
  ReleaseResourceManagers();
  EXPECT_FALSE(picture.IsSet());
  EXPECT_FALSE(sound.IsSet());
  EXPECT_EQ(CurrentBgm, nullptr);
  EXPECT_EQ(sound.Load("a.wav"), E_FAIL) << "there is no sound output any more";

  platform::testing::FakeSystem next;
  const auto nextDevice = platform::GraphicsDevice::Create(next, window, {1280, 720});
  InitResourceManagers(next, *nextDevice);
  // The new picture is 4 wide where the old one was 100, so a picture left in the cache would be
  // noticed.
  UsePack({{"a.png", EncodePng(SolidImage(4, 2, 0xFF00FF00))},
           {"a.wav", tools::BuildWave(std::vector<std::int16_t>(10, 5), 44100)}});
  ASSERT_EQ(picture.Load("a.png"), S_OK);
  EXPECT_EQ(picture.Width(), 4) << "read from the new packs";
  ASSERT_EQ(sound.Load("a.wav"), S_OK);
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(ResourceHandlesTest, UsingAnEmptySoundHandleOnlySaysSo) {
  SoundHandle sound;
  // The failed load writes nothing; the four lines expected below come from Play, Stop, PlayBgm
  // and StopVoice(1).
  EXPECT_EQ(sound.Load("a.png"), E_FAIL);
  sound.Play();
  sound.Stop();
  sound.PlayBgm();
  sound.StopVoice(1);
  sound.StopVoice(SoundHandle::kNoVoice);  // Nothing was started: no fault.
  const std::string line = "ハンドルにリソースがセットされていません。\n";
  EXPECT_EQ(debug.Take(), line + line + line + line);
  EXPECT_EQ(CurrentBgm, nullptr);
}

TEST_F(ResourceHandlesTest, MusicAlwaysStartsOverAndReplacesTheOldMusic) {
  SoundHandle a, b;
  EXPECT_EQ(a.Load("a.wav"), S_OK);
  EXPECT_EQ(b.Load("b.wav"), S_OK);
  a.PlayBgm();
  Mix(1300);
  // The sound has 1000 frames and music loops, so 1300 mixed frames leave it at 300.
  EXPECT_EQ(a.Get()->GetVoices()[0].Frame(), 300u);
  a.PlayBgm();
  EXPECT_EQ(a.Get()->GetVoices()[0].Frame(), 0u);
  EXPECT_EQ(PlayingVoices(a), 1);

  b.PlayBgm();
  EXPECT_EQ(std::pair(PlayingVoices(a), PlayingVoices(b)), std::pair(0, 1));
  // By now b is the music, so stopping a must leave CurrentBgm alone.
  a.Stop();
  EXPECT_EQ(CurrentBgm, b.Get());
  Mix(10);
  b.Stop();
  EXPECT_EQ(CurrentBgm, nullptr);
  b.PlayBgm();
  EXPECT_EQ(b.Get()->GetVoices()[0].Frame(), 0u);
}

TEST_F(ResourceHandlesTest, MusicEndsWithItsLastHandle) {
  SoundHandle first, second;
  EXPECT_EQ(first.Load("a.wav"), S_OK);
  EXPECT_EQ(second.Load("a.wav"), S_OK);
  first.PlayBgm();
  first.Release();
  // CurrentBgm points at the shared sound, not at the handle that started it, so the music goes on
  // while second holds that sound.
  EXPECT_EQ(CurrentBgm, second.Get());
  EXPECT_EQ(PlayingVoices(second), 1);
  // The last Release must both stop the music and clear the pointer, or CurrentBgm would dangle.
  second.Release();
  EXPECT_EQ(CurrentBgm, nullptr);
}

}  // namespace
}  // namespace ostrel_game
