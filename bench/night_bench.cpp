// A whole night on the survival-size maps, headless, with the colony and N data-driven enemies
// in battalions of ten marching on it from the portal spots' rings: N = 1,000, 5,000, 10,000 and
// 30,000 on rm_HordeTest and 100,000 on rm_HordeTestLarge; everything is the game's own logic
// (targeting, the battalions' path planning, skills, hits, the defences, the night's portals and
// waves). Before the sizes, the same night without the placed enemies gives the colony's own
// cost. Beside each night, in the same process, runs the plain struct-array horde loop of
// horde_bench at the same count, so the bounds are ratios that hold from machine to machine: the
// cost per enemy at 100,000 within 1.2 times the 1,000 case's (the other sizes within 1.5). The
// step at 100,000 against the plain loop's and the process's peak memory per enemy are shown
// without a bound: the game's enemies are the objects they are, not the plain loop's records.
//
// The night measured is that of a colony that holds: the commander is kept standing. The enemies'
// blows and shots reach him, and left to them he falls between steps 765 and 1,515 of every night,
// the colony's own included; a lost game neither pauses nor leaves the room, so the rest of such a
// night is the horde heaped round his body firing through its own side until dawn, a night no
// colony that holds ever sees. So every step, before the Step stage, his health is set beyond what
// one step's blows can take (keep_commander_standing). Everything else is as in the game: he stands
// where he stands, and the enemies aim at him, strike him and shoot him. A night in which the game
// is lost all the same is reported, and the benchmark exits with 1.
//
//   night_bench             the whole night (dusk to dawn) at every size
//   night_bench STEPS       the first STEPS steps of the night at every size
//   night_bench STEPS N     one size only, with the time of each stage, for a profiler:
//                           perf record -g build/release/bench/night_bench 300 30000
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemies/spawning.h"
#include "enemy_command/portals.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "engine/world_state.h"
#include "game/controller.h"
#include "game/globals.h"
#include "lighting/controllers.h"
#include "menus/panels/loading_screen.h"
#include "plain_horde.h"
#include "player/player.h"
#include "session/day_cycle.h"
#include "session/register_objects.h"

namespace {

constexpr int kMostEnemies = 100000;
constexpr double kMostPerEnemyBound = 1.2;  // per-enemy cost at 100,000 / at 1,000
constexpr double kPerEnemyBound = 1.5;      // the same at the other sizes
constexpr double kFrameMs = 1000.0 / 30;      // one frame at the game's 30 steps a second
// The plain loop runs a block of steps before the timed night and after every kPlainEvery of its
// steps; the median block is its time.
constexpr int kPlainWarmUpSteps = 60;
constexpr int kPlainBlock = 5;
constexpr int kPlainEvery = 150;
constexpr int kBattalionSize = 10;
constexpr double kDemonKinds[] = {0, 1, 2, 4,
                                  6};  // shadowstalker, caster, biopulser, soldier, ranger
constexpr double kDuskHour = 20;
constexpr int kWarmUpSteps = 30;
constexpr double kSeed = 1;

struct Night {
  int enemies = 0;  // placed at dusk
  int steps = 0;    // timed
  double ms_per_step = 0;
  double cpu_ms_per_step = 0;    // this thread's processor time: what other work on the machine
                                 // takes from the wall-clock figure, it does not add here
  double draw_ms_per_step = 0;   // the draw stage's share of ms_per_step
  double light_ms_per_step = 0;  // the light map's share of the draw stage
  double worst_ms = 0;
  int left_at_end = 0;     // data-driven enemies standing when the timing ends
  std::uint64_t hash = 0;  // the world when the timing ends: a faster build must end the same
  bool dawn = false;       // the timing ended at dawn, with the whole night
  double plain_ms_per_step = 0;  // the plain horde loop at the same count
  double peak_bytes = 0;         // the process's peak resident memory
  int lost_at = -1;              // the step of the night the game was lost at (-1: never)
};

/// The maps and the world hash each size's whole night ends with; a faster build of the same
/// game must end every night with the same hash.
struct Size {
  const char* name;
  int enemies;
  const char* room;
  std::uint64_t dawn_hash;
};
constexpr Size kSizes[] = {
    {"colony", 0, "rm_HordeTest", 0x66878cc8993fc5ee},
    {"1000", 1000, "rm_HordeTest", 0x8c8561ebcec1143b},
    {"5000", 5000, "rm_HordeTest", 0xfb8e8ba03a153956},
    {"10000", 10000, "rm_HordeTest", 0xb91dbcae0d279fe9},
    {"30000", 30000, "rm_HordeTest", 0x2f4cf4249aad6a31},
    {"100000", kMostEnemies, "rm_HordeTestLarge", 0x78ab00c668ab8ba7},
};

/// The map of a size given by hand: the first map up to 30,000, the large one above.
const char* room_for(int enemies) {
  return enemies > 30000 ? "rm_HordeTestLarge" : "rm_HordeTest";
}

// Time spent in each stage of the timed steps (from the end of the stage before to its own end),
// kept while `g_timing` is on.
constexpr int kStages = static_cast<int>(eng::Stage::Count);
constexpr int kDrawStage = static_cast<int>(eng::Stage::Draw);
double g_stage_ms[kStages] = {};
bool g_timing = false;
double g_light_ms = 0;

/// The game's lighting controller with its two passes timed, in its place: the game controller
/// makes it by name in every play room.
class obj_TimedLighting : public game::obj_zovov_controller {
 public:
  void draw_begin() override {
    timed([this] { obj_zovov_controller::draw_begin(); });
  }
  void draw() override {
    timed([this] { obj_zovov_controller::draw(); });
  }

