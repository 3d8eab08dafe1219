// The player's settings applied when a play room starts.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/ini.h"
#include "game/game_test_support.h"
#include "game/music.h"

namespace game {
namespace {

class SettingsTest : public test::GameTest {
 protected:
  static void write_settings(double audio, double music) {
    eng::ini_open("settings.ini");
    eng::ini_write_real("setting", "audio", audio);
    eng::ini_write_real("setting", "music", music);
    eng::ini_close();
  }
};

TEST_F(SettingsTest, AStartingPlayRoomTakesTheSavedSoundAndMusic) {
  write_settings(2, 0);
  start_room(play_room());
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 2 * 0.2 * 0.66);
  EXPECT_EQ(scr_get_music_on(), 0);
}

TEST_F(SettingsTest, WithoutASettingsFileSoundIsFullAndMusicOn) {
  start_room(play_room());
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 0.66);
  EXPECT_EQ(scr_get_music_on(), 1);
}

TEST_F(SettingsTest, AnAudioValueOutOfRangeIsKeptToTheScale) {
  write_settings(40, 1);
  start_room(play_room());
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 0.66);
}

}  // namespace
}  // namespace game
