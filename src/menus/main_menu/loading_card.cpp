// The loading card.
#include "menus/main_menu/loading_card.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/rooms.h"

namespace game {

// Creation arms alarm 0, the art is redrawn each frame meanwhile, and the alarm's handler changes
// the room.
void obj_MainMenuLoadingScreen::events(eng::EventTable<obj_MainMenuLoadingScreen>& t) {
  t.alarm(0, &obj_MainMenuLoadingScreen::go_to_story_intro);
}

void obj_MainMenuLoadingScreen::create() {
  // Alarms count steps, so the wait scales with room_speed.
  alarm[0] = eng::room_speed / 4;
}

void obj_MainMenuLoadingScreen::draw_gui_end() {
  eng::draw_background_stretched(eng::asset_get_index("bgd_concept_art_main"), 0, 0,
                                 eng::view_wview[0], eng::view_hview[0]);
}

void obj_MainMenuLoadingScreen::go_to_story_intro() {
  // global.storyIntroNextRoom must already name the room that follows the intro.
  eng::room_goto(eng::asset_get_index("rm_StoryIntro"));
}

}  // namespace game
