// Colour values: packing channels, HSV on 0-255 scales, merging.
#include "engine/colour.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace eng {

namespace {

// Carries the three channels, each 0 to 255, from channels to the getters and to merge_colour.
struct Rgb {
  int r, g, b;
};

// Goes through colour_bits, so fractions and bits above the low 24 are gone before the split.
// 0x123456 gives r 0x56, g 0x34, b 0x12.
Rgb channels(double colour) {
  const std::uint32_t bits = colour_bits(colour);
  return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
          static_cast<int>((bits >> 16) & 0xFF)};
}

// Does no range check: each argument must already be 0 to 255, or it spills into the next channel.
double pack(int r, int g, int b) {
  return r + g * 256.0 + b * 65536.0;
}

// Nearest whole channel value; halves go up, the usual rule for colour bytes.
int to_byte(double x) {
  return static_cast<int>(std::clamp(std::floor(x + 0.5), 0.0, 255.0));
}

// x modulo 256 into [0, 256), keeping fractions.
double wrap256(double x) {
  // fmod keeps the sign of x, so a negative remainder is shifted up: -128 becomes 128.
  const double m = std::fmod(x, 256.0);
  return m < 0 ? m + 256.0 : m;
}

}  // namespace

// int64 gives a defined result even for NaN and huge values, and the unsigned cast turns -1 into
// 0xFFFFFF.
std::uint32_t colour_bits(double colour) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(int64(colour)) & 0xFFFFFF);
}

double make_colour_rgb(double red, double green, double blue) {
  // Wraps instead of clamping: 255.9 becomes 255, 256 becomes 0 and -1 becomes 255.
  const auto byte = [](double c) { return static_cast<int>(int64(c) & 0xFF); };
  return pack(byte(red), byte(green), byte(blue));
}

double make_colour_hsv(double hue, double saturation, double value) {
  const double h = wrap256(hue) / 255.0 * 6.0;  // sixths of a turn, 0 to just over 6
  // wrap256 can leave a fraction above 255, so the ratio is capped at 1.
  const double s = std::min(wrap256(saturation) / 255.0, 1.0);
  const double v = std::min(wrap256(value) / 255.0, 1.0) * 255.0;
  const double sector = std::floor(h);
  const double f = h - sector;
  // p is the lowest channel, q falls and t rises across a sector. Hue 27, saturation 128, value
  // 255 gives f 0.635, p 127 and t 208.3, packed as (255, 208, 127).
  const double p = v * (1 - s);
  const double q = v * (1 - s * f);
  const double t = v * (1 - s * (1 - f));
  double r, g, b;
  // A hue of 255 or more reaches sector 6, which the remainder sends back to 0, red.
  switch (static_cast<int>(sector) % 6) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return pack(to_byte(r), to_byte(g), to_byte(b));
}

double colour_get_red(double colour) {
  return channels(colour).r;
}
double colour_get_green(double colour) {
  return channels(colour).g;
}
double colour_get_blue(double colour) {
  return channels(colour).b;
}

double colour_get_hue(double colour) {
  const Rgb c = channels(colour);
  const int hi = std::max({c.r, c.g, c.b});
  const int lo = std::min({c.r, c.g, c.b});
  // Greys have no hue; leaving here also keeps d from being zero in the divisions below.
  if (hi == lo) return 0;
  const double d = hi - lo;
  double sixths;  // hue in sixths of a turn
  if (hi == c.r) {
    sixths = (c.g - c.b) / d;
    if (sixths < 0) sixths += 6;
  } else if (hi == c.g) {
    sixths = (c.b - c.r) / d + 2;
  } else {
    sixths = (c.r - c.g) / d + 4;
  }
  // 255 is a full turn, so it folds to 0. (255, 0, 1) gives 5.996 sixths, which rounds to 255 and
  // returns 0.
  return std::fmod(std::floor(sixths / 6.0 * 255.0 + 0.5), 255.0);
}

double colour_get_saturation(double colour) {
  const Rgb c = channels(colour);
  const int hi = std::max({c.r, c.g, c.b});
  const int lo = std::min({c.r, c.g, c.b});
  // Black would divide by zero, so it reads as unsaturated.
  return hi == 0 ? 0.0 : std::floor((hi - lo) * 255.0 / hi + 0.5);
}

double colour_get_value(double colour) {
  const Rgb c = channels(colour);
  return std::max({c.r, c.g, c.b});
}

// amount is not limited; to_byte clamps each channel instead. From 0 to 255 at 0.1 gives 25.5,
// stored as 26.
double merge_colour(double c1, double c2, double amount) {
  const Rgb a = channels(c1), b = channels(c2);
  const auto mix = [amount](int x, int y) { return to_byte(x + (y - x) * amount); };
  return pack(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

}  // namespace eng
