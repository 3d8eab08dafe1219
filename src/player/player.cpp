// The commander's creation, his per-step driver, his room events, the end of his animations and
// the dodge roll key; the forge-upgrade holder.
#include "player/player.h"

#include "construction/placement.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/console_state.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/music.h"
#include "game/sound.h"
#include "lighting/flashlight.h"
#include "player/area_effects.h"
#include "player/flashlight.h"
#include "player/health.h"
#include "player/movement.h"
#include "player/weapons.h"
#include "render/puddles.h"
#include "world/gathering.h"

namespace game {
namespace {

// Drives the commander through the engine's events. `create` sets up his state, alarms and
// flashlight, `room_start` switches the lights and opens the fog, and each Step moves him, reads
// his keys and settles his health. A dodge roll spans several events: `start_roll` picks the side
// and sets the controller's `playerMode`, `player_move` carries him while that mode lasts, and
// `animation_end` clears it.
constexpr double kRollCost = 25;  // stamina
constexpr double kRollImageSpeed = 0.5;
constexpr double kLowHealth = 25;
constexpr double kMusicFadeMs = 1000;
constexpr double kFamineHealthCost = 20;
// Fog revealer radius in fog cells: wide once at the start point, narrower along the way.
constexpr double kFirstRevealRadius = 18;
constexpr double kRevealRadius = 12;

eng::ObjectIndex controller_obj() {
  return eng::object_index_of<obj_Controller>();
}

bool held(int key) {
  return eng::keyboard_check(key);
}

}  // namespace

obj_Player* commander() {
  return eng::first<obj_Player>();
}

double scr_distance_to_player_less_than(const eng::Instance& self, double distance) {
  const eng::ObjectIndex player = eng::object_index_of<obj_Player>();
  if (!eng::instance_exists(player)) return 0;
  return eng::real_lt(self.distance_to_object(player), distance) ? 1 : 0;
}

double player_mode() {
  return eng::get(controller_obj(), &obj_Controller::playerMode);
}

void set_player_mode(double mode) {
  eng::set(controller_obj(), &obj_Controller::playerMode, mode);
}

bool has_damage_boost() {
  return eng::is_true(eng::get(eng::object_index_of<obj_PlayerUpgradesController>(),
                               &obj_PlayerUpgradesController::hasDamageBoost1));
}

void obj_PlayerUpgradesController::create() {
  hasDamageBoost1 = 0;
  hasHitpointBoost1 = 0;
  hasSpeedBoost1 = 0;
  hasRegenBoost1 = 0;
}

void obj_Player::events(eng::EventTable<obj_Player>& t) {
  // `create` arms alarms 1 and 3 to 6; 0 and 2 stay idle until something sets them.
  t.alarm(0, &obj_Player::end_cool_down);
  t.alarm(1, &obj_Player::footstep_tick);
  t.alarm(2, &obj_Player::allow_drop);
  t.alarm(3, &obj_Player::regenerate);
  t.alarm(4, &obj_Player::fog_tick);
  t.alarm(5, &obj_Player::place_followers);
  t.alarm(6, &obj_Player::gather_tick);
  t.key_press('V', &obj_Player::start_roll);
  t.key_release(eng::vk_f1, &obj_Player::send_followers);
  t.collision<obj_TowerPulseEnemy>(&obj_Player::hit_by_tower_pulse);
  t.collision<obj_Enemy>(&obj_Player::touched_by_enemy);
}

void obj_Player::create() {
  buildDelete = 0;
  image_speed = 0;

  weaponMap = eng::ds_map_create();
  eng::ds_map_add(weaponMap, "assaultRifle", -1);
  eng::ds_map_add(weaponMap, "shotgun", -1);
  eng::ds_map_add(weaponMap, "rifle", -1);
  weapon = kPistol;

  charge = 0;
  // Three minutes of steps: 5400 at 30 steps a second.
  maxCharge = eng::room_speed * 60 * 3;
  armor = 5;
  hasStone = 0;
  canDrop = 0;
  targetedBy = 0;
  battalion = eng::noone;

  canGather = 1;
  gatherTime = 2 * eng::room_speed;
  gathering = 0;
  target = eng::noone;
  meleeActive = 0;

  startSpeed = 2.4;
  moveSpeed = startSpeed;
  maxStamina = 50;
  stamina = maxStamina;
  dodgeDirection = 0;
  dodgeSpeed = 4;

  // Starts from the present health, not from 100: entering with 60 would otherwise look like a
  // loss of 40 and draw blood in the first Step.
  lastHealth = global.Health;
  maxHealth = 100;
  regenRate = 1;
  alarm[3] = eng::room_speed * 5;

  canShoot = 1;
  gatherMod = 1;

  alarm[1] = eng::room_speed;         // footsteps
  alarm[4] = eng::room_speed * 1.5;   // fog of war
  alarm[5] = eng::room_speed * 1.25;  // follower spots
  // Reads `gatherTime`, so it must come after that field is set above.
  alarm[6] = gatherTime;              // gather tick

  // Sprinting requires a position different from this one, so the first step after creation is
  // walked.
  stepX = x;
  stepY = y;
  follow_with_listener();

  dailyCost = 1;  // the first day of a room costs no famine health
  originAtCenter = 1;

  flashlight = eng::instance_create<obj_Flashlight>(x, y);
  if (auto* torch = eng::as<obj_Flashlight>(flashlight)) {
    torch->owner = id;
    torch->fogMod = 5;
  }

  blood_color = 255;
  spread = 20;
  number = 5;

  followers = eng::ds_list_create();
  dir = 0;
  groupTarget = eng::noone;

  sprite_walking = eng::asset_get_index("spr_PlayerWalking");
  sprite_shoot = eng::asset_get_index("spr_PlayerShootPistol");
  sprite_dodge_left = eng::asset_get_index("spr_PlayerRollLeft");
  sprite_dodge_right = eng::asset_get_index("spr_PlayerRollRight");
}

void obj_Player::follow_with_listener() {
  // `direction` never changes for the commander, so the listener looks one pixel to his right.
  xt = x + eng::dcos(direction);
  yt = y - eng::dsin(direction);
  eng::audio_listener_orientation(xt, yt, 0, 0, 1, 0);
}

void obj_Player::room_start() {
  eng::instance_create(x, y, eng::objects().find("obj_Cursor"));
  // This is a flip, not a reset: a top bar still at its default frame 11 goes to 10, so the
  // flashlights start off. It needs the flashlight that `create` made.
  scr_toggle_flashlight();
  scr_FOW_Init_Instance(*this, kFirstRevealRadius, x, y, 1);
  // Must stay between the two init calls, so that the start point is uncovered with radius 18
  // before 12 takes over.
  scr_FOW_Update(*this, x, y);
  scr_FOW_Init_Instance(*this, kRevealRadius, x, y, 1);
}

void obj_Player::room_end() {
  eng::ds_list_destroy(followers);
  followers = -1;
}

void obj_Player::cleanup() {
  eng::ds_map_destroy(weaponMap);
  weaponMap = -1;
  // Without a rescue there is no path and the handle is still -1, hence the test; the map needs
  // none because `create` makes it.
  if (eng::path_exists(walkoutPath)) eng::path_delete(walkoutPath);
  walkoutPath = -1;
}

bool obj_Player::held_still() const {
  return eng::is_true(global.Paused) ||
         eng::is_true(eng::get(controller_obj(), &obj_Controller::gameOver)) ||
         eng::is_true(eng::get(controller_obj(), &obj_Controller::cutsceneActive));
}

void obj_Player::begin_step() {
  if (held_still()) return;
  // The sword's hit area comes before every Step, so that the structures that look for it in
  // their own Step see it in the one step it lives, whether their Step runs before his or after.
  player_melee(*this);
}

void obj_Player::step() {
  if (held_still()) return;

  // Holding Shift blocks recovery even when he stands still. A roll does not, so its 26 steps win
  // back the 25 stamina it cost.
  if (eng::real_lt(stamina, maxStamina) && !held(eng::vk_shift)) stamina += 1;

  eng::audio_listener_position(x, y, 0);
  follow_with_listener();

  player_gather(*this);
  player_move(*this);
  player_build(*this);

  if (!console_open() && eng::real_ne(player_mode(), kModeRoll)) {
    if (eng::keyboard_check_released('R')) switch_weapon();
    if (eng::keyboard_check_released('E')) use_medkit();
    if (eng::keyboard_check_released('F')) scr_toggle_flashlight();
  }

  react_to_lost_health();
  // Saved before the famine charge and the rescue below. A famine drop from 100 to 80 is therefore
  // noticed in the next Step, while a rescue to 50 reads as a gain and draws no blood.
  lastHealth = global.Health;

  scr_player_charge_teleporter();

  // 0 marks a day not yet charged. It is set to 1 with or without a famine, so one day costs
  // health at most once.
  if (eng::real_eq(dailyCost, 0)) {
    dailyCost = 1;
    if (eng::is_true(global.Famine)) global.Health -= kFamineHealthCost;
  }

  // Last, so that it sees this Step's medkit, charge and famine cost.
  player_death();
}

void obj_Player::react_to_lost_health() {
  if (!eng::real_lt(global.Health, lastHealth)) return;
  // With `number` at 5, `irandom(4) + 1` gives 1 to 5 decals.
  scr_PUDDLE_Create(x, y, 0.15, 0.35, blood_color, spread, 0.1, eng::irandom(number - 1) + 1, 0.2);
  const eng::AssetIndex warning = sound_asset("sfx_PlayerLowHealth");
  const eng::AssetIndex music =
      eng::get(eng::object_index_of<obj_MusicController>(), &obj_MusicController::activeMusic,
               eng::AssetIndex{eng::noone});
  if (eng::real_lt(global.Health, kLowHealth)) {
    if (!eng::audio_is_playing(warning)) scr_play_sound(warning, false);
    // The music grows quieter as health runs out; a gain cannot go below silence.
    eng::audio_sound_gain(music, eng::max(0.0, global.Health / kLowHealth), kMusicFadeMs);
  } else if (eng::audio_is_playing(warning)) {
    eng::audio_stop_sound(warning);
    eng::audio_sound_gain(music, 1, kMusicFadeMs);
  }
}

void obj_Player::start_roll() {
  if (eng::real_lt(stamina, kRollCost)) return;
  stamina -= kRollCost;
  scr_player_halt_actions();

  // Each direction counts once even if arrow and letter are both down, and opposite directions
  // cancel to 0.
  const double horizontal = (held(eng::vk_right) || held('D')) - (held(eng::vk_left) || held('A'));
  const double vertical = (held(eng::vk_down) || held('S')) - (held(eng::vk_up) || held('W'));
  // A plain difference: it is not wrapped into a half turn.
  const double relative = eng::point_direction(0, 0, horizontal, vertical) - image_angle;
  // Facing 90 with A held gives 180 - 90 = 90, a left roll. With no key the direction is 0, so
  // facing 0 gives 0, which is outside the open range and rolls right.
  if (eng::real_gt(relative, 0) && eng::real_lt(relative, 180)) {
    // `player_move` subtracts this direction: facing 0, a left roll stores -90, which points down
    // the screen, and so travels up.
    dodgeDirection = image_angle - 90;
    sprite_index = sprite_dodge_left;
  } else {
    dodgeDirection = image_angle + 90;
    sprite_index = sprite_dodge_right;
  }
  image_index = 0;
  image_speed = kRollImageSpeed;
  set_player_mode(kModeRoll);
}

void obj_Player::animation_end() {
  // Cleared first, so that the last line of this method sees mode 0 and puts the walking sprite
  // back in the same call.
  if (eng::real_eq(player_mode(), kModeRoll)) set_player_mode(0);
  if (sprite_index == sprite_shoot) {
    image_speed = 0;
    // Frames count from 0, so this is the last one. `image_number()` must be read before the
    // sprite changes below.
    image_index = image_number() - 1;
    meleeActive = 0;
  }
  if (sprite_index == eng::asset_get_index("spr_PlayerFishing") &&
      !eng::is_true(global.whipTheFish)) {
    image_speed = 0;
    image_index = image_number() - 1;
  }
  if (eng::real_eq(player_mode(), 0)) sprite_index = sprite_walking;
}

}  // namespace game
