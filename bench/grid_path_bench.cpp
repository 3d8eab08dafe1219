// Grid path planning: routes across an open 256 x 256 grid and across a maze of the same size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/motion.h"

namespace {

constexpr int kSize = 256;
constexpr double kCell = 32;
constexpr int kQueries = 1000;

std::uint32_t g_seed = 1;
int next(int n) {
  g_seed = g_seed * 1664525u + 1013904223u;
  return static_cast<int>((g_seed >> 8) % static_cast<std::uint32_t>(n));
}

double centre(int c) {
  return (c + 0.5) * kCell;
}

// A maze carved by a depth-first walk over the odd cells: one route between any two of them.
void carve_maze(eng::MpGridId grid) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) eng::mp_grid_add_cell(grid, x, y);
  std::vector<std::pair<int, int>> stack{{1, 1}};
  eng::mp_grid_clear_cell(grid, 1, 1);
  static constexpr int kDx[4] = {2, -2, 0, 0}, kDy[4] = {0, 0, 2, -2};
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    int options[4], n = 0;
    for (int d = 0; d < 4; ++d) {
      const int nx = x + kDx[d], ny = y + kDy[d];
      if (nx > 0 && ny > 0 && nx < kSize - 1 && ny < kSize - 1 &&
          eng::mp_grid_get_cell(grid, nx, ny) < 0)
        options[n++] = d;
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const int d = options[next(n)];
    eng::mp_grid_clear_cell(grid, x + kDx[d] / 2, y + kDy[d] / 2);
    eng::mp_grid_clear_cell(grid, x + kDx[d], y + kDy[d]);
    stack.push_back({x + kDx[d], y + kDy[d]});
  }
}

// kQueries routes between random free cells, each iteration.
void run_queries(benchmark::State& state, bool maze) {
  g_seed = 7;
  const eng::MpGridId grid = eng::mp_grid_create(0, 0, kSize, kSize, kCell, kCell);
  if (maze) carve_maze(grid);
  std::vector<std::pair<int, int>> ends;
  while (ends.size() < 2 * kQueries) {
    const int x = next(kSize), y = next(kSize);
    if (eng::mp_grid_get_cell(grid, x, y) == 0) ends.push_back({x, y});
  }
  const eng::AssetIndex path = eng::path_add();
  int found = 0;
  for (auto _ : state) {
    for (int q = 0; q < kQueries; ++q) {
      const auto [sx, sy] = ends[2 * q];
      const auto [gx, gy] = ends[2 * q + 1];
      found += eng::mp_grid_path(grid, path, centre(sx), centre(sy), centre(gx), centre(gy), true);
    }
  }
  state.SetItemsProcessed(state.iterations() * kQueries);
  state.counters["per_query"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kQueries),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  eng::path_delete(path);
  eng::mp_grid_destroy(grid);
}

void BM_OpenGrid(benchmark::State& state) {
  run_queries(state, false);
}
BENCHMARK(BM_OpenGrid)->Unit(benchmark::kMillisecond);

void BM_Maze(benchmark::State& state) {
  run_queries(state, true);
}
BENCHMARK(BM_Maze)->Unit(benchmark::kMillisecond);

}  // namespace
