// Friendly units: the parent of the five trades, refugees, soldiers, heroes and the scientist.
#pragma once

#include <string>

#include "construction/structure.h"
#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/motion.h"
#include "game/combatant.h"
#include "render/fog_of_war.h"

namespace game {

class obj_TowerPulseEnemy;

/// Every friendly unit. It counts itself into the colony's population, walks 68 pixels down out
/// of its spawn point, and is then driven by two state instances: `state`, its work cycle, and
/// `stateAny`, the watcher that cuts in for death, the garrison alarm, enemies and the want of a
/// home. A child that overrides Create or Destroy calls this class's handler, or the states,
/// path, grid and emitter are never made or are left behind.
class obj_PlayerNPC : public obj_PlayerBuilding, public FowRevealer, public Combatant {
 public:
  double lastHealth = 0;  ///< hp at the end of the last step; a drop bleeds
  double startSpeed = 2;  ///< pixels per step on plain ground
  double moveSpeed = 2;   ///< the path speed now
  double tx = 0, ty = 0;  ///< the tileset corner of the last ground tile looked at under it
  double xpToLevel = 0;
  eng::AssetIndex path = eng::noone;  ///< the newest route planned, owned
  /// A route the newest plan replaced but the unit still walks, for want of a new one; owned.
  eng::AssetIndex formerPath = eng::noone;
  // Gathering: a stroke every gatherTime steps (alarm 5) pays gatherMod times the node's yield
  // into the loads carried home.
  double gatherMod = 0.5;
  double gatheringRange = 16;  ///< pixels from the target at which work starts
  double gatherTime = 90;      ///< steps between strokes
  double canGather = 1;
  eng::InstanceId state = eng::noone;     ///< the current state, owned
  eng::InstanceId stateAny = eng::noone;  ///< the watcher, owned
  eng::InstanceId home = eng::noone;      ///< the hub it belongs to
  double gathering = 0;                   ///< 1 while working its target; it then faces it
  double hasHome = 0;
  double live = 0;                ///< 0 until the walk out of the spawn point ends
  std::string resType = "wood";   ///< the stock key of the load
  std::string resType2 = "food";  ///< the stock key of the second load
  double resCount = 0;            ///< the load carried home
  double resCount2 = 0;           ///< the second load: food from a tree
  double resMax = 50;
  eng::ObjectIndex homeObjectIndex = -1;  ///< the kind of hub its trade lives in
  double dailyCost = 0;                   ///< 1 once the unit has paid its famine charge
  double garrisoned = 0;                  ///< 1 while inside a town hall; it is then not drawn
  eng::InstanceId townHall = eng::noone;  ///< the town hall it was sent to shelter in
  double lastX = 0, lastY = 0;  ///< noted every second and at path ends; walking shows away from it
  eng::MpGridId blockGrid = -1;  ///< its own planning grid, owned
  double blood_color = 255;      ///< the blood it spills: colour,
  double spread = 20;            ///< scatter radius (pixels)
  double number = 5;             ///< and most decals (one more than this)
  eng::AssetIndex spriteWalk = -1;
  eng::AssetIndex spriteGather = -1;
  eng::AssetIndex spriteDie = -1;
  double lastImageSpeed = 0.5;               ///< the animation speed saved while the game is paused
  eng::AssetIndex walkoutPath = eng::noone;  ///< owned
  eng::DsId commandSoundsList = -1;          ///< its replies to an order, owned
  eng::AudioEmitterId audioEmitter = -1;     ///< follows it; owned
  eng::InstanceId textEmitter = eng::noone;  ///< the floating text of the last stroke

  void create() override;
  void destroy() override;
  void step() override;
  void draw() override;
  void path_ended() override;
  void room_start() override;
  void mouse_enter() override;
  void mouse_leave() override;
  void right_released() override {}  // orders come from the game controller
  /// Pausing stops it on its path and holds its animation; resuming walks it on at its own
  /// speed.
  void pause_freeze() override;
  void pause_thaw() override;
  /// The structure's readings, its XP to the next level, and its work or foe to frame.
  void read_hud(HudReadings& readings) const override;
  static void events(eng::EventTable<obj_PlayerNPC>& t);

  void end_stroke_cooldown() { canGather = 1; }
  /// Alarm 2: the fog around it and the position note, every second.
  void note_position();
  void hit_by_pulse(obj_TowerPulseEnemy& pulse);

  /// Its drop shadow, itself, and a red tint that deepens as it loses health.
  void draw_body();
  /// Children that are not workers (soldiers, heroes, the scientist) drop both states.
  void drop_states();
  /// Frees its planned routes, the newest and a replaced one it still walks.
  void free_routes();
};

/// True for the friendly units of the object tree. The level's soldier props share the soldiers'
/// code but are structures there, and are hit as structures.
bool is_friendly_unit(const eng::Instance& inst);

}  // namespace game
