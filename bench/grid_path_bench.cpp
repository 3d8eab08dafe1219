// Grid path planning: routes across an open 256 x 256 grid, across a maze of the same size, and
// to goals that cannot be reached (ringed by blocked cells; behind a wall across the grid).
#include <benchmark/benchmark.h>

#include "grid_scenes.h"

namespace {

void run_queries(benchmark::State& state, bench::GridKind kind) {
  bench::GridScene scene(kind);
  for (auto _ : state) scene.run();
  state.SetItemsProcessed(state.iterations() * bench::kGridQueries);
  state.counters["per_query"] =
      benchmark::Counter(static_cast<double>(state.iterations() * bench::kGridQueries),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["found"] =
      static_cast<double>(scene.found()) / static_cast<double>(state.iterations());
}

void BM_OpenGrid(benchmark::State& state) {
  run_queries(state, bench::GridKind::Open);
}
BENCHMARK(BM_OpenGrid)->Unit(benchmark::kMillisecond);

void BM_Maze(benchmark::State& state) {
  run_queries(state, bench::GridKind::Maze);
}
BENCHMARK(BM_Maze)->Unit(benchmark::kMillisecond);

void BM_RingedGoal(benchmark::State& state) {
  run_queries(state, bench::GridKind::RingedGoal);
}
BENCHMARK(BM_RingedGoal)->Unit(benchmark::kMillisecond);

void BM_WallAcross(benchmark::State& state) {
  run_queries(state, bench::GridKind::WallAcross);
}
BENCHMARK(BM_WallAcross)->Unit(benchmark::kMillisecond);

}  // namespace
