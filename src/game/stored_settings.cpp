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

/// Characters of a bad value a debug line quotes: enough to recognise it, however long it is.
constexpr std::size_t kQuotedLength = 40;

/// The value in quotes, cut to its first characters (never inside a UTF-8 sequence) when long.
std::string quoted(const std::string& text) {
  if (text.size() <= kQuotedLength) return "\"" + text + "\"";
  std::size_t cut = kQuotedLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + text.substr(0, cut) + "...\" (" + std::to_string(text.size()) + " characters)";
}

/// One debug line, and the value used written in place of the one that could not be: the file
/// then says what the game uses, and the next read of it finds nothing to report.
double use_instead(const Option& o, const std::string& problem, double used) {
  eng::show_debug_message(std::string(kSettingsFile) + ": \"" + std::string(o.key) + "\" " +
                          problem + ", using " + eng::string(used));
  eng::ini_write_real(kSettingsSection, o.key, used);
  return used;
}

}  // namespace

double scr_read_setting(std::string_view key) {
  const Option* o = nullptr;
  for (const Option& each : kOptions)
    if (each.key == key) o = &each;
  if (!o) return 0;
  double def = o->def;
  if (def == kDisplaySize) def = scr_find_closest_res(key == "r_width" ? 1 : 0);
  if (!eng::ini_key_exists(kSettingsSection, key)) return use_instead(*o, "is missing", def);
  const std::string text = eng::ini_read_string(kSettingsSection, key, "");
  const std::optional<double> v = as_number(text);
  if (!v) return use_instead(*o, "is not a number (" + quoted(text) + ")", def);
  if (eng::real_ge(*v, o->lo) && eng::real_le(*v, o->hi)) return *v;
  return use_instead(*o, quoted(text) + " is out of range",
                     o->out == OutOfRange::Clamp ? eng::clamp(*v, o->lo, o->hi) : def);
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
