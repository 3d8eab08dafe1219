// The player's defences and utility structures: walls and towers, barrels, the turrets and traps,
// lamps, fountains, teleporters, the portal disabler and city walls.
#pragma once

#include "construction/structure.h"
#include "construction/structure_light.h"
#include "defences/line_of_fire.h"
#include "defences/transporters.h"
#include "defences/turret.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Projectile;

/// One cell of the player's defence: it closes its cell in the enemies' grid of every obstacle
/// (battalions that go round walls plan on it), shows its damage in four frames and destroys
/// itself at 0 hit points. Its info box offers the Destroy button.
class CellWall : public obj_Structure {
 public:
  eng::InstanceId tower = eng::noone;  ///< the tower mounted on it, written by the tower
  double isWall = 0;                   ///< 1 once it has marked its cell as a wall's
  void destroy() override;
  /// The frame for the damage taken; at 0 hit points the wall destroys itself.
  void step() override;
  /// Itself, and while a tower is being placed the green spot where it would stand.
  void draw() override;
  /// A room may start a wall damaged: "hp" is set after its creation.
  template <class T>
  static void fields(eng::FieldTable<T>& t) {
    t.field("hp", static_cast<double T::*>(&T::hp));
  }

 protected:
  /// The set-up after the structure's create: `health` hit points, the upgrade's wood price, and
  /// the upgrade button only for a wall that has an upgrade.
  void set_up(double health, double upgradeWood, bool upgradable);
};

/// The wall the player builds, the default building of a plot placed with its room; two upgrades
/// strengthen it, and its light comes on at level 3. Towers are mounted on it alone.
class obj_Wall : public CellWall {
 public:
  void create() override;
};

/// The wall of the allied Zezeru camp, placed with its room: ten times a wall's strength. It has
/// no upgrade of its own, so none is offered, and no tower goes on it.
class obj_WallAlliedZezeru : public CellWall {
 public:
  void create() override;
};

/// A tower mounted on a wall cell; placement allows one per cell. It acts every four seconds
/// while an enemy is within 64 pixels of it, and removes itself in the first step it finds no
/// wall under it. Its hit points running out do not destroy it: its wall's fall does.
class obj_TowerParent : public obj_Structure {
 public:
  eng::InstanceId wall = eng::noone;  ///< the wall it stands on
  double xx = 0, yy = 0;              ///< its middle, where the flash goes
  /// Snapped to the cell it was made in, 8 pixels in, and bound to the nearest wall.
  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_TowerParent>& t);
  /// The wall's level, or 1 when the wall is gone.
  double wall_level() const;

 private:
  virtual void cycle() {}  ///< what the kind does when an enemy is near
  void run_cycle();
};

/// The pulser: a pulse whose damage is its wall's level.
class obj_Tower : public obj_TowerParent {
 public:
  void create() override;

 private:
  void cycle() override;
};

/// The healing pulser: heals the commander and the friendly units around it, farther and more at
/// each of its wall's levels.
class obj_HealingTower : public obj_TowerParent {
 public:
  double healStrength = 2;  ///< hit points per cycle on a level-1 wall
  double healRate = 0;      ///< steps to the first cycle
  double healRange = 96;    ///< pixels on a level-1 wall
  int healEmit = -1;        ///< the emitter of the heal particles
  void create() override;
  void destroy() override;

 private:
  void cycle() override;
};

/// The town hall's corner pulser: a pulse of 5 every four seconds while an enemy is near; it
/// keeps the place its town hall gives it.
class obj_ShelterTower : public obj_Structure {
 public:
  double xx = 0, yy = 0;
  void create() override;
  static void events(eng::EventTable<obj_ShelterTower>& t);

 private:
  void cycle();
};

/// The damage area of a pulser: a 128-pixel square for three steps; the enemies take its `damage`
/// in their own collision.
class obj_TowerPulse : public GameObject {
 public:
  double damage = 1;
  void create() override;
  static void events(eng::EventTable<obj_TowerPulse>& t);

 private:
  void expire() { instance_destroy(); }
};

/// The explosive barrel: worn down by generic enemies beside it and by every shot, it burns a
/// short fuse at 0 hit points and leaves the player's explosion, which spares the player's side.
/// Every destruction explodes, a demolition too.
class obj_Barrel : public obj_Structure {
 public:
  void create() override;
  /// Contact damage, then the fuse.
  void step() override;
  void destroy() override;
  /// The intact frame above half health, the damaged one below.
  void draw() override;
  static void events(eng::EventTable<obj_Barrel>& t);

 private:
  void fuse_out() { instance_destroy(); }  ///< alarm 0
  void shot(obj_Projectile& shot);
};