 private:
  template <class F>
  static void timed(F&& pass) {
    const auto t0 = std::chrono::steady_clock::now();
    pass();
    if (g_timing)
      g_light_ms +=
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
};

/// The commander's health each step before the Step stage: more than the blows of one step can
/// take, so the death check in his Step never finds him fallen. His own maximum is too little:
/// some of the Step's blows land before his turn, and with his health made whole before the Step
/// the 1,000 night still lost him at step 3,218.
constexpr double kStandingHealth = 1e9;

void keep_commander_standing() {
  if (game::commander()) game::global.Health = kStandingHealth;
}

/// Whether the game is lost: the commander fell, or a losing objective held.
bool game_lost() {
  const auto* controller = eng::first<game::obj_Controller>();
  return controller && controller->gameOver > 0.5;
}

// An observer, not a hook: the particles and sounds hook into their stage only when first used,
// after the clock, and as hooks their time would have been counted in the next stage, drawing.
//
// The same observer keeps the commander standing (the header says why): once the stages before
// the Step are done, his health is set where no step's blows can take it all.
void install_stage_clock() {
  static std::chrono::steady_clock::time_point mark;
  eng::set_stage_observer([](eng::Stage stage) {
    const auto now = std::chrono::steady_clock::now();
    if (const int st = static_cast<int>(stage); g_timing && st > 0)
      g_stage_ms[st] += std::chrono::duration<double, std::milli>(now - mark).count();
    if (stage == eng::Stage::Mouse) keep_commander_standing();
    mark = now;
  });
}

void print_stages(int steps) {
  static const char* const kNames[kStages] = {
      "before step", "begin step", "timelines",  "alarms",   "keyboard",       "mouse", "step",
      "motion",      "async",      "collisions", "end step", "after end step", "draw"};
  for (int st = 1; st < kStages; ++st)
    if (steps > 0 && g_stage_ms[st] / steps >= 0.001)
      std::printf("  %-16s %8.3f ms\n", kNames[st], g_stage_ms[st] / steps);
}

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool start_engine() {
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.headless = true;
  if (!eng::engine_init(options)) {
    std::fprintf(stderr, "night_bench: the game data could not be read\n");
    return false;
  }
  game::register_game_objects();
  eng::objects().add<obj_TimedLighting, game::GameObject>(
      {"obj_zovov_controller", "", "", -1000, true, false, false});
  // Nobody is at the keys to dismiss the mission's briefing, which would hold the night paused.
  game::g_briefing_shown = false;
  if (!eng::gfx_start(eng::BackendKind::Null)) return false;
  eng::audio_init(false);
  return true;
}

/// The map, as a run that starts in it.
bool enter_room(const char* name) {
  game::reset_globals();
  eng::random_set_seed(kSeed);
  const eng::AssetIndex room = eng::assets().find(eng::AssetKind::Room, name);
  if (room < 0 || !eng::room_start_run(room)) {
    std::fprintf(stderr, "night_bench: %s could not be started\n", name);
    return false;
  }
  return true;
}

/// The process's peak resident memory in bytes, from the kernel's account of it.
double peak_resident_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) * 1024;
  return 0;
}

