// What the game asks of the desktop beyond its window: the mouse pointer's look, opening a web
// address in the user's browser, and the engine's frame-time overlay.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace eng {

/// Draws `sprite` (-1: none) as the cursor and shows (show > 0.5) or hides the system pointer.
void action_set_cursor(AssetIndex sprite, double show);
/// The cursor sprite set by action_set_cursor (-1 for none).
AssetIndex cursor_sprite();
/// Whether the system pointer is shown over the window.
bool system_pointer_shown();

/// Hands an http or https address to the desktop's opener; other addresses are refused with a
/// debug line (an address never becomes a command or a local file). Headless runs only log it.
/// True when the address was handed on.
bool url_open(std::string_view url);
/// The same; the target window name is the browser's business and is ignored.
bool url_open_ext(std::string_view url, std::string_view target);

/// Shows or hides the frame-time overlay (in a window: the measured frames per second in the
/// caption).
void show_debug_overlay(bool show);
bool debug_overlay_shown();

}  // namespace eng
