#include "platform/gl/sprite_program.h"

#include <cstddef>
#include <string>

#include "platform/debug_output.h"
#include "platform/gl/draw_list.h"
#include "platform/gl/gl.h"

namespace platform {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 colorIn;
uniform vec2 screen;
out vec2 texel;
flat out vec4 color;
void main() {
  // As a 16-bit depth buffer keeps it, so that what covers what is the same in a finer one.
  float depth = position.z;
  if (depth >= 0.0 && depth <= 1.0) depth = floor(depth * 65535.0 + 0.5) / 65535.0;
  vec3 unit = vec3(position.x / screen.x, 1.0 - position.y / screen.y, depth);
  gl_Position = vec4(unit * 2.0 - 1.0, 1.0);
  texel = texelIn;
  color = colorIn;
})";

constexpr const char* kBlendedFragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 texel;
flat in vec4 color;
out vec4 fragment;
void main() {
  fragment = texture(picture, texel) * color;
  if (fragment.a <= 0.0) discard;
})";

// Without blending the rasteriser never reads the colour back. A clear texel is still discarded,
// as blending would leave it; alpha is written as 1, so the back buffer stays opaque.
constexpr const char* kOpaqueFragmentShader = R"(#version 330 core
uniform sampler2D picture;
in vec2 texel;
flat in vec4 color;
out vec4 fragment;
void main() {
  vec4 sampled = texture(picture, texel) * color;
  if (sampled.a <= 0.0) discard;
  fragment = vec4(sampled.rgb, 1.0);
})";

void AttachShader(GLuint program, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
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
}

/// 0 on failure.
GLuint MakeProgram(const char* fragmentShader, Size backBuffer) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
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
  opaque_ = MakeProgram(kOpaqueFragmentShader, backBuffer);
  blended_ = MakeProgram(kBlendedFragmentShader, backBuffer);
  if (opaque_ == 0 || blended_ == 0) return false;
  usingOpaque_ = false;
  InstallVertexBuffer();
  return true;
}

void SpritePrograms::Use(bool opaque) {
  if (opaque == usingOpaque_) return;
  glUseProgram(opaque ? opaque_ : blended_);
  usingOpaque_ = opaque;
}

}  // namespace platform
