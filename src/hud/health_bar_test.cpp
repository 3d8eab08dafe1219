// Health bars as the player sees them: drawn over their owner's sprite while the pointer is over
// the owner, following it, filled by its health.
#include "hud/health_bar.h"

#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "defences/wall.h"
#include "enemy_command/portals.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "hud/selectable.h"
#include "settlers/trades.h"

namespace game::test {
namespace {

constexpr double kBarHeight = 4;

class HealthBarTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }

  /// One step's draws in the world of the bars' three pictures: the background, the fill and the
  /// green over it (the top bar draws the same pictures in the GUI layer).
  struct Bar {
    std::vector<DrawBox> background, fill, overlay;
    [[nodiscard]] bool drawn() const {
      return !background.empty() || !fill.empty() || !overlay.empty();
    }
  };
  static Bar bar_draws() {
    const auto log = draws_of([] { step(); });
    auto of = [&](const char* sprite) {
      const int texture = eng::sprite_get_texture(eng::asset_get_index(sprite), 0);
      std::vector<DrawBox> out;
      for (const auto& c : log)
        if (c.texture == texture && !c.vertices.empty() && c.target == eng::application_surface)
          out.push_back(draw_box(c));
      return out;
    };
    return {of("spr_HealthEmpty"), of("spr_healthbar"), of("spr_shieldBar")};
  }
  /// Where the whole bar belongs: the width of the owner's sprite, resting on its top edge.
  static void expect_over_sprite(const DrawBox& b, const eng::Instance& owner,
                                 const std::string& what) {
    const double left = owner.x - owner.sprite_xoffset(), top = owner.y - owner.sprite_yoffset();
    EXPECT_DOUBLE_EQ(b.left, left) << what;
    EXPECT_DOUBLE_EQ(b.right - b.left, owner.sprite_width()) << what;
    EXPECT_DOUBLE_EQ(b.top, top - kBarHeight) << what;
    EXPECT_DOUBLE_EQ(b.bottom - b.top, kBarHeight) << what;
  }
  /// A settler that stands where it is made.
  template <class T>
  static T& standing(double x, double y) {
    T& unit = *eng::as<T>(eng::instance_create<T>(x, y));
    unit.drop_states();
    unit.path_end();
    return unit;
  }
};

TEST_F(HealthBarTest, ABarIsDrawnOverItsOwnersSpriteOnlyWhileThePointerIsOverTheOwner) {
  start_building(
      0, 0,
      {at("obj_Wall", 640, 640), at("obj_AutoTurret", 816, 656), at("obj_MobSpawner", 960, 640)});
  auto first = [](const char* object) {
    return eng::instance_find(eng::objects().find(object), 0);
  };
  const eng::InstanceId owners[] = {first("obj_Wall"), first("obj_AutoTurret"),
                                    first("obj_MobSpawner"), standing<obj_Miner>(1200, 656).id};
  for (eng::InstanceId id : owners) {
    const eng::Instance& owner = *eng::find_active(id);
    const std::string name = eng::object_get_name(owner.object_index);
    point_room(200, 200);
    EXPECT_FALSE(bar_draws().drawn()) << name;
    point_at(owner.id);
    const Bar over = bar_draws();
    ASSERT_EQ(over.background.size(), 1u) << name;
    expect_over_sprite(over.background[0], owner, name);
    point_room(200, 200);
    EXPECT_FALSE(bar_draws().drawn()) << name << " once the pointer left";
  }
}

