// The demons' structures tested in an empty building room: instances made where a test puts
// them and still shots of a side laid over them.
#pragma once

#include "construction/construction_test_support.h"
#include "engine/runtime.h"
#include "player/projectile.h"

namespace game::test {

class DemonStructureTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_building(0, 0);
  }
  template <class T>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  /// A shot of `faction` standing still at (x, y).
  static eng::InstanceId shot_at(double x, double y, double faction, double damage) {
    auto& p = make<obj_Projectile>(x, y);
    p.faction = faction;
    p.damage = damage;
    p.speed = 0;
    return p.id;
  }
};

}  // namespace game::test
