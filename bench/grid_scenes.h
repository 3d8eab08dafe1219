// Grid path planning scenes shared by the benchmarks: a 256 x 256 grid of 32-pixel cells and a
// fixed set of routes across it, open, through a maze, or to goals that cannot be reached.
#pragma once

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/motion.h"

namespace bench {

inline constexpr int kGridSize = 256;
inline constexpr double kGridCell = 32;
inline constexpr int kGridQueries = 1000;

enum class GridKind {
  Open,        ///< no blocked cell: every route exists
  Maze,        ///< a maze: one winding route between any two free cells
  RingedGoal,  ///< every goal is a free cell ringed by blocked ones
  WallAcross,  ///< a wall from top to bottom, starts left of it and goals right of it
};

class GridScene {
 public:
  explicit GridScene(GridKind kind) {
    m_seed = 7;
    m_grid = eng::mp_grid_create(0, 0, kGridSize, kGridSize, kGridCell, kGridCell);
    m_path = eng::path_add();
    if (kind == GridKind::Maze) carve_maze();
    if (kind == GridKind::WallAcross)
      for (int y = 0; y < kGridSize; ++y) eng::mp_grid_add_cell(m_grid, kGridSize / 2, y);
    std::vector<std::pair<int, int>> rings;
    if (kind == GridKind::RingedGoal) {
      for (int i = 0; i < 50; ++i) {
        const int x = 2 + next(kGridSize - 4), y = 2 + next(kGridSize - 4);
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) eng::mp_grid_add_cell(m_grid, x + dx, y + dy);
        rings.push_back({x, y});
      }
      for (auto [x, y] : rings) eng::mp_grid_clear_cell(m_grid, x, y);
    }
    while (static_cast<int>(m_ends.size()) < 2 * kGridQueries) {
      int x = next(kGridSize), y = next(kGridSize);
      const bool goal = m_ends.size() % 2 == 1;
      if (kind == GridKind::RingedGoal && goal) std::tie(x, y) = rings[next(rings.size())];
      if (kind == GridKind::WallAcross && (x < kGridSize / 2) == goal) continue;
      if (eng::mp_grid_get_cell(m_grid, x, y) == 0) m_ends.push_back({x, y});
    }
  }
  ~GridScene() {
    eng::path_delete(m_path);
    eng::mp_grid_destroy(m_grid);
  }
  GridScene(const GridScene&) = delete;
  GridScene& operator=(const GridScene&) = delete;

  /// Plans every route once; returns the seconds taken.
  double run() {
    const auto t0 = std::chrono::steady_clock::now();
    for (int q = 0; q < kGridQueries; ++q) {
      const auto [sx, sy] = m_ends[2 * q];
      const auto [gx, gy] = m_ends[2 * q + 1];
      m_found += eng::mp_grid_path(m_grid, m_path, centre(sx), centre(sy), centre(gx), centre(gy),
                                   true);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  /// Routes found over all runs so far.
  long found() const { return m_found; }

 private:
  static double centre(int c) { return (c + 0.5) * kGridCell; }
  int next(std::size_t n) {
    m_seed = m_seed * 1664525u + 1013904223u;
    return static_cast<int>((m_seed >> 8) % static_cast<std::uint32_t>(n));
  }

  // Carved by a depth-first walk over the odd cells.
  void carve_maze() {
    for (int y = 0; y < kGridSize; ++y)
      for (int x = 0; x < kGridSize; ++x) eng::mp_grid_add_cell(m_grid, x, y);
    std::vector<std::pair<int, int>> stack{{1, 1}};
    eng::mp_grid_clear_cell(m_grid, 1, 1);
    static constexpr int kDx[4] = {2, -2, 0, 0}, kDy[4] = {0, 0, 2, -2};
    while (!stack.empty()) {
      const auto [x, y] = stack.back();
      int options[4], n = 0;
      for (int d = 0; d < 4; ++d) {
        const int nx = x + kDx[d], ny = y + kDy[d];
        if (nx > 0 && ny > 0 && nx < kGridSize - 1 && ny < kGridSize - 1 &&
            eng::mp_grid_get_cell(m_grid, nx, ny) < 0)
          options[n++] = d;
      }
      if (n == 0) {
        stack.pop_back();
        continue;
      }
      const int d = options[next(n)];
      eng::mp_grid_clear_cell(m_grid, x + kDx[d] / 2, y + kDy[d] / 2);
      eng::mp_grid_clear_cell(m_grid, x + kDx[d], y + kDy[d]);
      stack.push_back({x + kDx[d], y + kDy[d]});
    }
  }

  eng::MpGridId m_grid;
  eng::AssetIndex m_path;
  std::vector<std::pair<int, int>> m_ends;
  std::uint32_t m_seed;
  long m_found = 0;
};

}  // namespace bench
