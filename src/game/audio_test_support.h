// Shared set-up for the sound and music tests: the headless game with the audio back at its
// start-up state, and short ways to name sounds and ask what plays.
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "game/game_test_support.h"
#include "game/sound.h"

namespace game::test {

class AudioTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    quiet_audio();
  }
  void TearDown() override {
    quiet_audio();
    GameTest::TearDown();
  }

  static eng::AssetIndex snd(const std::string& name) { return sound_asset(name); }
  static bool playing(const std::string& name) { return eng::audio_is_playing(snd(name)); }

 private:
  /// Voices, master gain, voice limit and every sound's gain as a fresh program has them.
  static void quiet_audio() {
    eng::audio_stop_all();
    eng::audio_master_gain(1);
    eng::audio_channel_num(eng::kDefaultVoiceLimit);
    for (int i = 0; i < eng::assets().count(eng::AssetKind::Sound); ++i)
      eng::audio_sound_gain(i, 1, 0);
  }
};

}  // namespace game::test
