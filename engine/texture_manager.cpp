#include "engine/texture_manager.h"

#include <future>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/handle_messages.h"
#include "engine/pack_files.h"
#include "platform/background_work.h"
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

/// Any thread may decode; only the main thread may write the debug output.
TextureManager::Decoded Decode(std::string_view bytes, platform::MipChain mips) {
  platform::Image image;
  if (const ImageError error = DecodePng(bytes, image, mips); error != ImageError::None) {
    return {nullptr, error};
  }
  return {std::make_shared<platform::Image>(std::move(image))};
}

/// The end of the sentence that tells the player of a picture that cannot be used.
std::string_view WhyUnusable(ImageError error) {
  if (error == ImageError::OutOfMemory) return "を読み込むにはメモリが足りません。";
  if (error == ImageError::TooLarge) return "は大きすぎて読み込めません。";
  return "は壊れていて画像として読めません。";
}

std::shared_ptr<platform::Image> Finish(const std::string& path,
                                        const TextureManager::Decoded& decoded) {
  if (!decoded.image) {
    DebugOutput(NameOf(decoded.error));
    varnellibrary::NoteUnusableFile(path, WhyUnusable(decoded.error));
  }
  return decoded.image;
}

std::shared_ptr<platform::Image> ReadTexture(const std::string& path, platform::MipChain mips) {
  varnellibrary::LoadedFile file;
  if (Failed(varnellibrary::LoadFileFromPacks(path, file))) return nullptr;
  return Finish(path, Decode(file.Bytes(), mips));
}

}  // namespace

TextureHandle& TextureHandle::operator=(const TextureHandle& other) {
  if (this == &other) return *this;
  Release();
  // While `other` holds the picture the manager keeps it, so taking another reference cannot fail.
  if (other.IsSet()) std::ignore = Load(other.path_);
  return *this;
}

HResult TextureHandle::Load(const std::string& path, platform::MipChain mips) {
  if (!IsSet()) return TextureManager::Instance().Load(path, *this, mips);
  // A mode that loads again (a retry) reuses what it holds; only another picture is a mistake.
  if (varnellibrary::PackName(path) != path_) DebugOutput(kHandleAlreadySet);
  return S_OK;
}

void TextureHandle::Release() {
  if (IsSet()) TextureManager::Instance().Release(*this);
}

HResult LoadPictures(std::initializer_list<PictureToLoad> pictures) {
  for (const PictureToLoad& picture : pictures) {
    if (Failed(picture.handle->Load(picture.path, picture.mips))) return E_FAIL;
  }
  return S_OK;
}

TextureManager& TextureManager::Instance() {
  // Never destroyed: static handles release themselves in an order nobody controls.
  static auto& manager = *new TextureManager;
  return manager;
}

HResult TextureManager::Load(const std::string& path, TextureHandle& out, platform::MipChain mips) {
  if (!device_) return E_FAIL;
  // One picture, however many of the spellings the packs take are asked for.
  const std::string name(varnellibrary::PackName(path));
  auto entry = cache_.find(name);
  if (entry == cache_.end()) {
    auto prefetched = prefetched_.extract(name);
    std::shared_ptr<platform::Image> image =
        prefetched ? Finish(name, prefetched.mapped().get()) : ReadTexture(name, mips);
    if (!image) return E_FAIL;
    entry = cache_.emplace(name, TextureEntry{std::move(image)}).first;
  }
  Hold(*entry, out);
  return S_OK;
}

HResult TextureManager::Keep(const std::string& name, platform::Image image, TextureHandle& out) {
  if (!device_) return E_FAIL;
  auto entry = cache_.find(name);
  if (entry == cache_.end()) {
    entry = cache_.emplace(name, TextureEntry{std::make_shared<platform::Image>(std::move(image))})
                .first;
  }
  Hold(*entry, out);
  return S_OK;
}

void TextureManager::Hold(std::pair<const std::string, TextureEntry>& entry, TextureHandle& out) {
  ++entry.second.refCount;
  out.texture_ = entry.second.image;
  out.path_ = entry.first;
  holders_.insert(&out);
}

void TextureManager::ReleaseAll() {
  DropPrefetches();
  for (TextureHandle* handle : holders_) {
    handle->texture_.reset();
    handle->path_.clear();
  }
  holders_.clear();
  cache_.clear();
}

void TextureManager::Prefetch(const std::string& path, platform::MipChain mips) {
  const std::string name(varnellibrary::PackName(path));
  if (cache_.contains(name) || prefetched_.contains(name)) return;
  auto file = std::make_shared<varnellibrary::LoadedFile>();
  // The packs are read here, as they are not for several threads; a missing file fails at its load.
  if (Failed(varnellibrary::LoadFileFromPacks(name, *file))) return;
  prefetched_.emplace(
      name, std::async(std::launch::async,
                       [work = std::make_unique<platform::BackgroundWork>(), file, mips]() mutable {
                         const auto held = std::move(work);
                         return Decode(file->Bytes(), mips);
                       }));
}

void TextureManager::SetDevice(platform::GraphicsDevice* device) {
  device_ = device;
  thread_ = std::this_thread::get_id();
  // The first frame of a screen uploads everything it loaded: without this, every picture would
  // be held twice until that frame ends.
  if (device)
    device->SetUploadListener([this](const platform::Texture& texture) { DropPixelsOf(texture); });
}

void TextureManager::DropPixelsOf(const platform::Texture& texture) {
  if (std::this_thread::get_id() != thread_) return;
  for (auto& [path, entry] : cache_) {
    if (entry.image != texture) continue;
    std::vector<std::uint8_t>().swap(entry.image->rgba);
    std::vector<platform::Image>().swap(entry.image->mips);
    return;
  }
}

void TextureManager::DropUploadedPixels() {
  if (!device_) return;
  for (auto& [path, entry] : cache_) {
    platform::Image& image = *entry.image;
    if (image.rgba.empty() || !device_->HoldsCopyOf(entry.image)) continue;
    std::vector<std::uint8_t>().swap(image.rgba);
    std::vector<platform::Image>().swap(image.mips);
  }
}

void TextureManager::Release(TextureHandle& handle) {
  if (const auto entry = cache_.find(handle.path_); entry != cache_.end()) {
    if (--entry->second.refCount <= 0) cache_.erase(entry);
  } else if (!cache_.empty()) {
    DebugOutput("指定されたテクスチャは確保されていません\n");
  }
  holders_.erase(&handle);
  handle.texture_.reset();
  handle.path_.clear();
}

}  // namespace ostrel_game
