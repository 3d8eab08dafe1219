// The caption buttons: their captions by command, the live option read-outs, the three looks.
#include "menus/main_menu/long_text_buttons.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/music.h"
#include "gui/hud_faces.h"
#include "menus/settings/settings_row.h"
#include "text/outlined_text.h"

namespace game {

namespace {

enum Width { kSmallLong, kLong, kXLong };

/// Captions by command, one column a width; nullptr where that width has none.
struct CaptionRow {
  const char* command;
  const char* caption[3];
};
constexpr CaptionRow kCaptions[] = {
    {"btnMainMenu", {"Quit", "Quit", "Quit"}},
    {"btnContinue", {"Next", "Continue", "Continue"}},
    {"btnRestart", {"Restart", "Restart", "Restart"}},
    {"btnPause", {"Pause", "Pause", "Pause"}},
    {"btnApplySettings", {"Apply", "Apply", "Apply"}},
    {"btnApplySettingsExit", {"OK", "OK", "OK"}},
    {"btnToggleSettings", {"Settings", "Settings", "Settings"}},
    {"btnOpenSavePanel", {"Save", nullptr, nullptr}},
    {"btnOpenLoadPanel", {"Load", nullptr, nullptr}},
    {"btnSaveAndCloseSavePanel", {"Save", nullptr, nullptr}},
    {"btnCloseSavePanel", {"Back", nullptr, nullptr}},
    {"btnLoadAndCloseLoadPanel", {"Load", nullptr, nullptr}},
    {"btnCloseLoadPanel", {"Back", nullptr, nullptr}},
    {"btnQuit", {nullptr, "Quit", "Quit"}},
    {"btnWebsite", {nullptr, "Website", "Website"}},
    {"btnGotoTutorial", {nullptr, "Tutorial", nullptr}},
    {"btnGotoCampaign", {nullptr, "Campaign", "Campaign"}},
    {"btnGotoSurvival", {nullptr, "Survival", "Survival"}},
    {"btnGotoSettings", {nullptr, "Settings", "Settings"}},
    {"btnGotoMapEditor", {nullptr, "Map Editor", nullptr}},
    {"btnStartCampaign", {nullptr, "Play", "Play"}},
    {"btnStartSurvival", {nullptr, "Play", "Play"}},
    {"btnStartWorldMap", {nullptr, nullptr, "Play"}},
};

constexpr double kSmallFaceAlpha = 0.66;
constexpr double kLongOutline = 8421376;  ///< teal, #008080
constexpr double kLongShadowDepth = 4;

/// The entry its settings row has chosen; none without a row or a list of choices.
std::optional<std::string> chosen_setting(eng::InstanceId row) {
  const auto* r = eng::as<const obj_Setting>(row);
  if (!r || !eng::ds_exists(static_cast<double>(r->resList), eng::ds_type_list))
    return std::nullopt;
  return eng::ds_list_find_value(r->resList, r->currentValue).str();
}

/// The caption of a button of this width, read from the options now; none for a command the
/// width has no caption for.
std::optional<std::string> caption(const obj_Btn& b, Width width) {
  const std::string& command = b.uiControlName;
  if (command == "btnMuteAudio") return "Sound:" + eng::string(scr_get_sound_on());
  if (command == "btnMuteMusic") return "Music:" + eng::string(scr_get_music_on());
  if (command == "btnResolution") return eng::string(global.r_height) + "p";
  if (command == "btnSetting") return width == kXLong ? chosen_setting(b.master) : std::nullopt;
  for (const CaptionRow& row : kCaptions)
    if (command == row.command && row.caption[width]) return std::string(row.caption[width]);
  return std::nullopt;
}

/// The main menu shows them always; a play room while its interface shows.
bool face_shown() {
  if (eng::room == eng::asset_get_index("rm_MainMenu")) return true;
  return !eng::is_true(
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::hideGUI, 0.0));
}

struct Anchor {
  double x, y;
};

/// Sets the text state the caption needs, which stays set after the draw, and gives the
/// caption's place: the middle of the scaled face.
Anchor set_caption_state(const obj_Btn& b, eng::AssetIndex font) {
  eng::draw_set_font(font);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  return {b.startX + b.start_xscale * eng::sprite_get_width(b.sprite_index) / 2,
          b.startY + b.start_yscale * eng::sprite_get_height(b.sprite_index) / 2};
}

void draw_face(const obj_Btn& b, double alpha) {
  eng::draw_sprite_ext(b.sprite_index, b.image_index, b.startX, b.startY, b.start_xscale,
                       b.start_yscale, 0, eng::c_white, alpha);
}

}  // namespace

void obj_BtnSquareSmallLong::draw_gui() {
  obj_Btn::draw_gui();
  if (!face_shown()) return;
  draw_face(*this, kSmallFaceAlpha);
  const Anchor at = set_caption_state(*this, caption_font(start_xscale));
  if (const auto text = caption(*this, kSmallLong)) eng::draw_text(at.x, at.y, *text);
}

void obj_BtnSquareLong::draw_gui() {
  obj_Btn::draw_gui();
  if (!face_shown()) return;
  const eng::AssetIndex large = eng::asset_get_index("fnt_InterfaceLarge");
  const Anchor at = set_caption_state(*this, large);
  const std::string text = caption(*this, kLong).value_or("");
  switch (static_cast<int>(std::trunc(image_index))) {
    case static_cast<int>(kFrameIdle):
      draw_text_outline(at.x, at.y, text, eng::c_white, kLongOutline);
      break;
    case static_cast<int>(kFrameHover):
      draw_text_shadow(at.x, at.y, text, eng::c_white, kLongShadowDepth, large);
      break;
    case static_cast<int>(kFramePressed):
      draw_text_outline(at.x, at.y, text, eng::c_white, eng::c_red);
      break;
    default:
      break;
  }
}

void obj_BtnSquareXLong::draw_gui() {
  if (face_shown()) {
    draw_face(*this, 1);
    const Anchor at = set_caption_state(*this, eng::asset_get_index("fnt_InterfaceLarge"));
    if (const auto text = caption(*this, kXLong)) eng::draw_text(at.x, at.y, *text);
  }
  obj_Btn::draw_gui();
}

}  // namespace game
