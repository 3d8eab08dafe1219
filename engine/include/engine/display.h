// The display, the window and the GUI layer, and starting the drawing module with a backend: the
// null backend (headless runs: no pixels), headless OpenGL (screenshots and render tests: EGL on
// Mesa's software rasteriser) or a window (SDL2 with OpenGL 3.3). Sizes the game reads come from
// here and are the same in every mode: headless runs use a virtual display, 1920 x 1080 unless set.
//
// A frame: the world is drawn into the application surface through each visible view's port, the
// application surface is drawn onto the screen (scaled to the window, letterboxed), then the GUI
// layer is drawn over it in GUI coordinates, which span the same letterboxed picture.
#pragma once

#include <string>
#include <vector>

namespace eng {

// ---- starting -----------------------------------------------------------------------------------

enum class BackendKind {
  Null,        ///< no pixels; sizes, ids and state only
  HeadlessGl,  ///< OpenGL on an off-screen context (EGL, software rasteriser)
  Window,      ///< an SDL2 window with an OpenGL context
};

struct GfxOptions {
  /// The virtual display of headless runs (ignored with a window, which asks the machine).
  int display_width = 1920, display_height = 1080;
  /// Keep a log of every draw (null backend only; gfx_draw_log).
  bool draw_log = false;
  /// The window's caption until window_set_caption.
  std::string caption = "Thresked";
  /// The window never goes full screen: window_set_fullscreen(true) is then ignored (--windowed).
  bool keep_windowed = false;
};

/// Starts (or restarts) the drawing module on a backend and hooks it into the frame; call it
/// before the first room starts. Every drawing object from before is dropped. False, with the
/// reason in gfx_start_error() for the caller to report, when the backend cannot start (no
/// display, no EGL); the module then runs on the null backend so the game still works. Drawing
/// used before any start runs on the null backend.
bool gfx_start(BackendKind kind, const GfxOptions& options = {});
/// The reason the last gfx_start failed ("" after a success).
const std::string& gfx_start_error();
/// Frees every drawing object and closes the window (a headless context stays for the process).
void gfx_stop();
BackendKind gfx_backend();

/// Writes the last finished frame, as the screen shows it, to a PNG (opaque) at a path of the
/// command line's, through a temporary file beside it. False with a debug message without pixels
/// (the null backend) or when the file cannot be written.
bool save_screenshot(const std::string& path);
/// The same, saying what failed in `why` instead of the debug output.
bool save_screenshot(const std::string& path, std::string& why);
/// A pixel of the last finished frame as the screen shows it (window pixels, row 0 at the top),
/// with alpha in the high byte (0xAABBGGRR) as surface_getpixel_ext gives; 0 outside the screen,
/// without pixels or when the last step drew no frame.
double screen_getpixel_ext(double x, double y);
/// Headless runs that keep the picture of only some steps (--screenshot keeps the last) turn the
/// frame's pixels off for the others, so those steps cost what they cost without pixels: while
/// off, the application surface and the screen are neither cleared nor drawn into and no frame
/// counts as finished. Every value the game reads back stays as with them on, and the game's own
/// surfaces are drawn as ever (a copy taken from the application surface is then out of date).
void gfx_set_frame_pixels(bool on);
/// What did not change since the last frame is not drawn again (on, the default): pictures kept
/// between frames stand in for it (view caches, composed tile layers, kept drawing). Off, every
/// frame draws everything anew, which shows the same picture; the switch is there to check that.
void gfx_set_frame_caching(bool on);
bool gfx_frame_caching();

namespace gfx_test {
/// The last finished frame as the screen shows it, RGBA with rows from the top and alpha as drawn;
/// empty (and 0 x 0) without pixels or when the last step drew no frame.
std::vector<unsigned char> screen_pixels(int& width, int& height);
}  // namespace gfx_test

// ---- the window (windowed runs) -----------------------------------------------------------------

/// Handles the window's pending events, passing keys, text, the pointer and the wheel to the input
/// module. False once the window was asked to close.
bool window_pump_events();
/// Shows the last finished frame in the window.
void window_present();

// ---- display, window and GUI sizes --------------------------------------------------------------

/// The monitor's size (the virtual display headless).
double display_get_width();
double display_get_height();
/// Headless: the virtual display (a replay's header sets it).
void display_set_virtual_size(int width, int height);

/// The GUI layer's size; until set, the application surface's.
double display_get_gui_width();
double display_get_gui_height();
/// Fixes the GUI layer's size engine-wide; -1 x -1 returns to the default.
void display_set_gui_size(double width, double height);

/// The window's client size (headless: as set, the display's until then; in full screen the
/// display's).
double window_get_width();
double window_get_height();
void window_set_size(double width, double height);
/// Full screen on or off; asking for full screen does nothing when the run keeps to a window
/// (GfxOptions::keep_windowed).
void window_set_fullscreen(bool full);
bool window_get_fullscreen();
void window_set_caption(const std::string& caption);
std::string window_get_caption();
/// Puts the window in the middle of the display.
void window_center();

/// Where the world picture lies in the window (window pixels), and how window pixels map to the
/// application surface and to the GUI layer. With a window, the input module gets the same
/// mapping through set_pointer_transform every frame; headless runs keep its own.
struct PictureRect {
  double left = 0, top = 0, width = 0, height = 0;
};
PictureRect display_picture_rect();
/// A window pixel in application-surface pixels and in GUI pixels.
void window_to_port(double wx, double wy, double& px, double& py);
void window_to_gui(double wx, double wy, double& gx, double& gy);

// ---- the draw log (null backend, for tests) -----------------------------------------------------

struct LoggedDrawVertex {
  double x = 0, y = 0;    ///< as drawn (room, GUI or surface coordinates)
  double px = 0, py = 0;  ///< where it lands on the target, in its pixels
  double colour = 0, alpha = 1;
  double u = 0, v = 0;
};
/// One draw the backend was given. While the log is on, draws are not merged: each drawing call
/// (a sprite, a rectangle, a primitive, a text's quads) is one entry, in order.
struct LoggedDrawCall {
  int prim = 0;      ///< pr_ kind
  int target = -1;   ///< surface id, -1 for the screen
  int texture = -1;  ///< base texture id, -1 for none
  int shader = -1;
  int blend_src = 0, blend_dest = 0;  ///< bm_ factors; 0 0 with blending off
  bool alpha_test = false;
  double alpha_ref = 0;
  bool cull = false;
  std::vector<LoggedDrawVertex> vertices;
};
std::vector<LoggedDrawCall> gfx_draw_log();
void gfx_clear_draw_log();
/// Sends the batched draws to the backend now.
void gfx_flush();

}  // namespace eng
