// Following a path in the frame's motion stage: path_start, path_end, and each step's move along
// the path with its end actions and End of path event.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/world.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "motion/paths.h"

namespace eng {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

enum class EndAction { Stop = 0, Restart = 1, Continue = 2, Reverse = 3 };

// A follower as the stage last saw it: its id and its place in event order (object index, then
// creation order, which activation renews), so the stage sorts again only when that changed.
struct Follower {
  InstanceId id;
  ObjectIndex obj = -1;
  std::uint64_t seq = 0;
  // This step's: the instance, its path (index and record) and whether it moves (active with a
  // path when the stage began).
  Instance* inst = nullptr;
  const paths::Path* record = nullptr;
  AssetIndex path = -1;
  bool moves = false;
};

bool before(const Follower& a, const Follower& b) {
  return a.obj != b.obj ? a.obj < b.obj : a.seq < b.seq;
}

// The instances that started a path, in event order as of the last stage (the first `ordered`)
// and then those that started one since, so the stage need not visit every instance; `listed`
// (by id) answers whether one is in, for a horde that starts paths often.
struct Followers {
  std::vector<Follower> order;
  std::size_t ordered = 0;
  std::vector<bool> listed;
  /// Lists the id; false when it already was.
  bool list(InstanceId id) {
    const auto i = static_cast<std::size_t>(id - kFirstInstanceId);
    if (i >= listed.size()) listed.resize(i + 1);
    if (listed[i]) return false;
    listed[i] = true;
    return true;
  }
  void unlist(InstanceId id) { listed[static_cast<std::size_t>(id - kFirstInstanceId)] = false; }
};

Followers& followers() {
  static Followers f;
  return f;
}

struct Placement {
  double x, y;
};

// Where a point of the path lies for this instance: the path turned by path_orientation and
// scaled by path_scale about its first point, which lies at (m_path_xstart, m_path_ystart).
Placement place(const Instance& inst, const paths::Path& p, const paths::Sample& s) {
  const paths::PathPoint& first = p.points().front();
  const double dx = (s.x - first.x) * inst.path_scale, dy = (s.y - first.y) * inst.path_scale;
  // Unturned (as nearly every path is), the cosine is 1 and the sine 0 exactly.
  const bool turned = inst.path_orientation != 0;
  const double c = turned ? std::cos(inst.path_orientation * kDegToRad) : 1;
  const double sn = turned ? std::sin(inst.path_orientation * kDegToRad) : 0;
  return {InstanceBook::path_xstart(inst) + dx * c + dy * sn,
          InstanceBook::path_ystart(inst) - dx * sn + dy * c};
}

void move_to(Instance& inst, const paths::Path& p, double pos) {
  const Placement at = place(inst, p, p.at_once(pos));
  inst.x = at.x;
  inst.y = at.y;
}

void face(Instance& inst, double from_x, double from_y) {
  if (inst.x != from_x || inst.y != from_y)
    inst.direction = point_direction(from_x, from_y, inst.x, inst.y);
}

void reach_end(Instance& inst, const paths::Path& p, bool forward, double over) {
  const double end = forward ? 1 : 0;
  const double again = std::min(over, 1.0);  // how far into the next lap
  switch (static_cast<EndAction>(static_cast<int>(inst.path_endaction))) {
    case EndAction::Restart:
      inst.path_position = forward ? again : 1 - again;
      move_to(inst, p, inst.path_position);
      break;
    case EndAction::Continue: {
      // The next lap starts where this one ended.
      const Placement from = place(inst, p, p.at_once(1 - end)),
                      to = place(inst, p, p.at_once(end));
      InstanceBook::path_xstart(inst) += to.x - from.x;
      InstanceBook::path_ystart(inst) += to.y - from.y;
      inst.path_position = forward ? again : 1 - again;
      move_to(inst, p, inst.path_position);
      break;
    }
    case EndAction::Reverse:
      inst.path_speed = -inst.path_speed;
      inst.path_position = forward ? 1 - again : again;
      move_to(inst, p, inst.path_position);
      break;
    case EndAction::Stop:
    default:
      inst.path_position = end;
      inst.path_index = -1;
      break;
  }
  const ObjectInfo* info = objects().info(inst.object_index);
  if (info && info->defines[static_cast<int>(Event::path_ended)]) dispatch(inst, Event::path_ended);
}

/// p: the instance's path, nullptr when there is none.
void follow(Instance& inst, const paths::Path* p) {
  if (!p) {
    inst.path_index = -1;
    return;
  }
  if (p->points().empty()) return;
  inst.path_positionprevious = inst.path_position;
  const double pos = std::clamp(inst.path_position, 0.0, 1.0);
  const double speed = inst.path_speed;
  const double from_x = inst.x, from_y = inst.y;
  if (speed == 0) {
    move_to(inst, *p, pos);
    return;
  }
  const double length = p->length() * std::abs(inst.path_scale);
  const double step = speed * p->speed_at(pos) / 100;
  const double next = length > 0 ? pos + step / length : (speed > 0 ? 1 : 0);
  const bool forward = speed > 0;
  // Positions add up in steps of a fraction: allow for the rounding of their sum.
  constexpr double kEndTolerance = 1e-9;
  if (forward ? next < 1 - kEndTolerance : next > kEndTolerance) {
    inst.path_position = next;
    move_to(inst, *p, next);
    face(inst, from_x, from_y);
    return;
  }
  move_to(inst, *p, forward ? 1 : 0);
  face(inst, from_x, from_y);
  reach_end(inst, *p, forward, std::max(0.0, forward ? next - 1 : -next));
}

// The motion stage's path step, for every follower in event order. Followers that stopped or
// went are dropped; the rest keep their order from step to step, sorted again only when one
// came or its place changed. A horde's instances and paths are scattered over memory: each
// pass asks for what it reads a few followers ahead, the first the instance and then its path's
// entry, the second the path and then its points. The second pass takes each path as the first
// found it unless an End of path event freed a path or gave the follower another.
void path_stage() {
  Followers& f = followers();
  std::vector<Follower>& order = f.order;
  constexpr std::size_t kAhead = 12;
  bool sorted = true, ordered_sorted = true;
  std::size_t kept = 0, kept_ordered = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i + kAhead < order.size())
      if (const Instance* ahead = find_instance(order[i + kAhead].id)) {
        __builtin_prefetch(ahead);
        __builtin_prefetch(&ahead->path_index);
      }
    if (i + kAhead / 2 < order.size())
      if (const Instance* ahead = find_instance(order[i + kAhead / 2].id))
        paths::prefetch_entry(ahead->path_index);
    Follower e = order[i];
    Instance* inst = find_instance(e.id);
    if (!inst || inst->path_index < 0) {
      f.unlist(e.id);
      continue;
    }
    e.obj = inst->object_index;
    e.seq = InstanceBook::seq(*inst);
    e.inst = inst;
    e.path = inst->path_index;
    e.record = paths::find(e.path);
    e.moves = InstanceBook::active(*inst);
    if (kept > 0 && !before(order[kept - 1], e)) {
      sorted = false;
      if (i < f.ordered) ordered_sorted = false;
    }
    if (i < f.ordered) ++kept_ordered;
    order[kept++] = e;
  }
  order.resize(kept);
  // Mostly only the followers that came since are out of place: they are sorted among
  // themselves and merged in.
  if (!sorted && ordered_sorted) {
    const auto split = order.begin() + static_cast<std::ptrdiff_t>(kept_ordered);
    std::sort(split, order.end(), before);
    std::inplace_merge(order.begin(), split, order.end(), before);
  } else if (!sorted) {
    std::sort(order.begin(), order.end(), before);
  }
  f.ordered = kept;
  const std::uint64_t frees = paths::frees();
  // By index: an End of path event may start new followers, which join the next stage.
  for (std::size_t i = 0; i < kept; ++i) {
    const bool found = paths::frees() == frees;
    if (i + kAhead < kept) {
      const Follower& ahead = order[i + kAhead];
      if (found && ahead.record) __builtin_prefetch(ahead.record);
      __builtin_prefetch(&ahead.inst->x);
      __builtin_prefetch(&ahead.inst->path_position);
    }
    if (i + kAhead / 2 < kept)
      if (const paths::Path* p = order[i + kAhead / 2].record; found && p) p->prefetch();
    const Follower& e = order[i];
    Instance* inst = e.inst;
    if (!e.moves || !detail::usable(inst) || inst->path_index < 0) continue;
    const bool same = found && e.record && inst->path_index == e.path;
    follow(*inst, same ? e.record : paths::find(inst->path_index));
  }
}

void install_path_following() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  add_stage_hook(Stage::Motion, path_stage);
}

}  // namespace

void Instance::path_start(AssetIndex path, double spd, double endaction, bool absolute) {
  const paths::Path* p = paths::find(path);
  if (!p) {
    show_debug_message("path_start: " + std::to_string(path) + " is not a path");
    return;
  }
  install_path_following();
  if (followers().list(id)) followers().order.push_back({id});
  path_index = path;
  path_speed = spd;
  path_endaction = endaction;
  path_position = spd < 0 ? 1 : 0;
  path_positionprevious = path_position;
  if (p->points().empty()) {
    m_path_xstart = x;
    m_path_ystart = y;
    return;
  }
  const paths::PathPoint& first = p->points().front();
  m_path_xstart = first.x;
  m_path_ystart = first.y;
  if (absolute) {
    move_to(*this, *p, path_position);
  } else {
    // Shift the path so that its starting position lies under the instance.
    const Placement at = place(*this, *p, p->at_once(path_position));
    m_path_xstart += x - at.x;
    m_path_ystart += y - at.y;
  }
}

void Instance::path_end() {
  path_index = -1;
}

}  // namespace eng
