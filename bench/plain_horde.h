// The horde model's reference: a plain C++ loop over a struct array doing the horde's arithmetic
// (N enemies of 16 x 16 each heading for its own target at 2 px a step, by move_towards_point or
// the default mp_potential_step search, stopped by 500 solid 32 x 32 walls kept in a flat grid
// of 64-pixel cells, a new target every 60 steps). horde_bench runs the engine's horde beside it;
// night_bench runs it beside each night, so their bounds are ratios that hold from machine to
// machine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace bench::horde {

constexpr int kWalls = 500;
constexpr double kWallSize = 32;
constexpr double kEnemyHalf = 8;
constexpr double kSpeed = 2;
constexpr int kRetargetSteps = 60;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// One generator for the engine's horde and the plain loop, so they place and steer the same way.
inline std::uint32_t g_seed = 1;
inline double next(double n) {
  g_seed = g_seed * 1664525u + 1013904223u;
  return static_cast<double>(g_seed >> 8) / (1u << 24) * n;
}

inline double g_room = 8192;
inline bool g_potential = false;

struct PlainBox {
  int l, t, r, b;
};

inline bool overlap(const PlainBox& a, const PlainBox& b) {
  return a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b;
}

struct PlainEnemy {
  double x, y, xprevious, yprevious;
  double hspeed, vspeed, speed, direction;
  double tx, ty;
  int alarm;
  int hits;
};

// The walls in a flat grid of 64-pixel cells, each cell listing the walls that meet it.
class PlainWalls {
 public:
  static constexpr int kShift = 6;
  void build(const std::vector<PlainBox>& walls, double room) {
    m_walls = walls;
    m_side = static_cast<int>(room) >> kShift;
    std::vector<std::vector<int>> cells(static_cast<std::size_t>(m_side) * m_side);
    for (int i = 0; i < static_cast<int>(walls.size()); ++i)
      for (int cy = clampc(walls[i].t); cy <= clampc(walls[i].b); ++cy)
        for (int cx = clampc(walls[i].l); cx <= clampc(walls[i].r); ++cx)
          cells[static_cast<std::size_t>(cy) * m_side + cx].push_back(i);
    m_start.assign(1, 0);
    m_list.clear();
    for (auto& c : cells) {
      m_list.insert(m_list.end(), c.begin(), c.end());
      m_start.push_back(static_cast<int>(m_list.size()));
    }
  }
  // Calls fn(wall index) once for each wall overlapping q.
  template <class F>
  void near(const PlainBox& q, F&& fn) const {
    const int x0 = clampc(q.l), x1 = clampc(q.r), y0 = clampc(q.t), y1 = clampc(q.b);
    for (int cy = y0; cy <= y1; ++cy) {
      for (int cx = x0; cx <= x1; ++cx) {
        const std::size_t c = static_cast<std::size_t>(cy) * m_side + cx;
        for (int k = m_start[c]; k < m_start[c + 1]; ++k) {
          const PlainBox& w = m_walls[m_list[k]];
          // Reported from the first cell where wall and query meet.
          if (cx != std::max(clampc(w.l), x0) || cy != std::max(clampc(w.t), y0)) continue;
          if (overlap(w, q)) fn(m_list[k]);
        }
      }
    }
  }
  bool any(const PlainBox& q) const {
    bool hit = false;
    near(q, [&](int) { hit = true; });
    return hit;
  }

 private:
  int clampc(int v) const { return std::clamp(v >> kShift, 0, m_side - 1); }
  std::vector<PlainBox> m_walls;
  std::vector<int> m_start, m_list;
  int m_side = 1;
};

inline PlainBox enemy_box(double x, double y) {
  const int l = static_cast<int>(std::floor(x - kEnemyHalf));
  const int t = static_cast<int>(std::floor(y - kEnemyHalf));
  return {l, t, std::max(l, static_cast<int>(std::floor(x + kEnemyHalf)) - 1),
          std::max(t, static_cast<int>(std::floor(y + kEnemyHalf)) - 1)};
}

class PlainHorde {
 public:
  void setup(int n) {
    g_seed = 1;
    std::vector<PlainBox> walls;
    for (int i = 0; i < kWalls; ++i) {
      const int l = static_cast<int>(std::floor(next(g_room)));
      const int t = static_cast<int>(std::floor(next(g_room)));
      walls.push_back({l, t, l + static_cast<int>(kWallSize) - 1, t + static_cast<int>(kWallSize) - 1});
    }
    m_walls.build(walls, g_room);
    m_enemies.assign(n, {});
    for (int i = 0; i < n; ++i) {
      PlainEnemy& e = m_enemies[i];
      e.x = e.xprevious = next(g_room);
      e.y = e.yprevious = next(g_room);
      e.tx = next(g_room);
      e.ty = next(g_room);
      e.alarm = 1 + (kWalls + i + 100001) % kRetargetSteps;
    }
  }

  void step() {
    for (PlainEnemy& e : m_enemies) {
      if (--e.alarm == 0) {
        e.tx = next(g_room);
        e.ty = next(g_room);
        e.alarm = kRetargetSteps;
      }
    }
    for (PlainEnemy& e : m_enemies) {
      if (g_potential) {
        potential_step(e);
      } else {
        set_motion(e, eng::point_direction(e.x, e.y, e.tx, e.ty), kSpeed);
      }
    }
    for (PlainEnemy& e : m_enemies) {
      e.xprevious = e.x;
      e.yprevious = e.y;
      e.x += e.hspeed;
      e.y += e.vspeed;
    }
    for (PlainEnemy& e : m_enemies) {
      m_walls.near(enemy_box(e.x, e.y), [&](int) {
        e.x = e.xprevious;
        e.y = e.yprevious;
        ++e.hits;
      });
    }
  }

 private:
  static void set_motion(PlainEnemy& e, double dir, double spd) {
    e.direction = dir;
    e.speed = spd;
    e.hspeed = spd * std::cos(dir * kDegToRad);
    e.vspeed = -spd * std::sin(dir * kDegToRad);
  }
  bool free_at(double x, double y) const { return !m_walls.any(enemy_box(x, y)); }

  // The same search as mp_potential_step with its default settings: straight at the goal, then
  // turned by 10 degrees either way up to 30, first free for 3 steps, then for one.
  void potential_step(PlainEnemy& e) const {
    if (e.x == e.tx && e.y == e.ty) return;
    if (eng::point_distance(e.x, e.y, e.tx, e.ty) <= kSpeed) {
      if (free_at(e.tx, e.ty)) e.x = e.tx, e.y = e.ty;
      return;
    }
    const double goal_dir = eng::point_direction(e.x, e.y, e.tx, e.ty);
    for (int ahead = 3; ahead >= 1; ahead = ahead > 1 ? 1 : 0) {
      for (int k = 0; k <= 3; ++k) {
        for (double side : {1.0, -1.0}) {
          if (k == 0 && side < 0) continue;
          const double dir = goal_dir + side * k * 10;
          const double dx = kSpeed * std::cos(dir * kDegToRad);
          const double dy = -kSpeed * std::sin(dir * kDegToRad);
          bool clear = true;
          for (int s = 1; s <= ahead && clear; ++s) clear = free_at(e.x + dx * s, e.y + dy * s);
          if (!clear) continue;
          e.x += dx;
          e.y += dy;
          e.direction = std::fmod(dir + 360, 360);
          return;
        }
      }
    }
    e.direction = goal_dir;
  }

  PlainWalls m_walls;
  std::vector<PlainEnemy> m_enemies;
};

}  // namespace bench::horde
