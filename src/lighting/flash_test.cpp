// Bursts of light in a play room: the companion light each flash makes, its size over the burst's
// five to eight steps, the shooters, turrets, hits and explosions that make one, the room's end,
// and the light map at night while a shot's flash burns and after.
#include "lighting/flash.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "defences/auto_turret.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "hud_panels/top_panel.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "lighting/glr_readback.h"
#include "player/explosion.h"
#include "player/player_test_support.h"
#include "player/projectile.h"
#include "soldiers/skill.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

constexpr double kX = 600, kY = 500;  ///< where the commander stands

class FlashTest : public GameTest {
 protected:
  /// Every live flash of either kind, in creation order.
  static std::vector<FlashBurst*> flashes() {
    std::vector<FlashBurst*> out;
    eng::each<obj_Light>([&](obj_Light& l) {
      if (auto* f = dynamic_cast<FlashBurst*>(&l)) out.push_back(f);
    });
    return out;
  }
  static obj_Light& companion(const FlashBurst& f) { return *eng::as<obj_Light>(f.light); }
  static double field(double light, int at) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(light), at).real();
  }
  static double scaling(const FlashBurst& f) {
    return field(companion(f).light, glr_light::kXScale);
  }
};

// The companion shines from the flash's spot with the generic light's look, at twice its size for
// the first frame and at the flash's own small size from the next step; flash, companion and
// library light are there for the flash's whole life and gone in the step it ends.
TEST_F(FlashTest, TheBurstIsLargeAtFirstThenSmallAndGoesWithItsLight) {
  const struct {
    const char* kind;
    double size;
  } kinds[] = {{"obj_Flash", 0.5}, {"obj_MiningFlash", 0.1}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    fresh();
    start_commander(kX, kY);
    const double lights = glr_light_get_count();
    auto& f = *eng::as<FlashBurst>(eng::instance_create(300, 200, eng::objects().find(k.kind)));
    const eng::InstanceId id = f.id, light_instance = f.light;
    obj_Light& c = companion(f);
    const double light = c.light;
    EXPECT_EQ(f.fogMod, 0);
    EXPECT_EQ(f.obj_Light::light, -1);  // the flash owns no library light itself
    EXPECT_EQ(glr_light_get_count(), lights + 1);
    EXPECT_EQ(c.fogMod, k.size);
    EXPECT_EQ(c.scale, k.size);
    EXPECT_EQ(field(light, glr_light::kX), 300);
    EXPECT_EQ(field(light, glr_light::kY), 200);
    EXPECT_EQ(scaling(f), 2);
    EXPECT_EQ(glr_light_get_color(light), 6618879);
    EXPECT_EQ(glr_light_get_intensity(light), 0.5);
    EXPECT_EQ(glr_light_get_static(light), 1);
    EXPECT_EQ(glr_light_get_layer(light), 2);
    EXPECT_EQ(glr_light_get_shadow_strength(light), 0.6);
    const int life = static_cast<int>(f.alarm[0]);
    ASSERT_GE(life, 5);
    ASSERT_LE(life, 8);

    step();
    EXPECT_EQ(scaling(f), k.size);
    EXPECT_EQ(field(light, glr_light::kYScale), k.size);
    step(life - 2);
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_TRUE(eng::instance_exists(light_instance));
    EXPECT_EQ(glr_light_get_count(), lights + 1);
    step();
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_FALSE(eng::instance_exists(light_instance));
    EXPECT_EQ(glr_light_get_count(), lights);
  }
}

// Flashes made in one step live 5, 6, 7 or 8 steps, each with a companion and library light of
// its own; one that goes takes only its own light.
TEST_F(FlashTest, FlashesOfOneStepOwnTheirLightsAndLiveFiveToEightSteps) {
  start_commander(kX, kY);
  const double lights = glr_light_get_count();
  std::set<double> lives, companions, library_lights;
  for (int i = 0; i < 60; ++i) eng::instance_create<obj_Flash>(300 + i, 200);
  for (const FlashBurst* f : flashes()) {
    lives.insert(f->alarm[0]);
    companions.insert(f->light);
    library_lights.insert(companion(*f).light);
  }
  EXPECT_EQ(lives, (std::set<double>{5, 6, 7, 8}));
  EXPECT_EQ(companions.size(), 60u);
  EXPECT_EQ(library_lights.size(), 60u);
  EXPECT_EQ(glr_light_get_count(), lights + 60);

  FlashBurst& gone = *flashes().front();
  const double its_light = companion(gone).light;
  eng::instance_destroy(gone.id);
  EXPECT_EQ(glr_light_get_count(), lights + 59);
  for (const FlashBurst* f : flashes()) {
    EXPECT_NE(companion(*f).light, its_light);
    EXPECT_TRUE(eng::is_true(glr_light_get_active(companion(*f).light)));
  }
}

