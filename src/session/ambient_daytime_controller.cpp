// The daylight controller: the lighting follows the top bar's clock.
#include "lighting/controllers.h"
#include "lighting/glr_ambient.h"
#include "session/day_cycle.h"

namespace game {
namespace {

void follow_clock() {
  glr_set_ambient_daytime(scr_calculate_ambient_daylight());
}

}  // namespace

void obj_AmbientDaytimeController::create() {
  follow_clock();
}

void obj_AmbientDaytimeController::step() {
  follow_clock();
}

}  // namespace game
