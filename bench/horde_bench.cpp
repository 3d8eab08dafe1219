// The engine at horde scale, each case timed beside a reference in the same run and printed as a
// ratio against its bound:
// - the horde: N enemies of 16 x 16 in an 8192 x 8192 room, each heading for its own target at
//   2 px a step (move_towards_point or mp_potential_step), a collision event against 500 solid
//   32 x 32 walls, an alarm that picks a new target every 60 steps, nothing visible; beside a
//   plain loop doing the same arithmetic on a struct array with the walls in a flat grid;
// - the crowded room: 30,000 of them in 2048 x 2048, beside the 8192 x 8192 room;
// - grid path planning: a goal that cannot be reached (ringed by blocked cells; behind a wall
//   across the grid) beside routes across the open grid;
// - drawing: a 1080p frame of 2,000 sprites over 8 textures beside the same frame over one.
// Times are medians over repetitions that alternate the two sides of each ratio, so a busy
// machine slows both alike. `horde_bench quick` runs fewer repetitions.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw_scene.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "grid_scenes.h"
#include "plain_horde.h"
#include "square_sprite.h"

namespace {

using namespace bench::horde;

int g_repetitions = 7;

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// ---------------------------------------------------------------- the engine's horde

struct Wall : eng::Instance {};

struct Enemy : eng::Instance {
  double tx = 0, ty = 0;
  int hits = 0;
  static void events(eng::EventTable<Enemy>& t) {
    t.alarm(0, &Enemy::retarget);
    t.collision<Wall>(&Enemy::hit);
  }
  void create() override {
    tx = next(g_room);
    ty = next(g_room);
    alarm[0] = 1 + id % kRetargetSteps;
  }
  void retarget() {
    tx = next(g_room);
    ty = next(g_room);
    alarm[0] = kRetargetSteps;
  }
  void step() override {
    if (g_potential) {
      mp_potential_step(tx, ty, kSpeed, false);
    } else {
      move_towards_point(tx, ty, kSpeed);
    }
  }
  void hit(Wall&) { ++hits; }
};

// Time spent in some stages of the current step, from stage hooks (registered once: the
// runtime keeps its hooks across resets).
struct StageClock {
  std::chrono::steady_clock::time_point mark;
  double collisions = 0;
};
StageClock g_clock;

void install_stage_clock() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The observer sees each stage after all of its hooks, the collision stage's own included.
  eng::set_stage_observer([](eng::Stage stage) {
    if (stage == eng::Stage::Async) g_clock.mark = std::chrono::steady_clock::now();
    if (stage == eng::Stage::Collisions) g_clock.collisions += seconds_since(g_clock.mark);
  });
}

void setup_engine(int n) {
  eng::reset_runtime();
  eng::objects().clear();
  eng::assets().clear();
  const eng::AssetIndex wall_sprite = add_square_sprite("spr_HordeWall", 32, 0);
  const eng::AssetIndex enemy_sprite = add_square_sprite("spr_HordeEnemy", 16, kEnemyHalf);
  eng::objects().set_index("obj_HordeWall", 0);
  eng::objects().set_index("obj_HordeEnemy", 1);
  eng::objects().add<Wall, eng::Instance>({"obj_HordeWall", "", "", 0, false, true});
  eng::objects().add<Enemy, eng::Instance>({"obj_HordeEnemy", "", "", 0, false, false});
  eng::RoomData r;
  r.name = "rm_Horde";
  r.width = r.height = g_room;
  eng::room_start_run(eng::room_add(r));
  g_seed = 1;
  for (int i = 0; i < kWalls; ++i) {
    eng::Instance* w = eng::find_instance(
        eng::instance_create<Wall>(std::floor(next(g_room)), std::floor(next(g_room))));
    w->sprite_index = wall_sprite;
  }
  for (int i = 0; i < n; ++i) {
    eng::Instance* e =
        eng::find_instance(eng::instance_create<Enemy>(next(g_room), next(g_room)));
    e->sprite_index = enemy_sprite;
  }
  install_stage_clock();
}

// ---------------------------------------------------------------- measuring

struct HordeTimes {
  double engine_ms = 0, plain_ms = 0, collisions_ms = 0;
};

