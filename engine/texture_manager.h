#pragma once

#include <cstdint>
#include <future>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "platform/graphics_device.h"

namespace ostrel_game {

/// A counted reference to one picture of the packs. A copy takes a reference of its own.
class TextureHandle {
 public:
  TextureHandle() = default;
  TextureHandle(const TextureHandle& other) { *this = other; }
  TextureHandle& operator=(const TextureHandle& other);
  ~TextureHandle() { Release(); }

  /// A handle that is already set keeps its picture and succeeds, and says so in the debug output
  /// when it was asked for another.
  /// A picture that is only ever drawn at its own size may go without mip levels.
  [[nodiscard]] HResult Load(const std::string& path,
                             platform::MipChain mips = platform::MipChain::Full);
  void Release();

  bool IsSet() const { return texture_ != nullptr; }
  const platform::Texture& Get() const { return texture_; }
  /// The name the packs know its picture by.
  const std::string& Path() const { return path_; }
  std::int32_t Width() const { return texture_ ? texture_->width : 0; }
  std::int32_t Height() const { return texture_ ? texture_->height : 0; }

 private:
  friend class TextureManager;

  platform::Texture texture_;
  std::string path_;
};

/// One picture of a screen's list, and whether it goes without mip levels.
struct PictureToLoad {
  TextureHandle* handle;
  const char* path;
  platform::MipChain mips = platform::MipChain::Full;
};

/// Loads them in their order and stops at the first that cannot be loaded: E_FAIL then.
[[nodiscard]] HResult LoadPictures(std::initializer_list<PictureToLoad> pictures);

/// Keeps each picture once, for as long as a handle holds it. Main thread only.
class TextureManager {
 public:
  static TextureManager& Instance();

  /// Every load fails while there is no device. The thread that sets it is the manager's, and
  /// the pixels of a picture that the device copies on that thread go at once.
  void SetDevice(platform::GraphicsDevice* device);
  /// The first load of a path decides its mip levels; a picture drawn smaller than they allow
  /// still looks right, as the renderer then makes the levels itself.
  [[nodiscard]] HResult Load(const std::string& path, TextureHandle& out,
                             platform::MipChain mips = platform::MipChain::Full);
  /// Keeps a picture made from others under `name`, as if loaded from the packs: `out` holds it,
  /// so does any handle loaded by that name meanwhile, and its pixels go once the device has a
  /// copy. A name already kept keeps its picture.
  [[nodiscard]] HResult Keep(const std::string& name, platform::Image image, TextureHandle& out);
  void Release(TextureHandle& handle);
  /// Empties the cache and every handle that is still set, static ones too, as the device that
  /// drew their pictures is about to go. A handle emptied so may be loaded again, or released.
  void ReleaseAll();

  /// Starts decoding a picture on a thread of its own, with no device needed yet, so that its
  /// `Load` later finds it done. For the start, where pictures are wanted while the window is
  /// still being made. A prefetch decides the picture's mip levels as a first load would.
  void Prefetch(const std::string& path, platform::MipChain mips);
  /// Waits for the prefetches that no load has taken, and forgets them.
  void DropPrefetches() { prefetched_.clear(); }
  /// Lets go of the pixels of every picture that the device holds a copy of, as a picture drawn
  /// once is drawn from that copy for good. The main loop calls it after each frame, on the
  /// thread that owns the device, for what the loading screen's thread uploaded.
  void DropUploadedPixels();

  struct Decoded {
    /// The manager's own, so that it may let go of the pixels once the renderer has a copy.
    std::shared_ptr<platform::Image> image;
    platform::ImageError error = platform::ImageError::None;
  };

 private:
  struct TextureEntry {
    std::shared_ptr<platform::Image> image;
    std::int32_t refCount = 0;
  };

  /// Lets go of the pixels of a picture the device has just copied, when it did so on the
  /// manager's thread; then nothing else uses the cache meanwhile.
  void DropPixelsOf(const platform::Texture& texture);

  /// Gives `out` another reference to the picture of `entry`.
  void Hold(std::pair<const std::string, TextureEntry>& entry, TextureHandle& out);

  const platform::GraphicsDevice* device_ = nullptr;
  std::thread::id thread_;
  std::map<std::string, TextureEntry> cache_;
  /// Every handle that holds a picture of the cache.
  std::set<TextureHandle*> holders_;
  std::map<std::string, std::future<Decoded>> prefetched_;
};

}  // namespace ostrel_game
