// Building and upgrade ghosts.
#include "construction/ghosts.h"

#include <cmath>
#include <string>

#include "construction/plot.h"
#include "construction/structure.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game {
namespace {

// Runs the mission hints as a small state machine on lifeState. Creation leaves a ghost hidden
// with its alarms set; the stage-zero alarm or ghosts_enter_stage starts the fade, and the step
// event carries it on into the pulse or removes it. A ghost can also go early, when a plot touches
// it or when the structure it watches reaches the wanted level. Its lamp is switched on with the
// fade and destroyed with the ghost.
constexpr double kFogRadius = 6;  ///< cells
constexpr double kFullAlpha = 0.66;
constexpr double kPulse = 0.15;
constexpr double kPulsePeriod = 10;  ///< steps per radian
constexpr double kYellow = 65535;
constexpr double kLightIntensity = 0.15;

// An id that does not lead to an obj_Light is passed over.
void switch_light(eng::InstanceId lamp, bool on) {
  if (const auto* l = eng::as<obj_Light>(lamp)) glr_light_set_active(l->light, on);
}

}  // namespace

void GhostBase::create_ghost() {
  scr_FOW_Init_Instance(*this, kFogRadius, x, y, 1);
  stage = -1;
  lifeState = 0;
  // The stage is set after creation, so the first look at it waits a second. Until then -1 matches
  // neither stage zero nor any stage that ghosts_enter_stage accepts.
  alarm[0] = eng::room_speed;
  alarm[1] = eng::room_speed;
  image_alpha = 0;
  image_speed = 0;
  stepCount = 0;
  // The creation code that gives the ghost its building's sprite runs later: the light stands in
  // the middle of the top-left cell.
  light = eng::instance_create<obj_Light>(x + sprite_width() / 2, y + sprite_height() / 2);
  if (auto* l = eng::as<obj_Light>(light)) {
    l->scale = 1;
    glr_light_set_intensity(l->light, kLightIntensity);
    l->image_blend = eng::c_white;
    l->fogMod = 1;
  }
  switch_light(light, false);
}

// ghosts_enter_stage ignores stage 0, so this alarm is what starts the ghosts of that stage. It is
// not set again: later stages have to come through that function.
void GhostBase::appear_in_stage_zero() {
  if (!eng::real_eq(stage, 0)) return;
  lifeState = 1;
  switch_light(light, true);
}

void GhostBase::clear_fog() {
  if (eng::real_eq(lifeState, 1)) scr_FOW_Update(*this, x, y);
  // Set again in every state, so that a ghost still hidden finds the alarm running when its stage
  // comes.
  alarm[1] = eng::room_speed / 4;
}

void GhostBase::step_ghost() {
  if (eng::real_eq(lifeState, 1)) {
    // At 30 steps a second each step adds 1/30; the twentieth reaches 0.667 and is cut back to
    // 0.66.
    if (image_alpha < kFullAlpha) image_alpha += 1 / eng::room_speed;
    if (image_alpha >= kFullAlpha) {
      image_alpha = kFullAlpha;
      lifeState = 2;
    }
  } else if (eng::real_eq(lifeState, 2)) {
    // The first pulse step has cosine 1, so the alpha jumps from 0.66 to 0.81. It is lowest about
    // 31 steps later, and a full cycle takes about 63.
    image_alpha = kFullAlpha + kPulse * std::cos(stepCount / kPulsePeriod);
    stepCount += 1;
  } else if (eng::real_eq(lifeState, 3)) {
    instance_destroy();
  }
}

void GhostBase::draw_ghost(eng::AssetIndex sprite) {
  eng::draw_sprite_ext(sprite, image_index, x, y, 1, 1, 0, kYellow, image_alpha);
}

void GhostBase::destroy_ghost() {
  if (light != eng::noone) eng::instance_destroy(light);
}

