// Decorative and scripted map objects: the movable stone, the cutscene jeep, houses, walls
// and cargo crates.
#pragma once

#include "world/barrier.h"

namespace game {

class obj_MoveableStone : public GameObject {};
class obj_JeepDriveAndExplode : public obj_Shadowable {};

class obj_FarmhouseProp : public obj_Barrier {};
class obj_CityhouseProp : public obj_Barrier {};
class obj_Mansion : public obj_CityhouseProp {};

class obj_PropHumanCityWall : public obj_Barrier {};
class obj_PropHumanCityTower : public obj_Barrier {};
class obj_PropCastleWallSnowy : public obj_Barrier {};
class obj_PropMarbleWall : public obj_Barrier {};
class obj_CargoCrate01 : public obj_Barrier {};
class obj_CargoCrate02 : public obj_Barrier {};

}  // namespace game
