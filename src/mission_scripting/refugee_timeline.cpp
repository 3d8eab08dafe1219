// The refugee timeline.
#include "mission_scripting/refugee_timeline.h"

#include <vector>

#include "enemies/battalion.h"
#include "engine/runtime.h"
#include "engine/timeline.h"
#include "game/globals.h"
#include "settlers/refugee.h"

namespace game {
namespace {

/// Battalions a moment adds on these roads once more than `afterDawns` dawns have passed.
struct LaterBattalions {
  double afterDawns;
  std::vector<int> roads;
};

/// One moment: refugee groups on these roads, then battalions on these, then the later
/// battalions whose dawns have come, then (when `attack`) every battalion of the room attacks.
/// A road is its spawner's index; one past the last road falls back to the first.
struct RefugeeMoment {
  double step;
  std::vector<int> groups;
  std::vector<int> battalions;
  std::vector<LaterBattalions> later;
  bool attack;
};

// The later battalions are counted on the dawns the colony has seen: each day the mission lasts,
// the roads grow busier.
const RefugeeMoment kMoments[] = {
    {1800, {0}, {}, {}, false},
    {2100, {}, {}, {{3, {0, 1}}, {6, {2}}}, true},
    {3000, {2}, {}, {}, false},
    {3300, {}, {2}, {{4, {3}}, {6, {5}}}, true},
    {11000, {1}, {}, {}, false},
    {11300, {}, {1}, {{4, {0}}, {8, {1}}}, true},
    {14000, {2}, {1}, {{6, {0}}}, true},
    {14300, {}, {2}, {{6, {1}}}, true},
    {21800, {0}, {}, {}, false},
    {22000, {}, {0}, {{6, {1, 2}}}, true},
    {26500, {1}, {}, {}, false},
    {26800, {}, {1, 2}, {{6, {2}}}, true},
    {35000, {1, 2}, {}, {}, false},
    {35500, {0, 2}, {}, {}, false},
    {35600, {}, {2, 1, 0}, {{6, {1, 0}}}, true},
    {44000, {1}, {}, {}, false},
    {44200, {}, {2, 1}, {{2, {0}}, {5, {2}}}, true},
    {46500, {2, 1}, {}, {}, false},
    {46700, {}, {2, 1, 0}, {}, true},
    {48000, {}, {2, 1, 0}, {{4, {2}}}, true},
    {48200, {}, {2, 1, 0}, {}, true},
};
constexpr double kCycleSteps = 54000;  // thirty minutes, then it starts again

void all_battalions_attack() {
  eng::each<obj_Battalion>([](obj_Battalion& b) { b.state = 1; });
}

void run_moment(const RefugeeMoment& m) {
  for (int road : m.groups) scr_spawn_refugee(road, true);
  for (int road : m.battalions) scr_spawn_refugee(road, false);
  for (const LaterBattalions& l : m.later)
    if (global.Level > l.afterDawns)
      for (int road : l.roads) scr_spawn_refugee(road, false);
  if (m.attack) all_battalions_attack();
}

}  // namespace

void register_refugee_timeline() {
  const eng::AssetIndex tl = eng::timeline_add("tml_P02M01");
  eng::timeline_clear(tl);
  for (const RefugeeMoment& m : kMoments) eng::timeline_moment_add(tl, m.step, [&m] { run_moment(m); });
  eng::timeline_moment_add(tl, kCycleSteps, [] {
    if (eng::Instance* self = eng::self_instance()) self->timeline_position = 0;
  });
}

}  // namespace game
