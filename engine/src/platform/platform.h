// The platform side of the drawing module: an OpenGL backend for whatever context is
// current, an off-screen EGL context for headless pixels, and an SDL2 window with its own context.
// Only the .cpp files here include SDL, EGL or OpenGL headers.
#pragma once

#include <memory>
#include <string>

#include "gfx/backend.h"

namespace eng::gfx {

/// An OpenGL 3.3 core context with no window (EGL, surfaceless or on a device). Current while it
/// lives.
class HeadlessContext {
 public:
  virtual ~HeadlessContext() = default;
  /// Makes it current again (after a window's context was).
  virtual void make_current() = 0;
};

/// Opens one, forcing Mesa's software rasteriser unless the environment already chose a driver,
/// so that every machine draws the same pixels. nullptr with the reason in `error`.
std::unique_ptr<HeadlessContext> open_headless_context(std::string& error);

/// The window of windowed play, with its OpenGL context current.
class PlatformWindow {
 public:
  virtual ~PlatformWindow() = default;
  /// Passes pending events to the input module; false once a close was asked for.
  virtual bool pump_events() = 0;
  virtual void swap() = 0;
  /// The size the picture is drawn at (pixels of the drawable).
  virtual void drawable_size(int& width, int& height) = 0;
  virtual void display_size(int& width, int& height) = 0;
  virtual void set_size(int width, int height) = 0;
  virtual void set_fullscreen(bool full) = 0;
  virtual void set_caption(const std::string& caption) = 0;
  virtual void center() = 0;
};

std::unique_ptr<PlatformWindow> open_window(int width, int height, bool fullscreen,
                                            const std::string& caption, std::string& error);

/// The OpenGL backend over the context current now; nullptr (with `error`) when the context lacks
/// OpenGL 3.3.
std::unique_ptr<Backend> make_gl_backend(std::string& error);

}  // namespace eng::gfx