/// The player's teleporter: the commander's rescue leads to the first one, and a right click
/// beside it sends him to the member of its colour. It joins no colour until its first tuning.
/// Its info box offers the upgrade, the Destroy and the "Change Tuning" buttons.
class obj_Teleporter : public obj_PlayerStructure, public ColourTuned {
 public:
  eng::InstanceId buildingBlocker = eng::noone;
  void create() override;
  void step() override;
  void destroy() override;
  /// The travel: from within 96 pixels of its middle, to the middle of its connection.
  void right_released() override;
  static void events(eng::EventTable<obj_Teleporter>& t) { t.alarm(0, &obj_Teleporter::light_up); }

 private:
  void light_up();  ///< alarm 0
};

/// The guns that fire three times a second: at the nearest data-driven enemy when it is in range
/// and sight, else at the nearest enemy building when that is, else at nothing; and none at all
/// while no data-driven enemy is on the map.
class AutoGun : public GunTurret {
 public:
  /// Every shot of a volley carries the same damage.
  virtual double shot_damage() const = 0;
  /// Falls at 0 hit points.
  void step() override;
  void destroy() override;
  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(0, &T::fire);
  }

 protected:
  /// The settings both guns share, after the parent's create; a gun that is not `upgradable`
  /// stays at its first level and its box offers no upgrade.
  void set_up_gun(double upgradeWood, bool onCell, bool upgradable);
  void fire();  ///< alarm 0

 private:
  /// The target of this volley, or noone.
  eng::InstanceId pick_target() const;
};

/// The auto-turret: its shots do 2 to 6 times its level; its one upgrade adds two side shots at
/// 4 degrees and lights its lamp.
class obj_AutoTurret : public AutoGun {
 public:
  void create() override;
  double shot_damage() const override;
};

/// The gun a barracks carries, asleep until the barracks' first upgrade wakes it; 8 a shot.
/// It has no upgrade of its own: its barracks makes it anew, at its first level, on every load.
class obj_BarracksTurret : public AutoGun {
 public:
  void create() override;
  double shot_damage() const override { return 8; }
};

/// The bombard turret: every 15 seconds, when loaded, it drops a blast on the nearest
/// data-driven enemy if that one is in range and sight. Enemy buildings are never its targets.
class obj_ImmTurret : public GunTurret {
 public:
  double canShoot = 1;    ///< 0 from a blast until it has reloaded
  double reloadTime = 0;  ///< steps; also the time between two searches
  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_ImmTurret>& t);

 private:
  void search();                   ///< alarm 0
  void reload() { canShoot = 1; }  ///< alarm 1
};

/// The repair turret: once a second it gives 1 hit point back, never above full health, to the
/// player's structure or unit that covers each of nine points, the top-left corners of the nine
/// cells around and under it. A structure found at several points gains once for each.
class obj_RepairTurret : public Turret {
 public:
  double range = 64;        ///< pixels; only the disc shown while selected
  double repairSpeed = 30;  ///< steps between two pulses
  double repairAmount = 1;
  void create() override;
  void step() override;
  /// The head turns only while the game runs.
  void draw() override;
  void destroy() override;
  static void events(eng::EventTable<obj_RepairTurret>& t) {
    t.alarm(0, &obj_RepairTurret::repair);
  }

 private:
  void repair();  ///< alarm 0
};

/// The hidden spikes: every 8 steps, until they have sprung, they strike each data-driven enemy
/// whose box comes within `springRange` of theirs; once sprung they show their spikes and never
/// strike again.
class obj_HiddenSpikes : public obj_Structure {
 public:
  double isSprung = 0;
  double initialDamage = 20;
  double springRange = 5;  ///< pixels between boxes
  double springCheckRate = 0;
  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_HiddenSpikes>& t) {
    t.alarm(0, &obj_HiddenSpikes::spring_check);
  }

 private:
  void spring_check();  ///< alarm 0
};
/// A lamp: a structure that only lights the map, lit from the step after its creation until it
/// falls, by day and by night; its info box cycles its colour.
/// Its info box's "Change Color" button gives the command "btnLightToggleColor".
class obj_Lamp : public obj_PlayerStructure {
 public:
  double colorIndex = 0;  ///< the place in the colour cycle, 0 to 6
  void step() override;
  void destroy() override;

 protected:
  /// The lamp's settings after the parent's create: its light's intensity and scale, its health.
  void set_up(double intensity, double fogMod, double health);
  void light_up();  ///< alarm 0
};

