// The draw state built-ins: colour, alpha, font, alignment, circle precision, blending, the alpha
// test, channel writes, texture sampling and stages, clearing.
#include <algorithm>
#include <cmath>

#include "engine/colour.h"
#include "engine/debug.h"
#include "gfx/gfx_module.h"

namespace eng {

using gfx::m;

namespace {

gfx::DrawState& st() {
  return m().state;
}

// Sets a value the backend's draws depend on, sending the batch drawn under the old value first.
template <class T>
void set_drawn(T& field, const T& value) {
  // An unchanged value returns early, so setting the same state repeatedly does not split the
  // batch. Otherwise the flush must precede the assignment, because it sends the batch under the
  // state as it then stands.
  if (field == value) return;
  gfx::flush();
  field = value;
}

// Relies on the factor constants being consecutive from bm_zero to bm_src_alpha_sat.
bool known_factor(int f) {
  return f >= bm_zero && f <= bm_src_alpha_sat;
}

// Turns a script's stage number into an index, or -1 after a message naming the calling function.
// Fractions are cut off, so 1.9 means stage 1.
int stage_of(double stage, const char* fn) {
  const int s = static_cast<int>(stage);
  if (s < 0 || s >= gfx::kStageCount || !std::isfinite(stage)) {
    show_debug_message(std::string(fn) + ": no texture stage " + string(stage));
    return -1;
  }
  return s;
}

}  // namespace

void draw_set_colour(double colour) {
  // Assigned without a flush, so changing colour does not break the batch. The value is kept as
  // given and goes through colour_bits when read back.
  st().colour = colour;
}
double draw_get_colour() {
  return static_cast<double>(colour_bits(st().colour));
}

void draw_set_alpha(double alpha) {
  // NaN is caught first because clamp would let it through.
  st().alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
}
double draw_get_alpha() {
  return st().alpha;
}

void draw_set_font(const Value& font) {
  if (font.is_undefined()) {
    st().font = 0;
  } else if (font.is_real()) {
    // Fractions are cut off, so 2.7 selects font 2. Undefined selects font 0, and any other type
    // leaves the font unchanged.
    st().font = std::trunc(font.real());
  } else {
    show_debug_message("draw_set_font: not a font: " + font.str());
  }
}
double draw_get_font() {
  return st().font;
}

void draw_set_halign(double halign) {
  const int a = static_cast<int>(halign);
  if (a < fa_left || a > fa_right) {
    show_debug_message("draw_set_halign: not an alignment: " + string(halign));
    return;
  }
  st().halign = a;
}
void draw_set_valign(double valign) {
  const int a = static_cast<int>(valign);
  if (a < fa_top || a > fa_bottom) {
    show_debug_message("draw_set_valign: not an alignment: " + string(valign));
    return;
  }
  st().valign = a;
}
double draw_get_halign() {
  return st().halign;
}
double draw_get_valign() {
  return st().valign;
}

void draw_set_circle_precision(double precision) {
  if (!std::isfinite(precision)) return;
  // Integer division rounds down to a multiple of 4 before the clamp: 30 becomes 28, 3 becomes 0
  // and then 4, and 100 becomes 64.
  st().circle_precision = std::clamp(static_cast<int>(precision) / 4 * 4, 4, 64);
}
double draw_get_circle_precision() {
  return st().circle_precision;
}

void draw_set_blend_mode(double mode) {
  // Source and destination factors indexed by the mode's number, so the rows must stay in the
  // order of the constants from bm_normal to bm_subtract.
  static constexpr int kModes[4][2] = {{bm_src_alpha, bm_inv_src_alpha},
                                       {bm_src_alpha, bm_one},
                                       {bm_src_alpha, bm_inv_src_colour},
                                       {bm_zero, bm_inv_src_colour}};
  const int md = static_cast<int>(mode);
  if (md < bm_normal || md > bm_subtract || !std::isfinite(mode)) {
    show_debug_message("draw_set_blend_mode: not a blend mode: " + string(mode));
    return;
  }
  // The mode itself is not stored; the getters report the two factors.
  draw_set_blend_mode_ext(kModes[md][0], kModes[md][1]);
}

void draw_set_blend_mode_ext(double src, double dest) {
  const int s = static_cast<int>(src), d = static_cast<int>(dest);
  // Both factors are checked before either is stored, so a bad one cannot leave half of a new pair
  // in force.
  if (!known_factor(s) || !known_factor(d)) {
    show_debug_message("draw_set_blend_mode_ext: not a blend factor: " + string(src) + ", " +
                       string(dest) + " (the blending stays as it was)");
    return;
  }
  set_drawn(st().blend_src, s);
  set_drawn(st().blend_dst, d);
}

double draw_get_blend_src() {
  return st().blend_src;
}
double draw_get_blend_dest() {
  return st().blend_dst;
}

void draw_enable_alphablend(bool enable) {
  set_drawn(st().blend, enable);
}

void draw_set_colour_write_enable(bool red, bool green, bool blue, bool alpha) {
  // The four channels are compared as one array, so the batch is sent only if at least one
  // differs.
  set_drawn(st().colour_mask, std::array<bool, 4>{red, green, blue, alpha});
}

void draw_set_alpha_test(bool enable) {
  set_drawn(st().alpha_test, enable);
}
void draw_set_alpha_test_ref_value(double ref) {
  // NaN must become 0 here: it never equals itself, so set_drawn would flush at every call.
  set_drawn(st().alpha_ref, std::isnan(ref) ? 0.0 : std::clamp(ref, 0.0, 255.0));
}
bool draw_get_alpha_test() {
  return st().alpha_test;
}
double draw_get_alpha_test_ref_value() {
  return st().alpha_ref;
}

void draw_clear_alpha(double colour, double alpha) {
  // The order matters: batched draws go out before the clear, and a pending world overlay that
  // uses this texture is laid while the old contents are still there. The texture is looked up
  // after both.
  gfx::flush();
  gfx::overlay_before(gfx::current_target().texture);
  const gfx::TextureEntry* t = gfx::texture_at(gfx::current_target().texture);
  if (!t || !gfx::target_takes_pixels()) return;
  const std::uint32_t bits = colour_bits(colour);
  const float a = static_cast<float>(std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0));
  const gfx::TargetFrame& target = gfx::current_target();
  // Red is the low byte, so 0x0080FF clears to 1, 0.502, 0. A scissor set on the target limits the
  // clear.
  m().backend->clear(
      t->handle, t->width, t->height,
      {(bits & 0xFF) / 255.0f, ((bits >> 8) & 0xFF) / 255.0f, ((bits >> 16) & 0xFF) / 255.0f, a},
      target.scissored ? &target.scissor : nullptr);
}

