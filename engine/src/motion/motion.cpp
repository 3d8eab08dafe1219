// The instance's motion built-ins: setting speed and direction, snapping, moving against solid
// instances, and stepping towards a goal.
#include "engine/motion.h"

#include <algorithm>
#include <cmath>

#include "collision/collision_module.h"
#include "core/instance_book.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"

namespace eng {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
// move_contact_solid and move_outside_solid with no distance given go at most this far.
constexpr double kDefaultMaxDistance = 1000;
// move_random gives up after this many tries at a free place.
constexpr int kRandomTries = 100;

struct PotentialSettings {
  double maxrot = 30;
  double rotstep = 10;
  int ahead = 3;
  bool onspot = true;
};

PotentialSettings& potential() {
  static PotentialSettings s;
  return s;
}

double dx_of(double dir, double len) {
  return len * std::cos(dir * kDegToRad);
}
double dy_of(double dir, double len) {
  return -len * std::sin(dir * kDegToRad);
}

bool free_at(const Instance& inst, double x, double y, bool checkall) {
  return checkall ? inst.place_empty(x, y, all) : inst.place_free(x, y);
}

// Moves the instance to a place a query has just found free. Each coordinate is written as an
// assignment would write it (only when it differs), and the box follows at once, as after the
// motion stage's moves: the query has just applied what was queued, and a crowd stepping
// towards its goals would otherwise queue every move for the next one's query to apply.
void move_to_free(Instance& inst, double nx, double ny) {
  bool moved = false;
  if (nx != inst.x) inst.x.set_quiet(nx), moved = true;
  if (ny != inst.y) inst.y.set_quiet(ny), moved = true;
  if (!moved) return;
  detail::mark_moving(inst);
  detail::position_moved(inst);
}

double wrap_degrees(double d) {
  d = std::fmod(d, 360);
  return d < 0 ? d + 360 : d;
}

double snap(double v, double grid) {
  return grid > 0 ? std::nearbyint(v / grid) * grid : v;
}

// Walks pixel by pixel in dir while keep_going(next x, next y) holds, at most maxdist.
template <class KeepGoing>
void walk(Instance& inst, double dir, double maxdist, KeepGoing&& keep_going) {
  if (maxdist <= 0) maxdist = kDefaultMaxDistance;
  const double ux = dx_of(dir, 1), uy = dy_of(dir, 1);
  for (double moved = 0; moved < maxdist;) {
    const double step = std::min(1.0, maxdist - moved);
    const double nx = inst.x + ux * step, ny = inst.y + uy * step;
    if (!keep_going(nx, ny)) return;
    inst.x = nx;
    inst.y = ny;
    moved += step;
  }
}

}  // namespace

void mp_potential_settings(double maxrot, double rotstep, double ahead, bool onspot) {
  PotentialSettings& s = potential();
  s.maxrot = std::clamp(std::abs(maxrot), 0.0, 180.0);
  s.rotstep = std::abs(rotstep);
  s.ahead = std::max(1, static_cast<int>(ahead));
  s.onspot = onspot;
}

// Both components are worked out once, from the new direction and speed together, as two
// assignments in a row would leave them.
void Instance::motion_set(double dir, double spd) {
  if (dir == direction && spd == speed) return;
  direction.set_quiet(dir);
  speed.set_quiet(spd);
  detail::polar_speed_changed(*this);
}

void Instance::motion_add(double dir, double spd) {
  const double h = hspeed + dx_of(dir, spd);
  const double v = vspeed + dy_of(dir, spd);
  hspeed = h;
  vspeed = v;
}

void Instance::move_towards_point(double px, double py, double spd) {
  motion_set(point_direction(x, y, px, py), spd);
}

// Halves go to the even multiple, as the processor rounds: 48 on a 32 grid snaps to 64.
void Instance::move_snap(double hsnap, double vsnap) {
  x = snap(x, hsnap);
  y = snap(y, vsnap);
}

