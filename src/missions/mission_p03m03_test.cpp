// "The Way Is Blocked" in a small room of its own: three Zezeru huts, and the mission is won when
// the last of them falls.
#include "missions/mission_p03m03.h"

#include "dialogue/dialog_test_support.h"
#include "enemy_command/zezeru_buildings.h"
#include "game/sound.h"
#include "missions/campaign_progress.h"
#include "missions/mission_desc.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

// What a queued line holds as its speaker when say was given nullptr: noone, as a double, so that
// it compares equal as a Value.
const eng::Value kNoSpeaker = static_cast<double>(eng::noone);

class WayIsBlockedTest : public MissionRoomTest {
 protected:
  void SetUp() override {
    MissionRoomTest::SetUp();
    std::vector<eng::PlacedInstance> huts;
    for (int i = 0; i < 3; ++i) huts.push_back(at("obj_ZezeruHut", 256 + 256 * i, 256));
    // The huts must be part of the room at its start, since the objective counts the ones standing
    // then; they lie in a row at x 256, 512 and 768.
    start_mission_room("rm_P03M03", 1024, 1472, std::move(huts));
  }
  /// One hut falls; the next judgement has run.
  static void raze_a_hut() {
    // The first hut is looked up anew on every call, so each call takes one of those still
    // standing. At least one must be left, as the result is dereferenced.
    eng::instance_destroy(eng::first<obj_ZezeruHut>()->id);
    step(static_cast<int>(eng::room_speed / 4) + 1);
  }
};

TEST_F(WayIsBlockedTest, StageZeroAsksForEveryHutWithTheCampsLinesAndNoMusicOfItsOwn) {
  const auto& p = panel();
  EXPECT_EQ(p.title, "The Way Is Blocked");
  EXPECT_EQ(p.desc, mission_description("rm_P03M03").str());
  EXPECT_EQ(controller().maxPortals, 1);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P03M04")));
  // The script itself assigns neither a theme nor a biome, unlike the desert missions, which set
  // biome 2.
  EXPECT_EQ(p.musicTheme, eng::noone);
  EXPECT_EQ(controller().biome, 0);
  const std::vector<QueuedLine> opening = {
      {"Rukhar: Don’t let them pass!", kNoSpeaker, clip_of("sfx_P03M03_001")},
      {"Kestermole: The desert is just beyond this camp.", eng::Value(std::string("kestermole")),
       clip_of("sfx_P03M03_002")},
      {"Elswerth: We’re going to need an army if we want to break through.",
       eng::Value(std::string("elswerth")), clip_of("sfx_P03M03_003")},
      {"Valrin: I’ll be sending what I can.  But I can’t do this alone.", kNoSpeaker,
       clip_of("sfx_P03M03_004")},
  };
  EXPECT_EQ(queued_lines(), opening);
  ASSERT_EQ(eng::ds_list_size(p.objList), 1);
  const auto& huts = listed(p.objList, 0);
  EXPECT_EQ(huts.type, kObjHuts);
  EXPECT_EQ(huts.isOptional, 0);
  EXPECT_EQ(huts.desc, eng::Value(eng::noone)) << "drawn with the kind's own label";
  EXPECT_EQ(huts.hint, eng::Value(eng::noone));
  EXPECT_EQ(eng::ds_list_size(p.objListOptional), 0);
}

TEST_F(WayIsBlockedTest, TheLastHutToFallWinsWithRukharsLineAfterTheWaitingOnes) {
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(panel().barracksCount, 3) << "every hut standing at the start";
  raze_a_hut();
  raze_a_hut();
  EXPECT_EQ(panel().stage, 0);
  EXPECT_FALSE(complete(listed(panel().objList, 0)));
  // Taken before the last hut falls, so the size check below shows that victory adds exactly one
  // line to those waiting.
  const auto waiting = queued_texts();
  ASSERT_FALSE(waiting.empty()) << "the opening lines are still being spoken";
  raze_a_hut();
  step();
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(panel().levelComplete, 1);
  EXPECT_EQ(eng::ds_list_size(panel().objList), 0) << "nothing is left to check after victory";
  EXPECT_TRUE(campaign_read().is_open("rm_P03M04"));
  const auto lines = queued_lines();
  ASSERT_EQ(lines.size(), waiting.size() + 1);
  EXPECT_EQ(lines.back(),
            (QueuedLine{"Rukhar: Blow the pass! Ugh!", kNoSpeaker, clip_of("sfx_P03M03_009")}));
  step(static_cast<int>(eng::room_speed) * 2);
  EXPECT_EQ(panel().stage, 1) << "no stage after the victory";
}

TEST_F(WayIsBlockedTest, AnyStageButZeroIsTheVictory) {
  // The script's cast cuts off the fraction: 7.5 becomes 7, which is not zero and so takes the
  // victory branch.
  for (double stage : {1.0, 2.0, 7.5}) {
    SCOPED_TRACE(stage);
    // Cleared on each pass, or the 1 left by the pass before would satisfy the check without this
    // call doing anything.
    panel().nextUnlocked = 0;
    panel().levelComplete = 0;
    scr_level_rm_P03M03(panel(), stage);
    EXPECT_EQ(panel().levelComplete, 1);
    EXPECT_EQ(queued_texts().back(), "Rukhar: Blow the pass! Ugh!");
  }
  // The victory calls left objList empty, so the one entry can only come from setup: 0.9 truncates
  // to 0, where rounding would give 1 and leave the list empty.
  scr_level_rm_P03M03(panel(), 0.9);
  EXPECT_EQ(eng::ds_list_size(panel().objList), 1) << "0.9 is stage 0";
}

}  // namespace
}  // namespace game::test
