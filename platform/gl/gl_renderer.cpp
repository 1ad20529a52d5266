#include "platform/gl/gl_renderer.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/gl/draw_list.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_textures.h"
#include "platform/gl/sprite_program.h"
#include "platform/sdl/sdl_error.h"
#include "platform/startup_trace.h"

namespace platform {
namespace {

/// Every GL object goes with its context.
using Context = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

GLenum ToGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::One:
      return GL_ONE;
    case BlendFactor::SourceAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::InverseSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

void AttachRenderbuffer(GLenum attachment, GLenum format, Size size) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// Whether the window can stand in for the back buffer: the same colours and a depth buffer at
/// least as fine (the sprite program rounds depth as the back buffer's 16 bits do).
bool WindowDrawsLikeBackBuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const auto bits = [](GLenum attachment, GLenum what) {
    GLint value = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &value);
    return value;
  };
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  const bool alike = bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 &&
                     bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
                     bits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8 &&
                     bits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) >= 16 && samples == 0;
  // A window without a back buffer or depth refuses the questions; that only means no.
  while (glGetError() != GL_NO_ERROR) {
  }
  return alike;
}

/// Where a frame is drawn: into the back buffer, to be scaled into the window when presented, or
/// straight into this rectangle of the window when it is presented at its own size.
using Target = std::optional<Rect>;

class GlRenderer final : public Renderer {
 public:
  GlRenderer(SDL_Window* window, Context context, Size size)
      : window_(window), context_(std::move(context)), size_(size) {}

  bool Init() {
    drawsToWindow_ = WindowDrawsLikeBackBuffer();
    glGenFramebuffers(1, &backBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The window may ask to be repainted before the first frame.
    Clear(std::nullopt);
    return programs_.Install(size_);
  }

  HResult BeginFrame() override {
    drawList_.Clear();
    textures_.DeleteUnused();
    visibleParts_.DropUnused();
    // Until a present says otherwise, frames go where a picture of its own size is shown: the
    // middle of the window. A wrong guess costs one more drawing of the frame.
    const Size window = WindowSize();
    target_ = TargetFor(presentedAt_.value_or(
        Rect{(window.width - size_.width) / 2, (window.height - size_.height) / 2,
             (window.width + size_.width) / 2, (window.height + size_.height) / 2}));
    Clear(target_);
    presented_ = false;
    return S_OK;
  }

  void DrawSprites(std::span<const Sprite> sprites, const RenderState& state) override {
    drawList_.Add(sprites, state, &visibleParts_);
  }

  void EndFrame() override {
    drawList_.SettleDepth();
    Draw();
  }

  void Present(const Rect& destination) override {
    presentedAt_ = destination;
    const Target wanted = TargetFor(destination);
    // A window's contents are gone once shown, and a guess may have been wrong: draw again.
    if (wanted != target_ || (wanted && presented_)) {
      target_ = wanted;
      Clear(target_);
      Draw();
    }
    if (!target_) Blit(destination);
    SDL_GL_SwapWindow(window_);
    presented_ = true;
    MarkStartupStep(StartupStep::FramePresented);
  }

  void ReleaseFromThisThread() override { SDL_GL_MakeCurrent(window_, nullptr); }
  void AcquireOnThisThread() override { SDL_GL_MakeCurrent(window_, context_.get()); }
  bool HoldsCopyOf(const Texture& texture) const override { return textures_.Holds(texture); }
  void SetUploadListener(UploadListener listener) override {
    textures_.SetUploadListener(std::move(listener));
  }

 private:
  Size WindowSize() const {
    Size window;
    SDL_GL_GetDrawableSize(window_, &window.width, &window.height);
    return window;
  }

  Target TargetFor(const Rect& destination) const {
    const Size window = WindowSize();
    const bool ownSize = destination.Width() == size_.width && destination.Height() == size_.height;
    const bool inside = destination.left >= 0 && destination.top >= 0 &&
                        destination.right <= window.width && destination.bottom <= window.height;
    if (drawsToWindow_ && ownSize && inside) return destination;
    return std::nullopt;
  }

  /// The target's corner in GL's terms, from the bottom left of the framebuffer.
  std::pair<int, int> OriginOf(const Target& target) const {
    if (!target) return {0, 0};
    return {target->left, WindowSize().height - target->bottom};
  }

  /// Opaque black and depth 1: the whole window, bars included, or the whole back buffer.
  void Clear(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? 0 : backBuffer_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const auto [x, y] = OriginOf(target);
    glViewport(x, y, size_.width, size_.height);
  }

  void Draw() {
    const auto& vertices = drawList_.Vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    const auto origin = OriginOf(target_);
    const RenderState* applied = nullptr;
    for (const DrawList::Call& call : drawList_.Calls()) {
      if (!applied || *applied != call.state) Apply(call.state, origin);
      applied = &call.state;
      programs_.Use(call.state.blend == kNoBlend, call.repeated);
      ApplyDepth(call.depthTest, call.depthWrite);
      textures_.Bind(call.texture, call.minified && call.state.sampler.mip != Filter::None);
      textures_.SamplePointByPoint(call.pixelAligned);
      glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    // A clear of the depth buffer needs it written.
    ApplyDepth(true, true);
  }

  /// A call that writes depth without needing the test keeps it: it passes everywhere.
  void ApplyDepth(bool test, bool write) {
    const bool enabled = test || write;
    if (enabled != depthEnabled_) {
      if (enabled) {
        glEnable(GL_DEPTH_TEST);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      depthEnabled_ = enabled;
    }
    if (enabled && write != depthWritten_) {
      glDepthMask(write ? GL_TRUE : GL_FALSE);
      depthWritten_ = write;
    }
  }

  void Blit(const Rect& destination) const {
    const Size window = WindowSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool bars = destination.left > 0 || destination.top > 0 ||
                      destination.right < window.width || destination.bottom < window.height;
    if (bars) glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size_.width, size_.height, destination.left,
                      window.height - destination.bottom, destination.right,
                      window.height - destination.top, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
  }

  void Apply(const RenderState& state, std::pair<int, int> origin) {
    if (state.blend == kNoBlend) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // The back buffer stays opaque, or a compositor would show the desktop through the game.
      glBlendFuncSeparate(ToGl(state.blend.source), ToGl(state.blend.destination), GL_ZERO, GL_ONE);
    }
    const Rect& viewport = state.viewport;
    glScissor(origin.first + viewport.left, origin.second + size_.height - viewport.bottom,
              viewport.Width(), viewport.Height());
    textures_.SetSampler(state.sampler);
  }

  SDL_Window* window_;
  Context context_;
  Size size_;
  GLuint backBuffer_ = 0;
  bool drawsToWindow_ = false;
  /// The depth test as last set: on and written, as `Init` leaves it.
  bool depthEnabled_ = true;
  bool depthWritten_ = true;
  GlTextures textures_;
  VisibleParts visibleParts_;
  SpritePrograms programs_;
  /// The frame, kept until the next begins, in case it must be drawn again.
  DrawList drawList_;
  Target target_;
  bool presented_ = false;
  std::optional<Rect> presentedAt_;
};

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer(SDL_Window* window, Size backBuffer) {
  Context context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) {
    ReportSdlError("OpenGL 3.3");
    return nullptr;
  }
  MarkStartupStep(StartupStep::ContextMade);
  SDL_GL_SetSwapInterval(1);
  auto renderer = std::make_unique<GlRenderer>(window, std::move(context), backBuffer);
  if (!renderer->Init()) return nullptr;
  MarkStartupStep(StartupStep::DeviceReady);
  return renderer;
}

}  // namespace platform
