// The top bar: the day clock, the commander's bars and the stock read-outs.
#include "hud_panels/top_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"
#include "gui/button.h"
#include "gui/hud_faces.h"
#include "hud_panels/resource_readouts.h"
#include "player/player.h"
#include "render/shadow_layers.h"
#include "text/draw_box.h"

namespace game {

namespace {
/// Clock minutes in a half day, so DayLength / 720 steps make one minute.
constexpr double kMinutesPerHalfDay = 720;
/// The shadows' phase advance per clock minute.
constexpr double kLightingPerMinute = 0.0007;
constexpr double kDawnHour = 6, kDuskHour = 20;

// The commander's bars: two 16-pixel tracks on either side, the lower one three quarters long
// and, on the left, flush with the centre box; each fill stands 2 pixels inside its track.
constexpr double kTrackHeight = 16, kLowerTrackTop = 14, kLowerTrackShare = 0.75;
constexpr double kFillHeight = 10, kUpperFillTop = 2, kLowerFillTop = 18;
constexpr double kFullHealth = 100;

/// The read-outs by their place from the clock's middle, in read-out gaps (a half is half the
/// clock's width).
struct ReadoutRow {
  const char* name;
  double gaps, clockHalves;
};
constexpr ReadoutRow kReadouts[] = {{"resFood", 0, 1},
                                    {"resPop", 1, 1},
                                    {"resGold", -1, -1},
                                    {"resWood", -2, -1},
                                    {"resDay", 0, -1}};

void draw_stretched(const char* sprite, double x, double y, double w, double h) {
  eng::draw_sprite_stretched(eng::asset_get_index(sprite), 0, x, y, w, h);
}
}  // namespace

void obj_TopPanel::events(eng::EventTable<obj_TopPanel>& t) {
  t.alarm(0, &obj_TopPanel::tick_minute);
}

void obj_TopPanel::create() {
  visibleHealth = global.Health;
  font = eng::asset_get_index("fnt_Interface");
  clockX = eng::view_wport[0] / 2;
  clockY = 0;
  clockHeight = y;
  btnGap = 2 * eng::sprite_get_width(eng::asset_get_index("spr_BtnSquareSmallLong"));
  topLeft = clockX - clockWidth / 2 - 2 * btnGap;
  topRight = clockX + clockWidth / 2 + 2 * btnGap;
  alarm[0] = global.DayLength / kMinutesPerHalfDay;
  eng::draw_set_font(static_cast<double>(font));
  for (const ReadoutRow& r : kReadouts) {
    const eng::InstanceId b = eng::instance_create<obj_BtnResource>(
        clockX + r.clockHalves * clockWidth / 2 + r.gaps * btnGap, 0);
    eng::set(b, &obj_Btn::uiControlName, std::string(r.name));
  }
}

void obj_TopPanel::step() {
  // The engine counts a waiting tick down; while paused this puts the step back. The pause
  // parks the alarm off, and an alarm that is off stays off: raising it would bring a tick
  // on the pause.
  if (eng::is_true(global.Paused) && alarm[0] > 0) alarm[0] += 1;
  visibleHealth = global.Health;
}

void obj_TopPanel::tick_minute() {
  if (active <= 0.5) return;
  cntSeconds += 1;
  eng::each<obj_ShadowLayer>([](obj_ShadowLayer& s) { s.lighting += kLightingPerMinute; });
  if (eng::real_eq(cntSeconds, 10)) {
    cntSeconds = 0;
    cntTens += 1;
  }
  if (eng::real_eq(cntTens, 6)) {
    cntTens = 0;
    cntMinutes += 1;
  }
  // There is no hour 0: 24:59 is followed by 01:00.
  if (eng::real_ge(cntMinutes, 25)) {
    cntTens = 0;
    cntMinutes = 1;
  }
  alarm[0] = global.DayLength / kMinutesPerHalfDay;
  const bool on_the_hour = eng::real_eq(cntTens, 0) && eng::real_eq(cntSeconds, 0);
  if (on_the_hour && (eng::real_eq(cntMinutes, kDawnHour) || eng::real_eq(cntMinutes, kDuskHour)))
    eng::each<obj_Controller>([](obj_Controller& c) { c.alarm[1] = 1; });
}

void obj_TopPanel::draw_gui() {
  if (hud_faces_hidden()) return;
  const double w = eng::view_wview[0];
  const double right = w - topRight;  // the width right of the centre box
  const bool running = eng::is_true(active);
  draw_stretched("spr_TopPanel", 0, 0, w, clockHeight);
  draw_box_bgd(topLeft, clockY, topRight, clockY + clockHeight,
               eng::asset_get_index("spr_ObjectiveBox"));
  if (running) {
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_font(static_cast<double>(font));
    eng::draw_rectangle(clockX - clockWidth / 2, 0, clockX + clockWidth / 2, clockHeight, false);
  }

  draw_stretched("spr_HealthEmpty", 0, clockY, topLeft, kTrackHeight);
  draw_stretched("spr_HealthEmpty", topLeft * (1 - kLowerTrackShare), clockY + kLowerTrackTop,
                 topLeft * kLowerTrackShare, kTrackHeight);
  draw_stretched("spr_HealthEmpty", topRight, clockY, right, kTrackHeight);
  draw_stretched("spr_HealthEmpty", topRight, clockY + kLowerTrackTop, right * kLowerTrackShare,
                 kTrackHeight);

  // Health past 100 is armour, on the lower track; the health bar itself stops at full.
  draw_stretched("spr_healthbar", 0, clockY + kUpperFillTop,
                 topLeft * std::min(visibleHealth / kFullHealth, 1.0), kFillHeight);
  if (visibleHealth > kFullHealth)
    draw_stretched("spr_shieldBar", topLeft * (1 - kLowerTrackShare), clockY + kLowerFillTop,
                   topLeft * kLowerTrackShare * (visibleHealth - kFullHealth) / kFullHealth,
                   kFillHeight);
  if (const obj_Player* p = eng::first<obj_Player>()) {
    draw_stretched("spr_staminabar", topRight, clockY + kUpperFillTop,
                   right * p->stamina / p->maxStamina, kFillHeight);
    draw_stretched("spr_xpbar", topRight, clockY + kLowerFillTop,
                   right * kLowerTrackShare * p->charge / p->maxCharge, kFillHeight);
  }

  if (!running) return;
  const obj_Controller* c = eng::first<obj_Controller>();
  const int view = c ? static_cast<int>(c->active_view) : 0;
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  eng::draw_text(eng::view_wport[view] / 2, clockHeight / 2,
                 clock_text(cntMinutes, cntTens, cntSeconds));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
}

std::string clock_text(double hour, double tens, double units) {
  const double dial = std::fmod(hour, 12);
  return eng::string(eng::real_eq(dial, 0) ? 12 : dial) + ":" + eng::string(tens) +
         eng::string(units) + (eng::real_ge(std::fmod(hour, 24), 12) ? " PM" : " AM");
}

double scr_disable_clock() {
  eng::each<obj_TopPanel>([](obj_TopPanel& p) { p.active = 0; });
  return 0;
}

}  // namespace game
