// The commander on foot: his state, the per-step driver of everything he does on his own, his room
// events and the roll and fire latches; and the holder of the four player-wide forge upgrades.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "game/placement_fields.h"
#include "render/fog_of_war.h"

namespace game {

class obj_Enemy;
class obj_TowerPulseEnemy;

/// Weapon numbers as `weapon` holds them.
inline constexpr double kSword = 0;
inline constexpr double kPistol = 1;
inline constexpr double kAssaultRifle = 2;
inline constexpr double kShotgun = 3;
inline constexpr double kSniperRifle = 4;

/// The controller's `playerMode` while a dodge roll is under way.
inline constexpr double kModeRoll = 9;
/// The controller's `playerMode` while a building is being placed.
inline constexpr double kModePlacing = 7;

/// The commander, placed once in every play room after the game controller. His health is the
/// global `Health`. Scripts that act on him run with him as `self` (the Step's own scripts take him
/// as their argument); the ones the rest of the game calls find him themselves.
class obj_Player : public GameObject, public FowRevealer, public PlacementFields {
 public:
  double buildDelete = 0;    ///< demolish mode: a left click removes what it hits
  eng::DsId weaponMap = -1;  ///< rounds by weapon key ("assaultRifle", "shotgun", "rifle")
  double weapon = kPistol;
  double charge = 0;        ///< teleport-rescue charge, steps
  double maxCharge = 5400;  ///< a full charge, steps
  double armor = 5;
  double hasStone = 0;
  double canDrop = 0;
  double targetedBy = 0;  ///< enemy units aiming at him
  eng::InstanceId battalion = eng::noone;
  double canGather = 1;
  double gatherTime = 60;  ///< steps between two work strokes
  double gathering = 0;
  eng::InstanceId target = eng::noone;  ///< the node, plot or structure he works on
  double meleeActive = 0;               ///< a sword swing may still deliver its hit
  double startSpeed = 2.4;              ///< pixels per step
  double moveSpeed = 2.4;               ///< this step's speed, pixels per step
  double maxStamina = 50;
  double stamina = 50;
  double dodgeDirection = 0;  ///< degrees; the roll travels the opposite way
  double dodgeSpeed = 4;      ///< pixels per step
  double lastHealth = 100;    ///< `Health` at the end of the previous Step
  double maxHealth = 100;
  double regenRate = 1;
  double canShoot = 1;  ///< fire latch: cleared by a shot, set again by alarm 0
  double gatherMod = 1;
  eng::InstanceId textEmitter = eng::noone;  ///< the floating text of his last stroke
  double stepX = 0, stepY = 0;               ///< position at the last footstep tick
  double xt = 0, yt = 0;                     ///< where the audio listener looks
  double dailyCost = 1;                      ///< today's famine charge is paid
  double originAtCenter = 1;
  eng::InstanceId flashlight = eng::noone;
  double blood_color = 255;
  double spread = 20;        ///< scatter radius of his blood decals, pixels
  double number = 5;         ///< most blood decals one drop of health makes
  eng::DsId followers = -1;  ///< soldiers following him
  eng::AssetIndex sprite_walking = -1;
  eng::AssetIndex sprite_shoot = -1;
  eng::AssetIndex sprite_dodge_left = -1;
  eng::AssetIndex sprite_dodge_right = -1;

  // Left by the weapon scripts: the last muzzle point or sword hit point, the last shotgun or
  // rifle aim, the last hit area and the last floating text.
  double xx = 0, yy = 0;
  double dirr = 0;
  eng::InstanceId cone = eng::noone;
  eng::InstanceId emit = eng::noone;
  eng::AssetIndex walkoutPath = -1;          ///< walks him out of a teleporter after a rescue
  double dir = 0;                            ///< degrees; the last follower spot's direction
  eng::InstanceId groupTarget = eng::noone;  ///< the enemy the F1 key sent the followers at

  // Ground tile under him, written by the ground-speed and path-tile tests.
  double tx = 0, ty = 0;

  void create() override;
  /// Places the sword's hit area on the swing's hit frame.
  void begin_step() override;
  void step() override;
  void room_start() override;
  void room_end() override;
  /// Frees the ammunition map and the walk-out path, which nothing else owns.
  void cleanup() override;
  void animation_end() override;
  /// Faces the cursor (not while paused or lost), then the shadow, himself and the wound tint.
  void draw() override;
  /// The sword, pistol, shotgun and rifle act once per press, under the firing guard.
  void global_left_pressed() override;
  /// The assault rifle fires while the button is held, as fast as its cool-down allows.
  void global_left_button() override;
  /// Leaves build mode, even while paused, and puts down a carried stone.
  void global_right_released() override;
  static void events(eng::EventTable<obj_Player>& t);
  double centred_origin() const override { return originAtCenter; }

  /// Paused, lost or in a cutscene: his Begin Step and Step do nothing.
  bool held_still() const;
  void end_cool_down() { canShoot = 1; }  ///< alarm 0
  void footstep_tick();                   ///< alarm 1
  void allow_drop() { canDrop = 1; }      ///< alarm 2: a picked-up stone may be put down
  void regenerate();                      ///< alarm 3
  void fog_tick();                        ///< alarm 4
  void place_followers();                 ///< alarm 5
  /// F1 released: the following soldiers take the enemy under the mouse as their target.
  void send_followers();
  /// Alarm 6, every gatherTime steps: one work stroke on the target while he is gathering, or the
  /// end of the work when the target is gone, spent or out of reach (player/gathering.cpp).
  void gather_tick();
  void start_roll();  ///< V pressed

 private:
  void follow_with_listener();
  void react_to_lost_health();
  /// Moved away from where the last footstep was taken.
  bool moved_since_footstep() const;
  /// Whether a click may fire: running, not placing, rolling or aiming an order, not over a
  /// button, not lost; and, unless Ctrl is held, not over a structure (its own click).
  bool may_fire() const;
  /// An enemy tower's pulse: 15 health on most steps of contact, less likely the more armour.
  void hit_by_tower_pulse(obj_TowerPulseEnemy& pulse);
  /// An older-kind enemy's touch knocks the firearm away: the sword is selected (the sprites stay).
  void touched_by_enemy(obj_Enemy&) { weapon = kSword; }
};

/// The four upgrades bought at the forge; one per play room.
class obj_PlayerUpgradesController : public GameObject {
 public:
  double hasDamageBoost1 = 0;
  double hasHitpointBoost1 = 0;
  double hasSpeedBoost1 = 0;
  double hasRegenBoost1 = 0;

  void create() override;
};

/// Whether the forge's damage upgrade has been bought.
bool has_damage_boost();

/// The commander, or nullptr when the room has none.
obj_Player* commander();

/// 1 when the gap from the instance's bounding box to the nearest commander is below `distance`
/// pixels, else 0 (0 without a commander). Resource nodes and settlers speak only to a commander
/// this near.
double scr_distance_to_player_less_than(const eng::Instance& self, double distance);

/// The game controller's `playerMode` (0 without a controller), and setting it.
double player_mode();
void set_player_mode(double mode);

}  // namespace game
