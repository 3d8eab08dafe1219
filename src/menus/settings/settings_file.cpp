// "settings.ini" and applying it.
#include "menus/settings/settings_file.h"

#include "engine/audio.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/music.h"

namespace game {

void scr_apply_settings() {
  // The settings panel's rows, writing the file back and the other settings come with the panel.
  eng::ini_open("settings.ini");
  const double audio = eng::clamp(eng::ini_read_real("setting", "audio", 5), 0, 5);
  const double music = eng::ini_read_real("setting", "music", 1);
  eng::ini_close();
  eng::audio_master_gain(audio * 0.2 * 0.66);
  if (auto* controller = eng::first<obj_MusicController>()) {
    const bool on = eng::real_eq(music, 1);
    scr_set_music_on(on);
    if (!on) eng::audio_stop_sound(controller->activeMusic);
  }
}

double scr_find_closest_res(double which) {
  return which > 0.5 ? 1920 : 1080;
}

}  // namespace game
