// Many map objects destroyed together.
#include "world/mass_destroy.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "lighting/lights.h"

namespace game {
namespace {

// Nested scopes share one counter and one flag, so however many casters are reported within them,
// the lamps are walked once, when the outermost scope ends.
struct Held {
  int depth = 0;
  bool casterWent = false;
};
Held& held() {
  static Held h;
  return h;
}

}  // namespace

MassDestroy::MassDestroy() {
  ++held().depth;
}

MassDestroy::~MassDestroy() {
  Held& h = held();
  if (--h.depth > 0) return;
  // Runs before the member batches are destroyed, so lamps are flagged first. An inner scope,
  // depth 2 to 1, leaves the flag standing.
  if (h.casterWent) refresh_static_lights();
  h.casterWent = false;
}

bool MassDestroy::under_way() {
  return held().depth > 0;
}

void MassDestroy::caster_went() {
  held().casterWent = true;
}

void refresh_static_lights() {
  eng::each<obj_Light>([](obj_Light& lamp) {
    if (eng::ds_exists(lamp.light, eng::ds_type_list) &&
        eng::is_true(glr_light_get_static(lamp.light)))
      lamp.refreshStatic = 1;
  });
}

}  // namespace game
