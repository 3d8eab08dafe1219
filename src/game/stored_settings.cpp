// Reading "settings.ini".
#include "game/stored_settings.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/debug.h"
#include "engine/display.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/value.h"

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

}  // namespace game
