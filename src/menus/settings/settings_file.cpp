// "settings.ini" and applying it.
#include "menus/settings/settings_file.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio.h"
#include "engine/debug.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/music.h"
#include "gui/value_slider.h"
#include "lighting/light_map_settings.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/settings/settings_panel.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

/// What an out-of-range value becomes: a level is kept to its range; a choice from a list or a
/// size in pixels is no level, so it goes back to its default.
enum class OutOfRange { Clamp, Default };

struct Option {
  std::string_view key;
  double def;  ///< kDisplaySize: the size the display suggests
  double lo, hi;
  OutOfRange out;
};

constexpr double kDisplaySize = -1;
// Far beyond any display, but small enough that a window of that size can be asked for.
constexpr double kMaxWindowPixels = 16384;

constexpr Option kOptions[] = {
    {"audio", 5, 0, 5, OutOfRange::Clamp},
    {"music", 1, 0, 1, OutOfRange::Clamp},
    {"lighting", 3, 0, 5, OutOfRange::Clamp},
    {"fxaa", 1, 0, 1, OutOfRange::Clamp},
    {"directional", 0, 0, 5, OutOfRange::Clamp},
    {"occlusion", 3, 0, 5, OutOfRange::Clamp},
    {"brightness", 50, 0, 100, OutOfRange::Clamp},
    {"fullscreen", 1, 0, 1, OutOfRange::Clamp},
    {"resolution", 0, 0, kResolutions.size() - 1, OutOfRange::Default},
    {"r_width", kDisplaySize, 320, kMaxWindowPixels, OutOfRange::Default},
    {"r_height", kDisplaySize, 240, kMaxWindowPixels, OutOfRange::Default},
};

/// The whole text as a number, or nothing when it is not one.
std::optional<double> as_number(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0' || v != v || v - v != 0) return std::nullopt;  // trailing text, NaN, infinity
  return v;
}

void report(const Option& o, const std::string& problem, double used) {
  eng::show_debug_message(std::string(kSettingsFile) + ": \"" + std::string(o.key) + "\" " +
                          problem + ", using " + eng::string(used));
}

// ---- applying one row ---------------------------------------------------------------------------

/// What applying needs of a row: a settings row, or the brightness slider.
struct Row {
  double type = -1;
  double value = 0;
  eng::DsId resList = -1;
};

/// The rows of a hidden page are deactivated, but they keep their values.
std::optional<Row> row_of(eng::InstanceId id) {
  const eng::Instance* inst = eng::find_instance(id);
  if (const auto* s = dynamic_cast<const obj_Setting*>(inst))
    return Row{s->type, s->currentValue, s->resList};
  if (const auto* s = dynamic_cast<const obj_Slider*>(inst))
    return Row{s->type, s->currentValue, -1};
  return std::nullopt;
}

bool in_play_room() {
  return eng::instance_number(eng::object_index_of<obj_Controller>()) > 0;
}

void write(std::string_view key, double value) {
  eng::ini_write_real(kSettingsSection, key, value);
}

/// The window size the row's chosen entry names; 1920 x 1080 when it names none.
Resolution chosen_resolution(const Row& row) {
  if (eng::ds_exists(static_cast<double>(row.resList), eng::ds_type_list) &&
      eng::real_ge(row.value, 0) && eng::real_lt(row.value, eng::ds_list_size(row.resList))) {
    const std::string text = eng::ds_list_find_value(row.resList, row.value).str();
    for (const Resolution& r : kResolutions)
      if (r.text == text) return r;
  }
  return kResolutions[0];
}

void apply_row(const Row& row) {
  const double v = row.value;
  const bool on = eng::real_eq(v, 1);
  const bool off = eng::real_eq(v, 0);
  switch (static_cast<int>(row.type)) {
    case 0:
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

double scr_read_setting(std::string_view key) {
  const Option* o = nullptr;
  for (const Option& each : kOptions)
    if (each.key == key) o = &each;
  if (!o) return 0;
  double def = o->def;
  if (def == kDisplaySize) def = scr_find_closest_res(key == "r_width" ? 1 : 0);
  if (!eng::ini_key_exists(kSettingsSection, key)) {
    report(*o, "is missing", def);
    return def;
  }
  const std::string text = eng::ini_read_string(kSettingsSection, key, "");
  const std::optional<double> v = as_number(text);
  if (!v) {
    report(*o, "is not a number (\"" + text + "\")", def);
    return def;
  }
  if (eng::real_ge(*v, o->lo) && eng::real_le(*v, o->hi)) return *v;
  const double used = o->out == OutOfRange::Clamp ? eng::clamp(*v, o->lo, o->hi) : def;
  report(*o, eng::string(*v) + " is out of range", used);
  return used;
}

void scr_apply_settings() {
  eng::ini_open(kSettingsFile);
  eng::DsId rows = -1;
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
  if (eng::instance_number(eng::object_index_of<obj_MenuController>()) > 0) eng::room_restart();
}

double scr_find_closest_res(double which) {
  const double h = eng::display_get_height();
  Resolution r{"", 2560, 1440};
  if (h < 720)
    r = {"", 800, 600};
  else if (h < 1080)
    r = {"", 1280, 720};
  else if (h < 1440)
    r = {"", 1920, 1080};
  return eng::is_true(which) ? r.width : r.height;
}

double scr_toggle_resolution() {
  return 0;
}

}  // namespace game
