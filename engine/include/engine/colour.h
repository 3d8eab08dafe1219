// Colours are plain reals holding 24 bits, red in the low byte, green in the middle byte and blue
// in the high byte (255 is red, 16711680 blue). Only those 24 bits of the value's whole part
// count, so -1 is white. HSV components use the engine's 0 to 255 scales. Both spellings,
// colour and color, name the same functions.
#pragma once

#include <cstdint>

namespace eng {

inline constexpr double c_aqua = 16776960;
inline constexpr double c_black = 0;
inline constexpr double c_blue = 16711680;
inline constexpr double c_dkgray = 4210752;
inline constexpr double c_fuchsia = 16711935;
inline constexpr double c_gray = 8421504;
inline constexpr double c_green = 32768;
inline constexpr double c_lime = 65280;
inline constexpr double c_ltgray = 12632256;
inline constexpr double c_maroon = 128;
inline constexpr double c_navy = 8388608;
inline constexpr double c_olive = 32896;
inline constexpr double c_orange = 4235519;
inline constexpr double c_purple = 8388736;
inline constexpr double c_red = 255;
inline constexpr double c_silver = 12632256;
inline constexpr double c_teal = 8421376;
inline constexpr double c_white = 16777215;
inline constexpr double c_yellow = 65535;

/// The 24 bits of a colour that count, 0xBBGGRR: the whole part (toward zero) taken modulo
/// 2^24, so -1 gives 0xFFFFFF. What drawing uses for any colour value.
std::uint32_t colour_bits(double colour);

/// Each channel truncated to a whole number and taken modulo 256.
double make_colour_rgb(double red, double green, double blue);
/// Hue, saturation and value each taken modulo 256 (fractions kept), on 0-255 scales: hue 255 is
/// a full turn. Channels are rounded to the nearest whole number.
double make_colour_hsv(double hue, double saturation, double value);

/// The low, middle and high byte of colour_bits(colour).
double colour_get_red(double colour);
double colour_get_green(double colour);
double colour_get_blue(double colour);
/// Hue on 0-255 (rounded; 0 for greys).
double colour_get_hue(double colour);
/// (largest - smallest channel) / largest channel, on 0-255 (rounded; 0 for black).
double colour_get_saturation(double colour);
/// The largest channel, 0-255.
double colour_get_value(double colour);

/// Each channel of c1 moved toward c2 by `amount` (0 gives c1, 1 gives c2), rounded to the
/// nearest whole number and kept within 0-255.
double merge_colour(double c1, double c2, double amount);

inline double make_color_rgb(double r, double g, double b) {
  return make_colour_rgb(r, g, b);
}
inline double make_color_hsv(double h, double s, double v) {
  return make_colour_hsv(h, s, v);
}
inline double color_get_red(double c) {
  return colour_get_red(c);
}
inline double color_get_green(double c) {
  return colour_get_green(c);
}
inline double color_get_blue(double c) {
  return colour_get_blue(c);
}
inline double color_get_hue(double c) {
  return colour_get_hue(c);
}
inline double color_get_saturation(double c) {
  return colour_get_saturation(c);
}
inline double color_get_value(double c) {
  return colour_get_value(c);
}
inline double merge_color(double c1, double c2, double amount) {
  return merge_colour(c1, c2, amount);
}

}  // namespace eng
