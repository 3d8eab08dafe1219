// The chapter's event scripts, run by name by the content that names them: the finds of the
// siege's two bonus objectives, the refugees of the farms north of Roanoke, and the scripted jeep.
#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/music.h"
#include "game/sound.h"
#include "missions/chapter1.h"
#include "world/vehicles.h"

namespace game {

namespace {

constexpr const char* kFoundTrack = "msc_CampaignP01M03track01";
// Where a refugee trigger puts its refugee, from the trigger's placement point.
constexpr double kRefugeeDx = 80, kRefugeeDy = -48;

/// A find's line, and the mission's first track once when no music is playing; the music
/// controller's own song stays what it was.
void found(const char* line) {
  scr_queue_dialog(line, eng::Value(eng::noone), eng::noone);
  eng::each<obj_MusicController>([](obj_MusicController& m) {
    const bool silent = m.activeMusic == eng::noone || !eng::audio_is_playing(m.activeMusic);
    if (silent && scr_get_music_on() > 0.5) scr_play_sound(sound_asset(kFoundTrack), false);
  });
}

eng::Value scr_P01M03_mining_camp(const std::vector<eng::Value>&) {
  found("You found an abandoned mining camp! This looks like a very easily defended location.  "
        "You should train some miners.");
  return 0.0;
}

eng::Value scr_P01M03_farm(const std::vector<eng::Value>&) {
  found("You found an abandoned mining farm! This looks like a very safe location.  You should "
        "train some farmers.");
  return 0.0;
}

eng::Value scr_P01M04_spawn_refugee(const std::vector<eng::Value>&) {
  if (const eng::Instance* trigger = eng::self_instance())
    eng::instance_create(trigger->x + kRefugeeDx, trigger->y + kRefugeeDy,
                         eng::objects().find("obj_Refugee"));
  return 0.0;
}

eng::Value scr_P01M01_trigger_jeep(const std::vector<eng::Value>&) {
  eng::each<obj_JeepDriveAndExplode>([](obj_JeepDriveAndExplode& j) { j.driving = 1; });
  return 0.0;
}

}  // namespace

void register_chapter1_event_scripts() {
  eng::script_register("scr_P01M03_mining_camp", scr_P01M03_mining_camp);
  eng::script_register("scr_P01M03_farm", scr_P01M03_farm);
  eng::script_register("scr_P01M04_spawn_refugee", scr_P01M04_spawn_refugee);
  eng::script_register("scr_P01M01_trigger_jeep", scr_P01M01_trigger_jeep);
}

}  // namespace game
