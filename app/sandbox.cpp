/*
 * Two self-repeating alarm loops drive these objects. The spawner's alarm creates wanderers around
 * its own position while their count is below a cap, and a wanderer keeps changing course on one
 * alarm until a second destroys it. Registration ties both types to fixed indices, which the
 * spawner's count relies on.
 */
#include "sandbox.h"

#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace app {

namespace {

// Indices above any the game uses; the sandbox is not part of the game's object list.
constexpr eng::ObjectIndex kSpawnerIndex = 9000;
constexpr eng::ObjectIndex kWandererIndex = 9001;

constexpr int kMaxWanderers = 40;
constexpr double kSpawnEverySteps = 15;
constexpr double kTurnEverySteps = 20;
// With a spawn every 15 steps and a life of 240, one spawner keeps about 240 / 15 = 16 wanderers
// alive, so the cap of 40 matters only with several spawners.
constexpr double kLifeSteps = 240;

class obj_SandboxWanderer : public eng::Instance {
 public:
  static void events(eng::EventTable<obj_SandboxWanderer>& t) {
    t.alarm(0, &obj_SandboxWanderer::turn);
    t.alarm(1, &obj_SandboxWanderer::expire);
  }
  void create() override {
    turn();
    alarm[1] = kLifeSteps;
  }
  void step() override {
    if (x < 0 || y < 0 || x > eng::room_width || y > eng::room_height) direction = direction + 180;
  }

 private:
  void turn() {
    motion_set(eng::random(360), 1 + eng::random(2));
    alarm[0] = kTurnEverySteps;
  }
  void expire() { instance_destroy(); }
};

class obj_SandboxSpawner : public eng::Instance {
 public:
  static void events(eng::EventTable<obj_SandboxSpawner>& t) {
    t.alarm(0, &obj_SandboxSpawner::spawn);
  }
  void create() override { alarm[0] = kSpawnEverySteps; }

 private:
  void spawn() {
    if (eng::instance_number(kWandererIndex) < kMaxWanderers)
      eng::instance_create<obj_SandboxWanderer>(x + eng::random_range(-64, 64),
                                                y + eng::random_range(-64, 64));
    // Set again even when the cap blocked a spawn, so spawning resumes once wanderers expire.
    alarm[0] = kSpawnEverySteps;
  }
};

}  // namespace

void register_sandbox_objects() {
  auto& reg = eng::objects();
  reg.set_index("obj_SandboxSpawner", kSpawnerIndex);
  reg.set_index("obj_SandboxWanderer", kWandererIndex);
  reg.add<obj_SandboxSpawner, eng::Instance>({"obj_SandboxSpawner"});
  reg.add<obj_SandboxWanderer, eng::Instance>({"obj_SandboxWanderer"});
}

}  // namespace app
