// The play map's army: a battalion of every soldier kind at the barracks, the turrets on the
// colony's north edge, the heroes and the scientist, all on guard, and placed enemies that they
// shoot dead.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "engine/object.h"
#include "session/summary.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class PlayMapArmyTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(start_room("rm_PlayTest"));
    step();
  }
};

TEST_F(PlayMapArmyTest, ABattalionOfEveryKindStandsGuardAtTheBarracksLeavingItsPlacesFree) {
  const obj_Barracks* barracks = eng::first<obj_Barracks>();
  ASSERT_NE(barracks, nullptr);
  std::set<double> kinds;
  eng::InstanceId battalion = eng::noone;
  eng::each<obj_PlayerSoldier>([&](obj_PlayerSoldier& s) {
    kinds.insert(s.soldierType);
    if (battalion == eng::noone) battalion = s.battalion;
    EXPECT_EQ(s.battalion, battalion);
    EXPECT_EQ(s.home, barracks->id);
    EXPECT_FALSE(eng::is_true(s.follow));
    return true;
  });
  EXPECT_EQ(kinds, (std::set<double>{0, 1, 2, 4, 6}));
  const auto* army = eng::as<obj_PlayerSoldierBattalion>(battalion);
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->barracks, barracks->id);
  EXPECT_EQ(eng::ds_list_size(army->unitList), 5);
  // The recruits' battalion is another, still empty, so the recruit button works.
  EXPECT_NE(barracks->battalion, battalion);
  EXPECT_EQ(eng::ds_list_size(barracks->workerList), 0);
  for (const char* unit : {"obj_Kestermole", "obj_Elswerth", "obj_Scientist"}) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(eng::instance_number(eng::objects().find(unit)), 1);
    eng::with(eng::objects().find(unit), [](eng::Instance& i) {
      EXPECT_FALSE(eng::is_true(dynamic_cast<FightingUnit&>(i).follow));
      return true;
    });
  }
  for (const char* defence : {"obj_AutoTurret", "obj_ImmTurret", "obj_RepairTurret",
                              "obj_PortalDisabler", "obj_HiddenSpikes", "obj_MarbleWall"}) {
    SCOPED_TRACE(defence);
    EXPECT_GE(eng::instance_number(eng::objects().find(defence)), 1);
  }
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), 4);
}

TEST_F(PlayMapArmyTest, ThePlacedEnemiesFallAndTheSummaryCountsThem) {
  std::ostringstream before;
  eng::each<obj_PlayerSoldier>([&](obj_PlayerSoldier& s) {
    before << s.x << "," << s.y << " ";
    return true;
  });
  for (int i = 0; i < 300 && eng::instance_number(eng::object_index_of<obj_GenericEnemy>()) > 0;
       ++i)
    step();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), 0);
  std::ostringstream summary;
  write_summary(summary);
  EXPECT_NE(summary.str().find("\nkills.obj_GenericEnemy = 4\n"), std::string::npos)
      << summary.str();
  // On guard, the battalion holds its places below the barracks.
  std::ostringstream after;
  eng::each<obj_PlayerSoldier>([&](obj_PlayerSoldier& s) {
    after << s.x << "," << s.y << " ";
    return true;
  });
  EXPECT_EQ(after.str(), before.str());
}

}  // namespace
}  // namespace game::test
