// The campaign order: the room after each mission, the continue button after a win, and the story
// intro's hook.
#include "missions/campaign_order.h"

#include <filesystem>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "game/globals.h"
#include "gui/button.h"
#include "menus/commands/game_gui.h"
#include "missions/campaign_progress.h"
#include "missions/mission_end.h"
#include "missions/mission_test_support.h"
#include "render/menu_portal_particles.h"

namespace game::test {
namespace {

// Checks the play order by room name: the list's contents, the room that follows a given one, the
// continue button after a win, and the intro's particles. Rooms are compared by asset index, and
// make_room adds an actual room under such an index where a test has to go there. The winning
// script is a plain function, so the test body passes it the room to unlock through g_unlock,
// which must be set before the mission starts.
class CampaignOrderTest : public MissionTest {
 protected:
  static eng::AssetIndex room_of(const char* name) { return eng::asset_get_index(name); }
  /// An empty room under the index list's name, so that going there can be seen.
  static void make_room(const char* name) {
    eng::RoomData r;
    r.name = name;
    eng::room_add(std::move(r), room_of(name));
  }
};

TEST_F(CampaignOrderTest, StoryHoldsTheNineteenMissionsInPlayOrder) {
  scr_setup_story();
  // Nineteen is the first mission plus the eighteen in kCampaignRooms. The P01, P02 and P03 rooms
  // number four each, so rm_P04M01 stands at index 12.
  ASSERT_EQ(eng::ds_list_size(global.Story), 19);
  EXPECT_EQ(eng::ds_list_find_value(global.Story, 0).real(), room_of("rm_P01M01"));
  EXPECT_EQ(eng::ds_list_find_value(global.Story, 12).real(), room_of("rm_P04M01"));
  EXPECT_EQ(eng::ds_list_find_value(global.Story, 18).real(), room_of("rm_P05M04"));
}

TEST_F(CampaignOrderTest, TheNextMissionFollowsTheStoryAndEndsAtTheMainMenu) {
  struct Case {
    const char* room;
    const char* next;
  };
  // The main menu is reached in two ways here: rm_P05M04 is the last entry, while rm_Riverwatch
  // and rm_P02M01_old are not in the list at all.
  const Case cases[] = {
      {"rm_P01M01", "rm_P01M02"}, {"rm_P01M04", "rm_P02M01"}, {"rm_P03M04", "rm_P04M01"},
      {"rm_P04M03", "rm_P05M01"}, {"rm_P05M03", "rm_P05M04"}, {"rm_P05M04", "rm_MainMenu"},
      {"rm_Riverwatch", "rm_MainMenu"}, {"rm_P02M01_old", "rm_MainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    start_mission(c.room);
    EXPECT_EQ(scr_next_mission(), room_of(c.next));
  }
}

// A mission won in its stage 0 that unlocks g_unlock, as the campaign's stage-0 scripts name it.
const char* g_unlock = nullptr;
// missUnlock is written ahead of the completing call, so the name is in place when the win is
// handled; with g_unlock null it is left untouched.
void won_at_once(obj_ObjectivePanel& panel, double) {
  if (g_unlock) eng::first<obj_Controller>()->missUnlock = std::string(g_unlock);
  eng::ds_list_clear(panel.objList);
  scr_complete_objectives(panel);
}

TEST_F(CampaignOrderTest, AWonMissionUnlocksTheNextAndItsContinueButtonGoesThere) {
  struct Case {
    const char* room;
    const char* unlocks;  // nullptr: the mission unlocks nothing
    const char* next;
  };
  const Case cases[] = {
      {"rm_P02M03", "rm_P02M04", "rm_P02M04"},
      {"rm_P05M04", nullptr, "rm_MainMenu"},
      {"rm_SnowMaze", nullptr, "rm_MainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // The file from the case before would still hold its key: rm_P05M04 would then count the one
    // room unlocked by rm_P02M03 instead of none.
    std::filesystem::remove(std::filesystem::path(user_dir()) / kCampaignFile);
    // The target has to exist as a room, or scr_continue_campaign falls back to the main menu and
    // the next mission is not entered.
    make_room(c.next);
    g_unlock = c.unlocks;
    // Registered before start_mission, since the win and its unlock are expected as soon as that
    // call returns.
    register_mission_script(std::string("scr_level_") + c.room, won_at_once);
    start_mission(c.room);
    EXPECT_EQ(campaign_read().unlocked.size(), c.unlocks ? 1u : 0u);
    if (c.unlocks) {
      EXPECT_TRUE(campaign_read().is_open(c.unlocks));
    }
    EXPECT_EQ(global.campaignTab, 1);
    const eng::InstanceId button = controller().btnContinue;
    ASSERT_EQ(eng::get(button, &obj_Btn::uiControlName, std::string()), "btnContinue");
    // Calls the release handler directly with the button as the calling instance, so no mouse
    // position or click has to be simulated.
    eng::with(button, [&](eng::Instance& b) { dynamic_cast<obj_Btn&>(b).left_released(); });
    // The room change the button asks for is carried out in the step, so eng::room is read after
    // it.
    step();
    EXPECT_EQ(eng::room, room_of(c.next)) << "the next room is entered straight, without an intro";
  }
  g_unlock = nullptr;
}

TEST_F(CampaignOrderTest, OnlyTheFirstMissionsStoryIntroShowsThePortalParticles) {
  struct Case {
    const char* next;
    int particles;
  };
  for (const Case c : {Case{"rm_P01M01", 1}, Case{"rm_P01M02", 0}, Case{"rm_Riverwatch", 0}}) {
    SCOPED_TRACE(c.next);
    // Removes particles left by the case before, so the count belongs to this one alone.
    eng::each<obj_MenuPortalParticles>([](obj_MenuPortalParticles& p) { p.instance_destroy(); });
    // The hook is found by "scr_StoryIntro_" and this name, so it must be set before the intro
    // room starts.
    global.storyIntroNextRoom = c.next;
    eng::RoomData intro;
    intro.name = "rm_StoryIntro";
    intro.instances = {at("obj_StoryIntroController")};
    const eng::AssetIndex index = room_of("rm_StoryIntro");
    eng::room_add(std::move(intro), index);
    eng::room_start_run(index);
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_MenuPortalParticles>()), c.particles);
    eng::each<obj_MenuPortalParticles>([](obj_MenuPortalParticles& p) {
      EXPECT_EQ(p.x, 0);
      EXPECT_EQ(p.y, 0);
      step();
      EXPECT_GT(eng::part_particles_count(p.ps_PortalFront), 0)
          << "it bursts its sparks every step";
    });
  }
}

}  // namespace
}  // namespace game::test
