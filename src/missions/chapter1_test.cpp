// What the four chapter-1 missions share: each withholds its own build buttons at the start, and
// any stage past its last (or below zero) ends it in victory, opening the next mission.
#include <algorithm>
#include <filesystem>

#include "engine/audio.h"
#include "engine/math.h"
#include "game/sound.h"
#include "missions/campaign_progress.h"
#include "missions/chapter1_test_support.h"
#include "missions/level_stage.h"

namespace game::test {
namespace {

// Runs tables of cases over the four missions in one test body, jumping to a stage by calling
// scr_level_stage on the panel instead of playing up to it. The effects are then read back from
// the panel, the build buttons, the tutorial panes and the campaign progress. Two tests share the
// mission table; the other two carry their own cases. Each case calls fresh(), enters its room and
// only then sets the stage, because entering the room already runs stage 0.
class ChapterOneMissionsTest : public ChapterOneTest {
 protected:
  // The test framework runs SetUp and TearDown once per test, so a loop of cases repeats them by
  // hand. Ending on SetUp keeps the framework's own final TearDown paired.
  void fresh() {
    TearDown();
    SetUp();
  }
};

// lastStage is the highest stage still played, and next is the room a victory must open. locked is
// exact: a button missing from it must be unlocked, but a name absent from kBuildButtons is never
// checked.
struct Mission {
  const char* room;
  int lastStage;
  const char* next;
  std::vector<std::string> locked;
};

const std::vector<Mission>& missions() {
  static const std::vector<Mission> m = {
      {"rm_P01M01", 4, "rm_P01M02",
       {"btnBuildAutoturret", "btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildBarracks",
        "btnBuildArmory", "btnBuildTeleporter", "btnBuildFountain", "btnBuildMill",
        "btnBuildMine", "btnBuildWharf", "btnBuildWorkshop", "btnBuildGranary", "btnBuildFarm",
        "btnBuildTownCenter", "btnBuildFish", "btnBuildTree", "btnBuildBush"}},
      {"rm_P01M02", 8, "rm_P01M03",
       {"btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildArmory", "btnBuildWorkshop",
        "btnBuildGranary", "btnBuildFarm", "btnBuildFish", "btnBuildTree", "btnBuildBush"}},
      {"rm_P01M03", 6, "rm_P01M04",
       {"btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildArmory", "btnBuildWorkshop",
        "btnBuildFish", "btnBuildTree", "btnBuildBush"}},
      {"rm_P01M04", 6, "rm_P02M01",
       {"btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildArmory", "btnBuildFish",
        "btnBuildTree", "btnBuildBush"}},
  };
  return m;
}

// Every build button the panel offers in these missions.
constexpr std::initializer_list<const char*> kBuildButtons = {
    "btnBuildWall",     "btnBuildTurret",     "btnBuildAutoturret", "btnBuildImmturret",
    "btnBuildPortalDisabler", "btnBuildBarracks", "btnBuildArmory", "btnBuildTeleporter",
    "btnBuildFountain", "btnBuildMill",       "btnBuildMine",       "btnBuildWharf",
    "btnBuildWorkshop", "btnBuildGranary",    "btnBuildFarm",       "btnBuildTownCenter",
    "btnBuildFish",     "btnBuildTree",       "btnBuildBush",       "btnBuildBarrel"};

TEST_F(ChapterOneMissionsTest, EachMissionWithholdsExactlyItsOwnBuildButtons) {
  for (const Mission& m : missions()) {
    fresh();
    ASSERT_TRUE(start_mission_room(m.room)) << m.room;
    // Stage 0 ran on entry, before these buttons existed, so it is run again below for the locks
    // to land on them.
    give_build_buttons(kBuildButtons);
    scr_level_stage(panel(), 0);
    for (const char* name : kBuildButtons) {
      // rm_P01M01 locks 17 of the 20 names, so the wall, turret and barrel buttons must read 0
      // there. The fallback of -1 matches neither expected value.
      const bool withheld = std::find(m.locked.begin(), m.locked.end(), name) != m.locked.end();
      EXPECT_EQ(eng::get(build_button(name), &obj_Btn::isLocked, -1.0), withheld ? 1 : 0)
          << m.room << " " << name;
    }
  }
}

TEST_F(ChapterOneMissionsTest, AStagePastTheLastOrBelowZeroWinsAndOpensTheNextMission) {
  for (const Mission& m : missions()) {
    // For rm_P01M01, whose last stage is 4, this tries 5, 9 and -1.
    for (const double s : {m.lastStage + 1.0, m.lastStage + 5.0, -1.0}) {
      fresh();
      ASSERT_TRUE(start_mission_room(m.room)) << m.room;
      EXPECT_EQ(panel().nextUnlocked, 0);
      scr_level_stage(panel(), s);
      EXPECT_EQ(panel().levelComplete, 1) << m.room << " stage " << s;
      EXPECT_EQ(eng::ds_list_size(panel().objList), 0) << m.room << " stage " << s;
      EXPECT_TRUE(campaign_read().is_open(m.next)) << m.room << " stage " << s;
    }
    // The other side of the boundary: in rm_P01M01 stage 4 must leave the mission running, while
    // stage 5 wins it.
    fresh();
    ASSERT_TRUE(start_mission_room(m.room));
    scr_level_stage(panel(), m.lastStage);
    EXPECT_EQ(panel().levelComplete, 0) << m.room << ": the last stage is still played";
  }
}

TEST_F(ChapterOneMissionsTest, ABuildingStageOpensThePanelOnItsCategoryWithItsButtonGlowing) {
  struct Case {
    const char* room;
    double stage;
    const char* button;
    double category;
  };
  const Case cases[] = {{"rm_P01M01", 2, "btnBuildWall", 0},
                        {"rm_P01M02", 1, "btnBuildMill", 1},
                        {"rm_P01M02", 5, "btnBuildMine", 1},
                        {"rm_P01M03", 1, "btnBuildTeleporter", 0},
                        {"rm_P01M04", 3, "btnBuildGranary", 1}};
  for (const Case& c : cases) {
    fresh();
    ASSERT_TRUE(start_mission_room(c.room));
    give_build_buttons(kBuildButtons);
    // Taken after the room is entered and good only until the next fresh(). Being a reference, it
    // shows the change the stage makes.
    const obj_BuildPanel& build = *eng::first<obj_BuildPanel>();
    EXPECT_NE(build.leftX, 0) << "the panel starts closed";
    scr_level_stage(panel(), c.stage);
    EXPECT_EQ(build.leftX, 0) << c.room << " " << c.stage;
    EXPECT_EQ(build.activeCategory, c.category) << c.room << " " << c.stage;
    // Going through every button also proves that no other one glows.
    for (const char* name : kBuildButtons)
      EXPECT_EQ(eng::get(build_button(name), &obj_Btn::isGlowing, -1.0),
                std::string(name) == c.button ? 1 : 0)
          << c.room << " " << c.stage << " " << name;
  }
}

TEST_F(ChapterOneMissionsTest, EachTutorialPaneComesUpOnceTheLinesBeforeItHaveBeenSpoken) {
  struct Case {
    const char* room;
    double stage;
    const char* picture;
    double shownSeconds;
    std::vector<const char*> clipsBefore;
    double extraSeconds;
  };
  const Case cases[] = {
      {"rm_P01M01", 1, "spr_MouseGraphicRight", 3, {"sfx_P01M01_014", "sfx_P01M01_015"}, 5},
      {"rm_P01M02", 1, "spr_LumberCamp", 10,
       {"sfx_P01M02_002", "sfx_P01M02_003", "sfx_P01M02_004"}, 0},
      {"rm_P01M02", 2, "spr_TutorialRecruit", 10, {"sfx_P01M02_005"}, 0},
      {"rm_P01M02", 3, "spr_Wharf", 10, {"sfx_P01M02_006"}, 0},
      {"rm_P01M02", 5, "spr_MiningCamp", 10, {"sfx_P01M02_010"}, 0},
      {"rm_P01M02", 7, "spr_Barracks", 10, {"sfx_P01M02_017", "sfx_P01M02_018"}, 0},
      {"rm_P01M03", 1, "spr_Teleporter", 10, {"sfx_P01M03_002", "sfx_P01M03_003"}, 3},
      {"rm_P01M04", 2, "spr_FarmSmall", 10, {"sfx_P01M04_006"}, 3},
      {"rm_P01M04", 3, "spr_Granary", 10, {}, 3},
  };
  for (const Case& c : cases) {
    fresh();
    ASSERT_TRUE(start_mission_room(c.room));
    // Clears panes left from entering the room, so the count below covers only what this stage
    // puts up.
    eng::each<obj_TutorialPane>([](obj_TutorialPane& p) { p.instance_destroy(); });
    scr_level_stage(panel(), c.stage);
    const auto panes = all_of<obj_TutorialPane>();
    ASSERT_EQ(panes.size(), 1u) << c.room << " " << c.stage;
    double seconds = c.extraSeconds;
    // Lengths are summed in seconds and rounded once as steps; rounding each clip could drift by a
    // step. With no clips, as for the granary pane, only the extra 3 seconds remain: 90 steps if
    // room_speed were 30.
    for (const char* clip : c.clipsBefore) seconds += eng::audio_sound_length(sound_asset(clip));
    EXPECT_EQ(panes[0]->alarm[2], eng::round(seconds * eng::room_speed)) << c.room << " " << c.stage;
    EXPECT_EQ(panes[0]->fadeOutAfter, c.shownSeconds * eng::room_speed) << c.room << " " << c.stage;
    EXPECT_EQ(panes[0]->image, eng::asset_get_index(c.picture)) << c.room << " " << c.stage;
  }
}

}  // namespace
}  // namespace game::test
