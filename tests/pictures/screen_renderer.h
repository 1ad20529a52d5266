#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/renderer.h"
#include "platform/system.h"
#include "platform/testing/recording_renderer.h"

namespace test_support {

/// The game's own renderer on the display, in a hidden window, which also records every sprite as
/// a headless game does. A frame goes to the renderer's back buffer, where `ReadFrame` finds it.
class ScreenRenderer final : public platform::Renderer {
 public:
  /// Empty without a display.
  static std::unique_ptr<ScreenRenderer> Create(platform::testing::Recording& recording);

  ScreenRenderer(platform::testing::Recording& recording, std::unique_ptr<platform::System> system,
                 std::unique_ptr<platform::Window> window,
                 std::unique_ptr<platform::Renderer> renderer);
  ~ScreenRenderer() override;

  HResult BeginFrame() override;
  void DrawSprites(std::span<const platform::Sprite> sprites,
                   const platform::RenderState& state) override;
  void EndFrame() override;
  void Present(const platform::Rect& destination) override;
  void ReleaseFromThisThread() override;
  void AcquireOnThisThread() override;
  bool HoldsCopyOf(const platform::Texture& texture) const override;
  void SetUploadListener(UploadListener listener) override;

  /// The last frame ended, opaque, 1280x720.
  platform::Image ReadFrame() const;

  /// Changes what is drawn, though not what is recorded: for showing what a comparison catches.
  std::function<void(std::vector<platform::Sprite>&)> alter;

 private:
  platform::testing::RecordingRenderer recorder_;
  std::unique_ptr<platform::System> system_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::Renderer> renderer_;
};

}  // namespace test_support
