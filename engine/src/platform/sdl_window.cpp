// The window of windowed play: SDL2 with an OpenGL 3.3 core context, its events passed on to the
// input module as virtual-key codes, window pixels and UTF-8 text.
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(THRESKED_WITH_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/input.h"
#include "platform/platform.h"

namespace eng::gfx {

namespace {

int virtual_key(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return vk_f1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE:
      return vk_backspace;
    case SDLK_TAB:
      return vk_tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return vk_enter;
    case SDLK_ESCAPE:
      return vk_escape;
    case SDLK_SPACE:
      return vk_space;
    case SDLK_PAGEUP:
      return vk_pageup;
    case SDLK_PAGEDOWN:
      return vk_pagedown;
    case SDLK_END:
      return vk_end;
    case SDLK_HOME:
      return vk_home;
    case SDLK_LEFT:
      return vk_left;
    case SDLK_UP:
      return vk_up;
    case SDLK_RIGHT:
      return vk_right;
    case SDLK_DOWN:
      return vk_down;
    case SDLK_PRINTSCREEN:
      return vk_printscreen;
    case SDLK_INSERT:
      return vk_insert;
    case SDLK_DELETE:
      return vk_delete;
    case SDLK_PAUSE:
      return vk_pause;
    case SDLK_LSHIFT:
      return vk_lshift;
    case SDLK_RSHIFT:
      return vk_rshift;
    case SDLK_LCTRL:
      return vk_lcontrol;
    case SDLK_RCTRL:
      return vk_rcontrol;
    case SDLK_LALT:
      return vk_lalt;
    case SDLK_RALT:
      return vk_ralt;
    case SDLK_KP_0:
      return vk_numpad0;
    case SDLK_KP_1:
      return vk_numpad1;
    case SDLK_KP_2:
      return vk_numpad2;
    case SDLK_KP_3:
      return vk_numpad3;
    case SDLK_KP_4:
      return vk_numpad4;
    case SDLK_KP_5:
      return vk_numpad5;
    case SDLK_KP_6:
      return vk_numpad6;
    case SDLK_KP_7:
      return vk_numpad7;
    case SDLK_KP_8:
      return vk_numpad8;
    case SDLK_KP_9:
      return vk_numpad9;
    case SDLK_KP_MULTIPLY:
      return vk_multiply;
    case SDLK_KP_PLUS:
      return vk_add;
    case SDLK_KP_MINUS:
      return vk_subtract;
    case SDLK_KP_PERIOD:
      return vk_decimal;
    case SDLK_KP_DIVIDE:
      return vk_divide;
    case SDLK_SEMICOLON:
      return vk_semicolon;
    case SDLK_EQUALS:
      return vk_equals;
    case SDLK_COMMA:
      return vk_comma;
    case SDLK_MINUS:
      return vk_minus;
    case SDLK_PERIOD:
      return vk_period;
    case SDLK_SLASH:
      return vk_slash;
    case SDLK_BACKQUOTE:
      return vk_backquote;
    case SDLK_LEFTBRACKET:
      return vk_lbracket;
    case SDLK_BACKSLASH:
      return vk_backslash;
    case SDLK_RIGHTBRACKET:
      return vk_rbracket;
    case SDLK_QUOTE:
      return vk_quote;
  }
  return vk_nokey;
}

int mouse_button(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return mb_left;
    case SDL_BUTTON_RIGHT:
      return mb_right;
    case SDL_BUTTON_MIDDLE:
      return mb_middle;
  }
  return mb_none;
}

/// The part of the display a window may take (the desktop less its panels), for the display
/// `index`; the whole display where the system says nothing of panels.
SDL_Rect usable_area(int index) {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(index, &r) != 0 || r.w <= 0 || r.h <= 0)
    SDL_GetDisplayBounds(index, &r);
  return r;
}

/// A window of at most the usable area, in the middle of it.
SDL_Rect fitted(int width, int height, const SDL_Rect& area) {
  SDL_Rect r{0, 0, width, height};
  if (area.w > 0 && area.h > 0) {
    r.w = std::clamp(width, 1, area.w);
    r.h = std::clamp(height, 1, area.h);
    r.x = area.x + (area.w - r.w) / 2;
    r.y = area.y + (area.h - r.h) / 2;
  }
  return r;
}

class SdlWindow final : public PlatformWindow {
 public:
  SdlWindow(SDL_Window* w, SDL_GLContext c, int width, int height)
      : m_window(w), m_context(c), m_asked_w(width), m_asked_h(height) {
    SDL_StartTextInput();
    read_size();
  }
  // SDL's video subsystem and the OpenGL library stay loaded for the process: unloading the
  // drivers leaves their allocations unaccounted for, and the OS frees them at exit anyway.
  ~SdlWindow() override {
    SDL_StopTextInput();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
  }

