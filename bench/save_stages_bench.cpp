// The save and the load of a running survival map, step by step, as the player's game runs them:
// each step of the save's stages and of the load's is timed whole (the game's own step with the
// stage in it), beside the steps of the same game with no save or load under way. The player
// sees a step over 10 ms as a stutter: the bench exits 1 when a save's or a load's step takes
// longer. `save_stages_bench [room]` runs one map; each runs in a process of its own.
// `save_stages_bench stages [room]` also prints where each step of the load spends its time,
// by the engine's stages of the step (the load's own stage runs in the Step events).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "menus/main_menu/start_up.h"
#include "menus/panels/loading_screen.h"
#include "save/save_load_controller.h"
#include "session/register_objects.h"
#include "user_folder.h"

namespace {

constexpr double kStepBoundMs = 10;
// Play before the save: the colony's first minutes, its settlers at work.
constexpr int kPlaySteps = 1200;
constexpr int kTurns = 5;
// 1 January 2026, 12:00 UTC, as headless runs of the game keep it.
constexpr std::int64_t kCalendarStart = 1767268800;
constexpr const char* kFile = "bench.ini";

// The largest maps the game saves: the survival maps with the most ground, rock and trees.
constexpr const char* kRooms[] = {"rm_SnowyCoast", "rm_LonelyMountain", "rm_Riverwatch"};

using Clock = std::chrono::steady_clock;

constexpr int kMostSteps = 12;

// The engine's stages a load step's time is told by: those that take time in these maps.
constexpr eng::Stage kShownStages[] = {eng::Stage::BeginStep, eng::Stage::Alarms,
                                       eng::Stage::Step,      eng::Stage::EndStep,
                                       eng::Stage::Draw};
constexpr const char* kShownNames[] = {"begin step", "alarms", "step", "end step", "draw"};
constexpr int kStages = static_cast<int>(eng::Stage::Count);

struct Figures {
  double plain_ms = 0;  // the worst step with nothing under way
  // The worst of each step of a save and of a load, over the turns; their counts of steps.
  double save_ms[kMostSteps] = {}, load_ms[kMostSteps] = {};
  int save_steps = 0, load_steps = 0;
  long bytes = 0;
  // The load's steps by the engine's stages: the sum over the turns, in milliseconds.
  double load_stage_ms[kMostSteps][kStages] = {};
};

/// The clock of the engine's stages: the time from the last stage's end to each stage's end,
/// added to `into` while it is set.
struct StageClock {
  Clock::time_point mark;
  double (*into)[kStages] = nullptr;
};
StageClock g_stage_clock;

void install_stage_clock() {
  eng::set_stage_observer([](eng::Stage stage) {
    const Clock::time_point now = Clock::now();
    if (g_stage_clock.into)
      (*g_stage_clock.into)[static_cast<int>(stage)] +=
          std::chrono::duration<double, std::milli>(now - g_stage_clock.mark).count();
    g_stage_clock.mark = now;
  });
}

/// One step of the game, in milliseconds; its stages' times added to `stages` when given.
double timed_step(double (*stages)[kStages] = nullptr) {
  const auto t0 = Clock::now();
  g_stage_clock.into = stages;
  g_stage_clock.mark = t0;
  eng::run_step();
  g_stage_clock.into = nullptr;
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// Whether a save (or a load, by `flag`) is under way.
bool under_way(double game::SaveLoadFlags::*flag) {
  bool any = false;
  eng::each<game::obj_SaveLoadController>(
      [&](game::obj_SaveLoadController& c) { any |= eng::is_true(c.*flag); });
  return any;
}
bool saving() {
  return under_way(&game::SaveLoadFlags::isSaving);
}
bool loading() {
  return under_way(&game::SaveLoadFlags::isLoading);
}

/// Each step's worst while `busy` holds, from the step that starts it; its steps counted, and
/// each step's stages added to `stages` when given.
template <class Busy>
void steps_while(Busy busy, double (&worst)[kMostSteps], int& steps,
                 double (*stages)[kMostSteps][kStages] = nullptr) {
  steps = 0;
  do {
    const double ms = timed_step(stages && steps < kMostSteps ? &(*stages)[steps] : nullptr);
    if (steps < kMostSteps) worst[steps] = std::max(worst[steps], ms);
    ++steps;
  } while (busy() && steps < 100);
}

double worst_of(const double (&ms)[kMostSteps]) {
  return *std::max_element(std::begin(ms), std::end(ms));
}

void print_steps(const char* what, const double (&ms)[kMostSteps], int steps) {
  std::printf("    %s, step by step:", what);
  for (int i = 0; i < std::min(steps, kMostSteps); ++i) std::printf(" %.2f", ms[i]);
  std::printf("\n");
}

/// The mean time of each load step's stages over the turns.
void print_load_stages(const Figures& f) {
  std::printf("    load, mean ms by stage of the step:\n      %-6s", "step");
  for (const char* name : kShownNames) std::printf(" %10s", name);
  std::printf(" %10s\n", "the rest");
  for (int i = 0; i < std::min(f.load_steps, kMostSteps); ++i) {
    std::printf("      %-6d", i);
    double shown = 0, all = 0;
    for (double ms : f.load_stage_ms[i]) all += ms;
    for (eng::Stage st : kShownStages) {
      const double ms = f.load_stage_ms[i][static_cast<int>(st)];
      shown += ms;
      std::printf(" %10.2f", ms / kTurns);
    }
    std::printf(" %10.2f\n", (all - shown) / kTurns);
  }
}

bool run_room(const char* room, Figures& f) {
  eng::clock_control::set_fixed_start(kCalendarStart);
  const BenchUserFolder folder("save_stages_bench");
  if (!folder.made()) return false;
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = folder.path();
  options.headless = true;
  if (!eng::engine_init(options)) return false;
  install_stage_clock();
  game::register_game_objects();
  if (!eng::gfx_start(eng::BackendKind::Null)) return false;
  eng::audio_init(false);
  std::string why;
  if (!game::start_program(eng::assets().find(eng::AssetKind::Room, room), why)) {
    std::fprintf(stderr, "save_stages_bench: %s\n", why.c_str());
    return false;
  }
  for (int i = 0; i < 300 && !game::briefing_waits(); ++i) eng::run_step();
  eng::window_input::key_down(eng::vk_alt);
  eng::run_step();
  eng::window_input::key_up(eng::vk_alt);
  for (int i = 0; i < kPlaySteps; ++i) eng::run_step();
  for (int turn = 0; turn < kTurns; ++turn) {
    for (int i = 0; i < 30; ++i) f.plain_ms = std::max(f.plain_ms, timed_step());
    game::scr_start_save(kFile);
    steps_while(saving, f.save_ms, f.save_steps);
    for (int i = 0; i < 5; ++i) eng::run_step();
    game::scr_start_load(eng::Value(std::string(kFile)));
    steps_while(loading, f.load_ms, f.load_steps, &f.load_stage_ms);
    for (int i = 0; i < 5; ++i) eng::run_step();
  }
  std::error_code gone;
  f.bytes = static_cast<long>(
      std::filesystem::file_size(folder.path() + "/savegame/" + kFile, gone));
  return f.save_steps > 1 && f.load_steps > 1;
}

/// The room's figures, from a child process: each map begins in a fresh program.
bool run_apart(const char* room, Figures& f) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    Figures mine;
    const bool ok = run_room(room, mine);
    if (ok && write(fds[1], &mine, sizeof mine) != static_cast<ssize_t>(sizeof mine)) _exit(1);
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  const bool read_all = read(fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return read_all && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool by_stage = argc > 1 && std::strcmp(argv[1], "stages") == 0;
  const char* only = argc > 1 + by_stage ? argv[1 + by_stage] : nullptr;
  std::printf("the worst step of a save and of a load, %d of each after %d steps of play "
              "(Null drawing)\n",
              kTurns, kPlaySteps);
  std::printf("  %-20s %10s %10s %6s %10s %6s %10s %5s\n", "room", "plain ms", "save ms", "steps",
              "load ms", "steps", "file KB", "");
  int over = 0, ran = 0;
  for (const char* room : kRooms) {
    if (only && std::strcmp(only, room) != 0) continue;
    ++ran;
    Figures f;
    if (!run_apart(room, f)) {
      std::printf("  %-20s did not run\n", room);
      ++over;
      continue;
    }
    const double save_ms = worst_of(f.save_ms), load_ms = worst_of(f.load_ms);
    const bool ok = save_ms <= kStepBoundMs && load_ms <= kStepBoundMs;
    over += !ok;
    std::printf("  %-20s %10.2f %10.2f %6d %10.2f %6d %10ld %5s\n", room, f.plain_ms, save_ms,
                f.save_steps, load_ms, f.load_steps, f.bytes / 1024, ok ? "ok" : "OVER");
    print_steps("save", f.save_ms, f.save_steps);
    print_steps("load", f.load_ms, f.load_steps);
    if (by_stage) print_load_stages(f);
    std::fflush(stdout);
  }
  if (ran == 0) {
    std::fprintf(stderr, "save_stages_bench: no room called %s\n", only);
    return 2;
  }
  std::printf("bound: %.0f ms a step of a save or a load; %s\n", kStepBoundMs,
              over == 0 ? "all within it" : "some steps over it");
  return over == 0 ? 0 : 1;
}
