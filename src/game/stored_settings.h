// "settings.ini": the player's options and how each is read back, with its default and range.
// Read by whatever starts from a stored option; the settings pages store them.
#pragma once

#include <array>
#include <string_view>

namespace game {

/// The options file, kept in the player's configuration folder, and its one section.
inline constexpr std::string_view kSettingsFile = "settings.ini";
inline constexpr std::string_view kSettingsSection = "setting";

/// A window size the resolution row offers, by its index in the row's list.
struct Resolution {
  std::string_view text;
  double width, height;
};
inline constexpr std::array<Resolution, 4> kResolutions{{
    {"1920x1080", 1920, 1080},
    {"1280x720", 1280, 720},
    {"2560x1080", 2560, 1080},
    {"2560x1440", 2560, 1440},
}};

/// Reads one option from the open "settings.ini". A missing key, a value that is not a number
/// and a value outside the option's range each give one debug line (quoting at most the first
/// forty characters of the value) and the value used is written in its place; a level out of
/// range is kept to its range, any other option falls back to its default ("r_width" and
/// "r_height": the size scr_find_closest_res picks). An unknown key reads 0.
double scr_read_setting(std::string_view key);

/// The window height (which not above 0.5) or width (which above 0.5) that suits the display:
/// 800 x 600 below 720 pixels high, then 1280 x 720, 1920 x 1080 from 1080 and 2560 x 1440 from
/// 1440.
double scr_find_closest_res(double which);

}  // namespace game
