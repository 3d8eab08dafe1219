// "East We March" played in a small room of its own: three building sites reached in any order,
// a portal disabler on each of the six plots, and the bonus objectives the first two sites open.
#include "missions/mission_p03m01.h"

#include "defences/portal_disabler.h"
#include "dialogue/dialog_controller.h"
#include "game/sound.h"
#include "missions/campaign_progress.h"
#include "missions/mission_desc.h"
#include "missions/mission_room_test_support.h"
#include "missions/tutorial_pane.h"

namespace game::test {
namespace {

// Lays out a small room with six plots and four destination markers, then plays the march by
// walking onto markers and putting disablers on plots. The first test reads what stage 0 leaves
// behind, and the second reaches the sites out of order and fills the last plot to win. Both find
// objectives by position in the panel's list, plots first and sites after, so they depend on the
// order in which the mission script lists them.
constexpr double kPlotX = 1024, kPlotY = 320;  // the first plot; the others 64 pixels apart

class EastWeMarchTest : public MissionRoomTest {
 protected:
  void SetUp() override {
    MissionRoomTest::SetUp();
    std::vector<eng::PlacedInstance> rest;
    // Six plots from x 1024 to 1344. They are placed with the room because stage 0 counts the
    // plots once, and later ones would not be included.
    for (int i = 0; i < 6; ++i) rest.push_back(at("obj_BuildingObjectivePlot", kPlotX + 64 * i, kPlotY));
    const double sites[][2] = {{320, 640}, {640, 640}, {960, 640}, {640, 960}};
    // Ids start at 1 and the array at 0, so id 4 takes sites[3], at (640, 960). Ids 1 to 3 are the
    // building sites, and 4 is the destination of the bandit camp bonus.
    for (int id = 1; id <= 4; ++id)
      rest.push_back(with_field(at("obj_destination_objective", sites[id - 1][0], sites[id - 1][1]),
                                "destinationId", static_cast<double>(id)));
    start_mission_room("rm_P03M01", 640, 320, std::move(rest));
  }
  obj_ObjectiveUnit& plots() { return listed(panel().objList, 0); }
  // The plots objective holds index 0, so n from 1 to 3 is both the list index and the site's
  // destination number.
  obj_ObjectiveUnit& site(int n) { return listed(panel().objList, n); }
  /// Walks onto the marker of the site (its 32-pixel square at (x, y)) and waits for the next
  /// judgement.
  void reach(double x, double y) {
    // Adding 16 aims at the middle of the marker: (640, 640) becomes (656, 656). If the walk
    // fails, only this helper returns, and the calling test continues.
    ASSERT_TRUE(walk_to(x + 16, y + 16));
    step(static_cast<int>(eng::room_speed / 4) + 1);
  }
  // Uses the same spacing as SetUp, so a disabler lands exactly on its plot: plot 5 gives 1024 +
  // 320 = 1344. Valid numbers are 0 to 5.
  static void build_disabler(int plot) {
    eng::instance_create<obj_PortalDisabler>(kPlotX + 64 * plot, kPlotY);
  }
};

TEST_F(EastWeMarchTest, StageZeroSetsTheMarchUpWithAnObjectiveForThePlotsAndOneForEachSite) {
  const auto& p = panel();
  EXPECT_EQ(p.title, "East We March");
  EXPECT_EQ(p.desc, mission_description("rm_P03M01").str());
  EXPECT_EQ(p.musicTheme, sound_asset("msc_CampaignP03M01track01"));
  EXPECT_EQ(p.restrictTheme, 0);
  EXPECT_EQ(controller().maxPortals, 1);
  EXPECT_EQ(controller().biome, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P03M02")));
  ASSERT_EQ(eng::ds_list_size(p.objList), 4);
  EXPECT_EQ(plots().type, kObjPlots);
  EXPECT_EQ(plots().buildingsNeededOnPlots, 6) << "every plot placed in the room";
  const char* hints[] = {"Reach the first building site.", "Reach the second building site.",
                         "Reach the third building site."};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(site(n).type, kObjDestination);
    EXPECT_EQ(site(n).destination, n);
    EXPECT_EQ(site(n).hint, eng::Value(std::string(hints[n - 1])));
    EXPECT_EQ(site(n).desc, site(n).hint);
    EXPECT_EQ(site(n).isOptional, 0);
  }
  const auto* dialog = eng::first<obj_DialogController>();
  ASSERT_NE(dialog, nullptr);
  // An rfind that may match only at position 0 is a starts-with test. The last line queued at
  // set-up is Elswerth's.
  EXPECT_EQ(eng::ds_queue_tail(dialog->queue).str().rfind("Elswerth:", 0), 0u);
  // Adds a seventh plot after stage 0 has counted, then waits over a second so that a recount
  // would show.
  eng::instance_create(0, 0, eng::objects().find("obj_BuildingObjectivePlot"));
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(plots().buildingsNeededOnPlots, 6) << "a plot made later asks for nothing more";
}

TEST_F(EastWeMarchTest, TheSitesReachedInAnyOrderAndADisablerOnEveryPlotWinTheMarch) {
  step();
  // The second site first: the teleporters' bonus, its three lines and its pane.
  reach(640, 640);
  EXPECT_TRUE(complete(site(2)));
  EXPECT_FALSE(complete(site(1)));
  ASSERT_EQ(eng::ds_list_size(panel().objListOptional), 1);
  auto& teleporters = listed(panel().objListOptional, 0);
  EXPECT_EQ(teleporters.type, kObjBuild);
  EXPECT_EQ(teleporters.minTeleporters, 1);
  EXPECT_EQ(teleporters.goldReward, 1000);
  EXPECT_EQ(teleporters.woodReward, 1000);
  EXPECT_EQ(teleporters.foodReward, 500);
  // The tail is the last of the three lines, which shows they were queued in speaking order.
  EXPECT_EQ(eng::ds_queue_tail(eng::first<obj_DialogController>()->queue).str(),
            "Elswerth: If we build Teleporters we can quickly move our soldiers between camps.");
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 1);

