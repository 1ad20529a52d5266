#include "platform/gl/gl_textures.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

float QueryAnisotropyLimit() {
  // Mesa's software rasteriser offers it, but far too slowly for 30 frames a second.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer.starts_with("llvmpipe")) return 1;
  float limit = 1;
  if (SDL_GL_ExtensionSupported("GL_EXT_texture_filter_anisotropic")) {
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &limit);
  }
  return limit;
}

bool IsSmooth(Filter filter) { return filter == Filter::Linear || filter == Filter::Anisotropic; }

GLint MinFilterOf(const SamplerState& state) {
  const bool smooth = IsSmooth(state.minification);
  if (state.mip == Filter::None) return smooth ? GL_LINEAR : GL_NEAREST;
  if (IsSmooth(state.mip)) return smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
  return smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

GLuint Upload(const Image& image) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  return name;
}

}  // namespace

GlTextures::GlTextures() : anisotropyLimit_(QueryAnisotropyLimit()) {
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindSampler(0, sampler_);
}

void GlTextures::Bind(const Texture& texture) {
  if (const auto found = uploaded_.find(texture); found != uploaded_.end()) {
    glBindTexture(GL_TEXTURE_2D, found->second);
  } else {
    uploaded_.emplace(texture, Upload(*texture));
  }
}

void GlTextures::SetSampler(const SamplerState& state) const {
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER,
                      IsSmooth(state.magnification) ? GL_LINEAR : GL_NEAREST);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, MinFilterOf(state));
  if (anisotropyLimit_ > 1) {
    const int wanted = state.minification == Filter::Anisotropic ? state.maxAnisotropy : 1;
    glSamplerParameterf(sampler_, GL_TEXTURE_MAX_ANISOTROPY,
                        std::clamp(static_cast<float>(wanted), 1.0f, anisotropyLimit_));
  }
}

void GlTextures::DeleteUnused() {
  std::erase_if(uploaded_, [](const auto& entry) {
    const bool dropped = entry.first.expired();
    if (dropped) glDeleteTextures(1, &entry.second);
    return dropped;
  });
}

}  // namespace platform
