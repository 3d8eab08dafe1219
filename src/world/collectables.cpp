// Portal fragments.
#include "world/collectables.h"

#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/mission_tally.h"
#include "game/sound.h"
#include "hud/text_emitter.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "player/player.h"
#include "world/caches.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

constexpr double kReachCentre = 16;  // the text and both circles are centred on (x + 16, y + 16)
constexpr double kGlow = 0.15;       // the light's intensity
constexpr double kCoolDownSteps = 60;
constexpr double kRubbleParticles = 15;

}  // namespace

// Alarm 0 runs allow() and alarm 2 runs cool_down(); collect() is what sets alarm 2.
void obj_ObjectivePortalFragment::events(eng::EventTable<obj_ObjectivePortalFragment>& t) {
  t.alarm(0, &obj_ObjectivePortalFragment::allow);
  t.alarm(2, &obj_ObjectivePortalFragment::cool_down);
}

void obj_ObjectivePortalFragment::create() {
  obj_ObjectiveCollectable::create();
  hasShadow = 1;
  shadSize = 5;
  // irandom(6) yields 0 to 6 inclusive, so the offset is -3 to 3. Only draw() uses it: the glow,
  // the grid cell and the reach centre stay on x and y.
  xOffset = eng::irandom(6) - 3;
  yOffset = eng::irandom(6) - 3;
  image_speed = 0;
  resBank = 1;
  // Giving the whole bank at once means a single collect() brings resBank from 1 to 0, which is
  // what step() waits for.
  resGive = resBank;
  beingThresked = 0;
  canThresk = 1;
  isTargeted = 0;
  light = eng::instance_create<obj_Light>(x + sprite_width() / 2, y + sprite_height() / 2);
  if (auto* l = eng::as<obj_Light>(light)) {
    l->scale = 1;
    glr_light_set_intensity(l->light, kGlow);
    l->image_blend = eng::make_colour_rgb(255, 255, 255);
    l->fogMod = 1;
  }
  // Closes the cell under the fragment. destroy() opens it again from the same x and y, so the
  // fragment must not move in between.
  scr_modify_enemy_grid(*this, x, y, 1);
  alarm[11] = 1;
}

void obj_ObjectivePortalFragment::right_released() { near_opening::open(*this, *this); }

void obj_ObjectivePortalFragment::step() {
  if (eng::is_true(global.Paused)) return;
  // The bank is tested after this call because collect() runs inside it: a fragment collected in
  // this step is also taken in this step.
  near_opening::step(*this, *this, [this] { collect(); });
  if (eng::real_le(resBank, 0)) take();
}

void obj_ObjectivePortalFragment::collect() {
  textEmitter = eng::instance_create<obj_TextEmitter>(x + kReachCentre, y + kReachCentre);
  eng::set(textEmitter, &obj_TextEmitter::text, std::string("Part collected!"));
  resBank -= resGive;
  canThresk = 0;
  alarm[2] = kCoolDownSteps;
  scr_crate_sound();
}

void obj_ObjectivePortalFragment::take() {
  near_opening::close(*this, *this);
  isTargeted = 0;
  tally(&MissionTally::piecesCollected);
  // The centre is worked out before the instance is destroyed, so the rubble bursts where the
  // fragment lay.
  const double cx = x + sprite_width() / 2, cy = y + sprite_height() / 2;
  instance_destroy();
  eng::part_particles_create(global.P_System, cx, cy, global.Part_Rubble, kRubbleParticles);
}

void obj_ObjectivePortalFragment::destroy() {
  obj_ObjectiveCollectable::destroy();
  scr_modify_enemy_grid(*this, x, y, 0);
  // The light is an instance of its own and would go on glowing without this; the check covers a
  // light that is already gone.
  if (eng::instance_exists(light)) eng::instance_destroy(light);
}

void obj_ObjectivePortalFragment::cool_down() {
  canThresk = 1;
  // Rounding a random value up to 5 and adding 5 gives a whole number from 5 to 10.
  resGive = eng::round(eng::random(5)) + 5;
}

void obj_ObjectivePortalFragment::draw() {
  eng::draw_sprite(sprite_index, image_index, x + xOffset, y + yOffset);
}

}  // namespace game
