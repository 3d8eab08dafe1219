// A Way Home played in its own room: two of the colony's soldiers upgraded with the stock the
// mission gives, then the five portal pieces picked up in the villages one after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/controller.h"
#include "game/music.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "missions/campaign_progress.h"
#include "missions/campaign_test_support.h"
#include "soldiers/soldiers.h"
#include "world/collectables.h"

namespace game::test {
namespace {

// Plays the mission through the same clicks a player makes, with helpers that upgrade a soldier
// and pick up a fragment. One test checks what stage 0 leaves behind, the other goes through both
// stages to the win. Both begin by entering the mission's room, whose own soldiers and fragments
// they use.
class WayHomeTest : public CampaignTest {
 protected:
  void start() { enter_mission_room("rm_P02M03"); }
  /// The upgrade button of the soldier's box turning it into `kind`, clicked.
  static void upgrade(const obj_PlayerSoldier& soldier, double kind) {
    // The test makes its own button instead of opening the soldier's box, and places it near the
    // home point.
    const eng::InstanceId b = eng::instance_create<obj_BtnSquare>(kHomeX + 96, kHomeY - 160);
    eng::set(b, &obj_Btn::uiControlName, std::string("btnTransformUnit"));
    // The button acts for the box named as its master, which ties the click to this soldier and no
    // other.
    eng::set(b, &obj_Btn::master, soldier.infoBox);
    eng::set(b, &obj_Btn::transformType, kind);
    // All fields are set before this step, so the button is complete when it first runs and when
    // it is clicked.
    step();
    left_click(b);
    // Removed so that the next upgrade's button, made at the same spot, is the only one under the
    // click.
    eng::instance_destroy(b);
  }
  /// The commander steps up to the fragment and right-clicks it.
  static void pick_up(obj_ObjectivePortalFragment& fragment) {
    obj_Player& p = me();
    // Moves the commander so that the right edge of his box ends 5 short of the fragment's x: for
    // a fragment at x 500 the edge comes to 495.
    p.x = p.x + (fragment.x + 16 - 21) - p.bbox_right();
    // Brings the middle of his box level with the fragment's y plus 16. With the fragment at y 300
    // and a box from 280 to 320, he moves down 16 and the middle is at 316.
    p.y = p.y + fragment.y + 16 - (p.bbox_top() + p.bbox_bottom()) / 2;
    right_click(fragment.id);
  }
};

TEST_F(WayHomeTest, TheMissionStartsOnSnowWithItsOwnStockAndNoThemeOfItsOwn) {
  start();
  EXPECT_EQ(panel().title, "A Way Home");
  EXPECT_EQ(controller().biome, 1);
  EXPECT_EQ(stock("gold"), 700);
  EXPECT_EQ(stock("food"), 500);
  EXPECT_EQ(stock("wood"), 300);
  EXPECT_EQ(controller().missUnlock, eng::Value(std::string("rm_P02M04")));
  EXPECT_EQ(controller().queued_lut_shader_key, eng::Value(std::string("winter")));
  // Stage 0 names no track, so the panel keeps its defaults here and in the two checks below.
  EXPECT_EQ(panel().musicTheme, eng::noone);
  EXPECT_EQ(panel().restrictTheme, 0);
  EXPECT_EQ(panel().loopMusic, 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{"sfx_P02M03_001", "sfx_P02M03_002",
                                               "sfx_P02M03_003", "sfx_P02M03_004"}));
  EXPECT_EQ(speakers(), (std::vector<std::string>{"", "kestermole", "kestermole", "kestermole"}));
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes()[0]->image, eng::noone);
  EXPECT_EQ(panes()[0]->alarm[2], delay_after({"sfx_P02M03_001", "sfx_P02M03_002",
                                                "sfx_P02M03_003", "sfx_P02M03_004"},
                                               3));
}

TEST_F(WayHomeTest, TheStagesPlayThroughToVictoryOnTheFifthPiece) {
  start();
  step(60);
  const std::vector<obj_PlayerSoldier*> soldiers = all_of<obj_PlayerSoldier>();
  ASSERT_EQ(soldiers.size(), 3u);
  upgrade(*soldiers[0], 1);
  step(30);
  EXPECT_EQ(stage(), 0) << "one upgraded soldier";
  // A different kind from the first soldier's; either counts as an upgrade.
  upgrade(*soldiers[1], 4);
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  EXPECT_EQ(stock("gold"), 100) << "two upgrades of 300 gold";
  EXPECT_EQ(last_clip(), "sfx_P02M03_005");
  const obj_TutorialPane& pane = *panes().back();
  EXPECT_EQ(pane.image, eng::asset_get_index("spr_PortalFragment"));
  EXPECT_EQ(pane.alarm[2], delay_after({"sfx_P02M03_005"}, 2));
  ASSERT_EQ(objectives().size(), 1u);
  EXPECT_EQ(objectives()[0]->piecesNeeded, 5);

  std::vector<obj_ObjectivePortalFragment*> fragments = all_of<obj_ObjectivePortalFragment>();
  ASSERT_EQ(fragments.size(), 5u);
  // Four of five are taken first, to show that the stage holds until the last one.
  for (size_t i = 0; i < 4; ++i) pick_up(*fragments[i]);
  EXPECT_EQ(panel().piecesCollected, 4);
  step(30);
  EXPECT_EQ(stage(), 1);
  const size_t lines_before = lines().size();
  pick_up(*fragments[4]);
  step_to_stage(2, 30);
  ASSERT_EQ(stage(), 2);
  EXPECT_TRUE(won());
  // Fewer lines are accepted, but one more would mean that the win had spoken.
  EXPECT_LE(lines().size(), lines_before) << "the win comes without a closing line";
  EXPECT_TRUE(campaign_read().is_open("rm_P02M04"));
}

}  // namespace
}  // namespace game::test
