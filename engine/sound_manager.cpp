#include "engine/sound_manager.h"

#include <utility>

#include "engine/file_pack_loader.h"
#include "engine/handle_messages.h"
#include "engine/wave_data.h"
#include "platform/debug_output.h"

namespace ostrel_game {

using platform::DebugOutput;

HResult SoundHandle::Load(const std::string& path) {
  if (!IsSet()) return SoundManager::Instance().Load(path, *this);
  // A mode that loads again (a retry) reuses what it holds; only another sound is a mistake.
  if (varnellibrary::PackName(path) != path_) DebugOutput(kHandleAlreadySet);
  return S_OK;
}

HResult LoadSounds(std::initializer_list<std::pair<SoundHandle*, const char*>> sounds) {
  for (const auto& [sound, path] : sounds) {
    if (Failed(sound->Load(path))) return E_FAIL;
  }
  return S_OK;
}

void SoundHandle::Release() {
  if (IsSet()) SoundManager::Instance().Release(*this);
}

int SoundHandle::Play(std::uint32_t flags) const {
  return CheckIsSet() ? sound_->Play(flags) : kNoVoice;
}

void SoundHandle::StopVoice(int voice) const {
  // No voice was started, so there is nothing to stop, loaded or not.
  if (voice != kNoVoice && CheckIsSet()) sound_->StopVoice(voice);
}

void SoundHandle::Stop() const {
  if (!CheckIsSet()) return;
  sound_->Stop();
  if (CurrentBgm == sound_) CurrentBgm = nullptr;
}

void SoundHandle::PlayBgm() const {
  if (!CheckIsSet()) return;
  sound_->Reset();
  if (CurrentBgm) {
    CurrentBgm->Stop();
    CurrentBgm->Reset();
  }
  CurrentBgm = sound_;
  sound_->Play(platform::kPlayLooping);
}

bool SoundHandle::CheckIsSet() const {
  if (!IsSet()) DebugOutput(kHandleNotSet);
  return IsSet();
}

SoundManager& SoundManager::Instance() {
  // Never destroyed: static handles release themselves in an order nobody controls.
  static auto& manager = *new SoundManager;
  return manager;
}

void SoundManager::InitDirectSound(platform::System& system) {
  if (!mixer_) mixer_ = std::make_shared<platform::Mixer>();
  system.StartAudio(mixer_);
}

void SoundManager::SetMuted(bool muted) {
  if (mixer_) mixer_->SetMuted(muted);
}

HResult SoundManager::Load(const std::string& path, SoundHandle& out) {
  if (!mixer_) return E_FAIL;
  // One sound, however many of the spellings the packs take are asked for, so that stopping it
  // stops every voice.
  const std::string name(varnellibrary::PackName(path));
  auto entry = cache_.find(name);
  if (entry == cache_.end()) {
    WaveData wave;
    if (Failed(LoadWaveData(name, wave))) return E_FAIL;
    auto sound = std::make_unique<platform::Sound>(mixer_, wave.format, wave.pcm);
    entry = cache_.emplace(name, SoundEntry{std::move(sound)}).first;
  }
  ++entry->second.refCount;
  out.sound_ = entry->second.sound.get();
  out.path_ = name;
  holders_.insert(&out);
  return S_OK;
}

void SoundManager::ReleaseAll() {
  for (SoundHandle* handle : holders_) {
    handle->sound_ = nullptr;
    handle->path_.clear();
  }
  holders_.clear();
  CurrentBgm = nullptr;
  cache_.clear();
  mixer_.reset();
}

void SoundManager::Release(SoundHandle& handle) {
  const auto entry = cache_.find(handle.path_);
  if (entry == cache_.end()) {
    DebugOutput("指定されたサウンドは確保されていません\n");
  } else if (--entry->second.refCount <= 0) {
    if (CurrentBgm == handle.sound_) CurrentBgm = nullptr;
    cache_.erase(entry);
  }
  holders_.erase(&handle);
  handle.sound_ = nullptr;
  handle.path_.clear();
}

}  // namespace ostrel_game