/// The plain horde loop of horde_bench at the night's count, timed in blocks between the night's
/// steps, so the two share the machine's state of the moment.
class PlainBeside {
 public:
  explicit PlainBeside(int enemies) : m_on(enemies > 0) {
    if (!m_on) return;
    bench::horde::g_room = 8192;
    bench::horde::g_potential = false;
    m_horde.setup(enemies);
    for (int i = 0; i < kPlainWarmUpSteps; ++i) m_horde.step();
  }
  void block() {
    if (!m_on) return;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kPlainBlock; ++i) m_horde.step();
    m_ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
        kPlainBlock);
  }
  double median_ms() {
    if (m_ms.empty()) return 0;
    std::sort(m_ms.begin(), m_ms.end());
    return m_ms[m_ms.size() / 2];
  }

 private:
  bool m_on;
  bench::horde::PlainHorde m_horde;
  std::vector<double> m_ms;
};

/// `count` enemies in attacking battalions of ten, spread over the portal spots.
void place_enemies(int count) {
  std::vector<std::pair<double, double>> spots;
  eng::each<game::obj_PortalNode>(
      [&](game::obj_PortalNode& n) { spots.emplace_back(n.x + 16, n.y + 16); });
  if (spots.empty()) return;
  for (int made = 0, b = 0; made < count; ++b) {
    const auto [x, y] = spots[b % spots.size()];
    const eng::InstanceId battalion = eng::instance_create<game::obj_Battalion>(x, y);
    if (auto* bat = eng::as<game::obj_Battalion>(battalion)) {
      bat->state = 1;
      bat->startX = x;
      bat->startY = y;
    }
    // How many battalions came to this spot before, in signed numbers: an offset to the left or
    // above the spot is negative.
    const int before = b / static_cast<int>(spots.size());
    for (int i = 0; i < kBattalionSize && made < count; ++i, ++made) {
      // A loose block of the battalion round its spot, so the members do not start stacked.
      const double ox = (i % 5) * 24 - 48 + (before % 8) * 8;
      const double oy = (i / 5) * 24 - 12 + (before / 8 % 8) * 8;
      game::scr_spawn_enemy(x + ox, y + oy, battalion, kDemonKinds[(b + i) % 5]);
    }
  }
}

int enemies_standing() {
  return eng::instance_number(eng::object_index_of<game::obj_GenericEnemy>());
}

