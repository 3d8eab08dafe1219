// The Zezeru buildings: the alert a shot at one raises, the huts' orders, income and
// reinforcement timer, the siege spawner, the farm's income, the banner and the prison's captive.
#include "enemy_command/zezeru_buildings.h"

#include "enemies/battalion.h"
#include "enemies/enemy_movement.h"
#include "enemies/spawning.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/mission_tally.h"
#include "hud/selectable.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

// Gives the Zezeru buildings their behaviour from creation to fall. Each create sets health,
// shadow and health bar, and the larger buildings also close their grid cells and keep the id of a
// separate light. Shots come in through the collision handlers, where hit_alert shortens the
// controller's alarm 0 and take_shot lowers hp. Hut, farm and banner check hp in step, while the
// prison checks it in the hit. The destroy methods then undo what create set up, leaving rubble,
// opening cells and removing the light. Alarms drive income and reinforcements, and a handler has
// to set its alarm again to keep it running.
constexpr double kCell = 32;  // pixels
constexpr double kZezeruFaction = 2;
constexpr double kAlertSeconds = 5;  // plus up to kAlertSpread
constexpr double kAlertSpread = 10;
constexpr double kBattalionOrder = 2;

constexpr int kLargeCells = 3;  // a hut or farm stands on 3 x 3 cells
constexpr double kHutHealth = 180;
constexpr double kHutShadow = 20;
constexpr double kHutTickSeconds = 20;
constexpr double kPeriodDawnSeconds = 3;  // the timer's period shrinks by this per dawn
// The first period counts while 30 - dawns exceeds 10, later ones while 20 - dawns exceeds 5;
// past that the timer fires every 10 and then every 5 steps.
constexpr double kPathDawnBase = 30, kPathDawnLimit = 10, kPathShortSteps = 10;
// The test is strict: at dawn 14 the remainder 6 still picks the computed period, while at dawn 15
// the remainder is 5 and the fixed 5 steps apply.
constexpr double kRunDawnBase = 20, kRunDawnLimit = 5, kRunShortSteps = 5;
constexpr double kRunnerKind = 8, kGunnarKind = 10;

constexpr double kSiegeAward = 3;
constexpr double kSiegeTickSeconds = 10;

constexpr double kFarmAward = 5;

constexpr double kBannerHealth = 10;
constexpr double kBannerShadow = 15;
constexpr double kBannerBarOffset = 16;  // pixels right of its position
constexpr double kBannerSpeed = 0.5;     // frames a step

constexpr int kPrisonCells = 2;
constexpr double kPrisonHealth = 100;
constexpr double kFullTurn = 360;

eng::ObjectIndex object(const char* name) { return eng::objects().find(name); }

// The income alarms ask this at the moment they fire, so a payment skipped while the flag is off
// is not made up later.
bool zezeru_active() {
  return eng::is_true(
      eng::get(eng::object_index_of<obj_ZezeruController>(), &obj_ZezeruController::aiIsActive));
}

/// The reinforcement timer's period: 30 - 3 x dawns seconds, stretched by 1 up to 2.
double stretched_period(const obj_ZezeruHut& hut) {
  // At 30 steps a second, dawn 5 gives 30 - 15 = 15 seconds, or 450 steps, stretched to between
  // 450 and 900. Dawn 10 gives 0, and later dawns give a negative result that the stretch only
  // moves further from zero.
  return (hut.spawnRate - kPeriodDawnSeconds * global.Level) * eng::room_speed *
         (1 + eng::random(1));
}

}  // namespace

// ---- the parent -------------------------------------------------------------------------------

void obj_ZezeruStructure::events(eng::EventTable<obj_ZezeruStructure>& t) {
  t.collision<obj_Projectile>(&obj_ZezeruStructure::hit_alert);
}

