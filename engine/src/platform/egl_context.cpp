// The off-screen OpenGL context of headless runs: EGL without a window (Mesa's surfaceless
// platform, else an EGL device, else the default display), on the software rasteriser so that
// every machine draws the same bytes.
#include <epoxy/egl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace eng::gfx {

namespace {

bool has_extension(const char* list, const char* name) {
  if (!list) return false;
  const std::string all = std::string(" ") + list + " ";
  return all.find(std::string(" ") + name + " ") != std::string::npos;
}

std::string egl_error(const char* what) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s failed (EGL error 0x%04x)", what, eglGetError());
  return buf;
}

class EglContext final : public HeadlessContext {
 public:
  EglContext(EGLDisplay d, EGLContext c) : m_display(d), m_context(c) {}
  ~EglContext() override {
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
    eglTerminate(m_display);
  }
  void make_current() override {
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
  }

 private:
  EGLDisplay m_display;
  EGLContext m_context;
};

// The displays to try, best first: none of them needs a window system.
EGLDisplay open_display() {
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (has_extension(client, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay d =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  }
  if (has_extension(client, "EGL_EXT_platform_device")) {
    EGLDeviceEXT devices[8];
    EGLint n = 0;
    if (eglQueryDevicesEXT(8, devices, &n)) {
      for (EGLint i = 0; i < n; ++i) {
        EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
      }
    }
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<HeadlessContext> open_headless_context(std::string& error) {
  // Software rendering unless the caller chose a driver itself.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("GALLIUM_DRIVER", "llvmpipe", 0);
  EGLDisplay d = open_display();
  if (d == EGL_NO_DISPLAY) {
    error = "no EGL display could be opened for off-screen drawing";
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_API)) {
    error = egl_error("eglBindAPI(OpenGL)");
    eglTerminate(d);
    return nullptr;
  }
  const EGLint attribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                            3,
                            EGL_CONTEXT_MINOR_VERSION,
                            3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK,
                            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                            EGL_NONE};
  // No surface is ever drawn to (every target is a texture), so no config is needed.
  EGLConfig config = EGL_NO_CONFIG_KHR;
  if (!has_extension(eglQueryString(d, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) {
    const EGLint want[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLint n = 0;
    eglChooseConfig(d, want, &config, 1, &n);
    if (n < 1) config = EGL_NO_CONFIG_KHR;
  }
  EGLContext c = eglCreateContext(d, config, EGL_NO_CONTEXT, attribs);
  if (c == EGL_NO_CONTEXT) {
    error = egl_error("creating an OpenGL 3.3 core context");
    eglTerminate(d);
    return nullptr;
  }
  if (!eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
    error = egl_error("making the context current without a surface");
    eglDestroyContext(d, c);
    eglTerminate(d);
    return nullptr;
  }
  return std::make_unique<EglContext>(d, c);
}

}  // namespace eng::gfx
