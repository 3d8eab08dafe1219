// Shared set-up for collision and motion tests: sprites made to measure and a plain object.
#pragma once

#include <string>

#include "core/test_support.h"
#include "engine/assets.h"

namespace eng::test {

/// An object with no events of its own.
struct Thing : Instance {};

class CollisionTest : public EngineTest {
 protected:
  /// A one-frame sprite of w x h with the given origin; its box covers the whole image unless
  /// given (left, top, right, bottom, inclusive).
  static AssetIndex sprite(const std::string& name, int w, int h, double xorig = 0,
                           double yorig = 0, std::string shape = "rectangle", int left = 0,
                           int top = 0, int right = -1, int bottom = -1) {
    SpriteInfo s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.xorigin = xorig;
    s.yorigin = yorig;
    s.bbox_left = left;
    s.bbox_top = top;
    s.bbox_right = right < 0 ? w - 1 : right;
    s.bbox_bottom = bottom < 0 ? h - 1 : bottom;
    s.mask_shape = std::move(shape);
    return assets().add_sprite(std::move(s));
  }

  /// A new instance of obj at (x, y) with the given sprite.
  static Instance& make(ObjectIndex obj, double x, double y, AssetIndex spr = -1) {
    Instance* inst = find_instance(instance_create(x, y, obj));
    inst->sprite_index = spr;
    return *inst;
  }
};

}  // namespace eng::test