void obj_ZezeruStructure::hit_alert(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kZezeruFaction)) return;
  obj_ZezeruController* c = eng::first<obj_ZezeruController>();
  if (!c || eng::is_true(c->attackMode)) return;
  // The draw is a whole number from 0 to 10, so the cut is 5 to 15 whole seconds, or 150 to 450
  // steps at 30 a second.
  const double sooner = eng::room_speed * (kAlertSeconds + eng::irandom(kAlertSpread));
  if (eng::real_gt(c->alarm[0], sooner)) {
    c->alarm[0] = c->alarm[0] - sooner;
  } else {
    // Reached when the wait is no longer than the cut, or when the alarm is idle at -1. Setting 1
    // makes the round due at the next step, where a subtraction would have left zero or less and
    // no firing.
    c->alarm[0] = 1;
  }
}

void obj_ZezeruStructure::take_shot(obj_Projectile& shot) {
  if (eng::real_eq(shot.faction, kZezeruFaction)) return;
  // hp is not held at zero: 200 damage on 180 leaves -20. The fall is left to the caller or to
  // step, which is why they test for zero or less.
  hp -= shot.damage;
  eng::instance_destroy(shot.id);
}

void obj_ZezeruStructure::mark_cells(int cells, double add) {
  // x and y are the top-left corner, so three cells give offsets of 0, 32 and 64 pixels on each
  // axis.
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) scr_modify_enemy_grid(*this, x + kCell * i, y + kCell * j, add);
}

void obj_ZezeruStructure::fall_on_cells(int cells) {
  // Walks the same offsets as mark_cells, so the building must still stand where it was marked and
  // pass the same count, or cells stay closed.
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      eng::instance_create(x + kCell * i, y + kCell * j, object("obj_Rubble"));
      scr_modify_enemy_grid(*this, x + kCell * i, y + kCell * j, 0);
    }
}

void obj_ZezeruStructure::fall_as_large_building() {
  // The width is that of the sprite worn at the fall, not at creation, so a sprite changed in
  // between can change the branch taken.
  if (eng::real_le(sprite_width(), kCell)) {
    eng::instance_create(x, y, object("obj_Rubble"));
  } else {
    fall_on_cells(kLargeCells);
  }
}

// The light is an instance of its own and does not go with the building. The caller keeps the id
// and destroys it in its own destroy.
eng::InstanceId obj_ZezeruStructure::make_light() const {
  return eng::instance_create(x + sprite_width() / 2, y + sprite_height() / 2,
                              object("obj_ZezeruLight"));
}

// ---- the hut ----------------------------------------------------------------------------------

void obj_ZezeruHut::events(eng::EventTable<obj_ZezeruHut>& t) {
  t.alarm(0, &obj_ZezeruHut::reinforcement_timer);
  t.alarm(2, &obj_ZezeruHut::income_tick);
  // Takes the place of the parent's collision entry, so hit must call hit_alert itself to keep the
  // alert.
  t.collision<obj_Projectile>(&obj_ZezeruHut::hit);
}

void obj_ZezeruHut::create() {
  obj_ZezeruStructure::create();
  hasShadow = 1;
  shadSize = kHutShadow;
  spawnRate = 30;
  startHealth = kHutHealth;
  hp = startHealth;
  // The first firing falls at a random point within 30 seconds, so huts made together mostly look
  // for a path at different steps.
  alarm[0] = eng::irandom(spawnRate * eng::room_speed);
  wasHit = 0;
  alive = 1;
  image_speed = 0;
  targetPriority = 5;
  awardOnTick = 1;
  tickRate = eng::room_speed * kHutTickSeconds;
  alarm[2] = tickRate;
  target = object("obj_Player");
  pathOpen = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Zezeru Hut";
  desc = "Zezeru training facility";
  mark_cells(kLargeCells, 1);
  // The order carries this hut's id as its target. A subclass that calls this create gets the
  // order as well.
  scr_queue_zezeru_action(kBattalionOrder, id);
  light = make_light();
}

void obj_ZezeruHut::destroy() {
  obj_ZezeruStructure::destroy();
  fall_as_large_building();
  eng::instance_destroy(light);
  // The siege spawner inherits this destroy, so its fall is tallied as a hut too.
  tally(&MissionTally::barracksDestroyed);
}