void draw_clear(double colour) {
  draw_clear_alpha(colour, 1);
}

void texture_set_repeat(bool repeat) {
  for (int s = 0; s < gfx::kStageCount; ++s) texture_set_repeat_ext(s, repeat);
}
void texture_set_repeat_ext(double stage, bool repeat) {
  const int s = stage_of(stage, "texture_set_repeat_ext");
  if (s >= 0) set_drawn(st().repeat[s], repeat);
}
bool texture_get_repeat(double stage) {
  const int s = stage_of(stage, "texture_get_repeat");
  // False means either that repeat is off or that the stage does not exist.
  return s >= 0 && st().repeat[s];
}

void texture_set_interpolation(bool linear) {
  for (int s = 0; s < gfx::kStageCount; ++s) texture_set_interpolation_ext(s, linear);
}
void texture_set_interpolation_ext(double stage, bool linear) {
  const int s = stage_of(stage, "texture_set_interpolation_ext");
  if (s >= 0) set_drawn(st().linear[s], linear);
}
bool texture_get_interpolation(double stage) {
  const int s = stage_of(stage, "texture_get_interpolation");
  return s >= 0 && st().linear[s];
}

void texture_set_stage(double stage, TextureId texture) {
  const int s = stage_of(stage, "texture_set_stage");
  if (s < 1) return;  // stage 0 belongs to each draw
  // An unknown texture is stored as -1, which leaves the stage without one.
  set_drawn(st().stage_texture[s], gfx::texture_at(texture) ? texture : -1);
}

}  // namespace eng
