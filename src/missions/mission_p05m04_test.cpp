// "Epilogue" in its room: the soldier at the portal greets the commander under the "soldier"
// marker, and leaving by the southern exit ends the campaign without unlocking anything.
#include <filesystem>

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "player/player.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Starts the epilogue's room for each test, then checks who opens the dialogue and what reaching
// the exit does. `speaker_of` reads the dialog controller's map of speaker keys, so it needs the
// room that `SetUp` starts.
class EpilogueTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room("rm_P05M04"));
  }
  static eng::Value speaker_of(const char* key) {
    return eng::ds_map_find_value(eng::first<obj_DialogController>()->charMap, std::string(key));
  }
};

TEST_F(EpilogueTest, OnlyTheSoldierAtThePortalSpeaksAsSoldier) {
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_PlayerSoldierProp>()), 4);
  // Four soldier props stand in the room but the key yields one value, so the start position below
  // tells which of them holds it.
  const eng::Value soldier = speaker_of("soldier");
  ASSERT_TRUE(soldier.is_real());
  const auto* greeter = eng::as<obj_PlayerSoldierProp>(static_cast<eng::InstanceId>(soldier.real()));
  ASSERT_NE(greeter, nullptr);
  EXPECT_EQ(greeter->xstart, 1328);
  EXPECT_EQ(greeter->ystart, 1296);
  EXPECT_EQ(speakers().front(), "soldier") << "the greeting is the first line";
}

TEST_F(EpilogueTest, TheSouthernExitEndsTheCampaignAndUnlocksNothing) {
  // A new objective is first judged one second after its creation; this runs past that moment
  // before the commander moves.
  step(static_cast<int>(eng::room_speed) + 1);
  obj_Player& commander = *eng::first<obj_Player>();
  commander.x = 1280;
  commander.y = 2144;
  // The helper returns 30 when it gives up, so a smaller count proves that stage 1 came.
  EXPECT_LT(step_to_stage(1, 30), 30);
  EXPECT_TRUE(won());
  EXPECT_EQ(eng::first<obj_Controller>()->missUnlock, eng::Value(-1.0));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(user_dir()) / kCampaignFile))
      << "nothing is written";
}

}  // namespace
}  // namespace game::test
