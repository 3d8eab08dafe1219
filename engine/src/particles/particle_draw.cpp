// Drawing particles: the engine's soft shape textures (made once, white with the shape in alpha),
// each particle's colour and alpha over its life, and batches of quads per texture and blend.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "gfx/texture_quads.h"
#include "particles/particle_system.h"
#include "particles/particles_module.h"

namespace eng::particles {

namespace {

constexpr int kShapeSize = 64;
constexpr double kDegToRad = std::numbers::pi / 180;

std::array<int, pt_shape_snow + 1>& shape_textures() {
  static std::array<int, pt_shape_snow + 1> t{};
  return t;
}

// A private noise for the cloudy shapes: the game's generator must not be drawn from here.
double hash_noise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<double>((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

// Smooth noise at cell size `cell`, 0..1.
double value_noise(double x, double y, double cell, std::uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = hash_noise(ix, iy, seed), b = hash_noise(ix + 1, iy, seed);
  const double c = hash_noise(ix, iy + 1, seed), d = hash_noise(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double soft_edge(double r, double edge) {
  return std::clamp((edge - r) * 32, 0.0, 1.0);
}

// The alpha of a shape at a point; r is the distance from the centre with 1 at the texture's
// edge, a the angle in radians.
double shape_alpha(int shape, double px, double py) {
  const double half = kShapeSize / 2.0;
  const double dx = (px - half) / half, dy = (py - half) / half;
  const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
  switch (shape) {
    case pt_shape_disk:
      return soft_edge(r, 0.95);
    case pt_shape_square:
      return std::min(soft_edge(std::abs(dx), 0.95), soft_edge(std::abs(dy), 0.95));
    case pt_shape_line:
      return soft_edge(std::abs(dy), 0.08) * soft_edge(std::abs(dx), 0.98);
    case pt_shape_star: {
      const double reach = 0.45 + 0.5 * std::pow(std::abs(std::cos(2.5 * a)), 3);
      return std::clamp(1 - r / reach, 0.0, 1.0);
    }
    case pt_shape_circle:
      return soft_edge(std::abs(r - 0.9), 0.06);
    case pt_shape_ring: {
      const double d = (r - 0.7) / 0.15;
      return std::exp(-d * d);
    }
    case pt_shape_sphere:
      return std::clamp(1 - r * r, 0.0, 1.0);
    case pt_shape_flare: {
      const double glow = std::pow(std::clamp(1 - r, 0.0, 1.0), 2);
      const double streak = std::exp(-std::min(std::abs(dx), std::abs(dy)) * 40) * (1 - r);
      return std::clamp(glow + std::max(0.0, streak), 0.0, 1.0);
    }
    case pt_shape_spark: {
      const double core = std::exp(-r * r * 30);
      const double rays =
          std::exp(-std::min(std::abs(dx), std::abs(dy)) * 60) * std::clamp(1 - r, 0.0, 1.0);
      return std::clamp(core + rays, 0.0, 1.0);
    }
    case pt_shape_explosion: {
      const double n = value_noise(px, py, 8, 1);
      return std::clamp((1 - r) * 1.6 * (0.5 + n), 0.0, 1.0);
    }
    case pt_shape_cloud: {
      const double n = value_noise(px, py, 12, 2) * 0.6 + value_noise(px, py, 5, 3) * 0.4;
      return std::clamp((1 - r) * (0.4 + n), 0.0, 1.0);
    }
    case pt_shape_smoke: {
      const double n = value_noise(px, py, 10, 4);
      return std::clamp(std::pow(std::clamp(1 - r, 0.0, 1.0), 1.5) * (0.6 + 0.6 * n), 0.0, 1.0);
    }
    case pt_shape_snow: {
      const double arms = std::exp(-std::abs(std::sin(3 * a)) * r * 12) * soft_edge(r, 0.9);
      return std::clamp(arms + std::exp(-r * r * 40), 0.0, 1.0);
    }
    default:
      return 1;
  }
}

int make_shape_texture(int shape) {
  // The pixel shape is one opaque pixel, so size 1 draws a single pixel.
  if (shape == pt_shape_pixel) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    return gfx::texture_create(1, 1, white);
  }
  std::vector<std::uint8_t> rgba(kShapeSize * kShapeSize * 4, 255);
  for (int y = 0; y < kShapeSize; ++y)
    for (int x = 0; x < kShapeSize; ++x)
      rgba[(y * kShapeSize + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(shape_alpha(shape, x + 0.5, y + 0.5) * 255));
  return gfx::texture_create(kShapeSize, kShapeSize, rgba.data());
}

bool shape_ready(int shape) {
  const int t = shape_textures()[shape];
  return t != 0 && gfx::texture_width(t) != 0;
}

int shape_texture(int shape) {
  int& t = shape_textures()[shape];
  if (!shape_ready(shape)) t = make_shape_texture(shape);
  return t;
}

// Whether a frame that keeps nothing has nothing to make for the system: every type its
// particles may have is a shape whose texture is already made (or is gone).
bool nothing_to_make(const System& s) {
  return std::all_of(s.kinds.begin(), s.kinds.end(), [](PartTypeId id) {
    const ParticleType* t = find_type(id);
    return !t || (t->sprite < 0 && shape_ready(t->shape));
  });
}

// A value over life: one stays, two go from the first to the second, three pass the second at
// half life.
template <class Lerp>
double over_life(int count, const std::array<double, 3>& v, double t, Lerp lerp) {
  if (count <= 1) return v[0];
  if (count == 2) return lerp(v[0], v[1], t);
  return t < 0.5 ? lerp(v[0], v[1], t * 2) : lerp(v[1], v[2], t * 2 - 1);
}

double size_of(const Particle& p, const ParticleLook& look, const ParticleType& t) {
  return std::max(0.0, look.size + wiggle(p.age, look, t.size_wiggle));
}

double alpha_of(const ParticleType& t, double life_t) {
  return std::clamp(over_life(t.alpha_count, t.alpha, life_t,
                              [](double a, double b, double k) { return a + (b - a) * k; }),
                    0.0, 1.0);
}

double colour_of(const ParticleLook& look, const ParticleType& t, double life_t) {
  if (!std::isnan(look.colour)) return look.colour;
  const int count = t.colour_mode == ColourMode::Three ? 3
                    : t.colour_mode == ColourMode::Two ? 2
                                                       : 1;
  return over_life(count, t.colour, life_t, merge_colour);
}

double angle_of(const Particle& p, const ParticleLook& look, const ParticleType& t) {
  double angle = look.angle + wiggle(p.age, look, t.angle_wiggle);
  if (t.angle_relative) angle += look.direction + wiggle(p.age, look, t.direction_wiggle);
  return angle;
}

// Collects quads of one texture and blend, and draws them when either changes.
class QuadBatch {
 public:
  ~QuadBatch() { flush(); }
  QuadBatch() = default;
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void add(int texture, bool additive, const std::array<gfx::QuadVertex, 4>& quad) {
    if (texture != m_texture || additive != m_additive) flush();
    m_texture = texture;
    m_additive = additive;
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
  }
  void flush() {
    if (m_vertices.empty()) return;
    draw_with_blend(m_additive, [&] {
      gfx::draw_quads(m_texture, m_vertices.data(), static_cast<int>(m_vertices.size() / 4));
    });
    m_vertices.clear();
  }
  template <class F>
  static void draw_with_blend(bool additive, F draw) {
    if (!additive) {
      draw();
      return;
    }
    const double src = draw_get_blend_src(), dest = draw_get_blend_dest();
    draw_set_blend_mode(bm_add);
    draw();
    draw_set_blend_mode_ext(src, dest);
  }

 private:
  int m_texture = 0;
  bool m_additive = false;
  std::vector<gfx::QuadVertex> m_vertices;
};

}  // namespace

void draw_system(const System& s) {
  // Where nothing is kept, a draw only makes what a seen one would: a shape's texture at the
  // first particle of that shape that shows, a sprite's frames at the first of its draws.
  const bool unseen = gfx::draws_leave_nothing();
  if (unseen && nothing_to_make(s)) return;
  std::array<bool, pt_shape_snow + 1> shape_made{};
  QuadBatch batch;
  // Neighbours are mostly of one type, and nothing here changes a type.
  PartTypeId type_id = 0;
  const ParticleType* t = nullptr;
  for (const Particle& p : s.particles) {
    if (p.type != type_id) {
      type_id = p.type;
      t = find_type(type_id);
    }
    if (!t || (unseen && t->sprite < 0 && shape_made[t->shape])) continue;
    const double life_t = std::clamp(static_cast<double>(p.age) / p.life, 0.0, 1.0);
    const ParticleLook& look = s.looks[p.look];
    const double size = size_of(p, look, *t), alpha = alpha_of(*t, life_t);
    if (size <= 0 || alpha <= 0) continue;
    const double x = p.x + s.x, y = p.y + s.y;
    if (t->sprite >= 0) {
      batch.flush();
      const int frames = std::max(1, sprite_get_number(t->sprite));
      double frame = look.frame;
      if (t->sprite_stretch) {
        frame += static_cast<double>(p.age) * frames / p.life;
      } else if (t->sprite_animate) {
        frame += p.age;
      }
      const double colour = colour_of(look, *t, life_t), angle = angle_of(p, look, *t);
      QuadBatch::draw_with_blend(t->additive, [&] {
        draw_sprite_ext(t->sprite, std::floor(frame), x, y, size * t->xscale, size * t->yscale,
                        angle, colour, alpha);
      });
      continue;
    }
    const int texture = shape_texture(t->shape);
    if (unseen) {
      shape_made[t->shape] = true;
      continue;
    }
    const double w = gfx::texture_width(texture), h = gfx::texture_height(texture);
    const double hw = w / 2 * size * t->xscale, hh = h / 2 * size * t->yscale;
    // Turned counter-clockwise on screen (y down).
    const double angle = angle_of(p, look, *t);
    const double c = std::cos(angle * kDegToRad), sn = std::sin(angle * kDegToRad);
    const std::uint32_t bgr = colour_bits(colour_of(look, *t, life_t));
    const auto corner = [&](double dx, double dy, float u, float v) {
      return gfx::QuadVertex{static_cast<float>(x + dx * c + dy * sn),
                             static_cast<float>(y - dx * sn + dy * c),
                             u,
                             v,
                             bgr,
                             static_cast<float>(alpha)};
    };
    batch.add(texture, t->additive,
              {corner(-hw, -hh, 0, 0), corner(hw, -hh, 1, 0), corner(hw, hh, 1, 1),
               corner(-hw, hh, 0, 1)});
  }
}

}  // namespace eng::particles

namespace eng::detail {
void forget_particle_textures() {
  particles::shape_textures().fill(0);
}
}  // namespace eng::detail
