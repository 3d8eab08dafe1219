// The portal disabler: which portal spots it keeps shut, its levels, and the square it shows.
#include <algorithm>
#include <cmath>

#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/portal_disabler.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "hud/info_box.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game::test {
namespace {

class PortalDisablerTest : public GameTest {
 protected:
  static obj_PortalDisabler& disabler(double col, double row) {
    return *eng::as<obj_PortalDisabler>(
        eng::instance_create<obj_PortalDisabler>(col * 32 + 9, row * 32 - 11));
  }
  /// Whether the spot `dc` cells across and `dr` down of cell (30, 30) stays shut.
  static bool shut(double dc, double dr) {
    return portal_spot_shut((30 + dc) * 32, (30 + dr) * 32);
  }
};

TEST_F(PortalDisablerTest,
       TheNearestDisablerShutsTheSpotsWhoseMiddleLiesWithinItsReachOfItsCorner) {
  start_building(0, 0);
  EXPECT_FALSE(shut(0, 0));  // no disabler: every spot may open
  auto& d = disabler(30, 30);
  EXPECT_EQ(d.x, 960);  // the corner of its cell
  EXPECT_EQ(d.y, 960);
  struct Case {
    double dc, dr;
    bool shut;  ///< the spot's middle within 320 pixels of (960, 960)
  };
  for (const Case c : {Case{-10, 0, true},  // 304.4 pixels
                       {0, -10, true},      // 304.4
                       {10, 0, false},      // 336.4, although inside the square it shows
                       {0, 10, false},      // 336.4
                       {9, 0, true},        // 304.4
                       {7, 7, false},       // 339.4
                       {-7, -7, true},      // 294.2
                       {0, 0, true}})
    EXPECT_EQ(shut(c.dc, c.dr), c.shut) << c.dc << ", " << c.dr;
  // A middle exactly at the reach stays shut.
  EXPECT_TRUE(portal_spot_shut(960 + 320 - 16, 960 - 16));
  EXPECT_FALSE(portal_spot_shut(960 + 321 - 16, 960 - 16));
  // Only the nearest counts: a farther disabler of reach 25 cells leaves the spot open.
  auto& far = disabler(30, 54);
  far.disableRange = 25;
  EXPECT_FALSE(shut(0, 11));  // 368 pixels from the near one's corner, 400 from the far one's
  d.disableRange = 12;
  EXPECT_TRUE(shut(0, 11));
}

TEST_F(PortalDisablerTest, EachOfTheThreeUpgradesWidensItsReachByFiveCellsAndRestoresItsHealth) {
  start_building(0, 0);
  auto& d = disabler(30, 30);
  EXPECT_EQ(d.title, "Portal Disabler");
  EXPECT_EQ(d.desc, "Prevents demon portals from opening in adjacent tiles.");
  EXPECT_EQ(d.targetPriority, 10);
  EXPECT_EQ(eng::get(d.infoBox, &obj_SelectedInfoBox::upgradeText, std::string()),
            "Upgrade to disable portals in a larger region (U)");
  const auto* lamp = eng::as<obj_Light>(d.light);
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->x, 976);  // the middle of its cell
  EXPECT_FALSE(eng::is_true(glr_light_get_active(lamp->light)));
  struct Level {
    double range, health;
    const char* sprite;
    double gold, wood;  ///< the next upgrade's price
    const char* title;
  };
  const Level levels[] = {
      {10, 50, "spr_PortalDisabler", 300, 150, "Portal Disabler"},
      {15, 75, "spr_PortalDisablerUpgraded", 600, 300, "Reinforced Portal Disabler"},
      {20, 113, "spr_PortalDisablerUpgraded2", 1200, 600, "Extra  Reinforced Portal Disabler"},
      {25, 170, "spr_PortalDisablerUpgraded3", 1200, 600, "Extra  Reinforced Portal Disabler"},
  };
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      d.hp = 3;  // a damaged disabler comes back whole
      scr_perform_structure_upgrade(d.id);
    }
    const Level& l = levels[i];
    EXPECT_EQ(d.level, i + 1);
    EXPECT_EQ(d.disableRange, l.range) << i;
    EXPECT_EQ(d.startHealth, l.health) << i;
    EXPECT_EQ(d.hp, l.health) << i;
    EXPECT_EQ(d.sprite_index, eng::asset_get_index(l.sprite)) << i;
    EXPECT_EQ(d.upgradeGoldCost, l.gold) << i;
    EXPECT_EQ(d.upgradeWoodCost, l.wood) << i;
    EXPECT_EQ(d.title, l.title) << i;
  }
  EXPECT_EQ(d.level, d.maxLevel);
  EXPECT_FALSE(eng::is_true(glr_light_get_active(lamp->light)));  // no upgrade lights it
}

TEST_F(PortalDisablerTest, SelectedItShowsTheSquareOfCellsItGuardsAndFallsWithItsLamp) {
  start_building(0, 0);
  eng::GfxOptions o;
  o.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, o);
  auto& d = disabler(30, 30);
  // The blue square's left and right edges, or -1 when none is drawn.
  auto square = [] {
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    double left = -1, right = -1;
    for (const auto& c : eng::gfx_draw_log())
      for (const auto& v : c.vertices) {
        if (v.colour == 16711680 && std::abs(v.alpha - 0.33) < 0.01) {
          left = left < 0 ? v.x : std::min(left, v.x);
          right = std::max(right, v.x);
        }
      }
    return std::make_pair(left, right);
  };
  EXPECT_EQ(square().first, -1);
  eng::set(d.infoBox, &eng::Instance::visible, true);
  const auto [left, right] = square();
  EXPECT_EQ(left, 960 - 320);
  EXPECT_NEAR(right, 960 + 352, 1);  // 21 cells across at level 1
  eng::set(d.infoBox, &eng::Instance::visible, false);
  EXPECT_EQ(square().first, -1);
  const eng::InstanceId id = d.id, lamp = d.light;
  d.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(lamp));
}

}  // namespace
}  // namespace game::test