// The commander's and a soldier's shot, a turret's volley, an exploding shot's end and an explosion
// each leave a flash where it happened, all the same burst: what the muzzle scripts set on the
// flash changes nothing of its light.
TEST_F(FlashTest, ShotsTurretFireHitsAndExplosionsEachMakeTheSameBurst) {
  obj_Player& p = start_commander(kX, kY);
  struct Made {
    const char* by;
    std::vector<double> look;  ///< the companion's sizes and its library light's settings
  };
  std::vector<Made> made;
  const auto note = [&](const char* by, std::size_t before, double x, double y,
                        std::size_t count = 1) {
    const std::vector<FlashBurst*> now = flashes();
    ASSERT_EQ(now.size(), before + count) << by;
    const FlashBurst& f = *now.back();
    EXPECT_NEAR(f.x, x, 1e-9) << by;
    EXPECT_NEAR(f.y, y, 1e-9) << by;
    const obj_Light& c = companion(f);
    EXPECT_EQ(c.fogMod, 0.5) << by;
    made.push_back({by,
                    {c.fogMod, c.scale, glr_light_get_color(c.light),
                     glr_light_get_intensity(c.light), glr_light_get_static(c.light),
                     glr_light_get_layer(c.light), glr_light_get_shadow_strength(c.light)}});
  };

  std::size_t before = flashes().size();
  click_at(kX + 100, kY);
  note("the commander's shot", before, p.xx, p.yy);

  // The shot's flash may end while the turret takes aim.
  eng::instance_destroy(eng::object_index_of<obj_Flash>());
  before = 0;
  auto& turret = *eng::as<obj_AutoTurret>(eng::instance_create<obj_AutoTurret>(1200, 1200));
  auto& enemy = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(1300, 1200));
  enemy.sprite_index = eng::asset_get_index("spr_Wall");
  enemy.hp = 100000;
  enemy.isStationary = 1;
  for (int i = 0; i < 12 && flashes().size() == before; ++i) step();
  note("turret fire", before, turret.muzzle_x(), turret.muzzle_y());

  // A soldier's shot, which his skill fires 13 pixels ahead and 11 to the right of his facing.
  eng::instance_destroy(eng::object_index_of<obj_Flash>());
  auto& soldier = *eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(400, 900));
  soldier.image_angle = 0;
  soldier.target = enemy.id;
  auto& skill = *eng::as<obj_Skill>(eng::instance_create<obj_Skill>(400, 900));
  skill.master = soldier.id;
  skill.type = obj_Skill::kShot;
  skill.recharge = 40;
  skill.range = 250;
  skill.bulletSpeed = 9;
  eng::event_user(skill.id, 0);
  note("a soldier's shot", 0, 413, 911);

  before = flashes().size();
  const eng::InstanceId shot =
      scr_create_projectile_adv(900, 300, 2, 0, 30, 0, 5, -1, /*explodes=*/1, 0, 0);
  eng::instance_destroy(shot);
  // Its own flash and its blast's.
  note("an exploding shot's end", before, 900, 300, 2);

  before = flashes().size();
  eng::instance_create<obj_EnemyExplosion>(800, 800);
  note("an explosion", before, 800, 800);

  before = flashes().size();
  muzzle_flash(700, 300);
  note("muzzle_flash", before, 700, 300);
  before = flashes().size();
  turret_flash_at(700, 300);
  note("turret_flash", before, 700, 300);

  // Every burst is the same light, whoever made it and whatever he set on the flash.
  for (const Made& m : made) EXPECT_EQ(m.look, made.back().look) << m.by;
}

// A flash still burning when the room ends leaves no light in the next room.
TEST_F(FlashTest, AFlashAliveAtRoomEndLeavesNoLightInTheNextRoom) {
  start_commander(kX, kY);
  eng::instance_create<obj_Flash>(300, 200);
  step();
  ASSERT_FALSE(flashes().empty());
  eng::room_goto(eng::room_add(lit_room({}, eng::c_black, "rm_NextRoom")));
  step(2);
  ASSERT_EQ(eng::room_get_name(eng::room), "rm_NextRoom");
  EXPECT_TRUE(flashes().empty());
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Light>()), 0);
  EXPECT_EQ(glr_light_get_count(), 0);
}

// At night, with the commander's flashlight off, his shot lights the light map at its muzzle for
// every frame the flash lives, reaching far in the first frame only, and the spot is back at the
// night's light in the frame after.
TEST_F(FlashTest, AShotsFlashLightsTheNightForItsFramesAndNotAfter) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  eng::gfx_set_frame_pixels(true);
  obj_Player& p = start_commander(kX, kY);
  eng::first<obj_TopPanel>()->cntMinutes = 23;
  auto& torch = *eng::as<obj_Flashlight>(p.flashlight);
  glr_light_set_active(torch.light, 0);
  glr_light_set_active(torch.circleLight, 0);
  const auto frame = [] {
    GameTest::step();
    glr_get_illumination_update();
  };
  frame();
  // The muzzle, and a point 40 pixels on from it: lit by the burst's first, large light, which
  // fades out within some 60 pixels, but not by its small one.
  const double mx = p.x + 20, my = p.y;
  const double night = glr_get_illumination(mx, my), far_night = glr_get_illumination(mx + 40, my);

  point_room(p.x + 200, p.y);
  eng::window_input::button_down(eng::mb_left);
  frame();
  eng::window_input::button_up(eng::mb_left);
  const std::vector<FlashBurst*> made = flashes();
  ASSERT_EQ(made.size(), 1u);
  const FlashBurst& f = *made[0];
  const eng::InstanceId id = f.id;
  const int life = static_cast<int>(f.alarm[0]);
  const double fx = f.x, fy = f.y;
  EXPECT_NEAR(fx, mx, 20);
  EXPECT_GT(glr_get_illumination(fx, fy), night + 0.1);
  EXPECT_GT(glr_get_illumination(fx + 40, fy), far_night + 0.02);
  for (int i = 1; i < life; ++i) {
    SCOPED_TRACE(i);
    frame();
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_GT(glr_get_illumination(fx, fy), night + 0.1);
    EXPECT_NEAR(glr_get_illumination(fx + 40, fy), far_night, 0.003);
  }
  frame();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_NEAR(glr_get_illumination(fx, fy), night, 0.01);
}

}  // namespace
}  // namespace game::test
