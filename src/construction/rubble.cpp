// Rubble, building blockers and the refugees' tent.
#include "construction/rubble.h"

#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "hud/selectable.h"
#include "lighting/lights.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

// Builds the debris, footprint and tent behaviour around buildings. A destroyed building calls
// leave_rubble, which creates one or nine rubble instances, and each then fades on its own
// repeating alarm. The tent extends the structure handlers with its own light and enemy grid mark,
// both undone when it is destroyed.
constexpr double kCell = 32;
constexpr double kRubbleAlpha = 0.8;
constexpr double kFadeSeconds = 20;
constexpr double kFadeStep = 0.1;

constexpr double kTentHealth = 50;
constexpr double kTentTargetPriority = 0.1;  ///< enemies choose it last (a structure's is 1)
constexpr double kTentLightAlpha = 0.45;
constexpr double kTentLightScale = 1.5;
constexpr double kTentLightColour = 225 + 256 * 250 + 65536 * 255;  ///< a cold white
constexpr double kTentLightFogMod = 0.5;

}  // namespace

void obj_Rubble::events(eng::EventTable<obj_Rubble>& t) {
  t.alarm(0, &obj_Rubble::fade);
}

void obj_Rubble::create() {
  image_alpha = kRubbleAlpha;
  alarm[0] = eng::room_speed * kFadeSeconds;
  // The shift decides points exactly half a cell in: 48 becomes 47 and snaps to 32. A corner
  // already on the grid, such as 64, becomes 63 and snaps back to 64.
  x = x - 1;
  y = y - 1;
  move_snap(kCell, kCell);
}

void obj_Rubble::fade() {
  image_alpha -= kFadeStep;
  // Eight subtractions of 0.1 from 0.8 leave a tiny remainder in floating point, so the test for
  // zero needs a tolerance.
  if (eng::real_eq(image_alpha, 0)) instance_destroy();
  alarm[0] = eng::room_speed * kFadeSeconds;
}

void leave_rubble(const eng::Instance& building) {
  if (building.sprite_width() <= kCell) {
    eng::instance_create<obj_Rubble>(building.x, building.y);
    return;
  }
  // Cells are filled column by column, so the second rubble lies below the first.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      eng::instance_create<obj_Rubble>(building.x + kCell * i, building.y + kCell * j);
}

void obj_DestructableTent::create() {
  // The parent's create must run first: it resets the title, light and target priority set below,
  // and makes the health bar.
  obj_Structure::create();
  shadSize = 10;
  hasShadow = 1;
  startHealth = kTentHealth;
  hp = startHealth;
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Tent";
  desc = "A place where refugees sleep.";
  targetPriority = kTentTargetPriority;
  light = eng::instance_create<obj_Light>(x + sprite_width() / 2, y + sprite_height() / 2);
  if (auto* l = eng::as<obj_Light>(light)) {
    l->image_alpha = kTentLightAlpha;
    l->image_xscale = kTentLightScale;
    l->image_yscale = kTentLightScale;
    l->image_blend = kTentLightColour;
    l->fogMod = kTentLightFogMod;
  }
  enemy_grid_mark(x, y, 1, 1);
}

void obj_DestructableTent::step() {
  obj_Structure::step();
  // The parent's step comes first, so a repair tick can still lift a tent from 0 to 1 before this
  // check.
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_DestructableTent::destroy() {
  obj_Structure::destroy();
  if (light != eng::noone) eng::instance_destroy(light);
  enemy_grid_mark(x, y, 0, 1);
}

}  // namespace game
