// The settings panel and the main menu's settings page.
#include "menus/settings/settings_panel.h"

#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "gui/button.h"
#include "gui/value_slider.h"
#include "menus/main_menu/long_text_buttons.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/panel_backdrop.h"
#include "menus/panels/save_panel.h"
#include "menus/settings/settings_file.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

double sprite_w(const char* name) {
  return eng::sprite_get_width(eng::asset_get_index(name));
}
double sprite_h(const char* name) {
  return eng::sprite_get_height(eng::asset_get_index(name));
}

/// A row of the panel at (x, y) with its value from the open file.
eng::InstanceId make_row(double x, double y, double max, std::string_view key, const char* caption,
                         double type) {
  // Reads its value from the settings file, so the caller must have opened it. `max` is 5 for a
  // level and 1 for a switch, and `type` selects the case in scr_apply_settings() that applies and
  // stores the row under the same key.
  const eng::InstanceId id = eng::instance_create<obj_Setting>(x, y);
  auto& row = *eng::as<obj_Setting>(id);
  row.maxValue = max;
  row.currentValue = scr_read_setting(key);
  row.displayText = caption;
  row.type = type;
  return id;
}

// Takes any panel type with a settingsActive field; a null pointer, meaning no such panel in the
// room, counts as closed.
bool open(const auto* panel) {
  return panel && eng::is_true(panel->settingsActive);
}

}  // namespace

void obj_SettingsPanel::create() {
  const double w = eng::view_wview[0];
  const double h = eng::view_hview[0];
  const double panel_h = sprite_h("spr_PausePanel");
  // Half the view less half the picture: a view 1000 wide and a picture 400 wide give 300.
  panelX = w / 2 - sprite_w("spr_PausePanel") / 2;
  panelY = h / 2 - panel_h / 2;
  // Starts as shown so that the toggle at the end of create() turns it to hidden, along with the
  // rows and buttons.
  settingsActive = 1;
  xSettingsText = w / 2;
  ySettingsText = h / 2 - panel_h / 2 + 75;

  // The file stays open until the slider has its value, because scr_read_setting() reads from the
  // open file.
  eng::ini_open(kSettingsFile);
  settingsList = eng::ds_list_create();
  const double x = w / 2 - 90;
  // The six rows stand 32 pixels apart, from 96 above the view's middle to 64 below it. The last
  // argument must match the numbering in settings_file.cpp.
  settingAudio = make_row(x, h / 2 - 96, 5, "audio", "SFX", 0);
  settingMusic = make_row(x, h / 2 - 64, 1, "music", "Music", 1);
  settingLighting = make_row(x, h / 2 - 32, 5, "lighting", "Lighting Engine", 2);
  settingFxaa = make_row(x, h / 2, 1, "fxaa", "FXAA", 3);
  settingDirectional = make_row(x, h / 2 + 32, 5, "directional", "Directional Lighting", 4);
  settingOcclusion = make_row(x, h / 2 + 64, 5, "occlusion", "Ambient Occlusion", 5);
  settingBrightness = eng::instance_create<obj_Slider>(x, h / 2 + 160);
  auto& slider = *eng::as<obj_Slider>(settingBrightness);
  slider.currentValue = scr_read_setting("brightness");
  slider.lastValue = slider.currentValue;
  slider.displayText = "Brightness";
  // Type 8 is the row whose value is stored on apply without being put into effect again.
  slider.type = 8;
  eng::ini_close();

  const double button_w = sprite_w("spr_BtnSquareSmallLong");
  // Three button heights above the picture's lower edge.
  const double buttons_y = h / 2 + panel_h / 2 - 3 * sprite_h("spr_BtnSquareSmallLong");
  // This button ends at the view's middle and the next begins there, so the two stand side by side
  // without a gap.
  btnApplySettings = create_command_button<obj_BtnSquareSmallLong>(w / 2 - button_w, buttons_y,
                                                                   "btnApplySettings");
  btnApplySettingsExit =
      create_command_button<obj_BtnSquareSmallLong>(w / 2, buttons_y, "btnApplySettingsExit");

  // The order of this list is the order in which the rows are applied. It has to be filled before
  // the toggle below, which hides just the rows it finds in the list.
  for (eng::InstanceId row : {settingAudio, settingMusic, settingLighting, settingFxaa,
                              settingDirectional, settingOcclusion, settingBrightness})
    eng::ds_list_add(settingsList, row);
  scr_toggle_settings();
}

void obj_SettingsPanel::draw_gui_begin() {
  if (!eng::is_true(settingsActive)) return;
  // Resets the alpha, so that a value left by earlier drawing does not make the backdrop
  // transparent.
  eng::draw_set_alpha(1);
  draw_panel_backdrop(panelX, panelY, "SETTINGS", xSettingsText, ySettingsText,
                      "fnt_InterfaceLarge");
}

void obj_SettingsPanel::room_end() {
  if (!eng::ds_exists(static_cast<double>(settingsList), eng::ds_type_list)) return;
  // A hidden row gets no room end of its own, so its list would outlive the room.
  for (int i = 0; i < eng::ds_list_size(settingsList); ++i) {
    const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(settingsList, i).real());
    // The slider is in the list too, but it is no obj_Setting, so the cast gives null and it is
    // passed over.
    if (auto* row = dynamic_cast<obj_Setting*>(eng::find_instance(id))) row->room_end();
  }
  eng::ds_list_destroy(settingsList);
  // The rows are reached through the list, so it is destroyed after the loop; the -1 then makes a
  // second call, or a later toggle, stop at its list test.
  settingsList = -1;
}

double scr_toggle_settings() {
  // An open save or load panel is closed first; the settings panel waits for the next call.
  if (open(eng::first<obj_SavegamePanel>())) {
    // The save panel is looked at before the load panel, so at most one of them is closed by a
    // call.
    scr_toggle_save_menu();
    return -1;
  }
  if (open(eng::first<obj_LoadgamePanel>())) {
    scr_toggle_load_menu();
    return -1;
  }
  eng::each<obj_SettingsPanel>([](obj_SettingsPanel& p) {
    const bool was_shown = eng::is_true(p.settingsActive);
    p.settingsActive = was_shown ? 0 : 1;
    // Despite its name `show` holds whichever function this pass needs: deactivate when the panel
    // was shown, activate when it was hidden.
    const auto show = was_shown ? eng::instance_deactivate_object : eng::instance_activate_object;
    show(p.btnApplySettings);
    show(p.btnApplySettingsExit);
    // Leaves the function for this one panel; its two buttons have already been switched.
    if (!eng::ds_exists(static_cast<double>(p.settingsList), eng::ds_type_list)) return;
    for (int i = 0; i < eng::ds_list_size(p.settingsList); ++i) {
      const auto row =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(p.settingsList, i).real());
      // Hiding takes the button first, showing the row first (a hidden row cannot be read).
      if (was_shown) show(eng::get(row, &obj_Setting::btn, eng::noone));
      show(row);
      if (!was_shown) show(eng::get(row, &obj_Setting::btn, eng::noone));
    }
  });
  // Tells the caller that no save or load panel stood in the way, in contrast to the -1 above; it
  // is also the result when there is no settings panel at all.
  return 0;
}

}  // namespace game
