#include "engine/timeline.h"

#include <map>
#include <vector>

#include "core/frame.h"
#include "core/world.h"
#include "engine/assets.h"
#include "engine/debug.h"

namespace eng {

namespace {
struct Timeline {
  std::multimap<double, Moment> moments;
};

std::vector<Timeline>& timelines() {
  static std::vector<Timeline> t;
  return t;
}

Timeline* get(AssetIndex tl) {
  if (tl < 0 || tl >= static_cast<int>(timelines().size())) return nullptr;
  return &timelines()[tl];
}

// The objects one of whose instances has ever been given a timeline: the stage walks only
// those, so a crowd that never has one costs it nothing. A mark stays until the runtime resets
// (an instance may get its timeline back, and the objects that use them are few).
std::vector<bool>& timeline_objects() {
  static std::vector<bool> marks;
  return marks;
}
}  // namespace

AssetIndex timeline_add(std::string_view name) {
  AssetIndex i = assets().find(AssetKind::Timeline, name);
  if (i < 0) i = assets().add_name(AssetKind::Timeline, std::string(name));
  if (i >= static_cast<int>(timelines().size())) timelines().resize(i + 1);
  return i;
}

void timeline_moment_add(AssetIndex tl, double at, Moment fn) {
  if (tl >= 0 && tl >= static_cast<int>(timelines().size()) &&
      tl < assets().count(AssetKind::Timeline))
    timelines().resize(tl + 1);
  Timeline* t = get(tl);
  if (!t) {
    show_debug_message("timeline_moment_add: unknown timeline " + std::to_string(tl));
    return;
  }
  t->moments.emplace(at, std::move(fn));
}

void timeline_clear(AssetIndex tl) {
  if (Timeline* t = get(tl)) t->moments.clear();
}

bool timeline_exists(AssetIndex tl) {
  return tl >= 0 && tl < assets().count(AssetKind::Timeline);
}

std::string timeline_get_name(AssetIndex tl) { return assets().name(AssetKind::Timeline, tl); }

double timeline_max_moment(AssetIndex tl) {
  Timeline* t = get(tl);
  return (t && !t->moments.empty()) ? t->moments.rbegin()->first : 0;
}

namespace detail {

void timeline_changed(Instance& inst) {
  const ObjectIndex obj = inst.object_index;
  if (inst.timeline_index < 0 || obj < 0) return;  // not entered yet: World::enter asks again
  std::vector<bool>& marks = timeline_objects();
  if (static_cast<std::size_t>(obj) >= marks.size()) marks.resize(obj + 1);
  marks[obj] = true;
}

// Moments in [position, position + speed) run in order as the instance, then the position moves
// on; a looping timeline starts again past its last moment.
void timeline_stage() {
  bool any_moments = false;
  for (const Timeline& t : timelines()) any_moments |= !t.moments.empty();
  if (!any_moments) return;  // nothing could run: spare the pass over every instance
  World& w = world();
  auto marked = [](ObjectIndex obj) {
    const std::vector<bool>& marks = timeline_objects();
    return static_cast<std::size_t>(obj) < marks.size() && marks[obj];
  };
  w.pass_if(w.current_seq(), marked, [](Instance& inst) {
    if (inst.timeline_index < 0 || !inst.timeline_running) return;
    Timeline* t = get(inst.timeline_index);
    if (!t) return;
    const double from = inst.timeline_position;
    const double to = from + inst.timeline_speed;
    if (inst.timeline_speed > 0) {
      std::vector<const Moment*> due;
      for (auto it = t->moments.lower_bound(from); it != t->moments.end() && it->first < to; ++it)
        due.push_back(&it->second);
      ContextGuard guard(&inst, &inst);
      for (const Moment* m : due) {
        if (!InstanceBook::alive(inst) || !InstanceBook::active(inst)) break;
        (*m)();
      }
    }
    if (inst.timeline_position == from) inst.timeline_position = to;
    if (inst.timeline_loop && !t->moments.empty() &&
        inst.timeline_position > t->moments.rbegin()->first)
      inst.timeline_position = 0;
  });
}

void reset_timelines() {
  timelines().clear();
  timeline_objects().clear();
}

}  // namespace detail

}  // namespace eng
