// An instance's alarm block and the motion marks kept beside it: what the alarm and motion stages
// read of a crowd without touching the instances themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/instance.h"

namespace eng {

/// An instance's alarms, kept outside the instance in a dense block of their own with a copy of
/// whether the instance takes part in passes, so the alarm stage reads the block of an instance
/// only when one of its alarms is due, and the instance itself only when one fires.
struct alignas(64) AlarmBlock {
  /// The instance's place in creation order while it is alive and active, else 0 (kept by the
  /// world).
  std::uint64_t live_seq = 0;
  /// An armed alarm of a counting block holds the step of its alarm number's count at which it is
  /// due; every other alarm holds its value, which stands still.
  std::array<int, kAlarmCount> v;
  /// The instance's object once the world has entered it (-1 before).
  std::int32_t object = -1;
  /// Bit n is set while alarm n is above 0.
  std::uint16_t armed = 0;
  /// The alarms count down with the steps: the instance is in the world, active, and not one
  /// that joined while new alarms are held (see Alarms).
  bool counting = false;
};
static_assert(sizeof(AlarmBlock) == 64, "an alarm block fills one cache line");

/// Alarm blocks come in aligned chunks that end in what the motion stage asks of each block
/// first: whether it may have work for its instance (a copy of the instance's motion mark). The
/// stage reads one line of these for 64 instances it passes over, and neither their blocks nor
/// the instances.
struct alignas(65536) AlarmChunk {
  static constexpr std::size_t kBlocks = 1008;
  AlarmBlock blocks[kBlocks];
  bool motion[kBlocks];
};
static_assert(sizeof(AlarmChunk) == 65536, "a chunk of alarm blocks and their marks");

inline AlarmChunk& chunk_of(const AlarmBlock* b) {
  return *reinterpret_cast<AlarmChunk*>(reinterpret_cast<std::uintptr_t>(b) &
                                        ~std::uintptr_t{alignof(AlarmChunk) - 1});
}
/// The motion mark of the instance whose alarm block is b.
inline bool& motion_mark(const AlarmBlock* b) {
  AlarmChunk& c = chunk_of(b);
  return c.motion[b - c.blocks];
}

namespace detail {
/// Per object entered, whether one of its active instances may carry the motion mark: set with
/// every mark and by entering or waking an instance, cleared by the motion stage once it finds
/// all of them still. The stage passes over the others' lists without reading a mark: a crowd
/// that stands still (skills, info boxes) costs it nothing.
inline std::vector<std::uint8_t> g_moving_objects;
}  // namespace detail

}  // namespace eng
