// Steps per second of the core runtime: instances with a Step event and a running alarm, create
// and destroy churn, and `with` over many instances.
#include <benchmark/benchmark.h>

#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace {

struct Ticker : eng::Instance {
  double work = 0;
  static void events(eng::EventTable<Ticker>& t) { t.alarm(0, &Ticker::rearm); }
  // Spreads the first alarms over 1 to 30 by id, so they don't all fall due in one step: id 59
  // gives 1 + 29 = 30, id 60 gives 1.
  void create() override { alarm[0] = 1 + (id % 30); }
  void step() override { work += 1; }
  // The same period for every instance keeps the spread that create() set up.
  void rearm() { alarm[0] = 30; }
};

struct Churn : eng::Instance {
  // Each instance makes one successor at its own place, so the population holds steady however
  // many steps are timed.
  void step() override {
    instance_destroy();
    eng::instance_create<Churn>(x, y);
  }
};

void setup_world() {
  // The benchmarks share one process, so each has to start from a reset runtime and an empty
  // object table.
  eng::reset_runtime();
  eng::objects().clear();
  eng::objects().set_index("obj_Ticker", 0);
  eng::objects().set_index("obj_Churn", 1);
  eng::objects().add<Ticker, eng::Instance>({"obj_Ticker"});
  eng::objects().add<Churn, eng::Instance>({"obj_Churn"});
  eng::RoomData r;
  r.name = "rm_Bench";
  eng::room_start_run(eng::room_add(r));
}

void BM_StepWithAlarms(benchmark::State& state) {
  setup_world();
  // Lays the instances out in rows of 1000: i = 2500 lands at (500, 2).
  for (int i = 0; i < state.range(0); ++i) eng::instance_create<Ticker>(i % 1000, i / 1000);
  for (auto _ : state) eng::run_step();
  // Items are instance-steps, so rates compare across the three sizes; steps/s counts whole steps.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepWithAlarms)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CreateDestroyChurn(benchmark::State& state) {
  setup_world();
  for (int i = 0; i < state.range(0); ++i) eng::instance_create<Churn>(i, 0);
  for (auto _ : state) eng::run_step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateDestroyChurn)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WithOverInstances(benchmark::State& state) {
  setup_world();
  for (int i = 0; i < state.range(0); ++i) eng::instance_create<Ticker>(i, 0);
  // Looked up once, outside the timed loop.
  const eng::ObjectIndex ticker = eng::object_index_of<Ticker>();
  for (auto _ : state) {
    double sum = 0;
    eng::with(ticker, [&](eng::Instance& i) { sum += i.x; });
    // Without a use of the sum the compiler could drop the additions being timed.
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WithOverInstances)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
