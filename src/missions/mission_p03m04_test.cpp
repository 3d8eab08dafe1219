// "Something Far Older Than We Are" in a small room of its own: a strip across the far side of
// the mountain, and the mission is won when the commander reaches it.
#include "missions/mission_p03m04.h"

#include "dialogue/dialog_test_support.h"
#include "game/music.h"
#include "game/sound.h"
#include "missions/campaign_progress.h"
#include "missions/mission_desc.h"
#include "missions/mission_room_test_support.h"

namespace game::test {
namespace {

// Matches lines said with a nullptr speaker, such as Valrin's; named speakers are compared as
// strings.
const eng::Value kNoSpeaker = static_cast<double>(eng::noone);

class FarOlderTest : public MissionRoomTest {
 protected:
  void SetUp() override {
    MissionRoomTest::SetUp();
    // The destinationId of 1 pairs the strip with the objective, whose destination the script also
    // sets to 1.
    auto strip = with_field(at("obj_destination_objective", 320, 320), "destinationId", 1.0);
    // At 32 to a cell the strip runs from x 320 to 320 + 31 * 32 = 1312, so the walk to x 1296
    // further down ends in the middle of its last cell.
    strip.xscale = 31;
    start_mission_room("rm_P03M04", 1024, 1024, {strip});
  }
};

TEST_F(FarOlderTest, StageZeroAsksToMineAcrossWithTheMissionsThemeAndTheCavesLines) {
  const auto& p = panel();
  EXPECT_EQ(p.title, "Something Far Older Than We Are");
  EXPECT_EQ(p.desc, mission_description("rm_P03M04").str());
  EXPECT_EQ(controller().maxPortals, 2);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P04M01")));
  EXPECT_EQ(p.musicTheme, sound_asset("msc_CampaignP03M04track01"));
  EXPECT_EQ(p.restrictTheme, 0);
  // The script does not assign loopMusic; the theme is expected to loop without being told to.
  EXPECT_EQ(p.loopMusic, 1);
  const std::vector<QueuedLine> opening = {
      {"Kestermole: Our only choice is to mine through those caves.",
       eng::Value(std::string("kestermole")), clip_of("sfx_P03M04_001")},
      {"Elswerth: The demons know we’re here.  We will need to defend the miners.",
       eng::Value(std::string("elswerth")), clip_of("sfx_P03M04_002")},
      {"Valrin: These caves are sacred.  Be wary, we don’t know what creatures live in the deep.",
       kNoSpeaker, clip_of("sfx_P03M04_003")},
  };
  EXPECT_EQ(queued_lines(), opening);
  ASSERT_EQ(eng::ds_list_size(p.objList), 1);
  const auto& crossing = listed(p.objList, 0);
  EXPECT_EQ(crossing.type, kObjDestination);
  EXPECT_EQ(crossing.destination, 1);
  EXPECT_EQ(crossing.desc, eng::Value(std::string("Mine across the mountain")));
  EXPECT_EQ(crossing.hint, eng::Value(std::string("Use miners to cut a path through the mountain "
                                                  "so you can reach the desert on the other side.")));
  // Storing the theme on the panel does not show that it is playing, so the music controller is
  // asked as well.
  const auto* music = eng::first<obj_MusicController>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->activeMusic, sound_asset("msc_CampaignP03M04track01")) << "the theme comes first";
}

TEST_F(FarOlderTest, ReachingTheFarStripAnywhereAlongItWinsWithValrinsLineLast) {
  step();
  // The strip's far end: 31 cells east of its corner.
  ASSERT_TRUE(walk_to(320 + 32 * 30 + 16, 336));
  // A little over a second, so that the judgement has run again with the commander on the strip.
  step(static_cast<int>(eng::room_speed) + 2);
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(panel().levelComplete, 1);
  // The script clears objList before it looks at the stage, so the crossing is gone once stage 1
  // has run.
  EXPECT_EQ(eng::ds_list_size(panel().objList), 0);
  EXPECT_TRUE(campaign_read().is_open("rm_P04M01"));
  const auto lines = queued_lines();
  // Calling back() needs at least one line, so an empty queue must stop the test here.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            (QueuedLine{"Valrin: We’ve made it through.  The ruined city is a few days ahead.",
                        kNoSpeaker, clip_of("sfx_P03M04_007")}));
}

}  // namespace
}  // namespace game::test
