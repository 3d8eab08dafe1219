// Path data: the points as added, and the line drawn through them (straight or smooth) measured
// along its length, which positions 0..1 index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/slabs.h"
#include "engine/ids.h"

namespace eng::paths {

struct PathPoint {
  double x, y, speed;
};

/// A path's points and its samples' distances sit in the slabs, beside the records: a horde's
/// followers read them every step.
using PointList = std::vector<PathPoint, slabs::Allocator<PathPoint>>;
using DistanceList = std::vector<double, slabs::Allocator<double>>;

/// A point on the drawn line: where it is and its speed factor.
struct Sample {
  double x = 0, y = 0, speed = 100;
};

// Two cache lines of their own, the first all that a follower's step reads: the horde's
// followers each read theirs every step.
class alignas(64) Path {
 public:
  /// Records come from the slabs (core/slabs.h): the horde's followers read theirs every step.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
  const PointList& points() const { return m_points; }
  void add(PathPoint p);
  void clear();
  /// Makes the path as a new one but keeps its buffers for the next; false when they are too
  /// large to be worth keeping (the path is then left as it was).
  bool reset();
  void set_closed(bool closed);
  void set_kind(int kind);
  void set_precision(int precision);
  bool closed() const { return m_closed; }

  /// Length of the drawn line in path pixels.
  double length() const {
    if (m_dirty) measure();
    return m_length;
  }
  /// The point at fraction pos of the length (clamped to 0..1); the first point of a path of
  /// one point, and a default sample for an empty path.
  Sample at(double pos) const;
  /// at(pos), neither asking nor keeping the last point read: a follower reads a new place each
  /// step, and what its path's record holds for it then stays on one cache line.
  Sample at_once(double pos) const;
  /// at(pos).speed; without a look-up when every point's factor is 100, as the line's then is
  /// everywhere, exactly (its curves and blends of 100s stay 100 without rounding).
  double speed_at(double pos) const { return m_plain_speed ? 100 : at(pos).speed; }
  /// Asks the cache for what the next look-up near the last one reads: the first point (where
  /// the path is placed from), the points of the stretch the last one ended in and the lengths
  /// round it.
  void prefetch() const;

 private:
  /// The drawn line is a run of samples: the points themselves for a straight path, 2^precision
  /// + 1 along each corner of a smooth one. Only how far along the line each sample lies is
  /// kept; a sample's place is worked out again from the points when it is read, so a horde's
  /// many paths stay small.
  Sample sample(std::size_t i) const;
  /// Samples i - 1 and i.
  std::pair<Sample, Sample> samples_to(std::size_t i) const;
  /// The corners of a smooth path (none for a straight one), and the samples of the whole line.
  std::size_t corners() const;
  std::size_t samples() const;
  /// Gives out how far along the line each sample of corner j lies, its first lying at `from`;
  /// returns the last.
  template <class Out>
  double walk_corner(std::size_t j, double from, Out&& out) const;
  /// Measures the length and the first corners' samples.
  void measure() const;
  /// Samples kept from the start, from the record's first line: the first corners' of a path
  /// with later ones, every sample of a short one.
  std::size_t head_samples() const;
  /// Keeps the samples of later corner j after the first `head`, in place of the corner kept
  /// before, and the corner's number after them.
  void hold_corner(std::size_t j, std::size_t head) const;
  /// The first sample further along than d (kNoSample when none is), with how far along it and
  /// the sample before it lie; a later corner's samples are held for it when d lies there.
  static constexpr std::size_t kNoSample = ~std::size_t{0};
  std::size_t sample_after(double d, double& before, double& after) const;
  /// at(pos) on the line measured.
  Sample look_up(double pos) const;

  bool m_closed : 1 = false;
  mutable bool m_dirty : 1 = true;
  bool m_plain_speed : 1 = true;        ///< every point's speed factor is 100
  mutable bool m_has_read : 1 = false;  ///< m_read is at(m_read_pos) on the line as measured
  std::uint8_t m_kind = 0;
  std::uint8_t m_precision = 4;
  /// Where the last look-up ended: a follower reads its path a little further on each step.
  mutable std::uint32_t m_hint = 0;
  mutable double m_length = 0;
  PointList m_points;
  /// How far along each sample lies: those of the first corners, then those of the later corner
  /// held (the one the last look-up beyond them read) and that corner's number, so a long route
  /// read from end to end keeps one corner's samples, not all of them, and a look-up reads only
  /// the record's first line.
  mutable DistanceList m_dist;
  // The last point read: the planner reads a point's x and then its y, and each member of a
  // battalion its leader's path at one place.
  mutable double m_read_pos = 0;
  mutable Sample m_read;
  /// Where each corner after the first ones starts (its first sample).
  mutable DistanceList m_later;
};

/// The path with this index, or nullptr.
Path* find(AssetIndex path);
/// How many paths were freed so far: a path found before is still the one its index names
/// while this has not changed and nothing else freed it.
std::uint64_t frees();
/// Asks the cache for where find(path) looks.
void prefetch_entry(AssetIndex path);

}  // namespace eng::paths
