// The story intro.
#include "menus/main_menu/story_intro.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/ini.h"
#include "engine/rooms.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "game/globals.h"
#include "game/sound.h"
#include "menus/settings/settings_file.h"
#include "text/rich_text_draw.h"

namespace game {

namespace {

// Looks up the room named by global.storyIntroNextRoom and its narration, then runs the intro on
// four alarms: start the narration, leave, allow skipping and type a letter. create picks the
// path: an unknown room or a missing narration asks for the room change at once and arms no alarm.
// The nextRoom and clip found there serve the later handlers, and draw only reads the letter
// count.
constexpr eng::AssetIndex kMainMenu = 0;

}  // namespace

const char* const kStoryText =
    "The greatest hunters don\u2019t chase.\r\n"
    "They lure their prey before striking.\r\n"
    "You never see it coming.\r\n"
    "And they never leave a trace.\r\n"
    "\r\n"
    "This planet is not your home.\r\n"
    "It\u2019s the bait hiding the hook.\r\n"
    "And like us, you bit.";

void obj_StoryIntroController::events(eng::EventTable<obj_StoryIntroController>& t) {
  t.alarm(0, &obj_StoryIntroController::start_narration);
  t.alarm(1, &obj_StoryIntroController::leave);
  t.alarm(2, &obj_StoryIntroController::allow_skipping);
  t.alarm(3, &obj_StoryIntroController::type_letter);
}

void obj_StoryIntroController::create() {
  // Looked up among the rooms and the sounds only: a sprite of the name is no room to go to.
  nextRoom = eng::assets().find(eng::AssetKind::Room, global.storyIntroNextRoom);
  // Stays noone only when the room is unknown; a known room without a narration ends up with -1.
  clip = eng::noone;
  canExit = 0;
  letterCount = 0;
  if (nextRoom == -1) {
    eng::room_goto(kMainMenu);
  } else {
    clip = eng::assets().find(eng::AssetKind::Sound, "sfx_StoryIntro_" + global.storyIntroNextRoom);
    if (clip == -1) {
      eng::room_goto(nextRoom);
    } else {
      // At 30 steps per second the narration starts at step 15 and the intro leaves at 150 plus 30
      // times its length, so 4.5 seconds of quiet follow its end.
      alarm[0] = eng::room_speed / 2;
      alarm[1] =
          eng::room_speed * 5 + eng::audio_sound_length(static_cast<int>(clip)) * eng::room_speed;
      alarm[2] = eng::room_speed;
      alarm[3] = eng::room_speed * 5;
      script = eng::asset_get_index("scr_StoryIntro_" + global.storyIntroNextRoom);
      if (script != -1) eng::script_execute(script);
    }
  }

  // Every path sizes the screen: the GUI size holds on in the room that follows.
  eng::ini_open(kSettingsFile);
  global.r_height = scr_read_setting("r_height");
  global.r_width = scr_read_setting("r_width");
  eng::display_set_gui_size(global.r_width, global.r_height);
  eng::ini_close();
  // draw centres the text with room_width and room_height, so they must match the new screen.
  eng::view_wview[0] = eng::view_wport[0] = eng::room_width = global.r_width;
  eng::view_hview[0] = eng::view_hport[0] = eng::room_height = global.r_height;

  text = kStoryText;
}

void obj_StoryIntroController::start_narration() {
  scr_play_sound(static_cast<int>(clip), false);
}

void obj_StoryIntroController::leave() {
  eng::room_goto(nextRoom);
}

void obj_StoryIntroController::allow_skipping() {
  canExit = 1;
}

void obj_StoryIntroController::type_letter() {
  letterCount += 1;
  // An alarm fires once, so it is armed again here: 30 / 15 gives a letter every two steps.
  // Nothing stops it at the end of the text.
  alarm[3] = eng::room_speed / 15;
}

void obj_StoryIntroController::skip() {
  // Only the path with a narration arms the alarm that sets canExit, so clip is a real sound
  // below.
  if (canExit <= 0.5) return;
  eng::audio_stop_sound(static_cast<int>(clip));
  eng::room_goto(nextRoom);
}

void obj_StoryIntroController::draw() {
  eng::draw_set_colour(eng::c_white);
  const eng::AssetIndex font = eng::asset_get_index("fnt_InterfaceLarge");
  eng::draw_set_font(font);
  // Measured on the whole text, so the lines don't shift while letters appear: 1920 wide with a
  // text of 600 gives x 660.
  const double x = eng::room_width / 2 - eng::string_width(text) / 2;
  const double y = eng::room_height / 2;
  draw_text_special(x, y, text, 0, 0, font, eng::room_width, letterCount);
}

}  // namespace game
