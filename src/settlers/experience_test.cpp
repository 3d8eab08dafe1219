// Experience: the XP table and one level up per award.
#include "settlers/experience.h"

#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

// Checks the XP table, single awards, awards in a row and calls on a destroyed unit. The award
// cases set level, XP and threshold by hand on a new settler each time, so that no case inherits
// another's progress.
class ExperienceTest : public SettlerTest {};

TEST_F(ExperienceTest, TheTableTakesTheWholePartAndKnowsOnlyLevelsZeroToFive) {
  // 2.7 and 5.99 tell truncation from rounding, which would give 3500 and 0 instead.
  const std::pair<double, double> cases[] = {{0, 0},    {1, 750},     {2, 1800},  {2.7, 1800},
                                             {3, 3500}, {4, 6000},    {5, 10000}, {6, 0},
                                             {-1, 0},   {5.99, 10000}};
  for (auto [level, xp] : cases) EXPECT_EQ(scr_npc_get_xp_for_level(level), xp) << level;
}

TEST_F(ExperienceTest, AnAwardRaisesAtMostOneLevelAndKeepsTheLargerOfThresholdAndSurplus) {
  struct Case {
    double level, xp, award;
    double level_after, xp_after, to_level_after, gather_mod_after;
  };
  const Case cases[] = {
      {1, 740, 20, 2, 750, 1800, 0.7},       // the surplus over 750 is dropped
      {1, 0, 1600, 2, 850, 1800, 0.7},       // 1600 - 750 is larger than 750
      {1, 0, 4000, 2, 3250, 1800, 0.7},      // past 1800 already, yet one level only
      {1, 0, 749, 1, 749, 750, 0.5},         // short of the threshold
      {4, 5990, 10, 5, 6000, 10000, 0.7},    // the last level
      {5, 6000, 9999, 5, 6000, 10000, 0.5},  // nothing is added at the top
  };
  start_commander(kX, kY);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", xp " << c.xp << " + " << c.award);
    obj_PlayerNPC& s = make_settler();
    s.level = c.level;
    s.xp = c.xp;
    // The level-up check compares XP with this stored threshold and not with the table, so it has
    // to be set along with the level.
    s.xpToLevel = scr_npc_get_xp_for_level(c.level);
    // Confirms the starting multiplier, so that 0.7 below means exactly one rise of 0.2.
    EXPECT_EQ(s.gatherMod, 0.5);
    scr_npc_award_xp(s.id, c.award);
    EXPECT_EQ(s.level, c.level_after);
    EXPECT_EQ(s.xp, c.xp_after);
    EXPECT_EQ(s.xpToLevel, c.to_level_after);
    EXPECT_DOUBLE_EQ(s.gatherMod, c.gather_mod_after);
  }
}

TEST_F(ExperienceTest, TheNextAwardAfterASkippedThresholdRaisesAgain) {
  start_commander(kX, kY);
  obj_PlayerNPC& s = make_settler();
  scr_npc_award_xp(s.id, 4000);
  // The first award leaves 3250 XP at level 2. One more point makes 3251, which passes 1800, and
  // the larger of 1800 and 1451 is kept.
  scr_npc_award_xp(s.id, 1);
  EXPECT_EQ(s.level, 3);
  EXPECT_EQ(s.xp, 1800);
  EXPECT_EQ(s.xpToLevel, 3500);
}

TEST_F(ExperienceTest, AGoneUnitIsLeftAlone) {
  start_commander(kX, kY);
  const eng::InstanceId id = make_settler().id;
  // The id is kept past the unit's end, so each call below has to find nothing and return 0.
  eng::instance_destroy(id);
  EXPECT_EQ(scr_npc_award_xp(id, 1000), 0);
  EXPECT_EQ(scr_npc_attempt_level_up(id), 0);
  EXPECT_EQ(scr_npc_level_up(id), 0);
}

}  // namespace
}  // namespace game::test
