// The particle systems and types a play room sets up.
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_test_support.h"
#include "game/globals.h"
#include "game/particles.h"

namespace game {
namespace {

class ParticlesTest : public test::GameTest {};

// Each type's life in steps, as the effects are meant to last.
struct Life {
  const char* type;
  int min, max;
};
// Written out separately from kParticleTypes so that an accidental edit there fails a test. Both
// tests pair the lists by index, so a new type needs its row here at the same position.
constexpr Life kLives[] = {
    {"Particle1", 2, 5},
    {"Particle_Blood", 7, 10},
    {"Part_muzzle", 2, 2},
    {"Particle_Explosion", 20, 30},
    {"Particle_Ripples", 10, 20},
    {"Particle_TreeCut", 5, 15},
    {"Particle_Mining", 5, 15},
    {"Particle_Spawner", 30, 60},
    {"Black_Hole", 30, 60},
    {"Part_EnemyOrb", 60, 60},
    {"Part_Flame", 20, 50},
    {"Part_Rubble", 30, 30},
    {"Part_Sparks", 10, 20},
    {"Part_Teleport", 10, 20},
    {"Part_Fire", 15, 15},
    {"Part_Smoke", 60, 60},
    {"Part_Steam", 20, 20},
    {"Part_Heal", 15, 20},
    {"Part_ZezeruHeal", 15, 30},
    {"Part_DemonRecall", 5, 30},
    {"Part_ZezeruShieldBase", 5, 25},
    {"Part_ZezeruShieldTop", 25, 30},
};

TEST_F(ParticlesTest, EveryTypeIsMadeOnceInTableOrder) {
  start_room(play_room());
  // An assertion that stops the test, since the loop reads kLives at indexes taken from the other
  // table.
  ASSERT_EQ(std::size(kLives), kParticleTypes.size());
  std::set<int> ids;
  // Starting at 0 also demands that the first id be positive, so a global left at 0 fails.
  int last = 0;
  for (std::size_t i = 0; i < kParticleTypes.size(); ++i) {
    EXPECT_STREQ(kParticleTypes[i].name, kLives[i].type);
    const int id = global.*kParticleTypes[i].global;
    EXPECT_TRUE(eng::part_type_exists(id)) << kLives[i].type;
    EXPECT_GT(id, last) << kLives[i].type << " made out of order";
    last = id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), kParticleTypes.size());
  EXPECT_TRUE(eng::part_system_exists(global.P_System));
  EXPECT_TRUE(eng::part_system_exists(global.P_System_Envir));
  EXPECT_LT(global.P_System, global.P_System_Envir);
}

// Life belongs to the type, so the main system serves for all of them, blood included.
TEST_F(ParticlesTest, EachEffectLivesItsStatedSteps) {
  start_room(play_room());
  constexpr int kBurst = 40;
  for (std::size_t i = 0; i < kParticleTypes.size(); ++i) {
    const Life& life = kLives[i];
    // Removes what an earlier type may have left, so a failure there does not spoil this count.
    eng::part_particles_clear(global.P_System);
    eng::part_particles_create(global.P_System, 100, 100, global.*kParticleTypes[i].global, kBurst);
    // Checks both ends of the range. For Particle1, living 2 to 5 steps, all 40 must remain after
    // 1 step; 5 - 2 + 1 = 4 more make 5 in total, when none may remain.
    step(life.min - 1);
    EXPECT_EQ(eng::part_particles_count(global.P_System), kBurst) << life.type << " died early";
    step(life.max - life.min + 1);
    EXPECT_EQ(eng::part_particles_count(global.P_System), 0) << life.type << " outlived its life";
  }
}

}  // namespace
}  // namespace game
