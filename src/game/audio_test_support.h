// Short ways for the sound and music tests to name sounds and ask what plays. Every test starts
// with the audio as a fresh program has it: the runtime reset of GameTest stops every voice and
// puts the master gain, the voice limit and every sound's gain back.
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "game/game_test_support.h"
#include "game/sound.h"

namespace game::test {

inline eng::AssetIndex snd(const std::string& name) { return sound_asset(name); }
inline bool playing(const std::string& name) { return eng::audio_is_playing(snd(name)); }

}  // namespace game::test