Night run_night(const char* room, int count, int max_steps) {
  Night night;
  if (!enter_room(room)) std::exit(2);
  game::scr_timejump(kDuskHour);  // dusk: the portals' pass runs on the next step
  place_enemies(count);
  night.enemies = enemies_standing();
  for (int i = 0; i < kWarmUpSteps; ++i) eng::run_step();
  if (game_lost()) night.lost_at = 0;
  PlainBeside plain(count);
  plain.block();
  std::vector<double> ms;
  double plain_cpu_ms = 0;
  const double cpu0 = thread_cpu_ms();
  g_timing = true;
  while (static_cast<int>(ms.size()) < max_steps && !eng::is_true(game::global.Day)) {
    const auto t0 = std::chrono::steady_clock::now();
    eng::run_step();
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (night.lost_at < 0 && game_lost()) night.lost_at = static_cast<int>(ms.size());
    if (ms.size() % kPlainEvery == 0) {
      g_timing = false;
      const double c = thread_cpu_ms();
      plain.block();
      plain_cpu_ms += thread_cpu_ms() - c;
      g_timing = true;
    }
  }
  g_timing = false;
  night.dawn = eng::is_true(game::global.Day);
  if (ms.size() % kPlainEvery != 0) plain.block();
  night.plain_ms_per_step = plain.median_ms();
  night.steps = static_cast<int>(ms.size());
  if (!ms.empty()) night.cpu_ms_per_step = (thread_cpu_ms() - cpu0 - plain_cpu_ms) / ms.size();
  for (double m : ms) night.ms_per_step += m;
  if (!ms.empty()) night.ms_per_step /= ms.size();
  if (!ms.empty()) night.draw_ms_per_step = g_stage_ms[kDrawStage] / ms.size();
  if (!ms.empty()) night.light_ms_per_step = g_light_ms / ms.size();
  night.worst_ms = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  night.left_at_end = enemies_standing();
  night.hash = eng::world_hash();
  night.peak_bytes = peak_resident_bytes();
  return night;
}

/// One size's night in a child process started from this one's state, so every size begins as a
/// run of that size alone does (the engine's reset between rooms keeps no room code, no
/// timelines and no paths of the game's, and a heap left by the size before would colour its
/// figures).
Night run_night_apart(const char* room, int count, int max_steps) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(2);
  const pid_t child = fork();
  if (child < 0) std::exit(2);
  if (child == 0) {
    close(fds[0]);
    const Night n = run_night(room, count, max_steps);
    const bool sent = write(fds[1], &n, sizeof n) == static_cast<ssize_t>(sizeof n);
    _exit(sent ? 0 : 2);
  }
  close(fds[1]);
  Night n;
  const bool got = read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "night_bench: the night with %d enemies did not finish\n", count);
    std::exit(2);
  }
  return n;
}

void print(const char* what, const Night& n, std::uint64_t dawn_hash) {
  const char* check = !n.dawn ? "" : n.hash == dawn_hash ? " same" : " CHANGED";
  std::printf("  %-8s %7d %6d %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %6.2f %8.0f %7d  %016llx%s\n",
              what, n.enemies, n.steps, n.ms_per_step, n.cpu_ms_per_step,
              n.ms_per_step - n.draw_ms_per_step, n.light_ms_per_step, n.worst_ms,
              n.plain_ms_per_step, n.plain_ms_per_step > 0 ? n.ms_per_step / n.plain_ms_per_step : 0,
              n.enemies > 0 ? n.peak_bytes / n.enemies : 0, n.left_at_end,
              static_cast<unsigned long long>(n.hash), check);
}

}  // namespace

