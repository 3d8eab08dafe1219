// Vehicles: parked wrecks that stand as barriers, and the jeep that a mission starts, which drives
// down the map and blows up into a burning, impassable wreck. Also a plain disc marker and an empty
// input-controller object.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "world/barrier.h"

namespace game {

/// A parked vehicle: a barrier with its shadow, positioned by its centre for the minimap.
class ParkedVehicle : public obj_Barrier {
 public:
  void create() override;

 protected:
  explicit ParkedVehicle(double shadow) : m_shadow(shadow) {}

 private:
  double m_shadow;
};

class obj_Tank : public ParkedVehicle {
 public:
  obj_Tank() : ParkedVehicle(15) {}
};
class obj_Jeep : public ParkedVehicle {
 public:
  obj_Jeep() : ParkedVehicle(20) {}
};
class obj_Car01 : public ParkedVehicle {
 public:
  obj_Car01() : ParkedVehicle(15) {}
};
class obj_Car02 : public ParkedVehicle {
 public:
  obj_Car02() : ParkedVehicle(15) {}
};

/// A jeep that, once `driving`, moves down `driveSpeed` pixels a step and blows up on coming
/// within twice that of `explodeAtY`: an explosion, a flash and a fire at its centre, and
/// invisible blockers over its whole sprite. It draws its own shadow.
class obj_JeepDriveAndExplode : public obj_Shadowable {
 public:
  double driveSpeed = 10;  ///< pixels per step
  double explodeAtY = -1;  ///< set by whoever places it
  double driving = 0;
  eng::InstanceId explosion = eng::noone;
  double originAtCenter = 0;

  void create() override;
  void step() override;
  void draw() override;
  static void fields(eng::FieldTable<obj_JeepDriveAndExplode>& t);

 private:
  void blow_up();
};

/// A filled disc of radius 60 in its blend colour and alpha.
class obj_Circle : public GameObject {
 public:
  void draw() override;
};

class obj_InputController : public GameObject {
 public:
  void create() override {}
};

}  // namespace game
