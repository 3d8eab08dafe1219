// Bounding boxes of instance masks: the mask sprite (or the sprite) box, scaled and rotated about
// the origin. An instance with neither is a point.
#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/instance.h"

namespace eng {

namespace {
struct Box {
  double l, t, r, b;
};

Box mask_box(const Instance& inst) {
  const AssetIndex m = inst.mask_index >= 0 ? static_cast<AssetIndex>(inst.mask_index.get())
                                            : static_cast<AssetIndex>(inst.sprite_index.get());
  const SpriteInfo* s = assets().sprite(m);
  if (!s) return {inst.x, inst.y, inst.x, inst.y};
  // Sprite-space box edges, relative to the origin; the right and bottom edges are inclusive
  // pixels, so the box spans to right + 1.
  const double l = s->bbox_left - s->xorigin, r = s->bbox_right + 1 - s->xorigin;
  const double t = s->bbox_top - s->yorigin, b = s->bbox_bottom + 1 - s->yorigin;
  const double xs = inst.image_xscale, ys = inst.image_yscale;
  const double a = inst.image_angle * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), sn = std::sin(a);
  double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
  for (double px : {l, r}) {
    for (double py : {t, b}) {
      const double sx = px * xs, sy = py * ys;
      // Angles turn counter-clockwise on screen (y down).
      const double rx = sx * c + sy * sn, ry = -sx * sn + sy * c;
      minx = std::min(minx, rx);
      maxx = std::max(maxx, rx);
      miny = std::min(miny, ry);
      maxy = std::max(maxy, ry);
    }
  }
  return {inst.x + minx, inst.y + miny, inst.x + maxx - 1, inst.y + maxy - 1};
}
}  // namespace

double Instance::bbox_left() const { return std::round(mask_box(*this).l); }
double Instance::bbox_top() const { return std::round(mask_box(*this).t); }
double Instance::bbox_right() const { return std::round(mask_box(*this).r); }
double Instance::bbox_bottom() const { return std::round(mask_box(*this).b); }

namespace detail {
void bbox_changed(Instance& inst) { inst.broad_dirty = true; }
}  // namespace detail

}  // namespace eng
