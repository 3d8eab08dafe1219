// The day clock of the top bar.
#include "hud/top_panel.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "render/shadow_layers.h"

namespace game {

namespace {
/// Clock minutes in a half day, so DayLength / 720 steps make one minute.
constexpr double kMinutesPerHalfDay = 720;
/// The shadows' phase advance per clock minute.
constexpr double kLightingPerMinute = 0.0007;
}  // namespace

void obj_TopPanel::events(eng::EventTable<obj_TopPanel>& t) {
  t.alarm(0, &obj_TopPanel::tick_minute);
}

void obj_TopPanel::create() {
  alarm[0] = global.DayLength / kMinutesPerHalfDay;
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
