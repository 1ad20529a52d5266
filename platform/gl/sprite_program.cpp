#include "platform/gl/sprite_program.h"

#include <cstddef>
#include <string>

#include "platform/debug_output.h"
#include "platform/gl/draw_list.h"
#include "platform/gl/gl.h"

namespace platform {
namespace {

// One vertex shader for every program; only a repeated sprite's fragments read its source.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 sourceIn;
uniform vec2 screen;
out vec2 texel;
flat out vec4 color;
flat out vec4 source;
void main() {
  // As a 16-bit depth buffer keeps it, so that what covers what is the same in a finer one.
  float depth = position.z;
  if (depth >= 0.0 && depth <= 1.0) depth = floor(depth * 65535.0 + 0.5) / 65535.0;
  vec3 unit = vec3(position.x / screen.x, 1.0 - position.y / screen.y, depth);
  gl_Position = vec4(unit * 2.0 - 1.0, 1.0);
  texel = texelIn;
  color = colorIn;
  source = sourceIn;
})";

constexpr const char* kFragmentHead = R"(#version 330 core
uniform sampler2D picture;
in vec2 texel;
flat in vec4 color;
flat in vec4 source;
out vec4 fragment;
)";

constexpr const char* kPlainTexel = R"(
vec2 Texel() { return texel; }
)";

// A whole number of copies starts the next copy. Only the quad's far edges reach the full count,
// where a pixel whose centre lies exactly on the edge shows the first texels of the source again.
constexpr const char* kRepeatedTexel = R"(
vec2 Texel() { return source.xy + fract(texel) * source.zw; }
)";

constexpr const char* kBlendedMain = R"(
void main() {
  fragment = texture(picture, Texel()) * color;
  if (fragment.a <= 0.0) discard;
})";

// Without blending the rasteriser never reads the colour back. A clear texel is still discarded,
// as blending would leave it; alpha is written as 1, so the back buffer stays opaque.
constexpr const char* kOpaqueMain = R"(
void main() {
  vec4 sampled = texture(picture, Texel()) * color;
  if (sampled.a <= 0.0) discard;
  fragment = vec4(sampled.rgb, 1.0);
})";

void AttachShader(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

bool Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return true;
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  DebugOutput(std::string(log) + "\n");
  return false;
}

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void InstallVertexBuffer() {
  GLuint array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  SetAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, texel));
  // An ARGB word lies in memory as blue, green, red, alpha.
  SetAttribute(2, GL_BGRA, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  SetAttribute(3, 4, GL_FLOAT, offsetof(Vertex, source));
}

/// 0 on failure.
GLuint MakeProgram(bool repeated, bool opaque, Size backBuffer) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER,
               std::string(kFragmentHead) + (repeated ? kRepeatedTexel : kPlainTexel) +
                   (opaque ? kOpaqueMain : kBlendedMain));
  if (!Link(program)) {
    glDeleteProgram(program);
    return 0;
  }
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "screen"), static_cast<float>(backBuffer.width),
              static_cast<float>(backBuffer.height));
  return program;
}

}  // namespace

bool SpritePrograms::Install(Size backBuffer) {
  for (const bool repeated : {false, true}) {
    for (const bool opaque : {false, true}) {
      GLuint& program = programs_[repeated][opaque];
      program = MakeProgram(repeated, opaque, backBuffer);
      if (program == 0) return false;
    }
  }
  glUseProgram(programs_[false][false]);
  inUse_ = {false, false};
  InstallVertexBuffer();
  return true;
}

void SpritePrograms::Use(bool opaque, bool repeated) {
  const std::pair wanted{repeated, opaque};
  if (wanted == inUse_) return;
  glUseProgram(programs_[repeated][opaque]);
  inUse_ = wanted;
}

}  // namespace platform