  reach(320, 640);
  EXPECT_TRUE(complete(site(1)));
  ASSERT_EQ(eng::ds_list_size(panel().objListOptional), 2);
  // Optional objectives are listed in the order they were opened, not by site number. Site 2 was
  // reached first, so its bonus has index 0 and the camp index 1.
  auto& camp = listed(panel().objListOptional, 1);
  EXPECT_EQ(camp.type, kObjDestination);
  EXPECT_EQ(camp.destination, 4);
  EXPECT_EQ(camp.hint, eng::Value(std::string("Find the bandit camp.")));

  // Read after the first two sites, so the comparison covers the third alone. Its goldReward of
  // 500 is set but must not be paid out.
  const double gold = eng::ds_map_find_value(controller().itemMap, "gold").real();
  reach(960, 640);
  EXPECT_TRUE(complete(site(3)));
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 2) << "the third site runs no script";
  EXPECT_EQ(eng::ds_map_find_value(controller().itemMap, "gold").real(), gold)
      << "a site is a plain objective: it pays nothing";

  // Five of six plots filled: two full seconds must pass without completing the objective or
  // moving the stage.
  for (int plot = 0; plot < 5; ++plot) build_disabler(plot);
  step(static_cast<int>(eng::room_speed) * 2);
  EXPECT_EQ(panel().buildingsOnPlots, 5);
  EXPECT_FALSE(complete(plots()));
  EXPECT_EQ(panel().stage, 0);
  // The sixth disabler completes the last listed objective. The stage becomes 1, and the mission
  // script treats any stage above 0 as the win.
  build_disabler(5);
  step(static_cast<int>(eng::room_speed) + 2);
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(panel().levelComplete, 1);
  // Destination 4 was never visited, so the win came with a bonus still open.
  EXPECT_FALSE(complete(camp)) << "the bonus objectives are never needed";
  EXPECT_TRUE(campaign_read().is_open("rm_P03M02"));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 1)
      << "each site's script ran once";
}

}  // namespace
}  // namespace game::test
