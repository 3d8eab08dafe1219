// The lighting library's debug overlay: its panel, its collapse button and its option buttons.
#include "lighting/glr_debug_overlay.h"

#include <string>

#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/text.h"
#include "engine/value.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

// GUI pixels.
constexpr double kContentWidth = 100;
constexpr double kExpandedHeight = 200, kCollapsedHeight = 50;
constexpr double kPanelAlpha = 0.5;
constexpr double kCollapseX = kContentWidth - 5, kCollapseY = 8, kCollapseSize = 18;
constexpr double kButtonPadding = 5, kButtonGap = 8, kButtonHeight = 15 + kButtonPadding;
constexpr double kButtonsLeft = kContentWidth + 25, kButtonsTop = 10;
constexpr double kCharWidth = 7;  // a caption's width per character, whatever the font
// The touch and mouse devices a click may come from.
constexpr int kDevices = 5;

struct Rect {
  double x, y, w, h;
};

// A left press of this step strictly inside the rectangle, from the first device that has one.
bool clicked(const Rect& r) {
  for (int d = 0; d < kDevices; ++d) {
    if (!eng::device_mouse_check_button_pressed(d, eng::mb_left)) continue;
    const double mx = eng::device_mouse_x_to_gui(d), my = eng::device_mouse_y_to_gui(d);
    if (r.x < mx && mx < r.x + r.w && r.y < my && my < r.y + r.h) return true;
  }
  return false;
}

// A button face at half alpha, green in the step it is clicked, with its label in black on top.
void draw_button(const Rect& r, bool hit, const std::string& label, double padding) {
  eng::draw_set_colour(hit ? eng::c_green : eng::c_white);
  eng::draw_set_alpha(kPanelAlpha);
  eng::draw_rectangle(r.x, r.y, r.x + r.w, r.y + r.h, false);
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(1);
  eng::draw_text(r.x + padding, r.y + padding, label);
}

const char* on_off(double on) {
  return eng::is_true(on) ? "ON" : "OFF";
}

double inverted(double on) {
  return eng::is_true(on) ? 0 : 1;
}

double list_size(eng::DsId list) {
  return eng::ds_exists(list, eng::ds_type_list) ? eng::ds_list_size(list) : 0;
}

// The switches and the quality as the overlay read them at the start of its call.
struct Settings {
  double quality, fxaa, directional, occlusion, blur;
};

std::string panel_text(const GlrState& s, const Settings& now, bool expanded) {
  using eng::string;
  const std::string fps = string(eng::fps());
  if (!expanded) return "[ ZOVOV ]           #" + fps + " fps";
  return "[ ZOVOV ]   #" + fps + " fps#" + "Quality: " + string(now.quality * 100) + "%#" +
         "ViewSize: " + string(s.GLR_WIDTH) + "x" + string(s.GLR_HEIGHT) + "#" +
         string(list_size(s.GLR_MESH_DYN_LIST)) + " dynamic meshes#" +
         string(list_size(s.GLR_MESH_STC_LIST)) + " static meshes#" +
         string(list_size(s.GLR_LIGHT_LIST)) + " lights#" +
         string(list_size(s.GLR_LIGHT_LIST_SIMPLE)) + " simple lights#" +
         "Fxaa: " + on_off(now.fxaa) + "#" + "Directional: " + on_off(now.directional) + "#" +
         "Occlusion: " + on_off(now.occlusion) + "#" + "Blur: " + on_off(now.blur);
}

// The quality steps by a quarter and wraps to a quarter past full.
double next_quality(double quality) {
  const double q = quality + 0.25;
  return q > 1 ? 0.25 : q;
}

void act(const std::string& caption, Settings& now) {
  if (caption == "Fxaa") {
    now.fxaa = inverted(now.fxaa);
    glr_enable_fxaa(now.fxaa);
  } else if (caption == "Directional Light") {
    now.directional = inverted(now.directional);
    glr_enable_directional(now.directional);
  } else if (caption == "Occlusion") {
    now.occlusion = inverted(now.occlusion);
    glr_enable_occlusion(now.occlusion);
  } else if (caption == "Shadow Blur") {
    now.blur = inverted(now.blur);
    glr_enable_blur(now.blur);
  } else if (caption == "Quality") {
    now.quality = next_quality(now.quality);
    glr_set_quality(now.quality);
    glr_set_directional_quality(now.quality);
  }
}

// The option buttons in rows from the panel's right, the next row where one would pass the GUI's
// right edge.
void option_buttons(eng::DsId options, double gui_width, Settings& now) {
  const int n = static_cast<int>(list_size(options));
  double x = kButtonsLeft, y = kButtonsTop;
  for (int i = 0; i < n; ++i) {
    const std::string caption = eng::string(eng::ds_list_find_value(options, i));
    const double width = kCharWidth * static_cast<double>(caption.size()) + 2 * kButtonPadding;
    if (x + width > gui_width) {
      x = kButtonsLeft;
      y += kButtonHeight + kButtonGap;
    }
    const Rect r{x, y, width, kButtonHeight};
    const bool hit = clicked(r);
    draw_button(r, hit, caption, kButtonPadding);
    x += width + kButtonGap;
    if (hit) act(caption, now);
  }
}

}  // namespace

void glr_debug_draw() {
  GlrState& s = glr_state();
  const double gui_width = eng::display_get_gui_width();
  Settings now{glr_get_quality(), glr_get_enabled_fxaa(), glr_get_enabled_directional(),
               glr_get_enabled_occlusion(), glr_get_enabled_blur()};
  const double colour = eng::draw_get_colour(), alpha = eng::draw_get_alpha();
  const bool expanded = eng::is_true(s.GLR_DEBUG_ACTIVE);
  const double height = expanded ? kExpandedHeight : kCollapsedHeight;

  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(kPanelAlpha);
  eng::draw_rectangle(5, 5, kContentWidth + 20, height + 20, false);
  eng::draw_set_colour(eng::c_white);
  eng::draw_rectangle(5, 5, kContentWidth + 20, height + 20, true);
  eng::draw_text(15, 15, panel_text(s, now, expanded));

  // The label shows the state from before this step's click.
  const Rect collapse{kCollapseX, kCollapseY, kCollapseSize, kCollapseSize};
  const bool flip = clicked(collapse);
  if (flip) s.GLR_DEBUG_ACTIVE = expanded ? 0 : 1;
  draw_button(collapse, flip, expanded ? "_" : ">", 5);

  // A click that expands the panel shows the buttons in the same frame.
  if (eng::is_true(s.GLR_DEBUG_ACTIVE)) option_buttons(s.GLR_DEBUG_OPTIONS, gui_width, now);

  eng::draw_set_colour(colour);
  eng::draw_set_alpha(alpha);
}

}  // namespace game
