/*
 * Builds shader programs on demand and keeps them until the owner is destroyed. A request goes
 * through the cache to link, which compiles both shaders behind the common preamble and ties the
 * samplers to their texture units. The program chosen last is remembered, and uniforms are looked
 * up and set in that one.
 */
#include "engine/render/gl/Programs.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Handles.h"
#include "engine/render/gl/shaders/Common.h"

namespace tussle::gl {
namespace {

constexpr std::pair<const char*, TextureUnit> kSamplers[] = {{"picture", kPictureUnit},
                                                             {"bones", kBonesUnit},
                                                             {"shadowMap", kShadowUnit},
                                                             {"cells", kCellsUnit},
                                                             {"billows", kBillowsUnit}};

// The version line must come first in GLSL ES. Reading the switches as words drops spare spaces,
// so " DEPTH" gives just "#define DEPTH".
std::string preamble(const std::string& switches) {
  std::string text = "#version 300 es\n";
  std::istringstream names(switches);
  for (std::string name; names >> name;) text += fmt::format("#define {}\n", name);
  return text + std::string(kCommonShader);
}

/// `getStatus` and `getLog` are those of shaders or those of programs.
void check(GLuint name, GLenum status, decltype(glGetShaderiv)* getStatus, decltype(glGetShaderInfoLog)* getLog) {
  GLint succeeded = GL_FALSE;
  getStatus(name, status, &succeeded);
  if (succeeded) return;
  std::array<char, 512> log{};
  getLog(name, log.size(), nullptr, log.data());
  const std::string_view text = log.data();
  throw GraphicsError(fmt::format("The graphics driver refused a shader: {}", text.substr(0, text.find('\n'))));
}

void attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes with its program, so its name is still good
  // for the check below.
  glDeleteShader(shader);
  check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

GLuint link(std::string_view vertexShader, std::string_view fragmentShader, const std::string& switches) {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, preamble(switches).append(vertexShader));
  attach(program, GL_FRAGMENT_SHADER, preamble(switches).append(fragmentShader));
  glLinkProgram(program);
  check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  glUseProgram(program);
  // A sampler that the program lacks has location -1, which GL ignores.
  for (const auto& [name, unit] : kSamplers) glUniform1i(glGetUniformLocation(program, name), unit);
  return program;
}

}  // namespace

Programs::~Programs() {
  for (const auto& [key, program] : programs_) glDeleteProgram(program);
}

void Programs::use(std::string_view vertexShader, std::string_view fragmentShader, const std::string& switches) {
  // The key holds the address of the fragment source, not its text, and leaves out the vertex
  // source, so a fragment shader must keep to one vertex shader. If linking throws, the entry
  // stays 0 and the next call tries again.
  GLuint& program = programs_[{fragmentShader.data(), switches}];
  if (program == 0) program = link(vertexShader, fragmentShader, switches);
  if (program != std::exchange(current_, program)) glUseProgram(program);
}

void Programs::setColor(const char* uniform, const Color& color, float fourth) const {
  const Vec3 linear = Light{color}.linear();
  glUniform4f(location(uniform), linear.r, linear.g, linear.b, fourth);
}

}  // namespace tussle::gl
