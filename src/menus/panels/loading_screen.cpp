// The briefing.
#include "menus/panels/loading_screen.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/globals.h"
#include "game/pause.h"
#include "missions/objective_panel.h"
#include "save/save_load_controller.h"

namespace game {

namespace {

// Shows the mission's briefing and keeps the game paused behind it until the player dismisses it.
// create collects the texts and the picture and arms alarm 0, which pauses the game in the first
// step. step then counts towards the moment of dismissal, starts a pending load and moves the
// alphas. dismiss resumes the game and begins the fade, and step destroys the briefing once its
// picture is gone.
constexpr double kBandHeight = 170;
// What the objective panel shows of a mission that names none; a room without a panel reads so.
constexpr const char* kUnnamed = "UNDEF";

}  // namespace

void obj_LoadingScreen::events(eng::EventTable<obj_LoadingScreen>& t) {
  t.alarm(0, &obj_LoadingScreen::pause_at_first_step);
}

void obj_LoadingScreen::create() {
  // The texts are read once, so the panel must have its title and description before the briefing
  // is created.
  const auto* panel = eng::first<obj_ObjectivePanel>();
  titleText = panel ? panel->title : kUnnamed;
  image = eng::asset_get_index("bgd_concept_art_main");
  fadeSpeed = 1;
  isFading = 0;
  textAlpha = 0;
  bottomText = (panel ? panel->desc : kUnnamed) + std::string("#") + "Press any key to begin";
  stepCount = 0;
  stepsToExit = eng::room_speed / 2;
  canExit = 0;
  alarm[0] = 1;
  music = narraration = eng::noone;
  alarmCnt.keep(*this);
  scr_set_loading_screen_bgd();
  // With briefings off, the pause alarm is cancelled, and fading from alpha 0 makes the first step
  // destroy the instance.
  if (!g_briefing_shown) {
    alarm[0] = -1;
    alarmCnt.set(0, -1);
    isFading = 1;
    image_alpha = 0;
  }
}

void obj_LoadingScreen::pause_at_first_step() {
  pause_game();
}

void obj_LoadingScreen::step() {
  // Tested before the count goes up: with stepsToExit at 15, step 16 is the first to set canExit,
  // and input can use it from step 17.
  if (stepCount >= stepsToExit) canExit = 1;
  stepCount += 1;
  if (eng::real_eq(stepCount, 5) && !global.loadgameName.empty()) {
    eng::show_debug_message("Attempting to load from agent - " + global.loadgameName);
    // The global is emptied before the load starts, so a later briefing does not load the same
    // game again.
    const std::string name = global.loadgameName;
    global.loadgameName.clear();
    scr_start_load(eng::Value(name));
    isFading = 1;
  }
  // Alpha per second turned into alpha per step: 1 / 30, so a full fade takes 30 steps.
  const double change = fadeSpeed / eng::room_speed;
  if (eng::is_true(isFading)) {
    image_alpha -= change;
    textAlpha -= change;
    if (eng::real_le(image_alpha, 0)) instance_destroy();
  } else if (textAlpha < 1) {
    textAlpha = eng::min(textAlpha + change, 1.0);
  }
}

void obj_LoadingScreen::dismiss() {
  // pause_game switches between paused and running, so a second call during the fade would pause
  // the game again.
  if (eng::round(isFading) != 0 || canExit <= 0.5) return;
  isFading = 1;
  pause_game();
}

void obj_LoadingScreen::destroy() {
  for (double sound : {music, narraration})
    if (!eng::real_eq(sound, eng::noone) && eng::audio_is_playing(static_cast<int>(sound)))
      eng::audio_stop_sound(static_cast<int>(sound));
}

void obj_LoadingScreen::draw_gui_end() {
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  eng::draw_set_alpha(image_alpha);
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(0, 0, eng::room_width, eng::room_height, false);
  const int bw = eng::background_get_width(image);
  // A picture of no width would scale to nothing: it is left out, the black stays.
  const double s = bw > 0 ? w / bw : 0;
  const double pw = s * bw, ph = s * eng::background_get_height(image);
  eng::draw_background_stretched(image, 0, h / 2 - ph / 2, pw, ph);
  eng::draw_background_stretched(eng::asset_get_index("bgd_Vignette"), 0, h / 2 - ph / 2, pw, ph);
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(0, h - kBandHeight, w, h, false);

  // The texts have their own alpha, so they can fade in over a picture that is already opaque.
  eng::draw_set_alpha(textAlpha);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceXLarge"));
  eng::draw_text(32, 32, titleText);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  eng::draw_text(w / 2, h - 150, bottomText);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_alpha(1);
}

double scr_set_loading_screen_bgd() {
  const eng::AssetIndex map =
      eng::assets().find(eng::AssetKind::Background, "bgd_map_" + eng::room_get_name(eng::room));
  if (map != -1) eng::each<obj_LoadingScreen>([&](obj_LoadingScreen& s) { s.image = map; });
  return 0;
}

bool briefing_waits() {
  const auto* s = eng::first<obj_LoadingScreen>();
  // The same two conditions as in dismiss; change them together.
  return s && s->canExit > 0.5 && eng::round(s->isFading) == 0;
}

}  // namespace game
