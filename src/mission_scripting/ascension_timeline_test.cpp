// The ascension timeline run by the portal objective of its mission: the portal limit goes to
// eight 100 steps before the warning, each later moment speaks its line, pauses hold every moment
// back, and nothing stops the lines once the mission is won.
#include "engine/ds.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/pause.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"

namespace game::test {
namespace {

class AscensionTimelineTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P04M03"));
    portal_ = objectives().at(0)->id;
    step();
  }
  obj_ObjectiveUnit& portal() const { return *eng::as<obj_ObjectiveUnit>(portal_); }
  static double max_portals() { return eng::first<obj_Controller>()->maxPortals; }
  /// The timeline stands at `moment`: the next step runs it.
  void reach(double moment) { portal().timeline_position = moment; }

 private:
  eng::InstanceId portal_ = eng::noone;
};

TEST_F(AscensionTimelineTest, TheLimitRisesToEightAHundredStepsBeforeTheWarning) {
  EXPECT_EQ(eng::timeline_get_name(portal().timeline_index), "tml_P04M03");
  const double at = portal().timeline_position;
  step();
  EXPECT_EQ(portal().timeline_position, at + 1) << "a position a step";
  reach(37699);
  step();
  EXPECT_EQ(max_portals(), 2);
  step();
  EXPECT_EQ(max_portals(), 8);
  const std::vector<std::string> before = last_lines(1);
  step(99);
  EXPECT_EQ(last_lines(1), before) << "the warning waits 100 steps";
  step();
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P04M03_004"});
}

TEST_F(AscensionTimelineTest, EachLaterMomentQueuesItsLine) {
  struct Moment {
    double step;
    const char* clip;
    const char* speaker;  ///< "" for no marker
  };
  const Moment kMoments[] = {
      {37800, "sfx_P04M03_004", "elswerth"}, {43200, "sfx_P04M03_008", "elswerth"},
      {48600, "sfx_P04M03_003", "kestermole"}, {59400, "sfx_P04M03_005", ""},
      {70200, "sfx_P04M03_006", ""},           {81000, "sfx_P04M03_007", "kestermole"},
  };
  for (const Moment& m : kMoments) {
    SCOPED_TRACE(m.clip);
    reach(m.step);
    step();
    ASSERT_FALSE(speakers().empty());
    EXPECT_EQ(last_speaker(), m.speaker);
    EXPECT_EQ(last_lines(1), std::vector<std::string>{m.clip});
  }
  EXPECT_EQ(max_portals(), 2) << "the lines leave the limit alone";
  for (double quiet : {5400.0, 16200.0, 27000.0}) {
    reach(quiet);
    const std::vector<std::string> before = last_lines(1);
    step();
    EXPECT_EQ(last_lines(1), before) << quiet;
    EXPECT_EQ(max_portals(), 2) << quiet;
  }
}

TEST_F(AscensionTimelineTest, APauseHoldsTheAssaultBackByItsLength) {
  reach(37700 - 10);
  scr_toggle_pause_game(1);
  step(50);
  EXPECT_EQ(max_portals(), 2);
  scr_toggle_pause_game(0);
  step(10);
  EXPECT_EQ(max_portals(), 2);
  step();
  EXPECT_EQ(max_portals(), 8);
}

TEST_F(AscensionTimelineTest, TheLinesStillComeAfterTheMissionIsWon) {
  scr_level_stage(panel(), 1);
  ASSERT_TRUE(won());
  reach(81000);
  step();
  EXPECT_EQ(last_lines(1), std::vector<std::string>{"sfx_P04M03_007"});
}

}  // namespace
}  // namespace game::test
