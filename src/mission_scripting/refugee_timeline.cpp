// The refugee timeline.
#include "mission_scripting/refugee_timeline.h"

#include <vector>

#include "enemy_command/battalion.h"
#include "engine/runtime.h"
#include "engine/timeline.h"
#include "settlers/refugee.h"

namespace game {
namespace {

/// One moment: refugee groups on these roads, then battalions on these, then, when it sends any
/// battalion, every battalion of the room attacks. A road is its spawner's index.
struct RefugeeMoment {
  double step;
  std::vector<int> groups;
  std::vector<int> battalions;
};

// Stand-in: the further battalions some moments send once enough days have passed are not sent.
const RefugeeMoment kMoments[] = {
    {1800, {0}, {}},        {3000, {2}, {}},        {3300, {}, {2}},
    {11000, {1}, {}},       {11300, {}, {1}},       {14000, {2}, {1}},
    {14300, {}, {2}},       {21800, {0}, {}},       {22000, {}, {0}},
    {26500, {1}, {}},       {26800, {}, {1, 2}},    {35000, {1, 2}, {}},
    {35500, {0, 2}, {}},    {35600, {}, {2, 1, 0}}, {44000, {1}, {}},
    {44200, {}, {2, 1}},    {46500, {2, 1}, {}},    {46700, {}, {2, 1, 0}},
    {48000, {}, {2, 1, 0}}, {48200, {}, {2, 1, 0}},
};
constexpr double kFirstAttackOrder = 2100;  // an order to attack that sends no battalion
constexpr double kCycleSteps = 54000;       // thirty minutes, then it starts again

void all_battalions_attack() {
  eng::each<obj_Battalion>([](obj_Battalion& b) { b.state = 1; });
}

}  // namespace

void register_refugee_timeline() {
  const eng::AssetIndex tl = eng::timeline_add("tml_P02M01");
  eng::timeline_clear(tl);
  for (const RefugeeMoment& m : kMoments) {
    eng::timeline_moment_add(tl, m.step, [&m] {
      for (int road : m.groups) scr_spawn_refugee(road, true);
      for (int road : m.battalions) scr_spawn_refugee(road, false);
      if (!m.battalions.empty()) all_battalions_attack();
    });
  }
  eng::timeline_moment_add(tl, kFirstAttackOrder, all_battalions_attack);
  eng::timeline_moment_add(tl, kCycleSteps, [] {
    if (eng::Instance* self = eng::self_instance()) self->timeline_position = 0;
  });
}

}  // namespace game
