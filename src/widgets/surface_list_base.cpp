#include "widgets/surface_list_base.h"

#include "engine/surfaces.h"

namespace game {

namespace {
/// Beyond the engine's largest surface side: doubling further could never be used.
constexpr double kMaxSide = 16384;
}  // namespace

double surface_side(double size) {
  double side = 1;
  while (side < size && side < kMaxSide) side *= 2;
  return side;
}

bool keep_surface(double& surface, double width, double height) {
  if (eng::surface_exists(surface)) return true;
  surface = eng::surface_create(surface_side(width), surface_side(height));
  return eng::surface_exists(surface);
}

void free_surface(double& surface) {
  if (eng::surface_exists(surface)) eng::surface_free(surface);
  surface = -1;
}

}  // namespace game
