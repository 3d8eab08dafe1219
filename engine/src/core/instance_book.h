// The engine's bookkeeping inside an instance, which the instance keeps private from game code,
// and where the members that find their instance sit in it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/alarm_blocks.h"
#include "engine/instance.h"

namespace eng {

/// What the engine's modules keep in each instance: its place in creation order and liveness
/// (the world's), the broad phase's record and cells, the motion mark (the frame's), the pointer
/// state (the input module's) and the path's first point (the path module's).
struct InstanceBook {
  static std::uint64_t seq(const Instance& i) { return i.m_seq; }
  static bool alive(const Instance& i) { return i.m_alive; }
  static bool active(const Instance& i) { return i.m_active; }
  // Each of these reads through a const instance and writes through another.
  static auto& broad_dirty(auto& i) { return i.m_broad_dirty; }
  static auto& broad_listed(auto& i) { return i.m_broad_listed; }
  static auto& broad_record(auto& i) { return i.m_broad_record; }
  /// The listed cell range {x0, x1, y0, y1}.
  static auto& broad_cells(auto& i) { return i.m_broad_cells; }
  static auto& motion_marked(auto& i) { return i.m_motion_marked; }
  static auto& mouse_over(auto& i) { return i.m_mouse_over; }
  static auto& path_xstart(auto& i) { return i.m_path_xstart; }
  static auto& path_ystart(auto& i) { return i.m_path_ystart; }
  static auto& draw_keyed(auto& i) { return i.m_draw_keyed; }
  static auto& draw_depth(auto& i) { return i.m_draw_depth; }
};

namespace detail {

/// Where each property member sits inside Instance (by slot), and the alarms: every instance has
/// the same layout, recorded by its constructor.
inline std::ptrdiff_t g_property_offset[19];
inline std::ptrdiff_t g_alarm_offset = 0;

/// Something the motion stage reads changed: the stage looks at the instance again.
inline void mark_moving(Instance& inst) {
  // The instance's own flag first: a moving instance, marked already, reads no other line.
  bool& marked = InstanceBook::motion_marked(inst);
  if (marked) return;
  marked = true;
  motion_mark(inst.alarm.block()) = true;
  if (const auto obj = static_cast<std::size_t>(inst.object_index); obj < g_moving_objects.size())
    g_moving_objects[obj] = 1;
}

}  // namespace detail
}  // namespace eng