  bool pump_events() override {
    read_size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          window_input::close();
          m_open = false;
          break;
        case SDL_KEYDOWN:
          if (int vk = virtual_key(e.key.keysym.sym)) window_input::key_down(vk, e.key.repeat != 0);
          break;
        case SDL_KEYUP:
          if (int vk = virtual_key(e.key.keysym.sym)) window_input::key_up(vk);
          break;
        case SDL_TEXTINPUT:
          window_input::text(e.text.text);
          break;
        case SDL_MOUSEMOTION:
          pointer(e.motion.x, e.motion.y);
          break;
        case SDL_MOUSEBUTTONDOWN:
          pointer(e.button.x, e.button.y);
          if (int b = mouse_button(e.button.button)) window_input::button_down(b);
          break;
        case SDL_MOUSEBUTTONUP:
          pointer(e.button.x, e.button.y);
          if (int b = mouse_button(e.button.button)) window_input::button_up(b);
          break;
        case SDL_MOUSEWHEEL: {
          const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
          if (notches != 0) window_input::wheel(notches);
          break;
        }
      }
    }
    return m_open;
  }

  void swap() override { SDL_GL_SwapWindow(m_window); }

  void drawable_size(int& width, int& height) override {
    width = m_width;
    height = m_height;
  }

  void display_size(int& width, int& height) override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0) {
      width = mode.w;
      height = mode.h;
    }
  }

  // A full-screen window keeps the size asked for until it is windowed again.
  void set_size(int width, int height) override {
    m_asked_w = width;
    m_asked_h = height;
    if (!m_covering && !(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN)) place_windowed();
    read_size();
  }

  // Where no window manager runs (a bare X server), nobody grants a full-screen request: the
  // window then covers the display itself, without a border, and goes back to its windowed place
  // after.
  void set_fullscreen(bool full) override {
    if (full && !window_manager_runs()) {
      m_covering = true;
      SDL_Rect d{0, 0, 0, 0};
      SDL_GetDisplayBounds(display_index(), &d);
      SDL_SetWindowBordered(m_window, SDL_FALSE);
      SDL_SetWindowSize(m_window, d.w, d.h);
      SDL_SetWindowPosition(m_window, d.x, d.y);
    } else if (!full && m_covering) {
      m_covering = false;
      SDL_SetWindowBordered(m_window, SDL_TRUE);
      place_windowed();
    } else {
      SDL_SetWindowFullscreen(m_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!full) place_windowed();
    }
    read_size();
  }

  void set_caption(const std::string& caption) override {
    SDL_SetWindowTitle(m_window, caption.c_str());
  }

  void center() override {
    if (m_covering || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const SDL_Rect r = fitted(w, h, usable_area(display_index()));
    SDL_SetWindowPosition(m_window, r.x, r.y);
  }

 private:
  int display_index() const { return std::max(SDL_GetWindowDisplayIndex(m_window), 0); }

  /// The size asked for, kept to the usable area of the window's display and centred on it, so
  /// the whole picture is on the screen.
  void place_windowed() {
    const SDL_Rect r = fitted(m_asked_w, m_asked_h, usable_area(display_index()));
    SDL_SetWindowSize(m_window, r.w, r.h);
    SDL_SetWindowPosition(m_window, r.x, r.y);
  }

  /// Whether a window manager looks after the window. Only a bare X server is known to have
  /// none; everywhere else the system's own full screen is used.
  bool window_manager_runs() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(THRESKED_WITH_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(m_window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* x = info.info.x11.display;
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &items, &left, &data) == Success &&
                       type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return found;
#else
    return true;
#endif
  }

  // The size the picture is drawn at, read once per step and after every change the game asks
  // for. On X the server's own size is taken: without a window manager nobody confirms a resize
  // or full screen, and SDL goes on believing the size it asked for while the window keeps its
  // old one, so a picture laid out for SDL's size would be cut off.
  void read_size() {
    SDL_GL_GetDrawableSize(m_window, &m_width, &m_height);
    m_points_are_pixels = false;
#if defined(SDL_VIDEO_DRIVER_X11) && defined(THRESKED_WITH_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XWindowAttributes a;
    if (SDL_GetWindowWMInfo(m_window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) && a.width > 0 &&
        a.height > 0) {
      m_width = a.width;
      m_height = a.height;
      m_points_are_pixels = true;  // X reports the pointer in the window's own pixels
    }
#endif
  }

  // The picture is laid out in drawable pixels, which differ from window points on HiDPI screens.
  void pointer(int x, int y) {
    if (m_points_are_pixels) {
      window_input::pointer(x, y);
      return;
    }
    int ww, wh;
    SDL_GetWindowSize(m_window, &ww, &wh);
    window_input::pointer(ww > 0 ? x * static_cast<double>(m_width) / ww : x,
                          wh > 0 ? y * static_cast<double>(m_height) / wh : y);
  }

  SDL_Window* m_window;
  SDL_GLContext m_context;
  int m_width = 1, m_height = 1;
  int m_asked_w, m_asked_h;  ///< the windowed size the game asked for
  bool m_covering = false;   ///< full screen as a borderless window over the display
  bool m_points_are_pixels = false;
  bool m_open = true;
};

}  // namespace

std::unique_ptr<PlatformWindow> open_window(int width, int height, bool fullscreen,
                                            const std::string& caption, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; only take one if asked to.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
      !(asked && !std::strcmp(asked, driver))) {
    error = "no display to open a window on";
    return nullptr;
  }
  // Held once more than the windows hold it, so closing the window keeps the driver loaded.
  static const bool gl_loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!gl_loaded) {
    error = std::string("no OpenGL library for the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The picture is drawn off screen and copied in; the window needs no depth or samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect place = fitted(width, height, usable_area(0));
  SDL_Window* w = SDL_CreateWindow(caption.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!w) {
    error = std::string("the window could not be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GLContext c = SDL_GL_CreateContext(w);
  if (!c) {
    error = std::string("no OpenGL 3.3 context for the window (") + SDL_GetError() + ")";
    SDL_DestroyWindow(w);
    return nullptr;
  }
  // The main loop paces the steps itself.
  SDL_GL_SetSwapInterval(0);
  return std::make_unique<SdlWindow>(w, c, width, height);
}

}  // namespace eng::gfx
