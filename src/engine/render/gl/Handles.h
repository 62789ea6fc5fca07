#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace tussle::gl {

/// Owns one GL object.
template <void (*generate)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*)>
class Handle {
public:
  Handle() { generate(1, &name_); }
  Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Handle() { remove(1, &name_); }

  operator GLuint() const { return name_; }

private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Each sampler of the shaders has a unit of its own.
enum TextureUnit { kPictureUnit, kBonesUnit, kShadowUnit, kCellsUnit, kBillowsUnit };

inline void bindTexture(TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

/// Of the texture that was bound last.
inline void setSampling(GLint shrinking, GLint growing, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Binds the buffer and gives it new storage, so that draws which still read the old one are not waited for.
template <class T>
void fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

enum class Reading { AsItIs, AsAShare };

/// Feeds an attribute from the array buffer that is bound.
inline void setAttribute(GLuint location, GLint size, GLenum type, Reading reading, GLsizei stride,
                         std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, reading == Reading::AsAShare, stride, reinterpret_cast<void*>(offset));
}

}  // namespace tussle::gl
