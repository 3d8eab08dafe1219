// The stage dispatcher and the two ends of a mission: a room without a script is won at once, a
// mission's stages follow each other as their objectives complete, victory records the next
// mission and defeat acts once.
#include "missions/level_stage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogue/fade_to_black.h"
#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "gui/button.h"
#include "menus/main_menu/long_text_buttons.h"
#include "missions/campaign_order.h"
#include "missions/campaign_progress.h"
#include "missions/mission_end.h"
#include "missions/mission_test_support.h"

namespace game::test {
namespace {

// Drives the stage dispatcher with real rooms and a small two-stage mission, stepping the engine
// to see when the panel moves on and what victory and defeat leave behind. The mission script
// notes the stages it was run with in a global list, so tests that read the list clear it before
// starting the room. Progress is checked both as raw file text and through campaign_read, which
// covers the format on disk as well as its meaning.
class StageTest : public MissionTest {
 protected:
  // Opened in binary mode so that the \r\n line ends reach the comparison unchanged. A file that
  // does not exist gives an empty string.
  static std::string progress_text() {
    std::ifstream in(std::filesystem::path(user_dir()) / kCampaignFile, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// A two-stage mission for the room "rm_P01M01": a stockpile objective in each stage.
std::vector<double> g_stages_run;
// Stage 0 sets the title and the unlock, then falls through to share the objective code with stage
// 1. The gold needed grows with the stage: 100 * (0 + 1) = 100, then 100 * (1 + 1) = 200. From
// stage 2 on, the default branch wins the mission.
void two_stage_mission(obj_ObjectivePanel& panel, double stage) {
  g_stages_run.push_back(stage);
  // Cleared on every call, as the real missions do, so that an objective already met does not stay
  // listed in the next stage.
  eng::ds_list_clear(panel.objList);
  switch (static_cast<int>(stage)) {
    case 0:
      panel.title = "A Test Mission";
      eng::each<obj_Controller>([](obj_Controller& c) { c.missUnlock = std::string("rm_P01M02"); });
      [[fallthrough]];
    case 1: {
      panel.objective = eng::instance_create<obj_ObjectiveUnit>(0, 0);
      eng::as<obj_ObjectiveUnit>(panel.objective)->type = kObjStockpile;
      eng::as<obj_ObjectiveUnit>(panel.objective)->minGold = 100 * (stage + 1);
      eng::ds_list_add(panel.objList, static_cast<double>(panel.objective));
      break;
    }
    default:
      scr_complete_objectives(panel);
  }
}

// The default script runs the victory already in stage 0, which is why nextUnlocked is 1 and the
// button exists before any step. levelComplete still reads 0 then and turns 1 with stage 1.
TEST_F(StageTest, ARoomWithoutAScriptIsWonInTheFirstStep) {
  start_mission("rm_Ravine");
  EXPECT_EQ(panel().stage, 0);
  EXPECT_EQ(panel().levelComplete, 0) << "stage 0's victory waits for one more stage";
  EXPECT_EQ(panel().nextUnlocked, 1);
  EXPECT_TRUE(panel().alarmCnt.held()) << "the panel's alarms can be frozen by a pause";
  const eng::InstanceId button = controller().btnContinue;
  EXPECT_EQ(eng::get(button, &obj_Btn::uiControlName, std::string()), "btnContinue");
  step();
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(panel().levelComplete, 1);
  // Further steps must neither raise the stage nor make a second button.
  step(3);
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BtnSquareSmallLong>()),
            1) << "the continue button is made once (the game-over buttons wait deactivated)";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(user_dir()) / kCampaignFile))
      << "a map that unlocks nothing leaves the progress file alone";
}

// 200 gold meets both goals, 100 and 200, from the start. What holds the stages back is therefore
// the timing of the judgement and the hidden GUI, not the stock.
TEST_F(StageTest, StagesFollowTheirObjectivesOnceAStepAndTheWinRecordsTheNextMission) {
  g_stages_run.clear();
  register_mission_script("scr_level_rm_P01M01", two_stage_mission);
  start_mission("rm_P01M01");
  EXPECT_EQ(panel().title, "A Test Mission");
  set_stock("gold", 200);
  // Stops one step short of a full second, to show that a goal already met is not acted on before
  // its first judgement.
  step(static_cast<int>(eng::room_speed) - 1);
  EXPECT_EQ(panel().stage, 0);
  step();  // the first judgement, a second after creation, and the advance in the same step
  EXPECT_EQ(panel().stage, 1) << "stage 0's objective held, and only one stage a step";
  controller().hideGUI = 1;
  // Waits longer than a second, so the second objective has had time to be judged and the hidden
  // GUI is what keeps the stage at 1.
  step(static_cast<int>(eng::room_speed) + 2);
  EXPECT_EQ(panel().stage, 1) << "no advance while the GUI is hidden";
  controller().hideGUI = 0;
  step();
  EXPECT_EQ(panel().stage, 2);
  EXPECT_EQ(panel().levelComplete, 1);
  step(2);
  EXPECT_EQ(panel().stage, 2);
  // Two more steps after the win add no fourth entry, so a won mission runs no further stage.
  EXPECT_EQ(g_stages_run, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(progress_text(), "[missions]\r\nrm_P01M02=\"1.000000\"\r\n");
  EXPECT_TRUE(campaign_read().is_open("rm_P01M02"));
}

// A commander who fell ends the game: with its objectives held, the mission goes to no further
// stage, is not won and opens nothing.
TEST_F(StageTest, AGameThatIsOverGoesToNoFurtherStageAndIsNotWon) {
  g_stages_run.clear();
  register_mission_script("scr_level_rm_P01M01", two_stage_mission);
  start_mission("rm_P01M01");
  set_stock("gold", 200);
  step(static_cast<int>(eng::room_speed));
  ASSERT_EQ(panel().stage, 1);
  // Set after stage 1 has begun with its goal already met. Three seconds would otherwise be ample
  // for the advance to stage 2.
  controller().gameOver = 1;
  step(3 * static_cast<int>(eng::room_speed));
  EXPECT_EQ(panel().stage, 1);
  EXPECT_EQ(panel().levelComplete, 0);
  EXPECT_EQ(g_stages_run, (std::vector<double>{0, 1}));
  EXPECT_FALSE(campaign_read().is_open("rm_P01M02"));
}

// Guards the rule that a mission script clears the list on every stage. A script that forgot to
// would carry the completed objectives of its first stage into the next one.
TEST_F(StageTest, EveryCampaignMissionTakesTheLastStagesObjectivesOffTheList) {
  scr_setup_story();
  std::vector<std::string> rooms;
  for (int i = 0; i < eng::ds_list_size(global.Story); ++i)
    rooms.push_back(eng::assets().name(
        eng::AssetKind::Room,
        static_cast<eng::AssetIndex>(eng::ds_list_find_value(global.Story, i).real())));
  ASSERT_EQ(rooms.size(), 19u);
  const auto listed = [] {
    std::vector<eng::InstanceId> ids;
    for (int i = 0; i < eng::ds_list_size(panel().objList); ++i)
      ids.push_back(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(panel().objList, i).real()));
    return ids;
  };
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    GameTest::TearDown();
    SetUp();
    start_mission(room);
    const double stage = panel().stage;
    const std::vector<eng::InstanceId> first = listed();
    // Marks the objectives complete by hand, so no mission has to be played through.
    for (eng::InstanceId o : first) eng::set(o, &obj_ObjectiveUnit::complete, 1.0);
    // Leaves the loop as soon as the stage changes, so the list is read right after the first
    // advance; three steps are the limit.
    for (int i = 0; i < 3 && panel().stage == stage; ++i) step();
    ASSERT_GT(panel().stage, stage);
    for (eng::InstanceId o : listed())
      EXPECT_EQ(std::count(first.begin(), first.end(), o), 0) << "objective " << o;
  }
}

