// The text built-ins: measuring and drawing in the current font and alignment.
#include "engine/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/colour.h"
#include "engine/gfx.h"
#include "gfx/texture_quads.h"
#include "text/font.h"
#include "text/layout.h"

namespace eng {

namespace {

using text::Font;
using text::Layout;

// Turns strings into textured quads or pixel measurements, using the font, alignment, colour and
// alpha of the current draw state. The drawing built-ins fill in defaults (-1 for separation and
// wrap, scale 1, angle 0) and end in draw_layout; the string_ queries call layout_text themselves,
// so both cut lines alike. draw_layout places glyphs in unscaled text space around the anchor,
// then scales, turns and moves each corner. The font_ queries bypass all this and look up asset
// records through manifest_font.
Font& current_font() {
  return text::font_for(draw_get_font());
}

struct Shade {
  double c[4];  ///< top-left, top-right, bottom-right, bottom-left
  double alpha;
};

// Blends the three low bytes one by one, so no channel carries into the next; the top byte comes
// out 0. With t from 0 to 1, 0 and 255 at 0.5 give 127.5, rounded to 128. A t outside that range
// could spill into a neighbouring channel, so draw_layout clamps u and v.
std::uint32_t lerp_colour(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// The colour at a point of the text's box, u and v from 0 to 1 across it.
std::uint32_t shade_at(const Shade& s, double u, double v) {
  const std::uint32_t top = lerp_colour(colour_bits(s.c[0]), colour_bits(s.c[1]), u);
  // Corners are stored clockwise, so the bottom edge runs from c[3] on the left to c[2] on the
  // right.
  const std::uint32_t bottom = lerp_colour(colour_bits(s.c[3]), colour_bits(s.c[2]), u);
  return lerp_colour(top, bottom, v);
}

// Integer division keeps a centred line on whole pixels: width 7 gives 3. Any unlisted alignment
// counts as left.
int align_offset(int halign, int width) {
  if (halign == fa_center) return width / 2;
  if (halign == fa_right) return width;
  return 0;
}

double valign_offset(int valign, double height) {
  if (valign == fa_middle) return std::floor(height / 2);
  if (valign == fa_bottom) return height;
  return 0;
}

void draw_layout(double x, double y, std::string_view s, double sep, double w, double xscale,
                 double yscale, double angle, const Shade& shade) {
  // Nothing to lay out where the draw leaves nothing: no glyph is needed there.
  if (shade.alpha <= 0 || s.empty() || gfx::draws_leave_nothing()) return;
  Font& font = current_font();
  const Layout lay = text::layout_text(font, s, sep, w);
  const int halign = static_cast<int>(draw_get_halign());
  const int valign = static_cast<int>(draw_get_valign());
  // The anchor is rounded so that unscaled text lands on whole pixels.
  const double ax = std::floor(x + 0.5), ay = std::floor(y + 0.5);
  const double rad = angle * M_PI / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  // At least 1, because both are divisors below: text of zero-advance characters has width 0, and
  // a separation of 0 gives height 0.
  const double box_w = std::max(1, lay.width), box_h = std::max(1.0, lay.height);
  const double top = -valign_offset(valign, lay.height);
  const bool plain =
      shade.c[0] == shade.c[1] && shade.c[1] == shade.c[2] && shade.c[2] == shade.c[3];
  const std::uint32_t flat = colour_bits(shade.c[0]);
  const auto alpha = static_cast<float>(std::clamp(shade.alpha, 0.0, 1.0));

  std::vector<gfx::QuadVertex> verts;
  for (std::size_t i = 0; i < lay.lines.size(); ++i) {
    const text::Line& line = lay.lines[i];
    // Each line is aligned by its own width, not by that of the widest line.
    const double left = -align_offset(halign, line.width);
    const double base = top + lay.line_step * static_cast<double>(i) + font.ascent();
    int pen = 0;
    for (char32_t c : line.chars) {
      const text::Glyph& g = font.glyph(c);
      // A glyph without a bitmap gets no quad, but its advance still moves the pen below.
      if (g.width > 0) {
        const double gx = left + pen + g.left, gy = base - g.top;
        const double corners[4][2] = {
            {gx, gy}, {gx + g.width, gy}, {gx + g.width, gy + g.height}, {gx, gy + g.height}};
        const double u0 = g.atlas_x, v0 = g.atlas_y;
        const double uv[4][2] = {
            {u0, v0}, {u0 + g.width, v0}, {u0 + g.width, v0 + g.height}, {u0, v0 + g.height}};
        for (int k = 0; k < 4; ++k) {
          const double lx = corners[k][0], ly = corners[k][1];
          const double sx = lx * xscale, sy = ly * yscale;
          gfx::QuadVertex v;
          // Scaling came first, along the text's own axes. Screen y grows downwards, so these
          // signs turn counter-clockwise: at 90 degrees the point (10, 0) lands at (ax, ay - 10).
          v.x = static_cast<float>(ax + sx * cs + sy * sn);
          v.y = static_cast<float>(ay - sx * sn + sy * cs);
          v.u = static_cast<float>(uv[k][0]);  // atlas pixels until the atlas stops growing
          v.v = static_cast<float>(uv[k][1]);
          const double bu = (lx + align_offset(halign, lay.width)) / box_w;
          const double bv = (ly - top) / box_h;
          v.bgr =
              plain ? flat : shade_at(shade, std::clamp(bu, 0.0, 1.0), std::clamp(bv, 0.0, 1.0));
          v.alpha = alpha;
          verts.push_back(v);
        }
      }
      pen += g.advance;
    }
  }
  if (verts.empty()) return;
  // The texture is taken after every glyph is in the atlas, so one upload covers them all.
  const int texture = font.texture();
  if (texture == 0) return;
  for (gfx::QuadVertex& v : verts) {
    // Only now is the atlas size final; dividing while glyphs were still being added could have
    // mixed two sizes.
    v.u /= static_cast<float>(font.atlas_width());
    v.v /= static_cast<float>(font.atlas_height());
  }
  gfx::draw_quads(texture, verts.data(), static_cast<int>(verts.size() / 4));
}

// Four equal corners make draw_layout take its flat-colour path.
Shade draw_state_shade() {
  const double c = draw_get_colour();
  return Shade{{c, c, c, c}, draw_get_alpha()};
}

}  // namespace

void draw_text(double x, double y, std::string_view s) {
  draw_layout(x, y, s, -1, -1, 1, 1, 0, draw_state_shade());
}

void draw_text_ext(double x, double y, std::string_view s, double sep, double w) {
  draw_layout(x, y, s, sep, w, 1, 1, 0, draw_state_shade());
}

void draw_text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                           double angle) {
  draw_layout(x, y, s, -1, -1, xscale, yscale, angle, draw_state_shade());
}

// The layout is made before scaling, so sep and w are in unscaled pixels: w = 100 at xscale 2
// wraps at 200 pixels on screen.
void draw_text_ext_transformed(double x, double y, std::string_view s, double sep, double w,
                               double xscale, double yscale, double angle) {
  draw_layout(x, y, s, sep, w, xscale, yscale, angle, draw_state_shade());
}

// The alpha given here replaces the draw state's alpha; the two are not multiplied.
void draw_text_colour(double x, double y, std::string_view s, double c1, double c2, double c3,
                      double c4, double alpha) {
  draw_layout(x, y, s, -1, -1, 1, 1, 0, Shade{{c1, c2, c3, c4}, alpha});
}

void draw_text_ext_colour(double x, double y, std::string_view s, double sep, double w, double c1,
                          double c2, double c3, double c4, double alpha) {
  draw_layout(x, y, s, sep, w, 1, 1, 0, Shade{{c1, c2, c3, c4}, alpha});
}

void draw_text_transformed_colour(double x, double y, std::string_view s, double xscale,
                                  double yscale, double angle, double c1, double c2, double c3,
                                  double c4, double alpha) {
  draw_layout(x, y, s, -1, -1, xscale, yscale, angle, Shade{{c1, c2, c3, c4}, alpha});
}

void draw_text_ext_transformed_colour(double x, double y, std::string_view s, double sep, double w,
                                      double xscale, double yscale, double angle, double c1,
                                      double c2, double c3, double c4, double alpha) {
  draw_layout(x, y, s, sep, w, xscale, yscale, angle, Shade{{c1, c2, c3, c4}, alpha});
}

double string_width(std::string_view s) {
  return text::layout_text(current_font(), s).width;
}

// An empty string still counts as one line, so its height is one line step while its width is 0.
double string_height(std::string_view s) {
  return text::layout_text(current_font(), s).height;
}

double string_width_ext(std::string_view s, double sep, double w) {
  return text::layout_text(current_font(), s, sep, w).width;
}

double string_height_ext(std::string_view s, double sep, double w) {
  return text::layout_text(current_font(), s, sep, w).height;
}

namespace {
const FontInfo* manifest_font(double font) {
  const double t = std::trunc(font);
  // This test must precede the cast, since converting NaN or an out-of-range double to an integer
  // is undefined. Truncation comes first, so 2.9 finds font 2 and -0.5 finds font 0.
  if (!std::isfinite(t) || t < 0 || t > 1e9) return nullptr;
  return assets().font(static_cast<AssetIndex>(t));
}
}  // namespace

bool font_exists(double font) {
  return manifest_font(font) != nullptr;
}

std::string font_get_name(double font) {
  const FontInfo* f = manifest_font(font);
  return f ? f->name : "<undefined>";
}

double font_get_size(double font) {
  const FontInfo* f = manifest_font(font);
  return f ? f->size : 0;
}

std::string font_get_fontname(double font) {
  const FontInfo* f = manifest_font(font);
  return f ? f->face : "";
}

}  // namespace eng
