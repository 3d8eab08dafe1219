// The wall blocks placed with the map: the city wall and the stronghold and castle walls.
#pragma once

#include "construction/structure.h"

namespace game {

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
