// The button parent: its place in the GUI layer, its frames under the mouse and its clicks.
#include "gui/button.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/pause.h"
#include "game/sound.h"
#include "gui/hud_faces.h"
#include "gui/mouse_hover.h"

namespace game {

namespace {

constexpr double kHoverLift = 10;  ///< depth units a hovered button comes forward
// The hover ping yields to nothing a click would; neither ever drowns a dialogue clip.
constexpr double kHoverPriority = 7, kClickPriority = 5;

}  // namespace

void obj_Btn::play_hover_sound() const {
  if (visible) eng::audio_play_sound(sound_asset("sfx_Hover"), kHoverPriority, false);
}

void obj_Btn::play_click_sound() {
  eng::audio_play_sound(sound_asset("sfx_ButtonClick"), kClickPriority, false);
}

void scr_raise_gui_event(int n) {
  // Raised from the calling button's own context, so the command object sees it as `other`.
  const eng::ObjectIndex gui = eng::objects().find("obj_GameGui");
  if (gui >= 0) eng::event_user(gui, n);
}

void obj_Btn::draw_body(double frame, double alpha) const {
  eng::draw_sprite_ext(sprite_index, frame, startX, startY, start_xscale, start_yscale, 0,
                       eng::c_white, alpha);
}

void obj_Btn::set_caption_style(bool centred) {
  eng::draw_set_font(caption_font(start_xscale));
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(centred ? eng::fa_center : eng::fa_left);
  eng::draw_set_valign(eng::fa_middle);
  sWidth = start_xscale * eng::sprite_get_width(sprite_index);
  sHeight = start_yscale * eng::sprite_get_height(sprite_index);
}

bool obj_Btn::locked() const {
  return eng::is_true(isLocked);
}

void obj_Btn::create() {
  image_speed = 0;
  startX = x;
  startY = y;
  queuedAction = eng::noone;
  start_xscale = image_xscale;
  start_yscale = image_yscale;
  sWidth = start_xscale * eng::sprite_get_width(sprite_index);
  sHeight = start_yscale * eng::sprite_get_height(sprite_index);
  uiControlName = "null";
  assocWindow = "null";
  master = eng::noone;
  isUp = 1;
  isGlowing = 0;
  glowCounter = 0;
  isLocked = 0;
  hoverTitle.clear();
  hoverDescription.clear();
  hoverGoldCost = 0;
  hoverWoodCost = 0;
  hoverType = 1;
  scr_declare_alarms(*this);
  startDepth = depth;
  special0 = 0;
  special1 = 0;
}

void obj_Btn::step() {
  x = startX + eng::view_xview[0];
  y = startY + eng::view_yview[0];
}

void obj_Btn::draw_gui() {
  if (!locked() && eng::real_eq(image_index, kFrameHover) && !hoverDescription.empty())
    scr_draw_mouse_hover(*this);
}

void obj_Btn::mouse_enter() {
  if (locked()) return;
  image_index = kFrameHover;
  play_hover_sound();
  isUp = 0;
  depth = startDepth - kHoverLift;
}

void obj_Btn::mouse_leave() {
  if (locked()) return;
  image_index = kFrameIdle;
  isUp = 1;
  depth = startDepth;
}

void obj_Btn::left_pressed() {
  if (!locked()) image_index = kFramePressed;
}

void obj_Btn::right_pressed() {
  if (!locked()) image_index = kFramePressed;
}

void obj_Btn::left_released() {
  if (locked()) return;
  image_index = kFrameHover;
  isGlowing = 0;
  play_click_sound();
  scr_raise_gui_event(0);
}

void obj_Btn::right_released() {
  if (locked()) return;
  image_index = kFrameHover;
  play_click_sound();
  scr_raise_gui_event(2);
}

void obj_Btn::destroy() {
  drop_queue();
}

void obj_Btn::room_end() {
  drop_queue();
}

// Items still waiting are lost with their price. A queue is destroyed even while deactivated
// with its info box, or it would outlive the button.
void obj_Btn::drop_queue() {
  if (queuedAction != eng::noone) eng::instance_destroy(queuedAction);
  queuedAction = eng::noone;
}

void scr_setup_button_hover(eng::InstanceId button, const std::string& title,
                            const std::string& description, double goldCost, double woodCost,
                            double hoverType) {
  // The buttons of a hidden info box are deactivated, and still take their tooltip.
  auto* b = dynamic_cast<obj_Btn*>(eng::find_instance(button));
  if (!b) return;
  b->hoverTitle = title;
  b->hoverDescription = description;
  b->hoverGoldCost = goldCost;
  b->hoverWoodCost = woodCost;
  b->hoverType = hoverType;
}

double detect_mouse_reg(double x1, double y1, double x2, double y2) {
  const double mx = eng::mouse_x(), my = eng::mouse_y();
  return eng::real_ge(mx, x1) && eng::real_ge(my, y1) && eng::real_le(mx, x2) &&
                 eng::real_le(my, y2)
             ? 1
             : 0;
}

double detect_mouse_reg_view(double x1, double y1, double x2, double y2) {
  const double vx = eng::view_xview[0], vy = eng::view_yview[0];
  return detect_mouse_reg(vx + x1, vy + y1, vx + x2, vy + y2);
}

}  // namespace game