// The file starts with a later mission open. The win adds its own key in front of that one and
// keeps it, while rm_P01M03 between the two stays closed: an open later mission does not open
// those before it.
TEST_F(StageTest, AnotherWinRewritesItsKeyAndLeavesLaterMissionsOpen) {
  std::ofstream(std::filesystem::path(user_dir()) / kCampaignFile)
      << "[missions]\r\nrm_P02M01=\"1.000000\"\r\n";
  register_mission_script("scr_level_rm_P01M01", two_stage_mission);
  start_mission("rm_P01M01");
  scr_complete_objectives(panel());
  scr_complete_objectives(panel());
  EXPECT_EQ(progress_text(), "[missions]\r\nrm_P01M02=\"1.000000\"\r\nrm_P02M01=\"1.000000\"\r\n");
  const CampaignProgress progress = campaign_read();
  EXPECT_TRUE(progress.is_open("rm_P01M02"));
  EXPECT_TRUE(progress.is_open("rm_P02M01")) << "a second win never steps back";
  EXPECT_FALSE(progress.is_open("rm_P01M03"));
}

// Repeats the placement sum of the victory code. The same font has to be set first, because
// string_height measures with the current font.
TEST_F(StageTest, TheContinueButtonComesUnderTheMissionCompleteHeading) {
  start_mission("rm_Ravine");
  const auto& b = *eng::as<obj_BtnSquareSmallLong>(controller().btnContinue);
  const eng::AssetIndex sprite = eng::asset_get_index("spr_BtnSquareSmallLong");
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  EXPECT_EQ(b.startX, eng::view_wview[0] / 2 - eng::sprite_get_width(sprite) / 2.0);
  EXPECT_EQ(b.startY, eng::view_hview[0] / 4 + eng::string_height("test") + 10);
}

// The second call returns -1 and must not start a second fade. The alpha is still below 1 one step
// before five seconds are up, reaches 1 on the next step and stays there.
TEST_F(StageTest, DefeatActsOnceAndFadesToBlackInFiveSeconds) {
  start_mission();
  EXPECT_EQ(scr_game_over(), 0);
  EXPECT_EQ(scr_game_over(), -1);
  EXPECT_EQ(controller().gameOver, 1);
  EXPECT_TRUE(eng::instance_exists(controller().btnGORestart));
  EXPECT_TRUE(eng::instance_exists(controller().btnGOQuit));
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_FadeToBlack>()), 1);
  const auto& fade = *eng::first<obj_FadeToBlack>();
  step(static_cast<int>(eng::room_speed * 5) - 1);
  EXPECT_LT(fade.alpha, 1);
  step();
  EXPECT_NEAR(fade.alpha, 1, 1e-9);
  step(5);
  EXPECT_NEAR(fade.alpha, 1, 1e-9);
}

}  // namespace
}  // namespace game::test
