#include "platform/gl/gl_renderer.h"

#include <SDL.h>

#include <utility>

#include "platform/gl/draw_list.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_textures.h"
#include "platform/gl/sprite_program.h"
#include "platform/sdl/sdl_error.h"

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

class GlRenderer final : public Renderer {
 public:
  GlRenderer(SDL_Window* window, Context context, Size size)
      : window_(window), context_(std::move(context)), size_(size) {}

  bool Init() {
    glGenFramebuffers(1, &backBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_);
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    glViewport(0, 0, size_.width, size_.height);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The window may ask to be repainted before the first frame.
    glClear(GL_COLOR_BUFFER_BIT);
    return InstallSpriteProgram(size_);
  }

  HResult BeginFrame() override {
    textures_.DeleteUnused();
    glBindFramebuffer(GL_FRAMEBUFFER, backBuffer_);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return S_OK;
  }

  void DrawSprites(std::span<const Sprite> sprites, const RenderState& state) override {
    drawList_.Add(sprites, state);
  }

  void EndFrame() override {
    const auto& vertices = drawList_.Vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    const RenderState* applied = nullptr;
    for (const DrawList::Call& call : drawList_.Calls()) {
      if (!applied || *applied != call.state) Apply(call.state);
      applied = &call.state;
      textures_.Bind(call.texture);
      glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    drawList_.Clear();
  }

  void Present(const Rect& destination) override {
    int windowHeight = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &windowHeight);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size_.width, size_.height, destination.left,
                      windowHeight - destination.bottom, destination.right,
                      windowHeight - destination.top, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
  }

  void ReleaseFromThisThread() override { SDL_GL_MakeCurrent(window_, nullptr); }
  void AcquireOnThisThread() override { SDL_GL_MakeCurrent(window_, context_.get()); }

 private:
  void Apply(const RenderState& state) const {
    // The back buffer stays opaque, or a compositor would show the desktop through the game.
    glBlendFuncSeparate(ToGl(state.blend.source), ToGl(state.blend.destination), GL_ZERO, GL_ONE);
    const Rect& viewport = state.viewport;
    glScissor(viewport.left, size_.height - viewport.bottom, viewport.Width(), viewport.Height());
    textures_.SetSampler(state.sampler);
  }

  SDL_Window* window_;
  Context context_;
  Size size_;
  GLuint backBuffer_ = 0;
  GlTextures textures_;
  DrawList drawList_;
};

}  // namespace

std::unique_ptr<Renderer> CreateGlRenderer(SDL_Window* window, Size backBuffer) {
  Context context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) {
    ReportSdlError("OpenGL 3.3");
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  auto renderer = std::make_unique<GlRenderer>(window, std::move(context), backBuffer);
  if (!renderer->Init()) return nullptr;
  return renderer;
}

}  // namespace platform
