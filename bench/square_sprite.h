// A square sprite for the benchmarks' instances, registered with the asset manifest.
#pragma once

#include <utility>

#include "engine/assets.h"

// A square sprite whose box covers it, with its origin `origin` pixels in on both axes.
inline eng::AssetIndex add_square_sprite(const char* name, int size, double origin) {
  eng::SpriteInfo s;
  s.name = name;
  s.width = s.height = size;
  s.xorigin = s.yorigin = origin;
  s.bbox_right = s.bbox_bottom = size - 1;
  return eng::assets().add_sprite(std::move(s));
}
