// Outlined and shadowed text: the passes are written once and drawn through whichever of the
// engine's text functions the form uses.
#include "text/outlined_text.h"

#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/text.h"

namespace game {

namespace {

/// A shadow deeper than this many layers draws only this many: without a bound an endless or
/// absurd count would stall the frame, and no visible shadow is anywhere near it.
constexpr double kMaxShadowLayers = 4096;
/// Each shadow layer is drawn this often, darkening the glyphs' soft edges.
constexpr int kDrawsPerShadowLayer = 3;
/// How much alpha each soft-shadow layer loses, per layer asked for.
constexpr double kSoftFadePerLayer = 0.1;

/// The text drawn at one place, by the form's engine text function.
template <class Draw>
concept TextPass = requires(Draw draw) {
  draw(0.0, 0.0);
};

/// The one-pixel outline in the current colour, above, below, left and right, in this order.
void outline_passes(double x, double y, TextPass auto draw) {
  draw(x, y - 1);
  draw(x, y + 1);
  draw(x - 1, y);
  draw(x + 1, y);
}

void outlined(double x, double y, double colour, double outline, TextPass auto draw) {
  eng::draw_set_colour(outline);
  outline_passes(x, y, draw);
  eng::draw_set_colour(colour);
  draw(x, y);
}

/// Calls `layer(k)` for k = 1, 2, ... while k - 1 < layers, so a fractional count rounds up.
template <class Layer>
void for_each_layer(double layers, Layer layer) {
  for (double k = 1; eng::real_lt(k - 1, layers) && k <= kMaxShadowLayers; ++k) layer(k);
}

/// The black layers three times each, then the text in `colour`; the caller's colour comes back.
void shadowed(double x, double y, double colour, double layers, TextPass auto draw) {
  const double before = eng::draw_get_colour();
  eng::draw_set_colour(eng::c_black);
  for_each_layer(layers, [&](double k) {
    for (int i = 0; i < kDrawsPerShadowLayer; ++i) draw(x + k, y + k);
  });
  eng::draw_set_colour(colour);
  draw(x, y);
  eng::draw_set_colour(before);
}

auto plain(std::string_view text) {
  return [text](double x, double y) { eng::draw_text(x, y, text); };
}

auto wrapped(std::string_view text, double sep, double w) {
  return [text, sep, w](double x, double y) { eng::draw_text_ext(x, y, text, sep, w); };
}

auto scaled(std::string_view text, double scale) {
  return [text, scale](double x, double y) {
    eng::draw_text_transformed(x, y, text, scale, scale, 0);
  };
}

}  // namespace

void draw_text_outline(double x, double y, std::string_view text, double colour, double outline) {
  outlined(x, y, colour, outline, plain(text));
}

void draw_text_outline_ext(double x, double y, std::string_view text, double sep, double w,
                           double colour, double outline) {
  outlined(x, y, colour, outline, wrapped(text, sep, w));
}

void draw_text_outline_transformed(double x, double y, std::string_view text, double scale) {
  const auto draw = scaled(text, scale);
  outline_passes(x, y, draw);
  eng::draw_set_colour(eng::c_black);
  draw(x, y);
}

void draw_text_shadow(double x, double y, std::string_view text, double colour, double layers,
                      double font) {
  eng::draw_set_font(font);
  shadowed(x, y, colour, layers, plain(text));
}

void draw_text_shadow_ext(double x, double y, std::string_view text, double colour, double layers,
                          double font, double sep, double w) {
  eng::draw_set_font(font);
  shadowed(x, y, colour, layers, wrapped(text, sep, w));
}

void draw_text_shadow_transformed(double x, double y, std::string_view text, double colour,
                                  double layers, double scale) {
  shadowed(x, y, colour, layers, scaled(text, scale));
}

void draw_text_soft_shadow(double x, double y, std::string_view text, double colour, double layers,
                           double font) {
  eng::draw_set_font(font);
  const double before = eng::draw_get_colour();
  const auto draw = plain(text);
  double alpha = 1;
  eng::draw_set_colour(eng::c_black);
  for_each_layer(layers, [&](double k) {
    alpha -= layers * kSoftFadePerLayer;
    eng::draw_set_alpha(alpha);
    draw(x + k, y + k);
  });
  eng::draw_set_alpha(1);
  eng::draw_set_colour(colour);
  draw(x, y);
  eng::draw_set_colour(before);
}

}  // namespace game
