// Friendly units: the settler parent's upkeep and drawing.
#include "settlers/player_npc.h"
#include "hud/info_box_buttons.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/hud_readings.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "player/area_effects.h"
#include "render/puddles.h"
#include "settlers/experience.h"
#include "settlers/homes.h"
#include "settlers/states.h"

namespace game {
namespace {

// Sets up, runs and tears down what the friendly units have in common. create() makes what a unit
// owns (two states, a planning grid, a walk path, an emitter, a reply list) and destroy() releases
// it. A new unit first follows walkoutPath; path_ended() then marks it live, while room_start()
// ends that walk at once. step() compares hp and position with lastHealth, lastX and lastY to
// choose between bleeding or not and walking or standing, so those notes must be renewed after
// they are compared, not before.
constexpr double kFogRadius = 6;  ///< fog cells
constexpr double kFogQuad = 1;
constexpr double kWalkoutLength = 68;  ///< pixels straight down out of the spawn point
constexpr double kFullPathSpeed = 100;
constexpr double kGridCell = 32;
// The emitter's falloff: reference and maximum distance (pixels) and factor.
constexpr double kFalloffRef = 128, kFalloffMax = 256, kFalloffFactor = 50;
// A demon tower pulse: a whole number 0..20 above 5 takes 15 hit points.
constexpr double kPulseRoll = 20, kPulseRollAbove = 5, kPulseDamage = 15;
// The drop shadow: offset (pixels) and opacity; the red tint at 0 hp.
constexpr double kShadowDx = -3, kShadowDy = 3, kShadowAlpha = 0.5, kDamageTintAlpha = 0.5;
constexpr double kTargetCentre = 16;

/// 1 to number + 1 blood decals of the unit's colour, scaled between `smallest` and `largest`.
void spill_blood(const obj_PlayerNPC& u, double smallest, double largest) {
  scr_PUDDLE_Create(u.x, u.y, smallest, largest, u.blood_color, u.spread, 0.1,
                    eng::irandom(u.number) + 1, 0.2);
}

}  // namespace

void obj_PlayerNPC::events(eng::EventTable<obj_PlayerNPC>& t) {
  t.alarm(5, &obj_PlayerNPC::end_stroke_cooldown);
  t.alarm(2, &obj_PlayerNPC::note_position);
  t.collision<obj_TowerPulseEnemy>(&obj_PlayerNPC::hit_by_pulse);
}

void obj_PlayerNPC::create() {
  // The structure's create runs first, so the values assigned below win over any it gave the same
  // fields.
  obj_PlayerBuilding::create();
  scr_FOW_Init_Instance(*this, kFogRadius, x, y, kFogQuad);
  // The first note comes after half a second; note_position() then rearms the alarm for a full
  // one. At 30 steps a second that is 15 steps, then 30.
  alarm[2] = eng::room_speed / 2;
  targetPriority = 10;
  hasShadow = 0;
  originAtCenter = 1;
  startHealth = 50;
  hp = startHealth;
  // Starting at 0 rather than at hp keeps the first step from bleeding, even where a child changes
  // hp after this call.
  lastHealth = 0;
  startSpeed = 2;
  moveSpeed = startSpeed;
  maxLevel = 5;
  canLevelWithXP = 1;
  xpToLevel = scr_npc_get_xp_for_level(level);
  path = eng::noone;
  gatherMod = 0.5;
  gatheringRange = 16;
  gatherTime = eng::room_speed * 3;
  canGather = 1;
  // A state's master is set only after instance_create has returned, so a state cannot count on it
  // during its own create.
  state = eng::instance_create<obj_StatePlayerNPCWalkout>(0, 0);
  stateAny = eng::instance_create<obj_StatePlayerNPCAnyState>(0, 0);
  for (eng::InstanceId s : {state, stateAny})
    if (auto* st = eng::as<obj_State>(s)) st->master = id;
  home = eng::noone;
  gathering = 0;
  hasHome = 0;
  target = eng::noone;
  live = 0;
  resType = "wood";
  resType2 = "food";
  resCount = resCount2 = 0;
  resMax = 50;
  homeObjectIndex = -1;
  battalion = eng::noone;
  add_to_stock("population", 1);

  image_speed = 0.5;
  image_index = 0;
  dailyCost = 0;
  garrisoned = 0;
  lastX = x;
  lastY = y;
  // Only whole cells are made: a room 1000 pixels wide gets 31 columns, which cover 992 pixels.
  blockGrid = eng::mp_grid_create(0, 0, std::floor(eng::room_width / kGridCell),
                                  std::floor(eng::room_height / kGridCell), kGridCell, kGridCell);
  blood_color = eng::c_red;
  spread = 20;
  number = 5;
  spriteWalk = eng::asset_get_index("spr_LumberjackWalk01");
  spriteGather = eng::asset_get_index("spr_LumberjackCut01");
  spriteDie = eng::asset_get_index("spr_LumberjackDie01");
  lastImageSpeed = 0.5;

  // The points are offsets from the spawn point, because path_start is told not to use absolute
  // positions. At moveSpeed 2 the 68 pixels take 34 steps.
  walkoutPath = eng::path_add();
  eng::path_add_point(walkoutPath, 0, 0, kFullPathSpeed);
  eng::path_add_point(walkoutPath, 0, kWalkoutLength, kFullPathSpeed);
  eng::path_set_closed(walkoutPath, false);
  path_start(walkoutPath, moveSpeed, 0, false);

  commandSoundsList = eng::ds_list_create();
  for (const char* reply : {"sfx_WorkerCommand01", "sfx_WorkerCommand02", "sfx_WorkerCommand03"})
    eng::ds_list_add(commandSoundsList, sound_asset(reply));
  audioEmitter = eng::audio_emitter_create();
  eng::audio_emitter_position(audioEmitter, x, y, 0);
  eng::audio_emitter_falloff(audioEmitter, kFalloffRef, kFalloffMax, kFalloffFactor);

  // The unit's own info box takes the place of the one the structure made.
  scr_init_selectable(*this);
  if (eng::instance_exists(infoBox)) eng::instance_destroy(infoBox);
  infoBox = eng::instance_create<obj_SelectedInfoBox>(0, 0);
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    box->master = id;
    box->visible = false;
  }
  // The buttons are given infoBox, so this must follow the replacement above or they would belong
  // to the destroyed box.
  scr_spawn_common_infobox_buttons(*this, infoBox, false, true, false, true);
}

