// Path data: the points as added, and the line drawn through them (straight or smooth) measured
// along its length, which positions 0..1 index.
#pragma once

#include <vector>

#include "engine/ids.h"

namespace eng::paths {

struct PathPoint {
  double x, y, speed;
};

/// A point on the drawn line: where it is, its speed factor, and how far along the path.
struct Sample {
  double x = 0, y = 0, speed = 100, dist = 0;
};

class Path {
 public:
  const std::vector<PathPoint>& points() const { return m_points; }
  void add(PathPoint p);
  void clear();
  void set_closed(bool closed);
  void set_kind(int kind);
  void set_precision(int precision);
  bool closed() const { return m_closed; }

  /// Length of the drawn line in path pixels.
  double length() const;
  /// The point at fraction pos of the length (clamped to 0..1); the first point of a path of
  /// one point, and a default sample for an empty path.
  Sample at(double pos) const;

 private:
  void rebuild() const;
  std::vector<PathPoint> m_points;
  bool m_closed = false;
  int m_kind = 0;
  int m_precision = 4;
  mutable std::vector<Sample> m_line;
  mutable bool m_dirty = true;
};

/// The path with this index, or nullptr.
Path* find(AssetIndex path);

}  // namespace eng::paths
