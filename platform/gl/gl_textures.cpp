#include "platform/gl/gl_textures.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/mip_chain.h"
#include "platform/startup_trace.h"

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

void UploadLevel(int level, const Image& image) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.rgba.data());
}

/// Levels past 0 come from the CPU: the GL's own mip-making is slow to start on a software
/// rasteriser, which builds shaders for it on first use.
void UploadMips(const std::vector<Image>& mips) {
  for (std::size_t level = 0; level < mips.size(); ++level) {
    UploadLevel(static_cast<int>(level) + 1, mips[level]);
  }
  // Whatever the sampler asks for, a picture is complete with the levels it has.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(mips.size()));
}

bool HasEveryLevel(const Image& image) {
  return !image.mips.empty() || (image.width <= 1 && image.height <= 1);
}

}  // namespace

GlTextures::Uploaded GlTextures::Upload(const Image& image) {
  Uploaded uploaded{0, HasEveryLevel(image)};
  glGenTextures(1, &uploaded.name);
  glBindTexture(GL_TEXTURE_2D, uploaded.name);
  UploadLevel(0, image);
  UploadMips(image.mips);
  MarkStartupStep(StartupStep::PictureUploaded);
  return uploaded;
}

GlTextures::GlTextures() : anisotropyLimit_(QueryAnisotropyLimit()) {
  for (GLuint* sampler : {&sampler_, &pointSampler_}) {
    glGenSamplers(1, sampler);
    glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glSamplerParameteri(pointSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(pointSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindSampler(0, sampler_);
}

void GlTextures::SamplePointByPoint(bool pointByPoint) {
  if (pointByPoint == pointByPoint_) return;
  glBindSampler(0, pointByPoint ? pointSampler_ : sampler_);
  pointByPoint_ = pointByPoint;
}

void GlTextures::Bind(const Texture& texture, bool sampledSmaller) {
  auto found = uploaded_.find(texture);
  const bool first = found == uploaded_.end();
  if (first) {
    found = uploaded_.emplace(texture, Upload(*texture)).first;
  } else {
    glBindTexture(GL_TEXTURE_2D, found->second.name);
  }
  if (sampledSmaller && !found->second.hasMips) {
    // A picture declared to be drawn at its own size, or made without levels, after all is not.
    if (texture->rgba.empty()) {
      // Back to the default, which the upload narrowed to the levels the picture brought.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
      glGenerateMipmap(GL_TEXTURE_2D);
    } else {
      UploadMips(MakeMipChain(*texture));
    }
    found->second.hasMips = true;
  }
  // The GL has copied the pixels by now.
  if (first && listener_) listener_(texture);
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
    if (dropped) glDeleteTextures(1, &entry.second.name);
    return dropped;
  });
}

}  // namespace platform
