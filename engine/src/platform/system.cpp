/*
 * Keeps the pointer and debug-overlay state of the process and hands web addresses to the
 * desktop's opener. The setters write one shared SystemState that the getters read back, so the
 * state holds without a window too; SDL's pointer is touched just when its video subsystem is up.
 * url_open filters an address first, then logs it in a headless run, or starts xdg-open and waits
 * for its exit status.
 */
#include "engine/system.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/debug.h"
#include "engine/engine.h"

namespace eng {

namespace {
struct SystemState {
  AssetIndex cursor = -1;
  bool pointer_shown = true;
  bool overlay = false;
};

SystemState& sys() {
  static SystemState s;
  return s;
}

bool window_video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool safe_address(std::string_view url) {
  auto starts = [&](std::string_view p) { return url.substr(0, p.size()) == p; };
  if (!starts("http://") && !starts("https://")) return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

void action_set_cursor(AssetIndex sprite, double show) {
  sys().cursor = sprite;
  sys().pointer_shown = show > 0.5;
  if (window_video_up()) SDL_ShowCursor(sys().pointer_shown ? SDL_ENABLE : SDL_DISABLE);
}

AssetIndex cursor_sprite() { return sys().cursor; }
bool system_pointer_shown() { return sys().pointer_shown; }

bool url_open(std::string_view url) {
  if (!safe_address(url)) {
    show_debug_message("url_open: refused an address that is not http or https");
    return false;
  }
  const std::string address(url);
  if (engine_options().headless) {
    show_debug_message("url_open: " + address);
    return true;
  }
  // The address goes to the opener as one argument, never through a shell.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execlp("xdg-open", "xdg-open", address.c_str(), static_cast<char*>(nullptr));
    // Reached if xdg-open could not be started. _exit skips the exit handlers and stdio buffers
    // copied from the parent, and 127 makes url_open return false.
    _exit(127);
  }
  // The opener hands the address to the browser and returns; reap it so it leaves no zombie.
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool url_open_ext(std::string_view url, std::string_view) { return url_open(url); }

void show_debug_overlay(bool show) { sys().overlay = show; }
bool debug_overlay_shown() { return sys().overlay; }

}  // namespace eng
