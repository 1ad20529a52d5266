#pragma once

#include <memory>
#include <span>

#include "platform/renderer.h"

namespace platform {

class System;
class Window;

/// The back buffer and the drawing state. State changes apply to the sprites of the next
/// `SpriteBatch::Flush` or `End`. Only the thread that owns the device may use it.
class GraphicsDevice : public std::enable_shared_from_this<GraphicsDevice> {
 public:
  /// Empty on failure, with the reason in the debug output.
  static std::shared_ptr<GraphicsDevice> Create(System& system, Window& window, Size backBuffer);

  GraphicsDevice(std::unique_ptr<Renderer> renderer, Size backBuffer);

  /// Clears to opaque black and depth 1.
  HResult BeginFrame() { return renderer_->BeginFrame(); }
  void DrawSprites(std::span<const Sprite> sprites) { renderer_->DrawSprites(sprites, state_); }
  void EndFrame() { renderer_->EndFrame(); }
  void Present(const Rect& destination) { renderer_->Present(destination); }

  const RenderState& State() const { return state_; }
  void SetBlend(const BlendState& blend) { state_.blend = blend; }
  void SetSampler(const SamplerState& sampler) { state_.sampler = sampler; }
  void SetMagFilter(Filter filter) { state_.sampler.magnification = filter; }
  void SetMinFilter(Filter filter) { state_.sampler.minification = filter; }
  void SetMipFilter(Filter filter) { state_.sampler.mip = filter; }
  void SetMaxAnisotropy(int anisotropy) { state_.sampler.maxAnisotropy = anisotropy; }
  void SetViewport(const Rect& viewport) { state_.viewport = viewport; }

  /// Hands the device over: its owner releases it, then another thread acquires it.
  void ReleaseFromThisThread() { renderer_->ReleaseFromThisThread(); }
  void AcquireOnThisThread() { renderer_->AcquireOnThisThread(); }
  /// See `Renderer::HoldsCopyOf`.
  bool HoldsCopyOf(const Texture& texture) const { return renderer_->HoldsCopyOf(texture); }
  /// See `Renderer::SetUploadListener`.
  void SetUploadListener(Renderer::UploadListener listener) {
    renderer_->SetUploadListener(std::move(listener));
  }

 private:
  std::unique_ptr<Renderer> renderer_;
  RenderState state_;
};

}  // namespace platform