// Both sides warm up, then alternate `repetitions` runs of a few steps each.
HordeTimes measure_horde(int n, double room, bool potential) {
  g_room = room;
  g_potential = potential;
  setup_engine(n);
  PlainHorde plain;
  plain.setup(n);
  const int steps = std::max(30, 600000 / n);
  for (int i = 0; i < kRetargetSteps; ++i) {
    eng::run_step();
    plain.step();
  }
  std::vector<double> engine, reference, collisions;
  for (int rep = 0; rep < g_repetitions; ++rep) {
    g_clock.collisions = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) eng::run_step();
    engine.push_back(seconds_since(t0) * 1000 / steps);
    collisions.push_back(g_clock.collisions * 1000 / steps);
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) plain.step();
    reference.push_back(seconds_since(t0) * 1000 / steps);
  }
  eng::reset_runtime();
  return {median(engine), median(reference), median(collisions)};
}

struct Ratio {
  std::string what;
  double value, bound;
};
std::vector<Ratio> g_ratios;

// Alternates two timed bodies and returns their medians.
std::pair<double, double> alternate(const std::function<double()>& a,
                                    const std::function<double()>& b) {
  std::vector<double> ta, tb;
  for (int rep = 0; rep < g_repetitions; ++rep) {
    ta.push_back(a());
    tb.push_back(b());
  }
  return {median(ta), median(tb)};
}

void run_horde() {
  std::printf("horde: %d walls, enemies 16 x 16 at %.0f px a step, medians of %d runs\n", kWalls,
              kSpeed, g_repetitions);
  std::printf("  %-26s %8s %12s %10s %10s %7s\n", "case", "N", "engine ms", "collide ms",
              "plain ms", "ratio");
  struct Row {
    const char* name;
    int n;
    double room;
    bool potential;
    HordeTimes t;
  };
  std::vector<Row> rows;
  for (bool potential : {false, true})
    for (int n : {1000, 5000, 10000, 30000})
      rows.push_back({potential ? "mp_potential_step 8192" : "move_towards_point 8192", n, 8192,
                      potential, {}});
  rows.push_back({"move_towards_point 2048", 30000, 2048, false, {}});
  for (Row& r : rows) {
    r.t = measure_horde(r.n, r.room, r.potential);
    std::printf("  %-26s %8d %12.3f %10.3f %10.3f %7.2f\n", r.name, r.n, r.t.engine_ms,
                r.t.collisions_ms, r.t.plain_ms, r.t.engine_ms / r.t.plain_ms);
    std::fflush(stdout);
  }
  auto row = [&](int n, double room, bool potential) -> const HordeTimes& {
    for (const Row& r : rows)
      if (r.n == n && r.room == room && r.potential == potential) return r.t;
    return rows.front().t;
  };
  const HordeTimes& towards1k = row(1000, 8192, false);
  const HordeTimes& towards30k = row(30000, 8192, false);
  const HordeTimes& potential30k = row(30000, 8192, true);
  const HordeTimes& crowded = row(30000, 2048, false);
  g_ratios.push_back({"engine / plain loop, 30,000 move_towards_point",
                      towards30k.engine_ms / towards30k.plain_ms, 1.5});
  g_ratios.push_back({"engine / plain loop, 30,000 mp_potential_step",
                      potential30k.engine_ms / potential30k.plain_ms, 1.5});
  g_ratios.push_back({"cost per enemy, 30,000 / 1,000 (move_towards_point)",
                      (towards30k.engine_ms / 30000) / (towards1k.engine_ms / 1000), 1.25});
  g_ratios.push_back({"crowded 2048 room / 8192 room, 30,000",
                      crowded.engine_ms / towards30k.engine_ms, 2.0});
}

void run_grid() {
  std::printf("grid paths: 256 x 256 cells, %d routes a run, each beside the open grid\n",
              bench::kGridQueries);
  for (auto [kind, name] : {std::pair{bench::GridKind::RingedGoal, "goal ringed by walls"},
                            std::pair{bench::GridKind::WallAcross, "wall across the grid"}}) {
    bench::GridScene open(bench::GridKind::Open), blocked(kind);
    const auto [o, b] = alternate([&] { return open.run(); }, [&] { return blocked.run(); });
    std::printf("  %-26s %10.2f us a route (open grid %.2f us)\n", name,
                b * 1e6 / bench::kGridQueries, o * 1e6 / bench::kGridQueries);
    g_ratios.push_back({std::string("unreachable goal / open grid (") + name + ")", b / o, 2.0});
  }
}

