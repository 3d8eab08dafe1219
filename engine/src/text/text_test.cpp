// Text metrics: whole-pixel advances without kerning, one line height per font, the line breaks,
// "\#", wrapping, the default font, and that drawn glyphs stay inside the measured box.
#include "engine/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/test_support.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/surfaces.h"
#include "text/font.h"
#include "text/layout.h"

namespace eng {
namespace {

// Checks measuring, wrapping, drawing and the font queries against four fonts registered afresh
// for each test. These constants are asset indices, so they must follow the order of the add calls
// in SetUp. TextDrawTest adds a null backend that logs its draws, and drawn_box reduces that log
// to the extent of its vertices. Most expected sizes are built from the fonts' own advances and
// line heights rather than fixed pixel counts, so they hold for whatever sizes the font files
// give.
constexpr double kHind = 0, kLiberation = 1, kDejaVu = 2, kAsciiOnly = 3;

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets().clear();
    text::reset_fonts();
    // The last argument ends the font's character range: 0x2122 takes in U+2019, which 127 leaves
    // out.
    add("fnt_Interface", "Hind", 11, true, 0x2122);
    add("fnt_Console", "Liberation Sans", 14, false, 127);
    add("fnt_Plain", "DejaVu Sans", 12, false, 127);
    // Same face as the first font but with a shorter range, so a character missing here is missing
    // because of the range, not the face.
    add("fnt_Ascii", "Hind", 16, true, 127);
    draw_set_font(kHind);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
  }
  // Font and alignment are global draw state and would otherwise carry over into the next test.
  void TearDown() override {
    draw_set_font(-1);
    draw_set_halign(fa_left);
    draw_set_valign(fa_top);
    text::reset_fonts();
    assets().clear();
  }
  static void add(const char* name, const char* face, double size, bool bold, int last) {
    FontInfo f;
    f.name = name;
    f.face = face;
    f.size = size;
    f.bold = bold;
    f.last = last;
    assets().add_font(f);
  }
  // Sums advances without the layout code, giving the tests an independent width to compare with.
  static int advances(double font, std::u32string_view s) {
    int w = 0;
    for (char32_t c : s) w += text::font_for(font).advance(c);
    return w;
  }
  static int line_height(double font) { return text::font_for(font).line_height(); }
};

TEST_F(TextTest, FontsOpenTheirOwnFaces) {
  struct Case {
    double font;
    const char* file_part;
  };
  for (const Case& c :
       {Case{kHind, "hind-latin-700-normal.woff"}, Case{kLiberation, "LiberationSans-Regular.ttf"},
        Case{kDejaVu, "DejaVuSans.ttf"}}) {
    const text::Font& f = text::font_for(c.font);
    EXPECT_NE(f.file().find(c.file_part), std::string::npos) << f.file();
    // 11 pt at 96 dpi is a little under 15 pixels of em; a line holds ascender and descender.
    EXPECT_GT(f.line_height(), f.info().size * 96 / 72) << f.info().name;
    // For 11 pt the em is 11 * 96 / 72 = 14.67 pixels, so the line height must lie between 14.67
    // and 29.33.
    EXPECT_LT(f.line_height(), f.info().size * 96 / 72 * 2) << f.info().name;
  }
}

TEST_F(TextTest, WidthIsTheSumOfWholePixelAdvancesWithoutKerning) {
  // Pairs that a kerning font tightens: here they measure the sum of their letters.
  const char* const strings[] = {"AV", "To", "Ty", "WA", "Hello, world", "0123456789", "  x  "};
  for (double font : {kHind, kLiberation, kDejaVu}) {
    draw_set_font(font);
    for (const char* s : strings) {
      const std::u32string u = text::decode_utf8(s);
      EXPECT_EQ(string_width(s), advances(font, u)) << s << " in font " << font;
      double split = 0;
      // Measuring one char at a time works because every string above is ASCII; a multi-byte
      // character would be split into broken bytes.
      for (char32_t c : u) split += string_width(std::string(1, static_cast<char>(c)));
      EXPECT_EQ(string_width(s), split) << s << " in font " << font;
    }
    // Without this, a font whose advances were all equal, or all zero, would pass the sums above.
    EXPECT_GT(string_width("W"), string_width("i")) << font;
  }
}

