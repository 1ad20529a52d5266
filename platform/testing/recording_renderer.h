#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/renderer.h"

namespace platform::testing {

struct DrawnSprite : Sprite {
  RenderState state;
};

/// What has been drawn. While another thread draws, only the atomic members may be read.
struct Recording {
  /// Every frame begun so far, each with its sprites in drawing order.
  std::vector<std::vector<DrawnSprite>> frames;
  Rect presentedInto;
  std::atomic<int> presents = 0;
  /// Calls from a thread that did not own the renderer; on a real one each is a bug.
  std::atomic<int> callsFromWrongThread = 0;
};

class RecordingRenderer final : public Renderer {
 public:
  explicit RecordingRenderer(Recording& recording) : recording_(recording) {}

  HResult BeginFrame() override {
    ExpectOwner(std::this_thread::get_id());
    recording_.frames.emplace_back();
    return S_OK;
  }
  void DrawSprites(std::span<const Sprite> sprites, const RenderState& state) override {
    ExpectOwner(std::this_thread::get_id());
    if (recording_.frames.empty()) recording_.frames.emplace_back();
    for (const Sprite& sprite : sprites) recording_.frames.back().push_back({sprite, state});
  }
  void EndFrame() override { ExpectOwner(std::this_thread::get_id()); }
  void Present(const Rect& destination) override {
    ExpectOwner(std::this_thread::get_id());
    recording_.presentedInto = destination;
    ++recording_.presents;
  }
  void ReleaseFromThisThread() override {
    ExpectOwner(std::this_thread::get_id());
    owner_ = std::thread::id();
  }
  void AcquireOnThisThread() override {
    ExpectOwner(std::thread::id());
    owner_ = std::this_thread::get_id();
  }

 private:
  void ExpectOwner(std::thread::id thread) {
    if (owner_.load() != thread) ++recording_.callsFromWrongThread;
  }

  Recording& recording_;
  std::atomic<std::thread::id> owner_ = std::this_thread::get_id();
};

}  // namespace platform::testing