int main(int argc, char** argv) {
  const int max_steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1 << 30;
  if (!start_engine()) return 2;
  install_stage_clock();
  if (argc > 2) {
    const int count = std::max(0, std::atoi(argv[2]));
    const Night n = run_night(room_for(count), count, max_steps);
    std::printf(
        "night on %s, %d enemies: %d steps, %.3f ms a step (processor %.3f, without drawing %.3f, "
        "light map %.3f, worst %.3f), %d left, world hash %016llx\n"
        "plain horde loop at %d: %.3f ms a step (the night %.2f times it); peak memory %.0f MB, "
        "%.0f bytes an enemy\n",
        room_for(count), n.enemies, n.steps, n.ms_per_step, n.cpu_ms_per_step,
        n.ms_per_step - n.draw_ms_per_step, n.light_ms_per_step, n.worst_ms, n.left_at_end,
        static_cast<unsigned long long>(n.hash), count, n.plain_ms_per_step,
        n.plain_ms_per_step > 0 ? n.ms_per_step / n.plain_ms_per_step : 0, n.peak_bytes / 1e6,
        n.enemies > 0 ? n.peak_bytes / n.enemies : 0);
    print_stages(n.steps);
    if (n.lost_at >= 0) {
      std::printf("the game was lost at step %d of the night: not the night measured here\n",
                  n.lost_at);
      return 1;
    }
    return 0;
  }
  std::printf(
      "night on rm_HordeTest (256 x 256 cells) and, at 100,000, rm_HordeTestLarge (512 x 512), "
      "battalions of %d marching from the portal spots; beside each, the plain horde loop\n",
      kBattalionSize);
  std::printf("  %-8s %7s %6s %9s %9s %9s %9s %9s %9s %6s %8s %7s  %-16s\n", "case", "enemies",
              "steps", "ms/step", "cpu ms", "no draw", "light map", "worst ms", "plain ms",
              "ratio", "B/enemy", "left", "world hash");
  std::vector<Night> nights;
  for (const Size& size : kSizes) {
    nights.push_back(run_night_apart(size.room, size.enemies, max_steps));
    print(size.name, nights.back(), size.dawn_hash);
    std::fflush(stdout);
  }
  const Night& colony = nights.front();
  const Night& first = nights[1];
  const Night& most = nights.back();
  // Per enemy, two ways: the whole step over the enemies placed, on which the bound is, and the
  // step less the colony's own night. The second would leave out what the colony costs whatever
  // the horde, but the colony's night is no baseline for it: with the horde at its walls the
  // colony loses its buildings and then costs less than on its own, so at 1,000 the difference is
  // lost in the machine's noise.
  auto whole = [](const Night& n) { return n.enemies > 0 ? n.ms_per_step / n.enemies : 0; };
  auto share = [&](const Night& n) {
    return n.enemies > 0 ? std::max(0.0, n.ms_per_step - colony.ms_per_step) / n.enemies : 0;
  };
  const double base = whole(first);
  std::printf(
      "per enemy: the whole step as a multiple of the 1,000 case's, and the step less the "
      "colony's night, in us\n");
  int over = 0;
  for (std::size_t i = 1; i < nights.size(); ++i) {
    const Night& n = nights[i];
    const double bound = &n == &most ? kMostPerEnemyBound : kPerEnemyBound;
    const double ratio = base > 0 ? whole(n) / base : 0;
    const bool ok = ratio <= bound;
    over += !ok;
    std::printf("  %6d  %8.3f us %5.2f x (bound %.2f) %-4s   %8.3f us\n", n.enemies,
                whole(n) * 1000, ratio, bound, ok ? "ok" : "OVER", share(n) * 1000);
  }
  const double plain_ratio = most.plain_ms_per_step > 0 ? most.ms_per_step / most.plain_ms_per_step : 0;
  const double bytes = most.peak_bytes / most.enemies;
  std::printf(
      "step at 100,000 with its draw stage (%.3f ms, the light map %.3f of it): %.3f ms, %.2f "
      "times the plain loop's %.3f ms\n",
      most.draw_ms_per_step, most.light_ms_per_step, most.ms_per_step, plain_ratio,
      most.plain_ms_per_step);
  std::printf("  without drawing %.3f ms; the aim, one frame at 30 steps a second: %.1f ms %s\n",
              most.ms_per_step - most.draw_ms_per_step, kFrameMs,
              most.ms_per_step <= kFrameMs ? "(within it)" : "(not yet)");
  std::printf("peak memory at 100,000: %.0f MB, %.0f bytes an enemy\n", most.peak_bytes / 1e6,
              bytes);
  int lost = 0;
  for (std::size_t i = 0; i < std::size(kSizes); ++i)
    if (nights[i].lost_at >= 0) {
      ++lost;
      std::printf("the game was lost at step %d of the %s night: not the night measured here\n",
                  nights[i].lost_at, kSizes[i].name);
    }
  std::printf("%s\n", over == 0 ? "all within bounds" : "some figures over their bounds");
  return over == 0 && lost == 0 ? 0 : 1;
}
