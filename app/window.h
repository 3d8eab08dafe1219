// The windowed host: the game in a window, one step per 1/room_speed of a second.
#pragma once

namespace app {

/// Opens the window and starts drawing into it; call before the first room starts, so the
/// room's surfaces and shaders are made for the window. False, after one line on standard error
/// that suggests --headless, when there is no display to open a window on. With `keep_windowed`
/// (--windowed) the game never goes full screen.
bool open_window(bool keep_windowed);

/// Runs the game in the window until it ends (the window's close button ends it through the
/// input module): events, one step, the frame shown, then a wait for the next step's time. Every
/// step draws exactly once; a machine too slow for room_speed slows the game down rather than
/// skipping frames. Returns the exit code.
int run_windowed();

}  // namespace app
