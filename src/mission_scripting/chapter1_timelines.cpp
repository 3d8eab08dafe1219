// The chapter-1 timelines.
#include "mission_scripting/chapter1_timelines.h"

#include "engine/timeline.h"

namespace game {

namespace {

struct TimelineLength {
  const char* name;
  double lastMoment;  ///< steps from the start; the objective that runs it waits this long
};

constexpr TimelineLength kChapter1Timelines[] = {
    {"tml_P01M01_cutscene", 310},
    {"tml_P01M01", 2030},
    {"tml_P01M04_reclaim", 430},
    {"tml_P01M04_battle", 2550},
};

}  // namespace

// Stand-in: the sequences hold only their length (a last moment that does nothing); the fades,
// the commander's moves, the time jumps, the portals and the battalions they send come with the
// missions' rooms.
void register_chapter1_timelines() {
  for (const TimelineLength& t : kChapter1Timelines)
    eng::timeline_moment_add(eng::timeline_add(t.name), t.lastMoment, [] {});
}

}  // namespace game
