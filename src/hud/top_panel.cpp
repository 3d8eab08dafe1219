// The day clock of the top bar.
#include "hud/top_panel.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "gui/buttons.h"
#include "render/shadow_layers.h"

namespace game {

namespace {
/// Clock minutes in a half day, so DayLength / 720 steps make one minute.
constexpr double kMinutesPerHalfDay = 720;
/// The shadows' phase advance per clock minute.
constexpr double kLightingPerMinute = 0.0007;
constexpr double kClockWidth = 96;  ///< pixels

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
}  // namespace

void obj_TopPanel::events(eng::EventTable<obj_TopPanel>& t) {
  t.alarm(0, &obj_TopPanel::tick_minute);
}

void obj_TopPanel::create() {
  alarm[0] = global.DayLength / kMinutesPerHalfDay;
  const double clockX = eng::view_wport[0] / 2;
  const double gap = 2 * eng::sprite_get_width(eng::asset_get_index("spr_BtnSquareSmallLong"));
  for (const ReadoutRow& r : kReadouts) {
    const eng::InstanceId b = eng::instance_create<obj_BtnResource>(
        clockX + r.clockHalves * kClockWidth / 2 + r.gaps * gap, 0);
    eng::set(b, &obj_Btn::uiControlName, std::string(r.name));
  }
}

void obj_TopPanel::tick_minute() {
  if (active <= 0.5) return;
  cntSeconds += 1;
  if (cntSeconds > 9) {
    cntSeconds = 0;
    cntTens += 1;
  }
  if (cntTens > 5) {
    cntTens = 0;
    cntMinutes += 1;
  }
  if (cntMinutes > 24) cntMinutes = 1;
  eng::each<obj_ShadowLayer>([](obj_ShadowLayer& s) { s.lighting += kLightingPerMinute; });
  alarm[0] = global.DayLength / kMinutesPerHalfDay;
  const bool on_the_hour = eng::real_eq(cntTens, 0) && eng::real_eq(cntSeconds, 0);
  if (on_the_hour && (eng::real_eq(cntMinutes, 6) || eng::real_eq(cntMinutes, 20)))
    eng::each<obj_Controller>([](obj_Controller& c) { c.alarm[1] = 1; });
}

void scr_disable_clock() {
  eng::each<obj_TopPanel>([](obj_TopPanel& p) { p.active = 0; });
}

}  // namespace game