void obj_ZezeruHut::step() {
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_ZezeruHut::hit(obj_Projectile& shot) {
  hit_alert(shot);
  // The floor means a fraction such as 0.9 counts as not alive. The shot then flies on and does no
  // damage, though the alert above has already been raised.
  if (eng::floor(alive) > 0) take_shot(shot);
}

void obj_ZezeruHut::income_tick() {
  if (zezeru_active()) earn();
  // Set again whether or not a payment was made; otherwise one firing while the Zezeru are
  // inactive would end the income for good.
  alarm[2] = tickRate;
}

void obj_ZezeruHut::earn() {
  scr_award_zezeru_resources(awardOnTick);
}

// A period of zero or less leaves the alarm without a future firing: the timer stops there.
void obj_ZezeruHut::reinforcement_timer() {
  if (eng::real_eq(pathOpen, 0)) {
    // Returning without setting alarm 0 is what ends the timer, since an alarm that has fired
    // stays idle.
    if (!scr_check_for_path_to_player(*this)) return;
    pathOpen = 1;
    // At dawn 20 the remainder 10 does not exceed 10, so the next firing comes after 10 steps.
    alarm[0] = eng::real_gt(kPathDawnBase - global.Level, kPathDawnLimit) ? stretched_period(*this)
                                                                          : kPathShortSteps;
    return;
  }
  if (!eng::is_true(alive)) return;
  reinforce();
  alarm[0] = eng::real_gt(kRunDawnBase - global.Level, kRunDawnLimit) ? stretched_period(*this)
                                                                      : kRunShortSteps;
}

void obj_ZezeruHut::reinforce() {
  if (eng::is_true(wasHit)) {
    const double kind = eng::real_eq(eng::irandom(1), 1) ? kRunnerKind : kGunnarKind;
    // The battalion is made first because the spawn call needs its id. The unit appears at the
    // middle of the hut's bottom edge.
    const eng::InstanceId battalion = eng::instance_create<obj_Battalion>(x, y);
    scr_spawn_enemy(x + sprite_width() / 2, y + sprite_height(), battalion, kind);
  }
  wasHit = 0;
}

// ---- the siege spawner ------------------------------------------------------------------------

void obj_ZezeruSeigeSpawner::events(eng::EventTable<obj_ZezeruSeigeSpawner>& t) {
  // Registering the empty handler keeps the hut's hit from running for this object.
  t.collision<obj_Projectile>(&obj_ZezeruSeigeSpawner::pass);
}

void obj_ZezeruSeigeSpawner::create() {
  obj_ZezeruHut::create();
  spawnRate = 30;
  alarm[0] = eng::irandom(spawnRate * eng::room_speed);
  target = object("obj_Player");
  awardOnTick = kSiegeAward;
  tickRate = eng::room_speed * kSiegeTickSeconds;
  // The hut's create has already set this alarm from its own 20 seconds, so the new rate needs it
  // set again.
  alarm[2] = tickRate;
  pathOpen = 0;
  // Second order for the same id; the hut's create queued the first.
  scr_queue_zezeru_action(kBattalionOrder, id);
}

// Straight into the purse, past the cap.
void obj_ZezeruSeigeSpawner::earn() {
  if (obj_ZezeruController* c = eng::first<obj_ZezeruController>()) c->resources += awardOnTick;
}

// ---- the farm ---------------------------------------------------------------------------------

void obj_ZezeruResourceBuilding::events(eng::EventTable<obj_ZezeruResourceBuilding>& t) {
  t.alarm(0, &obj_ZezeruResourceBuilding::earn);
  t.collision<obj_Projectile>(&obj_ZezeruResourceBuilding::hit);
}

void obj_ZezeruResourceBuilding::create() {
  obj_ZezeruStructure::create();
  hasShadow = 1;
  shadSize = kHutShadow;
  awardOnTick = kFarmAward;
  tickRate = eng::room_speed * kHutTickSeconds;
  // Here alarm 0 is the income alarm, while on the hut the same number is the reinforcement timer.
  alarm[0] = tickRate;
  targetPriority = 5;
  startHealth = kHutHealth;
  hp = startHealth;
  alive = 1;
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Zezeru Farm";
  desc = "A source of resources for the Zezeru";
  mark_cells(kLargeCells, 1);
  light = make_light();
}

void obj_ZezeruResourceBuilding::destroy() {
  obj_ZezeruStructure::destroy();
  fall_as_large_building();
  eng::instance_destroy(light);
}

void obj_ZezeruResourceBuilding::step() {
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_ZezeruResourceBuilding::earn() {
  if (zezeru_active()) scr_award_zezeru_resources(awardOnTick);
  alarm[0] = tickRate;
}

void obj_ZezeruResourceBuilding::hit(obj_Projectile& shot) {
  hit_alert(shot);
  if (eng::floor(alive) > 0) take_shot(shot);
}

// ---- the banner -------------------------------------------------------------------------------

void obj_ZezeruBanner::events(eng::EventTable<obj_ZezeruBanner>& t) {
  t.collision<obj_Projectile>(&obj_ZezeruBanner::hit);
}

void obj_ZezeruBanner::create() {
  obj_ZezeruStructure::create();
  hasShadow = 1;
  shadSize = kBannerShadow;
  startHealth = kBannerHealth;
  hp = startHealth;
  image_speed = kBannerSpeed;
  scr_update_healthbar(*this, x + kBannerBarOffset, y, sprite_width(), sprite_height());
  title = "Zezeru Banner";
  desc = "A marker of Zezeru territory";
}

void obj_ZezeruBanner::destroy() {
  obj_ZezeruStructure::destroy();
  // A single rubble and no grid call, because create closed no cells.
  eng::instance_create(x, y, object("obj_Rubble"));
  tally(&MissionTally::bannersDestroyed);
}

void obj_ZezeruBanner::step() {
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_ZezeruBanner::hit(obj_Projectile& shot) {
  hit_alert(shot);
  take_shot(shot);
}

// ---- the prison -------------------------------------------------------------------------------

void obj_ZezeruPrison::events(eng::EventTable<obj_ZezeruPrison>& t) {
  t.collision<obj_Projectile>(&obj_ZezeruPrison::hit);
}

void obj_ZezeruPrison::create() {
  obj_ZezeruStructure::create();
  hasShadow = 1;
  shadSize = 10;
  startHealth = kPrisonHealth;
  hp = startHealth;
  master = eng::noone;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  // Whole degrees from 0 to 360, both ends included.
  prisonerAngle = eng::irandom(kFullTurn);
  title = "Zezeru Prison";
  desc = "A prison cell.";
  mark_cells(kPrisonCells, 1);
  light = make_light();
}

void obj_ZezeruPrison::destroy() {
  obj_ZezeruStructure::destroy();
  fall_on_cells(kPrisonCells);
  eng::instance_create(x + sprite_width() / 2, y + sprite_height() / 2, object("obj_PlayerSoldier"));
  eng::instance_destroy(light);
}

// No step of its own: it ends here, also when an earlier explosion left it without health.
void obj_ZezeruPrison::hit(obj_Projectile& shot) {
  take_shot(shot);
  // Runs even when take_shot let a Zezeru shot pass, so any touching shot ends a prison whose hp
  // is already gone.
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_ZezeruPrison::draw() {
  draw_self();
  const eng::AssetIndex captive = eng::asset_get_index("spr_PlayerSoldierBody");
  // Both frames are drawn on every call, one over the other with the same centre and angle; they
  // are layers, not an animation.
  for (double frame : {0.0, 1.0})
    eng::draw_sprite_ext(captive, frame, x + sprite_width() / 2, y + sprite_height() / 2, 1, 1,
                         prisonerAngle, eng::c_white, 1);
}

}  // namespace game
