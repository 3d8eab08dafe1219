// "settings.ini" and applying it.
#include "menus/settings/settings_file.h"

#include <optional>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/music.h"
#include "gui/value_slider.h"
#include "lighting/glr_state.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/settings/settings_panel.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

// ---- applying one row ---------------------------------------------------------------------------

/// What applying needs of a row: a settings row, or the brightness slider.
struct Row {
  // -1 matches no case in apply_row(), so a row without a type is neither applied nor stored.
  double type = -1;
  double value = 0;
  eng::DsId resList = -1;
};

/// The rows of a hidden page are deactivated, but they keep their values.
std::optional<Row> row_of(eng::InstanceId id) {
  const eng::Instance* inst = eng::find_instance(id);
  if (const auto* s = dynamic_cast<const obj_Setting*>(inst))
    return Row{s->type, s->currentValue, s->resList};
  // The slider has no list of choices; the -1 in its place fails the list test in
  // chosen_resolution().
  if (const auto* s = dynamic_cast<const obj_Slider*>(inst))
    return Row{s->type, s->currentValue, -1};
  return std::nullopt;
}

// A room counts as a play room while it holds at least one obj_Controller.
bool in_play_room() {
  return eng::instance_number(eng::object_index_of<obj_Controller>()) > 0;
}

// Needs the settings file to be open; scr_apply_settings() keeps it open around all the rows.
void write(std::string_view key, double value) {
  eng::ini_write_real(kSettingsSection, key, value);
}

/// The window size the row's chosen entry names; 1920 x 1080 when it names none.
Resolution chosen_resolution(const Row& row) {
  // The list must exist and the index lie inside it before the entry is read, so -1 or an index
  // past the end goes to the fallback below.
  if (eng::ds_exists(static_cast<double>(row.resList), eng::ds_type_list) &&
      eng::real_ge(row.value, 0) && eng::real_lt(row.value, eng::ds_list_size(row.resList))) {
    const std::string text = eng::ds_list_find_value(row.resList, row.value).str();
    // Entries are matched by their text, so the list's order may differ from that of kResolutions,
    // but the spelling may not.
    for (const Resolution& r : kResolutions)
      if (r.text == text) return r;
  }
  return kResolutions[0];
}

// The row's type picks the case, and these numbers must agree with the types given where the rows
// are made. Switches use `on`, which is true for exactly 1; levels use `off`, which is true for
// exactly 0. The value is stored even where there is nothing to apply it to.
void apply_row(const Row& row) {
  const double v = row.value;
  const bool on = eng::real_eq(v, 1);
  const bool off = eng::real_eq(v, 0);
  switch (static_cast<int>(row.type)) {
    case 0:
      // Level 5 gives 5 x 0.2 x 0.66 = 0.66, the loudest the scale allows; level 2 gives 0.264.
      eng::audio_master_gain(v * 0.2 * 0.66);
      write("audio", v);
      break;
    case 1:
      if (auto* music = eng::first<obj_MusicController>()) {
        scr_set_music_on(on);
        if (!on) eng::audio_stop_sound(music->activeMusic);
      }
      write("music", v);
      break;
    // The lighting library lives only in play rooms.
    case 2:
      if (in_play_room()) glr_set_quality(v * 0.2);
      write("lighting", v);
      break;
    case 3:
      if (in_play_room()) glr_enable_fxaa(on);
      write("fxaa", v);
      break;
    case 4:
      if (in_play_room()) {
        glr_enable_directional(!off);
        // At level 0 the effect is switched off and its quality left as it was; level 4 sets 0.8.
        if (!off) glr_set_directional_quality(v * 0.2);
      }
      write("directional", v);
      break;
    case 5:
      if (in_play_room()) {
        glr_enable_occlusion(!off);
        if (!off) glr_set_occlusion_intensity(v * 0.2);
      }
      write("occlusion", v);
      break;
    case 6: {
      const Resolution r = chosen_resolution(row);
      // The index is stored as it stands, even one that names no entry, while the height and width
      // come from the size actually found.
      write("resolution", v);
      write("r_height", r.height);
      write("r_width", r.width);
      break;
    }
    case 7:
      eng::window_set_fullscreen(on);
      write("fullscreen", v);
      break;
    case 8:  // the slider applied itself while it moved
      write("brightness", v);
      break;
    default:
      break;
  }
}

}  // namespace

void scr_apply_settings() {
  eng::ini_open(kSettingsFile);
  eng::DsId rows = -1;
  // The in-game panel goes first and the main menu's page is asked when there is none. With
  // neither, `rows` stays -1 and nothing is applied.
  if (const auto* panel = eng::first<obj_SettingsPanel>())
    rows = panel->settingsList;
  else if (const auto* menu = eng::first<obj_MenuController>())
    rows = menu->settingsList;
  if (eng::ds_exists(static_cast<double>(rows), eng::ds_type_list)) {
    for (int i = 0; i < eng::ds_list_size(rows); ++i) {
      const eng::InstanceId id =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(rows, i).real());
      if (const std::optional<Row> row = row_of(id)) apply_row(*row);
    }
  }
  eng::ini_close();
  // The restart comes after the file is closed, so the values are stored before the menu is built
  // again.
  if (eng::instance_number(eng::object_index_of<obj_MenuController>()) > 0) eng::room_restart();
}

double scr_toggle_resolution() {
  return 0;
}

}  // namespace game
