// The projectile record: shots in flight read back with their lifetime, damage, side, flags,
// speed, heading and rotation, flying on from where they were; the other shot kinds left alone;
// the shots a load replaces bursting where they are; missing keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "player/explosion.h"
#include "player/projectile.h"
#include "save/save_keys.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

constexpr const char* kShot = "obj_Projectile";

class ProjectileRecordTest : public SaveRecordTest {
 protected:
  /// The plain shots, oldest first.
  static std::vector<obj_Projectile*> shots() {
    std::vector<obj_Projectile*> out;
    for (eng::Instance* i : save::instances_of(eng::object_index_of<obj_Projectile>()))
      out.push_back(static_cast<obj_Projectile*>(i));
    return out;
  }
};

TEST_F(ProjectileRecordTest, ShotsComeBackAsTheyFlewAndFlyOn) {
  start_room(play_room());
  // An enemy's orb that can be shot down, trailing and invisible, and a plain player shot.
  const eng::InstanceId orb = scr_create_projectile_adv(300, 200, 1, 4, 75, 135, 9, 5, 1, 1, 1);
  eng::as<obj_Projectile>(orb)->image_angle = 40;  // turned apart from its heading
  eng::as<obj_Projectile>(orb)->hp = 1;
  scr_create_projectile_simple(100.5, 32, 0, 12, 20, 270, 3);
  const eng::IniFile first = save_kinds({kShot});
  EXPECT_EQ(first.read_real(kShot, "x0", 0), 300) << "the oldest first";
  EXPECT_EQ(first.read_real(kShot, "x1", 0), 100.5);

  fresh();
  start_room(play_room());
  load_kinds(first, {kShot});
  const std::vector<obj_Projectile*> after = shots();
  ASSERT_EQ(after.size(), 2u);
  const obj_Projectile& o = *after[0];
  EXPECT_EQ(o.x, 300);
  EXPECT_EQ(o.alarm[0], 75);
  EXPECT_EQ(o.damage, 9);
  EXPECT_EQ(o.faction, 1);
  EXPECT_EQ(o.explodes, 1);
  EXPECT_EQ(o.startHealth, 5);
  EXPECT_EQ(o.canBeShot, 0) << "a trailing shot cannot be shot";
  EXPECT_EQ(o.isLit, 1);
  EXPECT_EQ(o.trails, 1);
  EXPECT_EQ(o.speed, 4);
  EXPECT_EQ(o.direction, 135);
  EXPECT_EQ(o.image_angle, 40);
  EXPECT_EQ(o.hp, 2) << "its hit points come from its Create";
  EXPECT_TRUE(o.visible);
  const eng::IniFile second = save_kinds({kShot});
  EXPECT_EQ(dump(second, kShot), dump(first, kShot));

  // It flies on at its saved speed and heading and ends when its saved lifetime runs out.
  const eng::InstanceId plain = after[1]->id;
  step();
  ASSERT_NE(eng::as<obj_Projectile>(plain), nullptr);
  EXPECT_NEAR(eng::as<obj_Projectile>(plain)->x, 100.5, 1e-9);
  EXPECT_NEAR(eng::as<obj_Projectile>(plain)->y, 32 + 12, 1e-9);
  step(19);
  EXPECT_EQ(eng::as<obj_Projectile>(plain), nullptr);
}

// The shots the load takes away go without a blast: an explosive one would burst into the game
// the load restores.
TEST_F(ProjectileRecordTest, NoShotSavedRemovesTheShotsInFlightWithoutABlast) {
  start_room(play_room());
  const eng::IniFile file = save_kinds({kShot});
  EXPECT_EQ(dump(file, kShot), "count=\"0.000000\"\n");
  scr_create_projectile_adv(500, 500, 1, 4, 75, 0, 9, -1, 1, 0, 0);
  scr_create_projectile_simple(600, 500, 1, 4, 75, 0, 9);
  ASSERT_TRUE(all_of<obj_EnemyExplosion>().empty());
  load_kinds(file, {kShot});
  EXPECT_TRUE(shots().empty());
  EXPECT_TRUE(all_of<obj_EnemyExplosion>().empty());
}

TEST_F(ProjectileRecordTest, TheOtherShotKindsAreNeitherSavedNorRemoved) {
  start_room(play_room());
  const eng::InstanceId enemy = eng::instance_create<obj_EnemyProjectile>(400, 400);
  const eng::InstanceId player = eng::instance_create<obj_PlayerProjectile>(420, 400);
  scr_create_projectile_simple(100, 100, 0, 0, 90, 0, 3);
  const eng::IniFile file = save_kinds({kShot});
  EXPECT_EQ(file.read_real(kShot, "count", 0), 1);
  EXPECT_EQ(file.read_real(kShot, "x0", 0), 100);
  load_kinds(file, {kShot});
  EXPECT_NE(eng::find_active(enemy), nullptr);
  EXPECT_NE(eng::find_active(player), nullptr);
  EXPECT_EQ(shots().size(), 1u);
}

TEST_F(ProjectileRecordTest, MissingKeysGiveZero) {
  start_room(play_room());
  load_kinds(eng::IniFile::parse("[obj_Projectile]\ncount=1\nx0=64\ny0=32\n"), {kShot});
  ASSERT_EQ(shots().size(), 1u);
  const obj_Projectile& s = *shots()[0];
  EXPECT_EQ(s.x, 64);
  EXPECT_EQ(s.speed, 0) << "it stands still";
  EXPECT_EQ(s.damage, 0);
  EXPECT_EQ(s.startHealth, 0);
  EXPECT_EQ(s.image_angle, 0);
}

}  // namespace
}  // namespace game::test
