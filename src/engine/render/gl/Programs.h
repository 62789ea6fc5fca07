#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace tussle::gl {

/// Compiles each shader program when it is first used.
class Programs {
public:
  Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;
  ~Programs();

  /// The sources must be constants. `switches` holds names to define, with spaces between. Throws `GraphicsError`.
  void use(std::string_view vertexShader, std::string_view fragmentShader, const std::string& switches = {});

  /// In the program in use.
  GLint location(const char* uniform) const { return glGetUniformLocation(current_, uniform); }
  /// The colour, made linear, and a fourth value.
  void setColor(const char* uniform, const Color& color, float fourth) const;

private:
  std::map<std::pair<const char*, std::string>, GLuint> programs_;
  GLuint current_ = 0;
};

}  // namespace tussle::gl
