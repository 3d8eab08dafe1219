// Victory and defeat.
#include "missions/mission_end.h"

#include "dialogue/fade_to_black.h"
#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/music.h"
#include "game/sound.h"
#include "gui/button.h"
#include "missions/campaign_progress.h"
#include "missions/objective_panel.h"
#include "player/health.h"

namespace game {

// Ends a mission one way or the other. Victory is guarded by the panel's nextUnlocked, so repeated
// calls save and build the button once but still mark the panels complete; defeat is guarded by
// the controller's gameOver. Both flags are numbers, tested against 0.5.
void scr_complete_objectives(obj_ObjectivePanel& panel) {
  if (!(panel.nextUnlocked > 0.5)) {
    eng::each<obj_Controller>([](obj_Controller& c) {
      // A numeric missUnlock, such as -1, yields no string, and the progress file is left alone.
      if (const std::string* next = c.missUnlock.string_ptr()) campaign_unlock(*next);
      // Must come before string_height below, which measures with the current font.
      eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
      const eng::AssetIndex sprite = eng::asset_get_index("spr_BtnSquareSmallLong");
      // The caption buttons are the menus' own, so the mission names its kind.
      c.btnContinue = eng::instance_create(
          eng::view_wview[0] / 2 - eng::sprite_get_width(sprite) / 2.0,
          eng::view_hview[0] / 4 + eng::string_height("test") + 10,
          eng::objects().find("obj_BtnSquareSmallLong"));
      eng::set(c.btnContinue, &obj_Btn::uiControlName, std::string("btnContinue"));
    });
    global.campaignTab = 1;  // the main menu opens on the campaign after a win
    panel.nextUnlocked = 1;
  }
  eng::each<obj_ObjectivePanel>([](obj_ObjectivePanel& p) { p.levelComplete = 1; });
}

// Also returns -1 when there is no controller.
double scr_game_over() {
  auto* c = eng::first<obj_Controller>();
  if (!c || c->gameOver > 0.5) return -1;
  c->gameOver = 1;
  // The two buttons already exist but are deactivated, so they are woken rather than created.
  eng::instance_activate_object(c->btnGORestart);
  eng::instance_activate_object(c->btnGOQuit);
  scr_play_death_sound();
  scr_change_song(sound_asset("sfx_GameOver"));
  eng::set(eng::object_index_of<obj_MusicController>(), &obj_MusicController::nextSong,
           eng::AssetIndex{eng::noone});
  eng::instance_create<obj_FadeToBlack>(0, 0);
  return 0;
}

}  // namespace game
