#include "engine/texture_manager.h"

#include <utility>

#include "engine/handle_messages.h"
#include "engine/pack_files.h"
#include "platform/debug_output.h"

namespace ostrel_game {
namespace {

using platform::DebugOutput;
using platform::ImageError;

std::string_view NameOf(ImageError error) {
  if (error == ImageError::OutOfMemory) return "E_OUTOFMEMORY ";
  if (error == ImageError::TooLarge) return "D3DERR_INVALIDCALL ";
  return "D3DXERR_INVALIDDATA ";
}

platform::Texture ReadTexture(const std::string& path) {
  varnellibrary::LoadedFile file;
  if (Failed(varnellibrary::LoadFileFromPacks(path, file))) return nullptr;
  platform::Image image;
  if (const ImageError error = DecodePng(file.Bytes(), image); error != ImageError::None) {
    DebugOutput(NameOf(error));
    return nullptr;
  }
  return std::make_shared<const platform::Image>(std::move(image));
}

}  // namespace

TextureHandle& TextureHandle::operator=(const TextureHandle& other) {
  if (this == &other) return *this;
  Release();
  if (other.IsSet()) Load(other.path_);
  return *this;
}

HResult TextureHandle::Load(const std::string& path) {
  if (!IsSet()) return TextureManager::Instance().Load(path, *this);
  DebugOutput(kHandleAlreadySet);
  return S_OK;
}

void TextureHandle::Release() {
  if (IsSet()) TextureManager::Instance().Release(*this);
}

TextureManager& TextureManager::Instance() {
  // Never destroyed: static handles release themselves in an order nobody controls.
  static auto& manager = *new TextureManager;
  return manager;
}

HResult TextureManager::Load(const std::string& path, TextureHandle& out) {
  if (!device_) return E_FAIL;
  auto entry = cache_.find(path);
  if (entry == cache_.end()) {
    platform::Texture texture = ReadTexture(path);
    if (!texture) return E_FAIL;
    entry = cache_.emplace(path, TextureEntry{std::move(texture)}).first;
  }
  ++entry->second.refCount;
  out.texture_ = entry->second.texture;
  out.path_ = path;
  return S_OK;
}

void TextureManager::Release(TextureHandle& handle) {
  if (const auto entry = cache_.find(handle.path_); entry != cache_.end()) {
    if (--entry->second.refCount <= 0) cache_.erase(entry);
  } else if (!cache_.empty()) {
    DebugOutput("指定されたテクスチャは確保されていません\n");
  }
  handle.texture_.reset();
  handle.path_.clear();
}

}  // namespace ostrel_game