void run_draw() {
  std::printf("drawing: 1920 x 1080, %d sprites, headless OpenGL\n", bench::kDrawSprites);
  if (!bench::DrawScene::start_gl()) {
    std::printf("  no headless OpenGL here: %s\n", bench::DrawScene::gl_error().c_str());
    return;
  }
  bench::DrawScene one(1), eight(8);
  const auto [t1, t8] = alternate([&] { return one.run(); }, [&] { return eight.run(); });
  bench::DrawScene::stop_gl();
  std::printf("  %-26s %10.2f ms a frame\n  %-26s %10.2f ms a frame\n", "one texture",
              t1 * 1000 / bench::kDrawFrames, "8 textures", t8 * 1000 / bench::kDrawFrames);
  g_ratios.push_back({"8-texture frame / one-texture frame", t8 / t1, 1.3});
}

// `horde_bench engine towards|potential N ROOM STEPS`: only the engine's side of one case, for a
// profiler, with the time of each stage (from the end of the one before to its own end).
int run_engine_only(char** argv) {
  g_potential = std::strcmp(argv[2], "potential") == 0;
  g_room = std::atof(argv[4]);
  setup_engine(std::atoi(argv[3]));
  constexpr int kStages = static_cast<int>(eng::Stage::Count);
  static const char* const kNames[kStages] = {
      "before step", "begin step", "timelines", "alarms",     "keyboard", "mouse",   "step",
      "motion",      "async",      "collisions", "end step", "after end step", "draw"};
  static std::chrono::steady_clock::time_point mark;
  static double stage_seconds[kStages] = {};
  eng::set_stage_observer([](eng::Stage stage) {
    const auto now = std::chrono::steady_clock::now();
    if (const int st = static_cast<int>(stage); st > 0)
      stage_seconds[st] += std::chrono::duration<double>(now - mark).count();
    mark = now;
  });
  const int steps = std::atoi(argv[5]);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) eng::run_step();
  std::printf("%.3f ms a step\n", seconds_since(t0) * 1000 / steps);
  for (int st = 1; st < kStages; ++st)
    if (stage_seconds[st] * 1000 / steps >= 0.001)
      std::printf("  %-16s %8.3f ms\n", kNames[st], stage_seconds[st] * 1000 / steps);
  return 0;
}

// `horde_bench plain towards|potential N ROOM STEPS`: only the plain loop's side of one case, to
// set beside the engine's under a profiler.
int run_plain_only(char** argv) {
  g_potential = std::strcmp(argv[2], "potential") == 0;
  g_room = std::atof(argv[4]);
  PlainHorde plain;
  plain.setup(std::atoi(argv[3]));
  const int steps = std::atoi(argv[5]);
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) plain.step();
  std::printf("%.3f ms a step\n", seconds_since(t0) * 1000 / steps);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "engine") == 0) return run_engine_only(argv);
  if (argc == 6 && std::strcmp(argv[1], "plain") == 0) return run_plain_only(argv);
  bool horde = true, grid = true, draw = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "quick") g_repetitions = 3;
    if (a == "horde" || a == "grid" || a == "draw") {
      horde = a == "horde";
      grid = a == "grid";
      draw = a == "draw";
    }
  }
  if (horde) run_horde();
  if (grid) run_grid();
  if (draw) run_draw();
  std::printf("ratios:\n");
  int over = 0;
  for (const Ratio& r : g_ratios) {
    const bool ok = r.value <= r.bound;
    over += !ok;
    std::printf("  %-58s %6.2f  (bound %.2f) %s\n", r.what.c_str(), r.value, r.bound,
                ok ? "ok" : "OVER");
  }
  std::printf("%s\n", over == 0 ? "all within bounds" : "some ratios over their bounds");
  return over == 0 ? 0 : 1;
}