void obj_PlayerNPC::destroy() {
  obj_PlayerBuilding::destroy();
  // Its death spatter goes onto every puddle layer, and nowhere without one.
  eng::each<obj_PuddleController>([&](obj_PuddleController&) { spill_blood(*this, 0.25, 1.0); });
  // Clears each route id as it frees the route, so a later call finds nothing to free twice.
  free_routes();
  eng::ds_list_destroy(commandSoundsList);
  eng::audio_emitter_free(audioEmitter);
  eng::path_delete(walkoutPath);
  eng::mp_grid_destroy(blockGrid);
  scr_remove_from_hub(id);
  // Either id may be noone already, since drop_states() and some children give up their states
  // early.
  for (eng::InstanceId s : {state, stateAny})
    if (s != eng::noone && eng::instance_exists(s)) eng::instance_destroy(s);
}

void obj_PlayerNPC::free_routes() {
  for (eng::AssetIndex* route : {&path, &formerPath}) {
    if (*route != eng::noone && eng::path_exists(*route)) eng::path_delete(*route);
    *route = eng::noone;
  }
}

void obj_PlayerNPC::note_position() {
  scr_FOW_Update(*this, x, y);
  lastX = x;
  lastY = y;
  alarm[2] = eng::room_speed;
}

void obj_PlayerNPC::step() {
  // Damage taken since the last step makes one spatter, however many hits it came from. Healing
  // makes none.
  if (eng::real_lt(hp, lastHealth)) spill_blood(*this, 0.15, 0.35);
  eng::audio_emitter_position(audioEmitter, x, y, 0);
  lastHealth = hp;
  // The position is compared with the last note, not the last step, so a unit that stops may go on
  // walking on the spot until the next note. The pause check keeps this line from restarting an
  // animation that pause_freeze() stopped.
  if (sprite_index == spriteWalk && !eng::is_true(global.Paused))
    image_speed = (x != lastX || y != lastY) ? 0.5 : 0;
}

void obj_PlayerNPC::hit_by_pulse(obj_TowerPulseEnemy& /*pulse*/) {
  if (eng::is_true(global.Paused)) return;
  // The roll gives 0 to 20, and 6 to 20 hurt: 15 chances in 21 for each call. A unit with 50 hp
  // goes to 35, 20, 5 and then -10 at the fourth hit.
  if (eng::irandom(kPulseRoll) > kPulseRollAbove) hp -= kPulseDamage;
}

void obj_PlayerNPC::mouse_enter() {
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) bar->visible = true;
}

void obj_PlayerNPC::mouse_leave() {
  if (auto* bar = eng::as<obj_HealthBar>(healthBar)) bar->visible = false;
}

void obj_PlayerNPC::pause_freeze() {
  path_speed = 0;
  // Saved before it is zeroed, or pause_thaw() would bring back 0.
  lastImageSpeed = image_speed;
  image_speed = 0;
}

void obj_PlayerNPC::pause_thaw() {
  path_speed = moveSpeed;
  image_speed = lastImageSpeed;
}

void obj_PlayerNPC::read_hud(HudReadings& readings) const {
  obj_Structure::read_hud(readings);
  readings.xpToLevel = xpToLevel;
  readings.unitTarget = target;
}

void obj_PlayerNPC::path_ended() {
  if (!eng::is_true(live)) live = 1;
  // Noting the end point here makes step() show the unit standing at once instead of up to a
  // second later.
  lastX = x;
  lastY = y;
}

void obj_PlayerNPC::room_start() {
  path_end();
  live = 1;
}

void obj_PlayerNPC::draw() {
  if (eng::real_eq(garrisoned, 1)) return;
  if (eng::real_eq(gathering, 1)) {
    // If the target is gone the unit keeps the angle it had.
    if (const eng::Instance* t = eng::find_active(target))
      image_angle = eng::point_direction(x, y, t->x + kTargetCentre, t->y + kTargetCentre);
  } else if (eng::real_eq(gathering, 0)) {
    image_angle = direction;
  }
  draw_body();
}

void obj_PlayerNPC::draw_body() {
  eng::draw_sprite_ext(sprite_index, image_index, x + kShadowDx, y + kShadowDy, image_xscale,
                       image_xscale, image_angle, eng::c_black, kShadowAlpha);
  draw_self();
  // With startHealth 50, 25 hp gives an opacity of 0.25 and full health gives 0. startHealth is
  // the divisor and must not be 0.
  eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, image_angle, eng::c_red,
                       (1 - hp / startHealth) * kDamageTintAlpha);
}

void obj_PlayerNPC::drop_states() {
  for (eng::InstanceId* s : {&state, &stateAny}) {
    if (eng::instance_exists(*s)) eng::instance_destroy(*s);
    *s = eng::noone;
  }
}

// Goes by the object tree, not the C++ class, so sharing a unit's code is not enough to count.
bool is_friendly_unit(const eng::Instance& inst) {
  return eng::object_is_ancestor(inst.object_index, eng::object_index_of<obj_PlayerNPC>());
}

}  // namespace game
