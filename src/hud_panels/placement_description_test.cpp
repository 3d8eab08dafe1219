// The description of the building being placed: its texts and costs, the box's size and place,
// and when nothing is drawn.
#include "hud_panels/placement_description.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "construction/building_costs.h"
#include "engine/ds.h"
#include "engine/text.h"
#include "game/globals.h"
#include "gui/face_test_support.h"
#include "hud_panels/build_panel.h"
#include "player/player.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

constexpr double kLeft = 132;  ///< the box's left edge: 20 and four small buttons' widths

class PlacementDescriptionTest : public FaceTest {
 protected:
  void start() {
    start_commander(600, 600);
    controller().playerMode = kModePlacing;
  }
  /// The box's draws, the vertical alignment top as the controller leaves it.
  static Log description() {
    return draws_of([] {
      eng::draw_set_valign(eng::fa_top);
      scr_display_building();
    });
  }
  /// Whether a draw of the log covers (left, top)-(right, bottom), to a pixel, at `alpha`.
  static bool drew_box(const Log& log, double left, double top, double right, double bottom,
                       double alpha) {
    return std::any_of(log.begin(), log.end(), [&](const eng::LoggedDrawCall& c) {
      const Box b = box(c);
      return b.left == left && b.top == top && std::abs(b.right - right) <= 1 &&
             std::abs(b.bottom - bottom) <= 1 && std::abs(b.alpha - alpha) < 0.01;
    });
  }
  static double line_height() {
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    return eng::string_height("Title");
  }
  static double width_of(const std::string& text) {
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    return eng::string_width(text);
  }
  /// Whether the log holds the line at the box's text margin, `top` below the panel's band.
  static bool drew_line(const Log& log, double top, const std::string& text) {
    return drew_text(log, "fnt_Interface", eng::fa_left, eng::c_white, kLeft + 4, top, text,
                     eng::fa_top);
  }
  static void set_entry(const std::string& mode, const char* key, const eng::Value& v) {
    eng::ds_map_replace(building_cost_entry(mode), key, v);
  }
};

// The box names the building, describes it and gives its costs in four lines; the removal tool
// shows its own entry whatever the build mode holds.
TEST_F(PlacementDescriptionTest, TheBoxShowsTheTitleDescriptionAndCostsOrTheRemovalTool) {
  start();
  const double lh = line_height();
  struct Case {
    bool removal;
    const char* mode;
    std::string title, desc, wood, gold;
  };
  const Case cases[] = {
      {false, "obj_Wall", "Wall", eng::string(building_cost("obj_Wall", "desc")), "Wood: 15",
       "Gold: 0"},
      {false, "obj_Barracks", "Barracks", eng::string(building_cost("obj_Barracks", "desc")),
       "Wood: 200", "Gold: 150"},
      {true, "obj_Barracks", "Delete", "Removes structures", "Wood: 0", "Gold: 0"},
      {true, "none", "Delete", "Removes structures", "Wood: 0", "Gold: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " " + c.mode);
    controller().buildMode = c.mode;
    me().buildDelete = c.removal ? 1 : 0;
    const double top = 38 + 28;
    const Log log = description();
    EXPECT_TRUE(drew_line(log, top + 2, c.title));
    EXPECT_TRUE(drew_line(log, top + lh + 6, c.desc));
    EXPECT_TRUE(drew_line(log, top + 2 * lh + 10, c.wood));
    EXPECT_TRUE(drew_line(log, top + 3 * lh + 16, c.gold));
    EXPECT_EQ(text_draw_count(log, "fnt_Interface"), 4);
    const double right = kLeft + width_of(c.desc) + 20;
    EXPECT_TRUE(drew_box(log, kLeft, top, right, top + 4 * lh + 20, 0.66)) << "the grey box";
    EXPECT_TRUE(drew_box(log, kLeft, top, right, top + lh + 4, 1)) << "the heading's band";
  }
  EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
  EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
}

// The box is sized by the description alone, stands under the panel's band wherever that is, and
// a cost of exactly -4 has no line.
TEST_F(PlacementDescriptionTest, TheBoxFollowsTheDescriptionAndThePanelAndHidesACostOfMinusFour) {
  start();
  const double lh = line_height();
  controller().buildMode = "obj_Wall";
  set_entry("obj_Wall", "title", "A title far longer than its short description");
  set_entry("obj_Wall", "desc", "Short");
  set_entry("obj_Wall", "wood", -4.0);
  set_entry("obj_Wall", "gold", "lots");
  eng::first<obj_BuildPanel>()->buildStartY = 100;
  const Log log = description();
  const double top = 128;
  EXPECT_TRUE(drew_box(log, kLeft, top, kLeft + width_of("Short") + 20, top + 4 * lh + 20, 0.66));
  EXPECT_TRUE(drew_line(log, top + 2, "A title far longer than its short description"));
  EXPECT_TRUE(drew_line(log, top + 3 * lh + 16, "Gold: lots")) << "only -4 hides a cost";
  EXPECT_EQ(text_draw_count(log, "fnt_Interface"), 3) << "no wood line";
}

TEST_F(PlacementDescriptionTest, NothingIsDrawnWithoutABuildingATitleOrAPanel) {
  start();
  struct Case {
    const char* mode;
    const char* title;
  };
  for (const Case& c : {Case{"none", "Wall"}, Case{"obj_NoSuchBuilding", "Wall"},
                        Case{"obj_Wall", ""}}) {
    SCOPED_TRACE(c.mode);
    set_entry("obj_Wall", "title", std::string(c.title));
    controller().buildMode = c.mode;
    EXPECT_TRUE(description().empty());
  }
  set_entry("obj_Wall", "title", std::string("Wall"));
  eng::instance_destroy(eng::first<obj_BuildPanel>()->id);
  me().buildDelete = 1;
  EXPECT_TRUE(description().empty());
}

// The controller shows the box only while a building is being placed and the HUD is shown.
TEST_F(PlacementDescriptionTest, TheControllerDrawsItOnlyWhilePlacingWithTheHudShown) {
  start();
  controller().buildMode = "obj_Wall";
  struct Case {
    double playerMode, hideGUI;
    bool drawn;
  };
  for (const Case& c : {Case{kModePlacing, 0, true}, Case{0, 0, false}, Case{kModePlacing, 1, false}}) {
    controller().playerMode = c.playerMode;
    controller().hideGUI = c.hideGUI;
    const Log log = draws_of([] { controller().draw_gui(); });
    EXPECT_EQ(drew_line(log, 38 + 28 + 2, "Wall"), c.drawn) << c.playerMode << " " << c.hideGUI;
  }
}

}  // namespace
}  // namespace game::test
