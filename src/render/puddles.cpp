// Blood puddles: decals grow, are stamped into a reduced copy of the room and go, so the blood
// stays on the ground for the whole room at the cost of one surface draw a frame (of the part
// stamped so far).
#include "render/puddles.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"

namespace game {
namespace {

constexpr double kMinQuality = 1, kMaxQuality = 10;
constexpr int kSurfaceRetries = 10;
constexpr double kAlphaTestRef = 16;  ///< 0-255: the faint rim of a decal is left out
constexpr double kGameQuality = 10, kFineQuality = 2;
// A decal as its Create leaves it.
constexpr double kDecalAlpha = 0.5, kDecalSpeed = 0.01, kDecalMax = 1, kDecalFade = 0.01;
/// How close to its final size a decal in the surface counts as full grown (room scale).
constexpr double kFullGrown = 0.01;
/// Half the 0-255 hue circle: the opposite hue.
constexpr double kOppositeHue = 128;
/// More decals than this from one call would only stall the frame; callers make a handful.
constexpr double kMaxDecalsPerCall = 1000;

/// Pixels round a stamp's box taken as stamped too: a texel read by filtering at the edge.
constexpr double kStampMargin = 2;

/// Adds a decal's stamp at (x, y) in the surface to the layer's stamped part: the circle its
/// sprite, scaled about its origin and turned any way, stays within.
void mark_stamped(PuddleLayer& self, const obj_PUDDLE& d, double x, double y) {
  const double w = eng::sprite_get_width(d.sprite_index);
  const double h = eng::sprite_get_height(d.sprite_index);
  const double ox = eng::sprite_get_xoffset(d.sprite_index);
  const double oy = eng::sprite_get_yoffset(d.sprite_index);
  const double reach = std::hypot(std::max(ox, w - ox), std::max(oy, h - oy)) *
                           std::max(std::abs(d.image_xscale), std::abs(d.image_yscale)) +
                       kStampMargin;
  const double left = x - reach, top = y - reach, right = x + reach, bottom = y + reach;
  if (!(self.stamped_right > self.stamped_left)) {
    self.stamped_left = left, self.stamped_top = top;
    self.stamped_right = right, self.stamped_bottom = bottom;
    return;
  }
  self.stamped_left = std::min(self.stamped_left, left);
  self.stamped_top = std::min(self.stamped_top, top);
  self.stamped_right = std::max(self.stamped_right, right);
  self.stamped_bottom = std::max(self.stamped_bottom, bottom);
}

/// The stamps of a surface: each decal grows, is drawn into the surface at its new size and goes
/// once it has reached its final size, its last stamp staying behind.
void stamp_decals(PuddleLayer& self, double q) {
  eng::each<obj_PUDDLE>([&](obj_PUDDLE& d) {
    const double full = d.max_s / q;
    if (eng::real_lt(d.image_xscale, full - kFullGrown / q)) {
      // Radians: growth slows as the decal nears its final size.
      d.image_xscale = d.image_xscale + std::sin(1 - d.image_xscale / full) * (d.spd / q);
      d.image_yscale = d.image_xscale;
    } else {
      d.image_xscale = full;
      d.image_yscale = full;
    }
    eng::draw_sprite_ext(d.sprite_index, d.image_index, d.x / q, d.y / q, d.image_xscale,
                         d.image_yscale, d.image_angle, d.image_blend, d.image_alpha);
    mark_stamped(self, d, d.x / q, d.y / q);
    if (eng::real_ge(d.image_xscale, full)) d.instance_destroy();
  });
}

/// Without a surface every decal is drawn onto the ground each frame in its opposite hue, so that
/// the ground, multiplied by one minus that colour, takes on the decal's own; at full size it
/// fades out and goes.
void draw_decals_directly() {
  // The source itself adds nothing: the ground is only tinted.
  eng::draw_set_blend_mode_ext(eng::bm_zero, eng::bm_inv_src_colour);
  eng::each<obj_PUDDLE>([&](obj_PUDDLE& d) {
    const double hue = eng::colour_get_hue(d.image_blend);
    const double saturation = eng::colour_get_saturation(d.image_blend);
    const double value = eng::colour_get_value(d.image_blend);
    d.image_blend = eng::make_colour_hsv(hue - kOppositeHue, saturation, value);
    if (eng::real_lt(d.image_xscale, d.max_s)) {
      d.image_xscale = d.image_xscale + std::sin(1 - d.image_xscale / d.max_s) * d.spd;
      d.image_yscale = d.image_xscale;
    } else {
      d.image_alpha -= d.fade;
      if (eng::real_le(d.image_alpha, 0)) d.instance_destroy();  // still drawn this frame
    }
    eng::draw_sprite_ext(d.sprite_index, d.image_index, d.x, d.y, d.image_xscale, d.image_yscale,
                         d.image_angle, d.image_blend, d.image_alpha);
    d.image_blend = eng::make_colour_hsv(hue, saturation, value);
  });
}

/// Makes the layer's surface the target and wipes it to transparent black.
void wipe(PuddleLayer& self) {
  eng::surface_set_target(self.puddle_surf);
  eng::draw_clear_alpha(0, 0);
  eng::surface_reset_target();
  self.stamped_left = self.stamped_top = self.stamped_right = self.stamped_bottom = 0;
}

/// The surface over the room, scaled up by the divisor. With frame caching on, only its stamped
/// part is drawn (none while nothing is stamped): the clear rest leaves the picture as it is.
void draw_surface_over_room(const PuddleLayer& self) {
  const double q = self.puddle_q;
  if (!eng::gfx_frame_caching()) {
    eng::draw_surface_ext(self.puddle_surf, 0, 0, q, q, 0, eng::c_white, 1);
    return;
  }
  const double left = std::max(0.0, std::floor(self.stamped_left));
  const double top = std::max(0.0, std::floor(self.stamped_top));
  const double right =
      std::min(eng::surface_get_width(self.puddle_surf), std::ceil(self.stamped_right));
  const double bottom =
      std::min(eng::surface_get_height(self.puddle_surf), std::ceil(self.stamped_bottom));
  if (!(right > left && bottom > top)) return;
  eng::draw_surface_part_ext(self.puddle_surf, left, top, right - left, bottom - top, left * q,
                             top * q, q, q, eng::c_white, 1);
}

}  // namespace

void scr_PUDDLE_Init(PuddleLayer& self, double on, double quality) {
  self.puddle_q = eng::clamp(quality, kMinQuality, kMaxQuality);
  self.puddle_on = on;
  self.puddle_surf = -1;
  if (!eng::is_true(self.puddle_on)) return;

  const auto make = [&] {
    self.puddle_surf =
        eng::surface_create(eng::room_width / self.puddle_q, eng::room_height / self.puddle_q);
  };
  make();
  int retries = 0;
  while (!eng::surface_exists(self.puddle_surf) && retries < kSurfaceRetries) {
    if (eng::real_lt(self.puddle_q, kMaxQuality)) self.puddle_q += 1;
    make();
    ++retries;
  }
  if (eng::surface_exists(self.puddle_surf) && retries < kSurfaceRetries) {
    wipe(self);
    return;
  }
  // Direct mode for good; a surface that the last try did make is not kept.
  eng::surface_free(self.puddle_surf);
  self.puddle_on = 0;
  self.puddle_surf = -1;
}

void scr_PUDDLE_Create(double x, double y, double size, double max_size, double colour,
                       double spread, double speed, double count, double fade) {
  const double final_size = std::abs(max_size);
  double start = eng::clamp(std::abs(size), 0, final_size);
  // Only the finer layer's divisor applies; the game's own layer leaves the size in room scale.
  eng::each<obj_PUDDLE_Control>([&](obj_PUDDLE_Control& layer) {
    if (eng::surface_exists(layer.puddle_surf)) start /= layer.puddle_q;
  });

  const double whole = std::trunc(count);
  const int decals =
      static_cast<int>(std::clamp(std::isnan(whole) ? 1 : whole, 1.0, kMaxDecalsPerCall));
  for (int n = 0; n < decals; ++n) {
    const double distance = eng::random(spread);
    const double direction = eng::random(360);
    auto* d = eng::as<obj_PUDDLE>(eng::instance_create<obj_PUDDLE>(
        x + eng::lengthdir_x(distance, direction), y + eng::lengthdir_y(distance, direction)));
    if (!d) continue;
    d->image_xscale = eng::random(start);
    d->image_yscale = d->image_xscale;
    d->image_blend = colour;
    d->spd = speed;
    d->max_s = final_size;
    d->fade = fade;
  }
}

void scr_PUDDLE_Draw(PuddleLayer& self) {
  const double q = self.puddle_q;
  eng::draw_set_alpha_test(true);
  eng::draw_set_alpha_test_ref_value(kAlphaTestRef);
  if (eng::surface_exists(self.puddle_surf) && eng::is_true(self.puddle_on)) {
    eng::draw_set_blend_mode_ext(eng::bm_inv_dest_alpha, eng::bm_inv_src_colour);
    if (eng::surface_set_target(self.puddle_surf)) {
      stamp_decals(self, q);
      eng::surface_reset_target();
    }
  } else {
    draw_decals_directly();
  }
  eng::draw_set_blend_mode(eng::bm_normal);
  eng::draw_set_alpha_test(false);

  if (!eng::is_true(self.puddle_on)) return;
  if (eng::surface_exists(self.puddle_surf)) {
    draw_surface_over_room(self);
  } else {
    // Lost with the graphics device: the puddles so far are gone, new ones go into a new surface.
    scr_PUDDLE_Init(self, self.puddle_on, self.puddle_q);
  }
}

void scr_PUDDLE_Clear(PuddleLayer& self) {
  const bool has_surface = eng::surface_exists(self.puddle_surf);
  if (!eng::is_true(self.puddle_on) && !has_surface) return;
  if (has_surface) wipe(self);
  eng::each<obj_PUDDLE>([](obj_PUDDLE& d) { d.instance_destroy(); });
}

void scr_PUDDLE_Cleanup(PuddleLayer& self) {
  if (eng::surface_exists(self.puddle_surf)) eng::surface_free(self.puddle_surf);
}

void PuddleLayer::draw() {
  scr_PUDDLE_Draw(*this);
}

void PuddleLayer::room_end() {
  scr_PUDDLE_Cleanup(*this);
}

void obj_PuddleController::create() {
  scr_PUDDLE_Init(*this, 1, kGameQuality);
}

void obj_PUDDLE_Control::events(eng::EventTable<obj_PUDDLE_Control>& t) {
  t.key_press(eng::vk_space, &obj_PUDDLE_Control::clear_puddles);
}

void obj_PUDDLE_Control::create() {
  scr_PUDDLE_Init(*this, 1, kFineQuality);
}

void obj_PUDDLE_Control::destroy() {
  scr_PUDDLE_Cleanup(*this);
}

void obj_PUDDLE_Control::clear_puddles() {
  scr_PUDDLE_Clear(*this);
}

void obj_PUDDLE::create() {
  image_xscale = 0;
  image_yscale = 0;
  image_index = eng::irandom(image_number() - 1);
  image_angle = eng::random(360);
  image_speed = 0;
  image_alpha = kDecalAlpha;
  spd = kDecalSpeed;
  max_s = kDecalMax;
  fade = kDecalFade;
}

}  // namespace game
