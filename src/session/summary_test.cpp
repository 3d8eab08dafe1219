// The headless summary's account of the nights: the portals each opened, and at each dawn the stock,
// the kills and what the colony lost since the dawn before.
#include "session/summary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "construction/structure.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/run_record.h"

namespace game::test {
namespace {

class SummaryTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room());
    step();
  }

  static std::string summary() {
    std::ostringstream out;
    write_summary(out);
    return out.str();
  }

  static bool has_line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
  }

  /// Makes one of the colony's `object`s and destroys it, with or without hit points left.
  static void destroy_new(const char* object, double hp) {
    const eng::InstanceId id = eng::instance_create(64, 64, eng::objects().find(object));
    eng::set(id, &obj_Structure::hp, hp);
    eng::instance_destroy(id);
  }
};

TEST_F(SummaryTest, OnlyWhatTheEnemyDestroysIsALossCountedByKindAndAtTheNextDawn) {
  destroy_new("obj_Wall", 0);
  destroy_new("obj_Wall", -5);
  destroy_new("obj_Farmer", 0);
  // Demolished by the player or replaced by its upgrade: it still had hit points.
  destroy_new("obj_Wall", 40);
  destroy_new("obj_Farmer", 30);
  note_kill("obj_GenericEnemy");
  note_day_change(true, 10, 10);
  // After the dawn the count starts again.
  destroy_new("obj_Wall", 0);
  note_day_change(true, 10, 10);

  const std::string out = summary();
  EXPECT_TRUE(has_line(out, "dayChange.1.lost = 2 structures, 1 units")) << out;
  EXPECT_TRUE(has_line(out, "dayChange.1.kills = 1"));
  EXPECT_TRUE(has_line(out, "dayChange.2.lost = 1 structures, 0 units"));
  EXPECT_TRUE(has_line(out, "dayChange.2.kills = 0"));
  EXPECT_TRUE(has_line(out, "lost.obj_Wall = 3"));
  EXPECT_TRUE(has_line(out, "lost.obj_Farmer = 1"));
}

TEST_F(SummaryTest, EachNightCountsThePortalsItOpenedAndEachDawnShowsTheStockInNameOrder) {
  note_portal_opened();  // before any dusk: in the total only
  note_day_change(false, 0, 0);
  note_portal_opened();
  note_portal_opened();
  const eng::DsId stock = eng::first<obj_Controller>()->itemMap;
  ASSERT_TRUE(eng::ds_exists(stock, eng::ds_type_map));
  eng::ds_map_clear(stock);
  eng::ds_map_replace(stock, "wood", 310);
  eng::ds_map_replace(stock, "food", 132);
  eng::ds_map_replace(stock, "gold", 0);
  note_day_change(true, 192, 132);
  note_portal_opened();  // in the day: no night to count it in
  eng::ds_map_replace(stock, "wood", 1);
  note_day_change(false, 0, 0);

  const std::string out = summary();
  EXPECT_TRUE(has_line(out, "dayChange.1 = dusk at step 1")) << out;
  EXPECT_TRUE(has_line(out, "dayChange.1.portalsOpened = 2"));
  EXPECT_TRUE(has_line(out, "dayChange.2 = dawn at step 1, food 192 -> 132, famine 0"));
  EXPECT_TRUE(has_line(out, "dayChange.2.stock = food 132, gold 0, wood 310"));
  EXPECT_TRUE(has_line(out, "dayChange.3.portalsOpened = 0"));
  EXPECT_TRUE(has_line(out, "portalsOpened = 4"));
}

}  // namespace
}  // namespace game::test
