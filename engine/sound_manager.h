#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/system.h"

namespace ostrel_game {

/// The sound playing as background music, if any.
inline platform::Sound* CurrentBgm = nullptr;

/// A counted reference to one sound of the packs. Using an empty handle only writes a debug line.
class SoundHandle {
 public:
  static constexpr int kNoVoice = -1;

  SoundHandle() = default;
  SoundHandle(const SoundHandle&) = delete;
  SoundHandle& operator=(const SoundHandle&) = delete;
  ~SoundHandle() { Release(); }

  /// A handle that is already set keeps its sound and succeeds, and says so in the debug output
  /// when it was asked for another.
  [[nodiscard]] HResult Load(const std::string& path);
  void Release();

  /// Returns the voice that plays it, or `kNoVoice` for an empty handle.
  int Play(std::uint32_t flags = platform::kPlayOnce) const;
  /// Stops every voice of the sound, also those started through other handles.
  void Stop() const;
  /// Stops only the voice that `Play` returned; `kNoVoice` does nothing.
  void StopVoice(int voice) const;
  /// Loops the sound from its beginning, in place of the present music.
  void PlayBgm() const;

  bool IsSet() const { return sound_ != nullptr; }
  platform::Sound* Get() const { return sound_; }

 private:
  friend class SoundManager;

  bool CheckIsSet() const;

  platform::Sound* sound_ = nullptr;
  std::string path_;
};

/// Loads each sound into its handle, in their order, and stops at the first that cannot be
/// loaded: E_FAIL then.
[[nodiscard]] HResult LoadSounds(
    std::initializer_list<std::pair<SoundHandle*, const char*>> sounds);

/// Keeps each sound once, for as long as a handle holds it. Main thread only.
class SoundManager {
 public:
  static SoundManager& Instance();

  /// Starts the sound output; every load before it fails. Without speakers the game stays silent.
  void InitDirectSound(platform::System& system);
  /// Sounds play on unheard while muted.
  void SetMuted(bool muted);

  [[nodiscard]] HResult Load(const std::string& path, SoundHandle& out);
  void Release(SoundHandle& handle);
  /// Stops and forgets every sound and the output, and empties every handle that is still set,
  /// static ones too, so that no handle outlives the run that loaded it; loads fail again until
  /// the next `InitDirectSound`. A handle emptied so may be loaded again.
  void ReleaseAll();

 private:
  struct SoundEntry {
    std::unique_ptr<platform::Sound> sound;
    std::int32_t refCount = 0;
  };

  std::shared_ptr<platform::Mixer> mixer_;
  std::map<std::string, SoundEntry> cache_;
  /// Every handle that holds a sound of the cache.
  std::set<SoundHandle*> holders_;
};

}  // namespace ostrel_game