void Instance::move_random(double hsnap, double vsnap) {
  for (int i = 0; i < kRandomTries; ++i) {
    double nx = random(room_width), ny = random(room_height);
    if (hsnap > 0) nx = std::floor(nx / hsnap) * hsnap;
    if (vsnap > 0) ny = std::floor(ny / vsnap) * vsnap;
    if (place_free(nx, ny)) {
      x = nx;
      y = ny;
      return;
    }
  }
}

void Instance::move_contact_solid(double dir, double maxdist) {
  if (!place_free(x, y)) return;
  walk(*this, dir, maxdist, [&](double nx, double ny) { return place_free(nx, ny); });
}

void Instance::move_outside_solid(double dir, double maxdist) {
  walk(*this, dir, maxdist, [&](double, double) { return !place_free(x, y); });
}

void Instance::move_bounce_solid(bool /*advanced*/) {
  if (place_free(x + hspeed, y + vspeed)) return;
  const bool h_blocked = !place_free(x + hspeed, y);
  const bool v_blocked = !place_free(x, y + vspeed);
  if (h_blocked) hspeed = -hspeed;
  if (v_blocked) vspeed = -vspeed;
  if (!h_blocked && !v_blocked) {  // only the corner is in the way
    hspeed = -hspeed;
    vspeed = -vspeed;
  }
}

bool Instance::mp_linear_step(double px, double py, double stepsize, bool checkall) {
  if (x == px && y == py) return true;
  const double dist = point_distance(x, y, px, py);
  double nx = px, ny = py;
  const bool arrives = stepsize > 0 && dist <= stepsize;
  if (!arrives) {
    nx = x + (px - x) / dist * stepsize;
    ny = y + (py - y) / dist * stepsize;
  }
  if (!free_at(*this, nx, ny, checkall)) return false;
  move_to_free(*this, nx, ny);
  return arrives;
}

// Heads for the goal (away from it for a negative step), trying directions turned ever further
// either way up to maxrot until one is free for `ahead` steps.
bool Instance::mp_potential_step(double px, double py, double stepsize, bool checkall) {
  if (x == px && y == py) return true;
  const double step = std::abs(stepsize);
  if (stepsize > 0 && point_distance(x, y, px, py) <= step) {
    if (!free_at(*this, px, py, checkall)) return false;
    move_to_free(*this, px, py);
    return true;
  }
  const PotentialSettings& s = potential();
  const double goal_dir = point_direction(x, y, px, py) + (stepsize < 0 ? 180 : 0);
  // The direction's cosine and sine are worked out once for all its steps: dx_of(dir, len) is
  // len times the same cosine, so the positions are exactly those of dx_of and dy_of.
  auto free_for = [&](double c, double sn, int steps) {
    for (int k = 1; k <= steps; ++k) {
      const double len = step * k;
      if (!free_at(*this, x + len * c, y + -len * sn, checkall)) return false;
    }
    return true;
  };
  const int turns = s.rotstep > 0 ? static_cast<int>(s.maxrot / s.rotstep) : 0;
  // First a direction free for `ahead` steps; failing that, one whose next step is free.
  for (int lookahead = s.ahead; lookahead >= 1; lookahead = lookahead > 1 ? 1 : 0) {
    for (int k = 0; k <= turns; ++k) {
      for (double side : {1.0, -1.0}) {
        if (k == 0 && side < 0) continue;
        const double dir = goal_dir + side * k * s.rotstep;
        const double c = std::cos(dir * kDegToRad), sn = std::sin(dir * kDegToRad);
        if (!free_for(c, sn, lookahead)) continue;
        move_to_free(*this, x + step * c, y + -step * sn);
        direction = wrap_degrees(dir);
        return false;
      }
    }
  }
  if (s.onspot) direction = wrap_degrees(goal_dir);
  return false;
}

}  // namespace eng