/// The lantern: a small warm light.
class obj_SmallLight : public obj_Lamp {
 public:
  void create() override;
  static void events(eng::EventTable<obj_SmallLight>& t) { t.alarm(0, &obj_SmallLight::light_up); }
};
/// The street lamp: a large white light.
class obj_StreetLamp : public obj_Lamp {
 public:
  void create() override;
  static void events(eng::EventTable<obj_StreetLamp>& t) { t.alarm(0, &obj_StreetLamp::light_up); }
};
/// Moves every lamp `lamp` names one place on in the colour cycle of seven (white, then red,
/// aqua, yellow, purple, green and fuchsia); a save's lamp is restored by as many calls as its
/// saved place.
void scr_light_next_color(eng::InstanceId lamp);
/// The searchlight: its head sweeps 2 degrees a step and points at the nearest data-driven enemy
/// whose box is within `range`; its beam follows the head.
class obj_Searchlight : public obj_PlayerBuilding {
 public:
  double towerDir = 0;  ///< the head's facing, degrees; it grows past 360 while sweeping
  double towerSpeed = 2;
  double range = 500;  ///< pixels between boxes
  void create() override;
  void step() override;
  /// The range disc while its info box shows, the base, then the turned head.
  void draw() override;
  void destroy() override;
  void room_end() override { remove_structure_light(light); }
  static void events(eng::EventTable<obj_Searchlight>& t);

 private:
  void make_beam();  ///< alarm 0
};
/// Keeps demon portals from opening within `disableRange` cells of its corner; only the disabler
/// nearest to a portal spot has a say (portal_spot_shut).
class obj_PortalDisabler : public obj_PlayerBuilding {
 public:
  double disableRange = 10;  ///< 32-pixel cells
  void create() override;
  void step() override;
  /// The square it guards while selected, then itself.
  void draw() override;
  void destroy() override;
};
/// Whether a portal may not open on the 32-pixel spot whose top-left corner is (x, y): true when
/// the spot's middle lies within 32 x `disableRange` pixels of the corner of the disabler nearest
/// to it. With no disabler on the map no spot is shut.
bool portal_spot_shut(double x, double y);
/// The fountain: every five seconds it heals the commander and the hurt friendly units within
/// its reach, which its upgrade doubles (and it then ticks a little faster).
class obj_HealingFountain : public obj_Structure {
 public:
  double healRange = 160;  ///< pixels at level 1
  double healStrength = 20;
  int healEmit = -1;
  double xx = 0, yy = 0;  ///< its middle, where the reach is measured from
  void create() override;
  void step() override;
  void destroy() override;
  static void events(eng::EventTable<obj_HealingFountain>& t);

 private:
  void tick();      ///< alarm 0
  void light_up();  ///< alarm 1
};
/// The larger fountain that missions place: a longer reach.
class obj_HealingFountainLarge : public obj_HealingFountain {
 public:
  void create() override;
};
/// The transporter: a station of the colour network, joined to red when it is made. It moves
/// nobody itself; a teleporter of its colour sends the commander to it.
/// Its info box's "Change Tuning" button gives the command "btnTransporterChangeTuning".
class obj_Transporter : public obj_Structure, public ColourTuned {
 public:
  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Transporter>& t) {
    t.alarm(0, &obj_Transporter::light_up);
  }

 private:
  void light_up();  ///< alarm 0: lit the step after it is active
};

/// A wall block placed with the map, never built or upgraded: 1000 hit points that enemies seldom
/// pick, every 32-pixel cell of its footprint closed to battalions that go round walls while it
/// stands, and its fall at 0 hit points.
class WallBlock : public obj_Structure {
 public:
  double isWall = 0;  ///< 1 once it has marked its cells as a wall's
  void create() override;
  void destroy() override;
  void step() override;

 private:
  virtual const char* wall_title() const = 0;
};

/// The city wall: a 3 x 3 block of the player's side.
class obj_MarbleWall : public WallBlock {
  const char* wall_title() const override { return "City Wall"; }
};

/// A stronghold wall keeps its light on. Its frame (east-west or north-south) is chosen at room
/// start by its neighbours.
class StrongholdWall : public WallBlock {
 public:
  void create() override;
  void destroy() override;
};

/// City-wall segments: every projectile that touches one bursts and is destroyed.
class obj_HumanWallLarge : public StrongholdWall {
  const char* wall_title() const override { return "City Wall"; }
};
class obj_HumanWallTower : public obj_HumanWallLarge {};
/// Snowy castle walls, whole, broken or gated.
class obj_CastleWallSnowy : public StrongholdWall {
  const char* wall_title() const override { return "Castle Wall"; }
};
class obj_CastleWallSnowyBroken : public obj_CastleWallSnowy {};
class obj_CastleWallSnowyGate : public obj_CastleWallSnowy {};

}  // namespace game
