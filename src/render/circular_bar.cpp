// Circular bar.
#include "render/circular_bar.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"

namespace game {

namespace {
constexpr double kSegments = 200;                  // a full turn
constexpr double kSegmentAngle = 360 / kSegments;  // degrees
constexpr double kFullTurn = 360;                  // degrees
// Beyond this the ring would only wind over itself; it also bounds the vertices of one draw.
constexpr double kMostPercent = 10000;

/// Emits the strip's vertices, each on the inner or the outer edge of the ring in turn.
class RingStrip {
 public:
  RingStrip(double x, double y, double radius, double thickness)
      : m_x(x), m_y(y), m_inner(radius - thickness / 2), m_thickness(thickness) {}
  /// A vertex at direction d on the current edge, then the other edge is next.
  void emit(double d) {
    const double r = m_inner + m_thickness * m_outer;
    eng::draw_vertex_texture(m_x + eng::lengthdir_x(r, d), m_y + eng::lengthdir_y(r, d), m_outer,
                             m_outer);
    m_outer = 1 - m_outer;
  }

 private:
  double m_x, m_y, m_inner, m_thickness;
  double m_outer = 0;  // 0 on the inner edge, 1 on the outer; also the vertex's u and v
};
}  // namespace

void draw_healthbar_circular(double x, double y, double radius, double start_angle, double percent,
                             double sprite) {
  const eng::TextureId texture = eng::sprite_get_texture(sprite, 0);
  percent = eng::min(percent, kMostPercent);
  const double segments = eng::ceil(kSegments * percent / 100);
  if (!(segments >= 1)) return;

  const double colour = eng::draw_get_colour();
  eng::draw_set_colour(eng::c_white);
  eng::draw_primitive_begin_texture(eng::pr_trianglestrip, texture);
  RingStrip strip(x, y, radius, eng::sprite_get_height(static_cast<eng::AssetIndex>(eng::int64(sprite))));
  double d = start_angle;
  strip.emit(d);
  strip.emit(d);
  strip.emit(d + kSegmentAngle);
  const double step = percent / (segments + 1);
  double filled = 0;
  for (double n = 1; n <= segments + 1; ++n) {
    if (n <= segments) {
      d += kSegmentAngle;
      strip.emit(d);
    } else {
      // The closing pair: both edges at the bar's end, held to a full turn.
      d += kSegmentAngle * (percent - filled) / 2;
      if (eng::real_gt(d, start_angle + kFullTurn)) d = start_angle + kFullTurn;
      strip.emit(d);
      strip.emit(d);
    }
    filled += step;
  }
  eng::draw_primitive_end();
  eng::draw_set_colour(colour);
}

}  // namespace game
