/*
 * Checks the current OpenGL ES context and can provide one that has no window, through EGL.
 */
#include "engine/render/gl/Device.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace tussle::gl {
namespace {

struct WindowlessContext {
  WindowlessContext() {
    // The first display that yields a context wins. If none does, `context` stays empty and
    // `useWindowlessContext` throws.
    for (EGLDisplay candidate :
         {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr), eglGetDisplay(EGL_DEFAULT_DISPLAY)}) {
      if (!eglInitialize(candidate, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) continue;
      constexpr EGLint kAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
      display = candidate;
      context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
      if (context != EGL_NO_CONTEXT) return;
    }
  }

  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

std::string_view describe(GLenum property) {
  const GLubyte* text = glGetString(property);
  // Without a current context `glGetString` returns null; the empty text then fails the version
  // check in `requireContext`.
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void requireContext() {
  if (!describe(GL_VERSION).starts_with("OpenGL ES 3")) throw GraphicsError("The graphics driver has no OpenGL ES 3.0");
}

bool isSoftwareRenderer() {
  const std::string_view renderer = describe(GL_RENDERER);
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

void useWindowlessContext() {
  // Made once, at the first call; later calls only make it current again. It has no surface, so
  // drawing must go to a framebuffer object.
  static const WindowlessContext own;
  if (own.context == EGL_NO_CONTEXT || !eglMakeCurrent(own.display, EGL_NO_SURFACE, EGL_NO_SURFACE, own.context)) {
    throw GraphicsError("The graphics driver cannot draw without a window");
  }
}

}  // namespace tussle::gl
