#pragma once

#include <map>
#include <memory>

#include "platform/gl/gl.h"
#include "platform/renderer.h"

namespace platform {

/// The GL copies of the textures drawn so far, and the sampler that filters them. All of this
/// happens on the thread that draws, so other threads make and drop textures without a GL call.
class GlTextures {
 public:
  GlTextures();

  /// Uploads the texture on its first use, with the mip levels it brings. Those it lacks are made
  /// when it is first `sampledSmaller` than its own size with mip-mapping on: from its pixels, or
  /// by the GL when its owner has let them go.
  void Bind(const Texture& texture, bool sampledSmaller);
  void SetSampler(const SamplerState& state) const;
  /// Samples point by point, whatever `SetSampler` set, until called with false.
  void SamplePointByPoint(bool pointByPoint);
  /// Frees the copies of the textures that have been dropped.
  void DeleteUnused();
  /// Whether the texture has been uploaded; its pixels are then no longer read.
  bool Holds(const Texture& texture) const { return uploaded_.contains(texture); }
  void SetUploadListener(Renderer::UploadListener listener) { listener_ = std::move(listener); }

 private:
  struct Uploaded {
    GLuint name = 0;
    bool hasMips = false;
  };

  static Uploaded Upload(const Image& image);

  std::map<std::weak_ptr<const Image>, Uploaded, std::owner_less<>> uploaded_;
  Renderer::UploadListener listener_;
  GLuint sampler_ = 0;
  GLuint pointSampler_ = 0;
  bool pointByPoint_ = false;
  float anisotropyLimit_;
};

}  // namespace platform
