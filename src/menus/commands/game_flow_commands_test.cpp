// Leaving, restarting, pausing and ending a game, the sound and music switches, the web page and
// the tutorial panes, given by clicking a button that carries the command in a play room.
#include "menus/commands/game_flow_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "construction/construction_test_support.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/music.h"
#include "menus/commands/command_index.h"
#include "menus/panels/pause_menu.h"
#include "missions/tutorial_pane.h"

namespace game::test {
namespace {

class GameFlowCommandTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The main menu's room, empty, so that going there can be seen.
    eng::RoomData menu;
    menu.name = "rm_MainMenu";
    eng::room_add(std::move(menu), eng::asset_get_index("rm_MainMenu"));
    start_building(0, 0);
  }
  /// The play room's song, playing.
  static eng::AssetIndex play_the_song() {
    auto& music = the<obj_MusicController>();
    eng::audio_play_sound(music.activeMusic, 0, false);
    return music.activeMusic;
  }
  bool logged(const std::string& line) const {
    return std::find(debug_lines.begin(), debug_lines.end(), line) != debug_lines.end();
  }
};

// The song stops while the play room still runs, and the room change follows at the end of the
// event; the same word in other letters or with a blank does nothing.
TEST_F(GameFlowCommandTest, MainMenuStopsTheSongThenLeavesAndANearMissStaysPut) {
  const eng::AssetIndex play = eng::room;
  const eng::AssetIndex song = play_the_song();
  ASSERT_TRUE(eng::audio_is_playing(song));
  for (const char* miss : {"btnmainmenu", "btnMainMenu ", ""}) {
    SCOPED_TRACE(std::string("\"") + miss + "\"");
    press_button(miss);
    EXPECT_EQ(eng::room, play);
    EXPECT_TRUE(eng::audio_is_playing(song));
    EXPECT_FALSE(eng::game_ended());
  }
  find_command("btnMainMenu")("btnMainMenu", eng::noone);
  EXPECT_FALSE(eng::audio_is_playing(song));
  EXPECT_EQ(eng::room, play);
  step();
  EXPECT_EQ(eng::room, eng::asset_get_index("rm_MainMenu"));
}

TEST_F(GameFlowCommandTest, QuitAndExitEachEndTheProgram) {
  for (const char* command : {"btnQuit", "btnExit"}) {
    SCOPED_TRACE(command);
    fresh();
    start_building(0, 0);
    ASSERT_FALSE(eng::game_ended());
    press_button(command);
    EXPECT_TRUE(eng::game_ended());
  }
}

// The pause flips without the pause menu, and the button still works while paused.
TEST_F(GameFlowCommandTest, PauseFlipsThePauseWithoutAnyPanel) {
  press_button("btnPause");
  EXPECT_EQ(global.Paused, 1);
  EXPECT_EQ(the<obj_PauseMenuPanel>().settingsActive, 0);
  press_button("btnPause");
  EXPECT_EQ(global.Paused, 0);
}

// The room starts over: a new game controller with nothing chosen.
TEST_F(GameFlowCommandTest, RestartStartsThePlayRoomOver) {
  const eng::AssetIndex play = eng::room;
  const eng::InstanceId before = controller().id;
  controller().buildMode = "obj_Wall";
  press_button("btnRestart");
  EXPECT_EQ(eng::room, play);
  EXPECT_FALSE(eng::instance_exists(before));
  EXPECT_EQ(controller().buildMode, "none");
}

TEST_F(GameFlowCommandTest, TheSoundAndMusicCommandsFlipTheirSwitches) {
  const double sound = scr_get_sound_on(), music = scr_get_music_on();
  press_button("btnMuteAudio");
  EXPECT_EQ(scr_get_sound_on(), sound > 0.5 ? 0 : 1);
  EXPECT_EQ(eng::audio_get_master_gain(), sound > 0.5 ? 0 : kMusicGain);
  EXPECT_EQ(scr_get_music_on(), music);
  press_button("btnMuteMusic");
  EXPECT_EQ(scr_get_music_on(), music > 0.5 ? 0 : 1);
  press_button("btnMuteAudio");
  press_button("btnMuteMusic");
  EXPECT_EQ(scr_get_sound_on(), sound);
  EXPECT_EQ(scr_get_music_on(), music);
}

// The page goes to the desktop (a headless run logs it), then the menu's click.
TEST_F(GameFlowCommandTest, TheWebsiteCommandOpensTheGamesPageAndClicks) {
  capture_debug();
  press_button("btnWebsite");
  EXPECT_TRUE(logged("url_open: " + std::string(kGameWebPage)));
  EXPECT_TRUE(playing("sfx_MainMenuClick"));
}

// Only a pane the player can read is skipped; one still on its way stays.
TEST_F(GameFlowCommandTest, SkipTutorialClosesAShownPaneAndLeavesOneStillComing) {
  scr_spawn_tutorial_pane("first", eng::noone, 100000, 0);
  const eng::InstanceId shown = the<obj_TutorialPane>().id;
  for (int i = 0; i < 300 && !eng::is_true(eng::as<obj_TutorialPane>(shown)->alive); ++i) step();
  ASSERT_TRUE(eng::is_true(eng::as<obj_TutorialPane>(shown)->alive));
  scr_spawn_tutorial_pane("second", eng::noone, 100000, 100000);
  eng::InstanceId coming = eng::noone;
  eng::each<obj_TutorialPane>([&](obj_TutorialPane& p) {
    if (p.id != shown) coming = p.id;
  });
  ASSERT_NE(coming, eng::noone);
  press_button("btnSkipTutorial");
  EXPECT_FALSE(eng::instance_exists(shown));
  ASSERT_TRUE(eng::instance_exists(coming));
  EXPECT_FALSE(eng::is_true(eng::as<obj_TutorialPane>(coming)->alive));
  EXPECT_EQ(global.Paused, 0) << "the skipped pane resumed the game";
}

}  // namespace
}  // namespace game::test
