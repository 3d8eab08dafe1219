// The main menu's text buttons: their captions, and the chapter buttons' own page switch.
#include "menus/main_menu/main_menu_buttons.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/sound.h"
#include "gui/hud_faces.h"
#include "menus/main_menu/main_menu_navigation.h"
#include "menus/main_menu/menu_controller.h"
#include "text/outlined_text.h"

namespace game {
namespace {

struct Caption {
  const char* command;
  const char* caption;
};
constexpr Caption kCaptions[] = {
    {"btnGotoTutorial", "Tutorial"},
    {"btnGotoCampaign", "Campaign"},
    {"btnGotoSurvival", "Survival"},
    {"btnGotoSettings", "Settings"},
    {"btnQuit", "Exit"},
    {"btnGoToTopOfMainMenu", "Back"},
};

/// The first mission of each chapter from the second on: reaching it opens the chapter.
constexpr const char* kChapterKeys[] = {"mission_rm_P02M01", "mission_rm_P03M01",
                                        "mission_rm_P04M01", "mission_rm_P05M01"};

constexpr double kPageClickPriority = 5;

/// A caption's middle in the GUI layer.
struct Centre {
  double x, y;
};

/// The menu room has no game controller to ask; a play room hides these with the rest of the HUD.
bool caption_hidden() {
  return eng::room != eng::asset_get_index("rm_MainMenu") && hud_faces_hidden();
}

/// The large font, white, centred on both axes, and the middle of the button's box.
Centre menu_caption_style(const obj_Btn& b) {
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  return {b.startX + b.start_xscale * eng::sprite_get_width(b.sprite_index) / 2,
          b.startY + b.start_yscale * eng::sprite_get_height(b.sprite_index) / 2};
}

/// The caption by the button's frame: plain at rest, outlined aqua under the pointer and teal
/// while held; any other frame shows nothing.
void draw_caption_by_frame(double frame, Centre at, const std::string& caption) {
  if (eng::real_eq(frame, 0))
    eng::draw_text(at.x, at.y, caption);
  else if (eng::real_eq(frame, 1))
    draw_text_outline(at.x, at.y, caption, eng::c_white, eng::c_aqua);
  else if (eng::real_eq(frame, 2))
    draw_text_outline(at.x, at.y, caption, eng::c_white, eng::c_teal);
}

}  // namespace

std::string main_menu_caption(const std::string& command) {
  for (const Caption& c : kCaptions)
    if (command == c.command) return c.caption;
  return "";
}

void obj_BtnMainMenu::draw_gui() {
  obj_Btn::draw_gui();
  if (caption_hidden()) return;
  const Centre at = menu_caption_style(*this);
  draw_caption_by_frame(image_index, at, main_menu_caption(uiControlName));
  eng::draw_set_colour(eng::c_white);
}

void obj_BtnChapterSelect::create() {
  obj_Btn::create();
  maxAllowedValue = 4;
  locked = 0;
}

bool obj_BtnChapterSelect::allowed() const {
  return eng::real_le(purpose, maxAllowedValue);
}

bool obj_BtnChapterSelect::reacts() const {
  return !eng::is_true(locked) && allowed();
}

void obj_BtnChapterSelect::mouse_enter() {
  if (reacts()) obj_Btn::mouse_enter();
}

void obj_BtnChapterSelect::mouse_leave() {
  if (reacts()) obj_Btn::mouse_leave();
}

void obj_BtnChapterSelect::left_pressed() {
  if (reacts()) obj_Btn::left_pressed();
}

void obj_BtnChapterSelect::left_released() {
  if (!reacts()) return;
  const double chapter = purpose;
  eng::each<obj_MenuController>([&](obj_MenuController& menu) {
    scr_toggle_campaign_tab(chapter);
    menu.activeChapter = chapter;
  });
  eng::audio_play_sound(sound_asset("sfx_MainMenuClick"), kPageClickPriority, false);
}

void obj_BtnChapterSelect::draw_gui() {
  obj_Btn::draw_gui();
  if (!caption_hidden()) {
    const Centre at = menu_caption_style(*this);
    const std::string caption = "Chapter " + eng::string(purpose + 1);
    if (allowed()) {
      if (eng::is_true(locked)) eng::draw_set_colour(eng::c_dkgray);
      draw_caption_by_frame(image_index, at, caption);
    } else {
      draw_text_outline(at.x, at.y, caption, eng::c_gray, eng::c_dkgray);
    }
  }
  eng::draw_set_colour(eng::c_white);
}

double chapter_unreached(double chapter, eng::DsId progress) {
  const double k = std::round(chapter) - 1;
  if (k < 0 || k >= static_cast<double>(std::size(kChapterKeys))) return 0;
  const eng::Value v = eng::ds_map_find_value(progress, kChapterKeys[static_cast<int>(k)]);
  return v.is_real() && eng::real_eq(v.real(), 1) ? 0 : 1;
}

}  // namespace game