void obj_BuildingGhost::events(eng::EventTable<obj_BuildingGhost>& t) {
  t.alarm(0, &obj_BuildingGhost::appear_in_stage_zero);
  t.alarm(1, &obj_BuildingGhost::clear_fog);
  t.collision<obj_Plot>(&obj_BuildingGhost::built_on);
}

void obj_BuildingGhost::fields(eng::FieldTable<obj_BuildingGhost>& t) {
  t.field("stage", static_cast<double obj_BuildingGhost::*>(&GhostBase::stage));
  // The picture of the building to place.
  t.field("sprite_index",
          static_cast<eng::MaskProperty<6> obj_BuildingGhost::*>(&obj_BuildingGhost::sprite_index));
  t.field("executeScriptOnComplete", &obj_BuildingGhost::executeScriptOnComplete);
}

// Neither lifeState nor the plot's building is looked at, so a hidden ghost goes too, whatever is
// being built on it.
void obj_BuildingGhost::built_on(obj_Plot& /*plot*/) {
  instance_destroy();
  // The default, noone, is not a string and ends the event here; a name that no script has is
  // skipped below.
  const std::string* script = executeScriptOnComplete.string_ptr();
  if (!script) return;
  const eng::AssetIndex s = eng::asset_get_index(*script);
  if (eng::script_exists(s)) eng::script_execute(s);
}

void obj_BuildingUpgradeGhost::events(eng::EventTable<obj_BuildingUpgradeGhost>& t) {
  t.alarm(0, &obj_BuildingUpgradeGhost::appear_in_stage_zero);
  t.alarm(1, &obj_BuildingUpgradeGhost::clear_fog);
  t.alarm(2, &obj_BuildingUpgradeGhost::watch_target);
}

void obj_BuildingUpgradeGhost::fields(eng::FieldTable<obj_BuildingUpgradeGhost>& t) {
  t.field("stage", static_cast<double obj_BuildingUpgradeGhost::*>(&GhostBase::stage));
  t.field("targetObjectIndex", &obj_BuildingUpgradeGhost::targetObjectIndex);
  t.field("minBuildingLevel", &obj_BuildingUpgradeGhost::minBuildingLevel);
}

void obj_BuildingUpgradeGhost::create() {
  create_ghost();
  minBuildingLevel = 2;
  targetObjectIndex = eng::noone;
  alarm[2] = eng::room_speed;
}

void obj_BuildingUpgradeGhost::watch_target() {
  const auto kind = static_cast<eng::ObjectIndex>(targetObjectIndex);
  // Until a kind is set and one of it stands, the marker just waits for the next alarm.
  if (!eng::real_eq(targetObjectIndex, eng::noone) && eng::instance_exists(kind)) {
    // Looked up afresh each time, so a structure built closer later becomes the one that counts.
    const eng::InstanceId nearest = eng::instance_nearest(x, y, kind);
    if (eng::get(nearest, &obj_Structure::level, 0.0) >= minBuildingLevel) {
      instance_destroy();
      return;
    }
  }
  alarm[2] = eng::room_speed / 2;
}

void obj_BuildingUpgradeGhost::draw() {
  draw_ghost(eng::asset_get_index("spr_EventBattalionSpawner"));
}

// Entering stage 2 fades in the ghosts of stage 2, marks those of stage 1 and of -1 for removal at
// their next step, and leaves those of stage 3 hidden. Call it once the ghosts exist: one created
// afterwards is not reached.
void ghosts_enter_stage(double stage) {
  if (!(stage > 0)) return;
  const auto follow = [stage](GhostBase& g) {
    if (eng::real_eq(g.stage, stage)) {
      g.lifeState = 1;
      switch_light(g.light, true);
    } else if (stage > g.stage) {
      g.lifeState = 3;
    }
  };
  eng::each<obj_BuildingGhost>(follow);
  eng::each<obj_BuildingUpgradeGhost>(follow);
}

}  // namespace game
