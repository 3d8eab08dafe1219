// The top bar's stock read-outs: their places, figures, colours and tooltips, read from the null
// backend's draw log.
#include "hud_panels/resource_readouts.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/training_queue.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/stock.h"
#include "gui/face_test_support.h"
#include "player/player_test_support.h"
#include "session/day_cycle.h"

namespace game::test {
namespace {

class ResourceReadoutTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }
  static obj_BtnResource& readout(const std::string& name) {
    obj_BtnResource* found = nullptr;
    eng::each<obj_BtnResource>([&](obj_BtnResource& b) {
      if (b.uiControlName == name) found = &b;
      return !found;
    });
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static void set_stock(const char* key, double value) {
    eng::ds_map_set(controller().itemMap, key, value);
  }
  /// Whether the read-out's face shows this icon and, right behind it, this text in this colour.
  static void expect_figure(obj_BtnResource& b, double icon, const std::string& text,
                            double colour) {
    const Log log = face(b);
    const auto icons = sprite_draws(log, "spr_resourceIcons", icon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(sprite_draw_count(log, "spr_resourceIcons"), 1);
    EXPECT_EQ(icons[0].left, b.startX + 6);
    EXPECT_EQ(icons[0].top, b.startY + 14 - 8);  // centred on the 28-pixel read-out
    EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_left, colour, b.startX + 6 + 16,
                          b.startY + 14, text))
        << text;
  }
};

// Wood, gold and the day left of the clock's middle (960), food and population right of its box.
TEST_F(ResourceReadoutTest, TheTopBarLaysOutItsFiveReadouts) {
  const struct {
    const char* name;
    double x;
  } rows[] = {
      {"resFood", 1008}, {"resPop", 1136}, {"resGold", 784}, {"resWood", 656}, {"resDay", 912}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(readout(r.name).startX, r.x);
    EXPECT_EQ(readout(r.name).startY, 0);
  }
}

TEST_F(ResourceReadoutTest, TheFiguresFollowTheStockAndFoodTurnsRedShortOfTheUpkeep) {
  const struct {
    double food, population, gold, wood;
    const char* food_text;
    bool short_of_food;
  } cases[] = {
      {240, 5, 0, 0, "240/300", true},
      {300, 5, 12, 7, "300/300", false},  // exactly enough is not short
      {301, 5, 100, 2500, "301/300", false},
      {0, 0, 3, 1, "0/0", false},
      {-5, 0, 0, 0, "-5/0", true},
      {299.99999999999, 5, 0, 0, "300.00/300", false},  // within the comparison tolerance
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.food_text);
    set_stock("food", c.food);
    set_stock("population", c.population);
    set_stock("gold", c.gold);
    set_stock("wood", c.wood);
    expect_figure(readout("resFood"), 0, c.food_text, c.short_of_food ? eng::c_red : eng::c_white);
    expect_figure(readout("resPop"), 3, eng::string(c.population), eng::c_white);
    expect_figure(readout("resGold"), 1, eng::string(c.gold), eng::c_white);
    expect_figure(readout("resWood"), 2, eng::string(c.wood), eng::c_white);
  }
}

// The figures follow the stock as play changes it, from one frame to the next: a gatherer's
// yield, a purchase, a refused purchase and the colony's meal at dawn.
TEST_F(ResourceReadoutTest, TheFiguresFollowTheStockAsPlayChangesIt) {
  set_stock("food", 300);
  set_stock("population", 4);
  set_stock("gold", 40);
  set_stock("wood", 100);
  const struct {
    const char* what;
    void (*play)();
    const char *food, *population, *gold, *wood;
    bool short_of_food;
  } moments[] = {
      {"start", [] {}, "300/240", "4", "40", "100", false},
      {"a lumberjack's load", [] { add_to_stock("wood", 50); }, "300/240", "4", "40", "150", false},
      {"a purchase", [] { scr_purchase_if_affordable(60, 40); }, "300/240", "4", "0", "90", false},
      {"a refused purchase", [] { scr_purchase_if_affordable(10, 1); }, "300/240", "4", "0", "90",
       false},
      {"dawn", [] { scr_toggle_day(1); }, "60/240", "4", "0", "90", true},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.what);
    m.play();
    step();
    expect_figure(readout("resFood"), 0, m.food, m.short_of_food ? eng::c_red : eng::c_white);
    expect_figure(readout("resPop"), 3, m.population, eng::c_white);
    expect_figure(readout("resGold"), 1, m.gold, eng::c_white);
    expect_figure(readout("resWood"), 2, m.wood, eng::c_white);
  }
}

TEST_F(ResourceReadoutTest, ANameOfNoFigureShowsTheFoodIconAndNothingAndKeepsItsTooltip) {
  obj_BtnResource& b = readout("resWood");
  b.mouse_enter();
  b.uiControlName = "resStone";
  expect_figure(b, 0, "NOTHING", eng::c_white);
  b.mouse_leave();
  b.mouse_enter();
  EXPECT_EQ(b.hoverDescription, "Wood: Gathered from trees.");
}

// The tooltip is written as the pointer comes in, even on a locked read-out.
TEST_F(ResourceReadoutTest, EachTooltipIsWrittenAsThePointerEnters) {
  const struct {
    const char* name;
    const char* tooltip;
  } rows[] = {
      {"resFood", "Food: Gathered from fish, farms, and berry bushes"},
      {"resGold", "Gold: Gathered by mining loose stone and killing enemies"},
      {"resWood", "Wood: Gathered from trees."},
      {"resPop", "Population: Costs 60 food per population point daily to maintain"},
      {"resDay", "Day: 1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    obj_BtnResource& b = readout(r.name);
    EXPECT_EQ(b.hoverDescription, "");
    b.isLocked = 1;
    b.mouse_enter();
    EXPECT_EQ(b.hoverDescription, r.tooltip);
  }
}

// The day holds while the pointer stays; it is read again on the next entry.
TEST_F(ResourceReadoutTest, TheDayTooltipNamesTheDayAsThePointerEnters) {
  obj_BtnResource& b = readout("resDay");
  b.mouse_enter();
  EXPECT_EQ(b.hoverDescription, "Day: 1");
  global.Level = 1;  // a dawn passes under the pointer
  EXPECT_EQ(b.hoverDescription, "Day: 1");
  b.mouse_leave();
  b.mouse_enter();
  EXPECT_EQ(b.hoverDescription, "Day: 2");
}

// The day's read-out lies over the clock and draws nothing but its tooltip; hidden, the others
// draw nothing either but theirs.
TEST_F(ResourceReadoutTest, TheDayAndHiddenReadoutsShowOnlyTheirTooltips) {
  obj_BtnResource& day = readout("resDay");
  obj_BtnResource& food = readout("resFood");
  EXPECT_TRUE(face(day).empty());
  day.mouse_enter();
  const Log day_hovered = face(day);
  EXPECT_FALSE(day_hovered.empty());
  EXPECT_EQ(sprite_draw_count(day_hovered, "spr_resourceIcons"), 0);

  controller().hideGUI = 1;
  EXPECT_TRUE(face(food).empty());
  food.mouse_enter();
  const Log hovered = face(food);
  EXPECT_FALSE(hovered.empty());
  EXPECT_EQ(sprite_draw_count(hovered, "spr_resourceIcons"), 0);
}

}  // namespace
}  // namespace game::test
