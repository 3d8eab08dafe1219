// The build panel's tabs: the icon each shows for the category on show and the action bar's
// state, read from the null backend's draw log.
#include "hud_panels/build_panel_tabs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/face_test_support.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_panel.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

class BuildPanelTabTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }
  static obj_BtnTab& tab(double tabValue, double xscale = 1) {
    auto& t = *eng::as<obj_BtnTab>(eng::instance_create<obj_BtnTab>(0, 0));
    t.start_xscale = t.start_yscale = xscale;
    t.startX = 40;
    t.startY = 120;
    t.tabValue = tabValue;
    return t;
  }
  /// The icon frame the tab draws, -1 for none.
  static double icon_of(obj_BtnTab& t) {
    const Log log = face(t);
    for (double f = 0; f < 10; ++f)
      if (!sprite_draws(log, "spr_TabIcons", f).empty()) return f;
    return -1;
  }
};

TEST_F(BuildPanelTabTest, EachTabLightsItsIconForTheCategoryOnShowAndTheOpenBar) {
  const double military = 0, economy = 1, town = 2, bar = -1, demolition = 3;
  const struct {
    double category, topY, tab, icon;
  } cases[] = {
      {0, -115, military, 3},
      {0, -115, economy, 0},
      {0, -115, town, 4},
      {1, -115, military, 2},
      {1, -115, economy, 1},
      {1, -115, town, 4},
      {2, -115, economy, 0},
      {2, -115, town, 5},
      {2, -115, military, 2},
      {0, -115, bar, 6},
      {0, 0, bar, 7},
      {0, 1e-11, bar, 7},
      {0, -1e-9, bar, 6},
      {0, -1e-11, bar, 7},
      {0, 5, bar, 6},
      {0, -115, demolition, 8},
      {1, 0, demolition, 8},
      // A value between tabs draws its whole part's icon, lit only on an exact match.
      {1, -115, 1.5, 0},
      // Values no tab has: the body alone.
      {0, 0, 4, -1},
      {0, 0, -2, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("category " + std::to_string(c.category) + " topY " + std::to_string(c.topY) +
                 " tab " + std::to_string(c.tab));
    eng::first<obj_BuildPanel>()->activeCategory = c.category;
    eng::first<obj_ActionPanel>()->topY = c.topY;
    obj_BtnTab& t = tab(c.tab);
    EXPECT_EQ(icon_of(t), c.icon);
    eng::instance_destroy(t.id);
  }
}

// The player's demolition mode does not light the demolition tab.
TEST_F(BuildPanelTabTest, TheDemolitionTabKeepsItsIconInDemolitionMode) {
  me().buildDelete = 1;
  EXPECT_EQ(icon_of(tab(3)), 8);
}

// At scale 1 the 38-pixel body carries the icon over 34 x 34 pixels, 2 inside its corner; the
// body follows the base's frames at two-thirds opacity.
TEST_F(BuildPanelTabTest, TheIconFillsTheBodyButForATwoPixelMargin) {
  for (const double scale : {1.0, 0.5}) {
    SCOPED_TRACE(scale);
    obj_BtnTab& t = tab(0, scale);
    t.image_index = 1;
    const Log log = face(t);
    EXPECT_EQ(t.sWidth, 38 * scale);
    EXPECT_EQ(t.sHeight, 38 * scale);
    const auto body = sprite_draws(log, "spr_BtnTab", 1);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].right - body[0].left, 38 * scale);
    EXPECT_NEAR(body[0].alpha, 0.66, 0.5 / 255);
    const auto icon = sprite_draws(log, "spr_TabIcons", 3);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].left, 42);
    EXPECT_EQ(icon[0].top, 122);
    EXPECT_EQ(icon[0].right - icon[0].left, 38 * scale - 4);
    EXPECT_EQ(icon[0].bottom - icon[0].top, 38 * scale - 4);
    eng::instance_destroy(t.id);
  }
}

// Hidden, neither body nor icon shows, but a hovered tab still shows its tooltip.
TEST_F(BuildPanelTabTest, WhileTheGuiIsHiddenOnlyTheTooltipShows) {
  controller().hideGUI = 1;
  obj_BtnTab& t = tab(0);
  t.hoverDescription = "Military (Tab)";
  EXPECT_TRUE(face(t).empty());
  t.image_index = 1;
  const Log hovered = face(t);
  EXPECT_FALSE(hovered.empty());
  EXPECT_EQ(sprite_draw_count(hovered, "spr_BtnTab") + sprite_draw_count(hovered, "spr_TabIcons"),
            0);
}

class BuildPanelTabWithoutControllerTest : public FaceTest {};

TEST_F(BuildPanelTabWithoutControllerTest, WithoutAGameControllerTheFaceIsDrawn) {
  start_room({at("obj_BtnTab", 40, 120)});
  auto& t = *eng::first<obj_BtnTab>();
  t.tabValue = 3;
  const Log log = face(t);
  EXPECT_EQ(sprite_draws(log, "spr_BtnTab", 0).size(), 1u);
  EXPECT_EQ(sprite_draws(log, "spr_TabIcons", 8).size(), 1u);
}

}  // namespace
}  // namespace game::test
