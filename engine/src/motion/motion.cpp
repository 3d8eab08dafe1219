#include <cmath>

#include "engine/instance.h"

namespace eng {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

void Instance::motion_set(double dir, double spd) {
  direction = dir;
  speed = spd;
}

void Instance::motion_add(double dir, double spd) {
  const double h = hspeed + spd * std::cos(dir * kDegToRad);
  const double v = vspeed - spd * std::sin(dir * kDegToRad);
  hspeed = h;
  vspeed = v;
}

}  // namespace eng