// The fill and the green over it are as long as the health's share of the whole; the green's
// opacity is that share too, so the bar runs from red through olive to green.
TEST_F(HealthBarTest, TheFillIsTheHealthsShareOfTheBarAndGreensWithIt) {
  start_building(0, 0);
  auto& miner = standing<obj_Miner>(1200, 656);
  eng::set(miner.healthBar, &obj_HealthBar::visible, true);
  step();
  const double full = miner.startHealth, width = miner.sprite_width();
  struct Case {
    double fraction, fill, greenAlpha;
  };
  // At no health only the dark background shows; above full health the fill outgrows it.
  for (const Case& c : {Case{0, 0, 0}, Case{0.1, 0.1 * width, 0.1}, Case{0.5, 0.5 * width, 0.5},
                        Case{1, width, 1}, Case{1.5, 1.5 * width, 1}}) {
    miner.hp = c.fraction * full;
    const Bar b = bar_draws();
    ASSERT_EQ(b.background.size(), 1u) << c.fraction;
    EXPECT_DOUBLE_EQ(b.background[0].right - b.background[0].left, width) << c.fraction;
    for (const auto* part : {&b.fill, &b.overlay}) {
      const double drawn = part->empty() ? 0 : part->front().right - part->front().left;
      EXPECT_NEAR(drawn, c.fill, 1e-3) << c.fraction;
      if (!part->empty()) {
        EXPECT_EQ(part->front().left, b.background[0].left) << c.fraction;
      }
    }
    if (c.fraction > 0) {
      ASSERT_EQ(b.fill.size(), 1u);
      EXPECT_NEAR(b.fill[0].alpha, 1, 1.0 / 255) << "the red is opaque";
      ASSERT_EQ(b.overlay.size(), 1u);
      EXPECT_NEAR(b.overlay[0].alpha, c.greenAlpha, 1.0 / 255) << c.fraction;
    }
  }
  // Whatever translucency was drawn before it, the bar's background and red are opaque.
  const auto log = draws_of([&] {
    eng::draw_set_alpha(0.3);
    eng::as<obj_HealthBar>(miner.healthBar)->draw();
  });
  ASSERT_GE(log.size(), 2u);
  EXPECT_NEAR(draw_box(log[0]).alpha, 1, 1.0 / 255);
  EXPECT_NEAR(draw_box(log[1]).alpha, 1, 1.0 / 255);
  EXPECT_EQ(eng::draw_get_alpha(), 1) << "and it leaves the alpha at 1";
}

// What the owner asks for sets the bar's place over it; its length and height are the owner's
// sprite and the bar's own 4 pixels from the first step on.
TEST_F(HealthBarTest, TheBarFollowsItsOwnerAndTakesTheWidthOfItsSprite) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  scr_update_healthbar(wall, wall.x + 10, wall.y - 20, 100, 50);
  auto& bar = *eng::as<obj_HealthBar>(wall.healthBar);
  bar.visible = true;
  bar_draws();
  EXPECT_EQ(bar.width, 32);
  EXPECT_EQ(bar.height, 32);
  wall.x += 64;
  wall.y += 96;
  const Bar moved = bar_draws();
  ASSERT_EQ(moved.background.size(), 1u);
  EXPECT_EQ(moved.background[0].left, 640 + 64 + 10 - 16);
  EXPECT_EQ(moved.background[0].top, 640 + 96 - 20 - kBarHeight);
  EXPECT_EQ(moved.background[0].bottom - moved.background[0].top, kBarHeight);
  EXPECT_EQ(bar.x, wall.x);
  EXPECT_EQ(bar.y, wall.y);
}

TEST_F(HealthBarTest, ABarUnderThePointerGoesWithItsOwner) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  const eng::InstanceId bar = wall.healthBar;
  point_at(wall.id);
  ASSERT_TRUE(bar_draws().drawn());
  wall.instance_destroy();
  EXPECT_FALSE(bar_draws().drawn());
  EXPECT_FALSE(eng::instance_exists(bar));
}

TEST_F(HealthBarTest, NoBarIsDrawnWhileTheHudIsHidden) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  point_at(the<obj_Wall>().id);
  controller().hideGUI = 1;
  EXPECT_FALSE(bar_draws().drawn());
  controller().hideGUI = 0;
  EXPECT_TRUE(bar_draws().drawn());
}

}  // namespace
}  // namespace game::test
