// Colour values: BGR packing, the 24 bits that count, HSV on 0-255 scales, merging.
#include "engine/colour.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// The channels are doubles so that rows can hold fractions and values outside a byte.
struct RgbCase {
  double r, g, b, colour;
};

// Checks the named constants against their channels, then a few plain numbers. The last three rows
// cover input outside whole bytes: a fraction is dropped, while 256 and -1 wrap around.
TEST(Colour, RgbPacksRedInTheLowByte) {
  const RgbCase cases[] = {
      {255, 0, 0, c_red},        {0, 128, 0, c_green},
      {0, 0, 255, c_blue},       {255, 255, 0, c_yellow},
      {255, 255, 255, c_white},  {0, 0, 0, c_black},
      {0, 255, 255, c_aqua},     {255, 0, 255, c_fuchsia},
      {128, 0, 128, c_purple},   {0, 128, 128, c_teal},
      {64, 64, 64, c_dkgray},    {128, 128, 128, c_gray},
      {192, 192, 192, c_ltgray}, {192, 192, 192, c_silver},
      {0, 255, 0, c_lime},       {128, 0, 0, c_maroon},
      {0, 0, 128, c_navy},       {128, 128, 0, c_olive},
      {255, 160, 64, c_orange},  {255, 254, 100, 6618879},
      {49, 195, 201, 13222705},  {32, 227, 172, 11330336},
      {201, 30, 30, 1973961},    {127, 127, 127, 8355711},
      {255.9, 0, 0, 255},        {256, 0, 0, 0},
      {-1, 0, 0, 255},
  };
  for (const auto& c : cases) {
    // Exact comparison is fine because packed colours are whole numbers below 2^24. The streamed
    // channels tell which row failed.
    EXPECT_EQ(make_colour_rgb(c.r, c.g, c.b), c.colour) << c.r << "," << c.g << "," << c.b;
  }
  EXPECT_EQ(make_color_rgb(240, 80, 0), make_colour_rgb(240, 80, 0));
}

TEST(Colour, ChannelsTakeTheLow24Bits) {
  EXPECT_EQ(colour_bits(-1), 0xFFFFFFu);  // -1 counts as white
  // 16777216 is 2^24, the first bit above the colour, so only the 255 remains.
  EXPECT_EQ(colour_bits(16777216 + 255), 255u);
  EXPECT_EQ(colour_bits(255.9), 255u);
  // Three different channel values, so that a mix-up between getters would show.
  const double c = make_colour_rgb(10, 20, 30);
  EXPECT_EQ(colour_get_red(c), 10);
  EXPECT_EQ(colour_get_green(c), 20);
  EXPECT_EQ(colour_get_blue(c), 30);
  EXPECT_EQ(colour_get_red(-1), 255);
  EXPECT_EQ(color_get_blue(-1), 255);
  // A depth used as a colour: red is its low byte, blue its high byte.
  EXPECT_EQ(colour_get_red(0x123456), 0x56);
  EXPECT_EQ(colour_get_green(0x123456), 0x34);
  EXPECT_EQ(colour_get_blue(0x123456), 0x12);
}

TEST(Colour, HsvOnByteScales) {
  EXPECT_EQ(make_colour_hsv(0, 255, 255), c_red);
  // 85 is a third of 255, so h is 2 and f is 0: sector 2 gives p 0, v 255 and t 0, which is lime.
  EXPECT_EQ(make_colour_hsv(85, 255, 255), c_lime);
  EXPECT_EQ(make_colour_hsv(170, 255, 255), c_blue);
  EXPECT_EQ(make_colour_hsv(255, 255, 255), c_red);  // a full turn
  // With saturation 0, p, q and t all equal v, so the hue has no effect.
  EXPECT_EQ(make_colour_hsv(123, 0, 255), c_white);
  EXPECT_EQ(make_colour_hsv(123, 200, 0), c_black);
  // The searchlight's pale orange.
  EXPECT_EQ(make_colour_hsv(27, 128, 255), make_colour_rgb(255, 208, 127));
  // Components are taken modulo 256, so hue - 128 is the opposite hue.
  EXPECT_EQ(make_colour_hsv(-128, 255, 255), make_colour_hsv(128, 255, 255));
  // 300 - 256 = 44.
  EXPECT_EQ(make_colour_hsv(300, 255, 255), make_colour_hsv(44, 255, 255));
  EXPECT_EQ(make_color_hsv(10, 20, 30), make_colour_hsv(10, 20, 30));
}

TEST(Colour, HsvReadBack) {
  EXPECT_EQ(colour_get_hue(c_red), 0);
  // Green is highest, so the hue is 2 sixths: 2 / 6 * 255 = 85.
  EXPECT_EQ(colour_get_hue(c_lime), 85);
  EXPECT_EQ(colour_get_hue(c_blue), 170);
  EXPECT_EQ(colour_get_hue(c_gray), 0);
  EXPECT_EQ(colour_get_hue(make_colour_rgb(255, 0, 1)), 0);  // just short of a full turn
  EXPECT_EQ(colour_get_saturation(c_white), 0);
  // Covers the branch that avoids dividing by a highest channel of 0.
  EXPECT_EQ(colour_get_saturation(c_black), 0);
  EXPECT_EQ(colour_get_saturation(make_colour_rgb(255, 128, 0)), 255);
  EXPECT_EQ(colour_get_value(make_colour_rgb(10, 200, 30)), 200);
  // A round trip may be off by one, since both the channels and the hue read back are rounded. The
  // hues stop short of 255, where a result could fold to 0 and miss the tolerance.
  for (double hue : {0.0, 27.0, 100.0, 200.0, 250.0}) {
    const double c = make_colour_hsv(hue, 255, 255);
    EXPECT_NEAR(colour_get_hue(c), hue, 1) << hue;
    EXPECT_EQ(color_get_saturation(c), 255);
    EXPECT_EQ(color_get_value(c), 255);
  }
}

TEST(Colour, Merge) {
  EXPECT_EQ(merge_colour(c_white, c_yellow, 0), c_white);
  EXPECT_EQ(merge_colour(c_white, c_yellow, 1), c_yellow);
  // Halfway is 127.5 and halves go up, hence 128.
  EXPECT_EQ(merge_colour(c_black, c_white, 0.5), make_colour_rgb(128, 128, 128));
  EXPECT_EQ(merge_color(c_black, c_red, 0.1), make_colour_rgb(26, 0, 0));
  // Amount 2 overshoots to 510 per channel, which is clamped to 255 before packing.
  EXPECT_EQ(merge_colour(c_black, c_white, 2), c_white);  // channels stay within a byte
}

}  // namespace
}  // namespace eng
