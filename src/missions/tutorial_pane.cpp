// Tutorial panes.
#include "missions/tutorial_pane.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/globals.h"
#include "game/pause.h"
#include "game/sound.h"
#include "gui/panel_buttons.h"

namespace game {

namespace {

constexpr double kPaneHeight = 194;            ///< the frame's height, which centres the picture
constexpr double kButtonX = 194, kButtonY = 162;  ///< the close button inside the frame
constexpr double kAloneCheck = 5;              ///< steps before a lone pane starts showing
constexpr double kLineSep = 20;
constexpr double kMaxDarkening = 0.5;

int pane_count() { return eng::instance_number(eng::object_index_of<obj_TutorialPane>()); }

}  // namespace

void obj_TutorialPane::events(eng::EventTable<obj_TutorialPane>& t) {
  t.alarm(0, &obj_TutorialPane::show_ends);
  t.alarm(1, &obj_TutorialPane::wait_turn);
  t.alarm(2, &obj_TutorialPane::come_up);
  t.key_release(eng::vk_escape, &obj_TutorialPane::close);
}

void obj_TutorialPane::create() {
  text = "null";
  image = eng::noone;
  borderSize = 15;
  image_alpha = 0;
  changeRate = 10 / eng::room_speed;
  startX = x;
  startY = y;
  width = 500;
  alarmCnt.keep(*this);
  fadeOutAfter = 4 * eng::room_speed;
  alive = 0;
  fadingIn = 0;
  alarm[2] = eng::room_speed / 2;
  button = eng::instance_create<obj_BtnTutorialPane>(x + kButtonX, y + kButtonY);
  eng::set(button, &eng::Instance::image_alpha, 0.0);
  keep_timers();
}

void obj_TutorialPane::keep_timers(int fired) {
  if (!eng::is_true(global.Paused) || !alarmCnt.held()) return;
  // A frozen timer reads -1 here and keeps its copy; one that runs now is copied as it stands.
  for (int i = 0; i < eng::kAlarmCount; ++i)
    if (alarm[i] >= 0 || i == fired) alarmCnt.set(i, alarm[i]);
}

void obj_TutorialPane::come_up() {
  fadingIn = 1;
  scr_play_sound(sound_asset("sfx_ObjectiveComplete"), false);
  scr_toggle_pause_game(1);
  alarm[1] = pane_count() >= 2 ? eng::room_speed : kAloneCheck;
  keep_timers(2);
}

void obj_TutorialPane::wait_turn() {
  // Of two panes up together and neither showing yet, the older goes first, so they never wait
  // on each other.
  otherPaneIsActive = 0;
  eng::each<obj_TutorialPane>([this](obj_TutorialPane& other) {
    if (&other == this || !eng::is_true(other.fadingIn)) return;
    if (eng::is_true(other.alive) || other.id < id) otherPaneIsActive = 1;
  });
  if (eng::is_true(otherPaneIsActive) || !eng::is_true(fadingIn)) {
    alarm[1] = eng::room_speed;
  } else {
    // A pane that came up while another had the game paused holds it paused in its own turn.
    scr_toggle_pause_game(1);
    alarm[0] = fadeOutAfter;
    alive = 1;
  }
  keep_timers(1);
}

void obj_TutorialPane::show_ends() {
  if (changeRate > 0) changeRate = -changeRate;
  if (eng::instance_exists(button)) eng::instance_destroy(button);
  button = eng::noone;
  keep_timers(0);
}

void obj_TutorialPane::step() {
  x = startX + eng::view_xview[0];
  y = startY + eng::view_yview[0];
  if (eng::is_true(alive) && eng::is_true(fadingIn)) {
    image_alpha += changeRate;
    if (image_alpha <= 0 && changeRate < 0) {
      instance_destroy();
      return;
    }
  }
  eng::set(button, &eng::Instance::image_alpha, image_alpha);
  keep_timers();
}

void obj_TutorialPane::left_released() { close(); }

void obj_TutorialPane::close() {
  if (eng::is_true(alive)) instance_destroy();
}

void obj_TutorialPane::destroy() {
  scr_toggle_pause_game(0);
  if (eng::instance_exists(button)) eng::instance_destroy(button);
  button = eng::noone;
}

PaneLayout pane_layout(const obj_TutorialPane& p) {
  // Without a picture the engine's width of no sprite, -1, still enters the text's place.
  const bool picture = p.image != eng::noone;
  const double imageWidth = picture ? eng::sprite_get_width(p.image) : -1;
  const double imageHeight = picture ? eng::sprite_get_height(p.image) : -1;
  return {std::clamp(p.image_alpha / 2, 0.0, kMaxDarkening),
          std::clamp(p.image_alpha, 0.0, 1.0),
          p.startX + p.borderSize,
          p.startY + kPaneHeight / 2 - imageHeight / 2,
          p.startX + 2 * p.borderSize + imageWidth,
          p.startY + 3 * p.borderSize,
          p.width - 3 * p.borderSize - imageWidth};
}

void obj_TutorialPane::draw_gui() {
  const PaneLayout at = pane_layout(*this);
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(at.darkening);
  eng::draw_rectangle(0, 0, eng::view_wview[0], eng::view_hview[0], false);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_alpha(at.alpha);
  eng::draw_sprite_ext(sprite_index, 0, startX, startY, 1, 1, 0, eng::c_white, at.alpha);
  if (image != eng::noone)
    eng::draw_sprite_ext(image, 0, at.imageX, at.imageY, 1, 1, 0, eng::c_white, at.alpha);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_text_ext(at.textX, at.textY, text, kLineSep, at.textWrap);
  eng::draw_set_alpha(1);
}

double scr_spawn_tutorial_pane(const std::string& text, eng::AssetIndex image, double fadeOutAfter,
                               double delay) {
  const eng::AssetIndex panel = eng::asset_get_index("spr_TutorialPanel");
  const eng::InstanceId id = eng::instance_create<obj_TutorialPane>(
      eng::view_wview[0] / 2 - eng::sprite_get_width(panel) / 2.0,
      eng::view_hview[0] / 2 - eng::sprite_get_height(panel) / 2.0);
  auto* pane = eng::as<obj_TutorialPane>(id);
  if (!pane) return 0;
  pane->image = image;
  pane->text = text;
  pane->image_speed = 2 / eng::room_speed;  // two frames a second at any room speed
  if (fadeOutAfter >= 0) pane->fadeOutAfter = fadeOutAfter;
  // An alarm set to 0 never rings: such a pane would never come up and would keep Escape forever.
  if (delay >= 0) pane->alarm[2] = std::max(delay, 1.0);
  pane->keep_timers();
  return 0;
}

}  // namespace game
