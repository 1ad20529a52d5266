/*
 * Sends each frame both to a recorder and to a real OpenGL renderer, so that the recorded sprites
 * and the pixels on the display come from the same calls. Drawing, frame and thread calls reach
 * the recorder first and the renderer second, while texture queries and the upload listener
 * concern the renderer alone. ReadFrame then copies the finished pixels out of the back buffer, so
 * it has to run after EndFrame, on the thread that holds the context.
 */
#include "tests/pictures/screen_renderer.h"

#include <utility>

#include "platform/gl/gl.h"

namespace test_support {

namespace {

constexpr platform::Size kFrame{1280, 720};

}  // namespace

std::unique_ptr<ScreenRenderer> ScreenRenderer::Create(platform::testing::Recording& recording) {
  auto system = platform::CreateSystem();
  // Smaller than the frame, so that every frame stays in the back buffer whatever the display.
  auto window = system->OpenWindow({"pictures", false, {0, 0, 320, 180}});
  if (!window) return nullptr;
  auto renderer = system->CreateRenderer(*window, kFrame);
  // The locals go in reverse order on this return, so the window is destroyed before the system
  // that opened it.
  if (!renderer) return nullptr;
  return std::make_unique<ScreenRenderer>(recording, std::move(system), std::move(window),
                                          std::move(renderer));
}

ScreenRenderer::ScreenRenderer(platform::testing::Recording& recording,
                               std::unique_ptr<platform::System> system,
                               std::unique_ptr<platform::Window> window,
                               std::unique_ptr<platform::Renderer> renderer)
    : recorder_(recording),
      system_(std::move(system)),
      window_(std::move(window)),
      renderer_(std::move(renderer)) {}

ScreenRenderer::~ScreenRenderer() {
  // The context goes before its window, and the window before the machine.
  renderer_.reset();
  // The system is declared ahead of both, so it goes only after this body, with the remaining
  // members.
  window_.reset();
}

HResult ScreenRenderer::BeginFrame() {
  recorder_.BeginFrame();
  return renderer_->BeginFrame();
}

void ScreenRenderer::DrawSprites(std::span<const platform::Sprite> sprites,
                                 const platform::RenderState& state) {
  recorder_.DrawSprites(sprites, state);
  // The sprites are already recorded here, so whatever alter does to its own copy shows in the
  // pixels alone.
  if (!alter) return renderer_->DrawSprites(sprites, state);
  std::vector<platform::Sprite> altered(sprites.begin(), sprites.end());
  alter(altered);
  renderer_->DrawSprites(altered, state);
}

void ScreenRenderer::EndFrame() {
  recorder_.EndFrame();
  renderer_->EndFrame();
}

void ScreenRenderer::Present(const platform::Rect& destination) {
  recorder_.Present(destination);
  renderer_->Present(destination);
}

void ScreenRenderer::ReleaseFromThisThread() {
  recorder_.ReleaseFromThisThread();
  renderer_->ReleaseFromThisThread();
}

void ScreenRenderer::AcquireOnThisThread() {
  recorder_.AcquireOnThisThread();
  renderer_->AcquireOnThisThread();
}

bool ScreenRenderer::HoldsCopyOf(const platform::Texture& texture) const {
  return renderer_->HoldsCopyOf(texture);
}

void ScreenRenderer::SetUploadListener(UploadListener listener) {
  renderer_->SetUploadListener(std::move(listener));
}

platform::Image ScreenRenderer::ReadFrame() const {
  // The renderer leaves its back buffer bound once it has drawn a frame there.
  platform::Image bottomUp{kFrame.width, kFrame.height};
  bottomUp.rgba.resize(static_cast<std::size_t>(4 * kFrame.width * kFrame.height));
  // Rows must follow each other without padding, since the copy below steps by exactly 4 * 1280 =
  // 5120 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kFrame.width, kFrame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
  platform::Image frame{kFrame.width, kFrame.height};
  const std::size_t row = 4 * static_cast<std::size_t>(kFrame.width);
  frame.rgba.reserve(bottomUp.rgba.size());
  // OpenGL delivers the bottom row first, so the copy begins with y = 719, at byte 3681280, and
  // ends with y = 0.
  for (int y = kFrame.height - 1; y >= 0; --y) {
    const auto start = bottomUp.rgba.begin() + static_cast<std::ptrdiff_t>(row * y);
    frame.rgba.insert(frame.rgba.end(), start, start + static_cast<std::ptrdiff_t>(row));
  }
  // Blending leaves varying alpha in the back buffer; overwriting bytes 3, 7, 11 and so on leaves
  // only colour to compare.
  for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 0xFF;
  return frame;
}

}  // namespace test_support