TEST_F(TextTest, EveryTextIsWholeLinesHigh) {
  struct Case {
    const char* text;
    int lines;
  };
  // A break at the very end opens no line, so "#" is 1 and "##" is 2, while an empty line between
  // breaks counts: "a##b" is 3.
  const Case cases[] = {
      {"", 1},     {"A", 1},     {"XgpT", 1}, {"#", 1},      {"a#", 1},
      {"a#b", 2},  {"a##b", 3},  {"##", 2},   {"a\nb", 2},   {"a\r\nb", 2},
      {"a\rb", 2}, {"a\\#b", 1}, {"\\#", 1},  {"a#b#c#", 3}, {"#a", 2},
  };
  for (double font : {kHind, kLiberation}) {
    draw_set_font(font);
    for (const Case& c : cases)
      EXPECT_EQ(string_height(c.text), c.lines * line_height(font)) << '"' << c.text << '"';
  }
}

TEST_F(TextTest, BrokenTextIsAsWideAsItsWidestLine) {
  struct Case {
    const char* text;
    const char32_t* widest;
  };
  const Case cases[] = {
      {"ab#abcd#a", U"abcd"},
      {"Trains soldiers(0/3)#Cost: 150 gold, 150 wood", U"Cost: 150 gold, 150 wood"},
      {"short\nmuch longer line", U"much longer line"},
      {"a\\#b", U"a#b"},  // an escaped hash is a character, not a break
      {"\\#\\#", U"##"},
      {"50\\% \\x", U"50\\% \\x"},  // a backslash before anything else is itself
  };
  for (const Case& c : cases) EXPECT_EQ(string_width(c.text), advances(kHind, c.widest)) << c.text;
}

