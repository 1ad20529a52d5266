#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/graphics_device.h"

namespace ostrel_game {

/// A counted reference to one picture of the packs. A copy takes a reference of its own.
class TextureHandle {
 public:
  TextureHandle() = default;
  TextureHandle(const TextureHandle& other) { *this = other; }
  TextureHandle& operator=(const TextureHandle& other);
  ~TextureHandle() { Release(); }

  /// A handle that is already set keeps its picture, says so in the debug output and succeeds.
  HResult Load(const std::string& path);
  void Release();

  bool IsSet() const { return texture_ != nullptr; }
  const platform::Texture& Get() const { return texture_; }
  const std::string& Path() const { return path_; }
  std::int32_t Width() const { return texture_ ? texture_->width : 0; }
  std::int32_t Height() const { return texture_ ? texture_->height : 0; }

 private:
  friend class TextureManager;

  platform::Texture texture_;
  std::string path_;
};

/// Keeps each picture once, for as long as a handle holds it. Main thread only.
class TextureManager {
 public:
  static TextureManager& Instance();

  /// Every load fails while there is no device.
  void SetDevice(const platform::GraphicsDevice* device) { device_ = device; }
  HResult Load(const std::string& path, TextureHandle& out);
  void Release(TextureHandle& handle);
  /// Empties the cache at shut-down; handles that are still set may be released afterwards.
  void ReleaseAll() { cache_.clear(); }

 private:
  struct TextureEntry {
    platform::Texture texture;
    std::int32_t refCount = 0;
  };

  const platform::GraphicsDevice* device_ = nullptr;
  std::map<std::string, TextureEntry> cache_;
};

}  // namespace ostrel_game
