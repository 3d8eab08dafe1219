// Collision cost per step: moving instances with a collision event against static ones, and the
// point and rectangle queries over a crowded room.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "square_sprite.h"

namespace {

constexpr double kRoomSize = 4096;

struct Wall : eng::Instance {};

// Each mover counts its own collision events; BM_MoversAgainstWalls adds the counts up after its
// timed loop.
struct Mover : eng::Instance {
  int hits = 0;
  static void events(eng::EventTable<Mover>& t) { t.collision<Wall>(&Mover::hit); }
  void hit(Wall&) { ++hits; }
  // Bounce off the room's edges so the crowd stays spread out.
  void step() override {
    if (x < 0 || x > kRoomSize) hspeed = -hspeed;
    if (y < 0 || y > kRoomSize) vspeed = -vspeed;
  }
};

std::uint32_t g_seed = 1;
// Pseudo-random value from 0 up to but not including n. The unsigned state wraps at 32 bits;
// dropping the low 8 leaves 24, which are scaled by 2^24. From seed 1 the state becomes
// 1015568748, shifted 3967065, so next(4096) returns about 968.5.
double next(double n) {
  g_seed = g_seed * 1664525u + 1013904223u;
  return static_cast<double>(g_seed >> 8) / (1u << 24) * n;
}

void setup_world(int movers, int walls) {
  // Benchmarks share one process, so each setup first drops the previous world and its
  // registrations. The room must be running before the instances below are created in it.
  eng::reset_runtime();
  eng::objects().clear();
  eng::assets().clear();
  const eng::AssetIndex cell = add_square_sprite("spr_Cell", 32, 0);
  const eng::AssetIndex unit = add_square_sprite("spr_Unit", 20, 10);
  eng::objects().set_index("obj_Wall", 0);
  eng::objects().set_index("obj_Mover", 1);
  eng::objects().add<Wall, eng::Instance>({"obj_Wall"});
  eng::objects().add<Mover, eng::Instance>({"obj_Mover"});
  eng::RoomData r;
  r.name = "rm_Bench";
  r.width = r.height = kRoomSize;
  eng::room_start_run(eng::room_add(r));
  // Restarting the sequence gives the same layout for the same counts, which keeps repeated runs
  // comparable.
  g_seed = 1;
  for (int i = 0; i < walls; ++i) {
    const eng::InstanceId id =
        eng::instance_create(next(kRoomSize), next(kRoomSize), eng::object_index_of<Wall>());
    eng::find_instance(id)->sprite_index = cell;
    eng::find_instance(id)->visible = false;  // drawing is not what this measures
  }
  for (int i = 0; i < movers; ++i) {
    eng::Instance* m = eng::find_instance(
        eng::instance_create(next(kRoomSize), next(kRoomSize), eng::object_index_of<Mover>()));
    m->sprite_index = unit;
    m->visible = false;
    // Any direction, at a speed from 1 to just under 4.
    m->motion_set(next(360), 1 + next(3));
  }
}

// The whole step: motion, the broad phase catching up with every move, and the collision stage.
void BM_MoversAgainstWalls(benchmark::State& state) {
  setup_world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) eng::run_step();
  int hits = 0;
  for (eng::Instance* m : eng::collect(eng::object_index_of<Mover>()))
    hits += static_cast<Mover*>(m)->hits;
  // Averages over the steps run. The movers are new in each setup, so hits from an earlier run
  // cannot leak in.
  state.counters["hits/step"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
// The wall count stays the same while the movers drop tenfold, so the two results show how the
// cost depends on the movers.
BENCHMARK(BM_MoversAgainstWalls)
    ->Args({5000, 5000})
    ->Args({500, 5000})
    ->Unit(benchmark::kMillisecond);

void BM_PointQueries(benchmark::State& state) {
  setup_world(0, static_cast<int>(state.range(0)));
  const eng::ObjectIndex wall = eng::object_index_of<Wall>();
  double x = 0;
  for (auto _ : state) {
    // Queries walk a line of slope one half. After 562 moves x is 4102.6, past the room's edge,
    // and the next query starts again at 0.
    x = x > kRoomSize ? 0 : x + 7.3;
    benchmark::DoNotOptimize(eng::collision_point(x, x * 0.5, wall, false, false));
  }
  state.SetItemsProcessed(state.iterations());
}
// The room's size is fixed, so 50000 walls means ten times the density, not a larger area.
BENCHMARK(BM_PointQueries)->Arg(5000)->Arg(50000);

void BM_RectangleQueries(benchmark::State& state) {
  setup_world(0, static_cast<int>(state.range(0)));
  const eng::ObjectIndex wall = eng::object_index_of<Wall>();
  double x = 0;
  for (auto _ : state) {
    x = x > kRoomSize ? 0 : x + 7.3;
    // A 96 by 96 window holds about 2.7 wall positions on average with 5000 walls and about 27
    // with 50000. DoNotOptimize keeps the compiler from discarding the unused result.
    benchmark::DoNotOptimize(
        eng::collision_rectangle(x, x * 0.5, x + 96, x * 0.5 + 96, wall, false, false));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RectangleQueries)->Arg(5000)->Arg(50000);

}  // namespace