TEST_F(TextTest, ExtWrapsAtSpacesWithinTheWidth) {
  const double one = advances(kHind, U"aaa aaa");
  struct Case {
    const char* text;
    double w;
    int lines;
    const char32_t* widest;
  };
  // Only a negative width turns wrapping off. Width 0 still wraps and puts each word on its own
  // line, as the last case shows.
  const Case cases[] = {
      {"aaa aaa", one, 1, U"aaa aaa"},  // exactly the width fits
      {"aaa aaa", one - 1, 2, U"aaa"},  // a pixel less breaks, dropping the space
      {"aaa aaa aaa", one, 2, U"aaa aaa"},
      {"aaa aaa", -1, 1, U"aaa aaa"},               // no wrapping
      {"aaaaaaaaaaaa a", one, 2, U"aaaaaaaaaaaa"},  // a long word stands alone, overflowing
      {"aaa#aaa aaa", one, 2, U"aaa aaa"},          // breaks still break
      {"aaa aaa", 0, 2, U"aaa"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(string_height_ext(c.text, -1, c.w), c.lines * line_height(kHind)) << c.text;
    EXPECT_EQ(string_width_ext(c.text, -1, c.w), advances(kHind, c.widest)) << c.text;
    // A given separation replaces the font's line height for every line, the last one included:
    // two lines at 20 measure 40.
    EXPECT_EQ(string_height_ext(c.text, 20, c.w), c.lines * 20) << c.text;
  }
}

TEST_F(TextTest, MissingFontsUseTheDefaultFont) {
  draw_set_font(-1);
  const double default_height = string_height("A");
  const double default_width = string_width("Hello");
  EXPECT_GT(default_height, 0);
  // 99 lies past the four registered fonts and -1 is no index at all; both must measure like the
  // default font.
  for (double font : {99.0, -1.0}) {
    draw_set_font(font);
    EXPECT_EQ(string_height("A"), default_height);
    EXPECT_EQ(string_width("Hello"), default_width);
  }
  EXPECT_NE(text::font_for(-1).file().find("LiberationSans-Regular"), std::string::npos);
}

TEST_F(TextTest, CharactersOutsideTheFontMeasureNothing) {
  draw_set_font(kHind);
  EXPECT_GT(string_width("\xE2\x80\x99"), 0);  // U+2019, in the interface fonts' range
  draw_set_font(kAsciiOnly);
  // The decoded character lies beyond this font's last one, 127, so it adds no advance.
  EXPECT_EQ(string_width("\xE2\x80\x99"), 0);
  // The literal is split because b is a hex digit: written together, \x99b would be read as a
  // single escape.
  EXPECT_EQ(string_width("a\xE2\x80\x99"
                         "b"),
            string_width("ab"));
  // 0xFF starts no UTF-8 sequence and decodes to U+FFFD, which is also outside this font's range.
  EXPECT_EQ(string_width("a\xFF"
                         "b"),
            string_width("ab"));  // a broken byte is no character
}

TEST_F(TextTest, FontQueries) {
  EXPECT_TRUE(font_exists(kHind));
  EXPECT_FALSE(font_exists(-1));
  // -1 is refused by the range check, while 42 passes it and fails in the asset lookup.
  EXPECT_FALSE(font_exists(42));
  EXPECT_EQ(font_get_name(kLiberation), "fnt_Console");
  EXPECT_EQ(font_get_name(42), "<undefined>");
  EXPECT_EQ(font_get_size(kHind), 11);
  EXPECT_EQ(font_get_size(42), 0);
  EXPECT_EQ(font_get_fontname(kLiberation), "Liberation Sans");
}

// Starts inside out, with left and top at the largest double and right and bottom at the lowest,
// so the first point added sets all four sides. With no points it stays inverted, and right - left
// is hugely negative.
struct Box {
  double left = std::numeric_limits<double>::max(), top = left;
  double right = std::numeric_limits<double>::lowest(), bottom = right;
  void add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// The extent of every vertex the last text draw sent, from the null backend's log.
Box drawn_box() {
  // Flushed first so that quads still waiting are in the log, which is then cleared so that the
  // next call sees later draws only.
  gfx_flush();
  Box b;
  for (const LoggedDrawCall& call : gfx_draw_log())
    for (const LoggedDrawVertex& v : call.vertices) b.add(v.x, v.y);
  gfx_clear_draw_log();
  return b;
}

class TextDrawTest : public TextTest {
 protected:
  void SetUp() override {
    GfxOptions o;
    o.draw_log = true;
    // The backend starts before the fonts are registered, and TearDown undoes the two in reverse
    // order.
    ASSERT_TRUE(gfx_start(BackendKind::Null, o));
    TextTest::SetUp();
  }
  void TearDown() override {
    TextTest::TearDown();
    gfx_stop();
  }
};

TEST_F(TextDrawTest, GlyphsStayInsideTheMeasuredBox) {
  // Lines of different widths show whether each line is aligned by itself within the box.
  const char* const texts[] = {"Hello", "Barracks#Cost: 150 gold", "A#bb#CCC dd"};
  const double x = 200.4, y = 100.6;  // the anchor is rounded to (200, 101)
  for (const char* s : texts) {
    for (int h : {fa_left, fa_center, fa_right}) {
      for (int v : {fa_top, fa_middle, fa_bottom}) {
        draw_set_halign(h);
        draw_set_valign(v);
        const double w = string_width(s), ht = string_height(s);
        // The floor mirrors the integer division in align_offset: a width of 7 puts the centred
        // box 3 pixels left of the anchor.
        const double left = 200 - (h == fa_center ? std::floor(w / 2) : h == fa_right ? w : 0);
        const double top = 101 - (v == fa_middle ? std::floor(ht / 2) : v == fa_bottom ? ht : 0);
        gfx_clear_draw_log();
        draw_text(x, y, s);
        const Box b = drawn_box();
        SCOPED_TRACE(std::string(s) + " halign " + std::to_string(h) + " valign " +
                     std::to_string(v));
        // Bitmaps may reach a pixel past their advance box; nothing reaches further.
        EXPECT_GE(b.left, left - 1);
        EXPECT_LE(b.right, left + w + 1);
        EXPECT_GE(b.top, top);
        EXPECT_LE(b.bottom, top + ht);
        // Also fails when nothing was drawn, since an empty Box has a negative width.
        EXPECT_GT(b.right - b.left, w / 2);  // and the text fills most of its box
      }
    }
  }
}

TEST_F(TextDrawTest, TransformsTurnAboutTheAlignedAnchor) {
  const char* s = "Wide text";
  const double w = string_width(s), h = string_height(s);
  draw_text(100, 100, s);
  const Box plain = drawn_box();
  // Scaled about the anchor: every offset from it grows by the scale.
  draw_text_transformed(100, 100, s, 2, 3, 0);
  Box b = drawn_box();
  EXPECT_NEAR(b.left - 100, 2 * (plain.left - 100), 1e-3);
  EXPECT_NEAR(b.right - 100, 2 * (plain.right - 100), 1e-3);
  EXPECT_NEAR(b.top - 100, 3 * (plain.top - 100), 1e-3);
  EXPECT_NEAR(b.bottom - 100, 3 * (plain.bottom - 100), 1e-3);
  // A quarter turn counter-clockwise: the text runs up from the anchor.
  draw_text_transformed(100, 100, s, 1, 1, 90);
  b = drawn_box();
  // After the turn, the text's downward direction points right and its reading direction points
  // up. So x runs from 100 to 100 + h and y from 100 up to 100 - w, with a pixel of slack for
  // glyph overhang along the reading direction.
  EXPECT_GE(b.left, 100 - 1e-3);
  EXPECT_LE(b.right, 100 + h + 1e-3);
  EXPECT_LE(b.bottom, 100 + 1 + 1e-3);
  EXPECT_GE(b.top, 100 - w - 1 - 1e-3);
}

TEST_F(TextDrawTest, ColoursComeFromTheStateOrTheCorners) {
  draw_set_colour(c_red);
  draw_set_alpha(0.5);
  draw_text(0, 0, "Hi");
  gfx_flush();
  auto log = gfx_draw_log();
  ASSERT_FALSE(log.empty());
  for (const LoggedDrawVertex& v : log.back().vertices) {
    EXPECT_EQ(v.colour, c_red);
    EXPECT_NEAR(v.alpha, 0.5, 1.0 / 255);  // vertex alpha is a byte
  }
  gfx_clear_draw_log();
  // A blue-to-lime gradient from left to right: the leftmost vertex is the bluest.
  draw_text_colour(0, 0, "MMMM", c_blue, c_lime, c_lime, c_blue, 1);
  gfx_flush();
  log = gfx_draw_log();
  ASSERT_FALSE(log.empty());
  const auto& verts = log.back().vertices;
  const auto leftmost =
      std::min_element(verts.begin(), verts.end(), [](auto& a, auto& b) { return a.x < b.x; });
  const auto rightmost =
      std::max_element(verts.begin(), verts.end(), [](auto& a, auto& b) { return a.x < b.x; });
  // Blue is the third byte of a colour, above red and green.
  const auto blue = [](double c) { return (static_cast<std::uint32_t>(c) >> 16) & 0xFF; };
  // Not exactly 255: the first glyph may begin a little inside the box, where the blend has
  // already started.
  EXPECT_GT(blue(leftmost->colour), 200u);
  EXPECT_LT(blue(rightmost->colour), 60u);
  // TearDown resets only font and alignment, so colour and alpha are put back here.
  draw_set_colour(c_black);
  draw_set_alpha(1);
}

// On the software-rasterised OpenGL backend: every lit pixel lies inside the measured box.
TEST_F(TextTest, DrawnPixelsLieInsideTheMeasuredBox) {
  if (!gfx_start(BackendKind::HeadlessGl)) ENG_SKIP_WITHOUT_BACKEND(gfx_start_error());
  // Makes the fonts start over, so that their glyph textures are created on the backend just
  // started.
  text::reset_fonts();
  const char* s = "Hello#World \\#";
  const double w = string_width(s), h = string_height(s);
  const int surf = surface_create(160, 80);
  ASSERT_GE(surf, 0);
  ASSERT_TRUE(surface_set_target(surf));
  // Cleared to alpha 0, so any pixel with a non-zero alpha must come from the text.
  draw_clear_alpha(c_black, 0);
  draw_set_colour(c_white);
  draw_text(20.3, 10.7, s);  // lands at (20, 11)
  surface_reset_target();
  int lit = 0;
  for (int py = 0; py < 80; ++py) {
    for (int px = 0; px < 160; ++px) {
      const double a = surface_getpixel_ext(surf, px, py);
      // The top byte of the pixel value is its alpha.
      if (static_cast<std::uint32_t>(a) >> 24 == 0) continue;
      ++lit;
      // One column of overhang is allowed on either side, so 19 passes for text starting at 20;
      // the rows are held to the box exactly.
      EXPECT_TRUE(px >= 19 && px <= 20 + w && py >= 11 && py < 11 + h)
          << "pixel (" << px << ", " << py << ") outside " << w << " x " << h;
    }
  }
  // Keeps the test from passing on a blank surface, where the loop above would check nothing.
  EXPECT_GT(lit, 40);
  surface_free(surf);
  // Fonts are reset while the backend that holds their textures still runs, and only then is the
  // null backend started.
  text::reset_fonts();
  gfx_start(BackendKind::Null);
}

}  // namespace
}  // namespace eng
