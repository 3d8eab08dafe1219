#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "collision/collision_test_support.h"
#include "engine/motion.h"
#include "motion/paths.h"

namespace eng::test {
namespace {

struct Walker : Instance {
  static inline int ended = 0;
  void path_ended() override { ++ended; }
};

class PathTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    walker = reg<Walker>("obj_Walker", 0);
    start_room({});
    Walker::ended = 0;
  }
  void TearDown() override {
    for (AssetIndex p : made) path_delete(p);
    CollisionTest::TearDown();
  }
  AssetIndex path(std::vector<std::pair<double, double>> points, double speed = 100) {
    const AssetIndex p = path_add();
    made.push_back(p);
    for (auto [x, y] : points) path_add_point(p, x, y, speed);
    return p;
  }
  Walker& walker_at(double x, double y) {
    return static_cast<Walker&>(*find_instance(instance_create(x, y, walker)));
  }
  ObjectIndex walker = -1;
  std::vector<AssetIndex> made;
};

TEST_F(PathTest, PointsLengthAndPositions) {
  const AssetIndex p = path({{0, 0}, {0, 68}});
  EXPECT_TRUE(path_exists(p));
  EXPECT_EQ(path_get_number(p), 2);
  EXPECT_EQ(path_get_length(p), 68);
  EXPECT_EQ(path_get_y(p, 0.5), 34);
  EXPECT_EQ(path_get_y(p, -1), 0);  // before the start: the first point
  EXPECT_EQ(path_get_y(p, 2), 68);  // past the end: the last
  EXPECT_EQ(path_get_point_y(p, 1), 68);
  EXPECT_EQ(path_get_point_speed(p, 0), 100);
  EXPECT_EQ(path_get_point_x(p, 2), -1);

  const AssetIndex square = path({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(path_get_length(square), 30);
  path_set_closed(square, true);
  EXPECT_EQ(path_get_length(square), 40);
  EXPECT_EQ(path_get_x(square, 0.875), 0);
  EXPECT_EQ(path_get_y(square, 0.875), 5);  // on the closing side

  // A smooth path keeps its end points and cuts the corners.
  const AssetIndex corner = path({{0, 0}, {100, 0}, {100, 100}});
  path_set_kind(corner, 1);
  EXPECT_EQ(path_get_x(corner, 0), 0);
  EXPECT_EQ(path_get_y(corner, 1), 100);
  EXPECT_LT(path_get_length(corner), 200);
  EXPECT_GT(path_get_length(corner), 100 * std::sqrt(2.0));

  const AssetIndex copy = path_duplicate(p);
  made.push_back(copy);
  path_clear_points(p);
  EXPECT_EQ(path_get_length(p), 0);
  EXPECT_EQ(path_get_length(copy), 68);

  path_delete(p);
  EXPECT_FALSE(path_exists(p));
  EXPECT_EQ(path_get_length(p), -1);
  EXPECT_EQ(path_get_length(-1), -1);
  EXPECT_EQ(path_get_x(-1, 0), -1);
  EXPECT_EQ(path_get_number(12345), -1);
  EXPECT_NE(path_add(), p);  // indices are never reused
}

// A fresh program has made no path: the runtime reset frees every one, and the next made takes
// the first index again. What a path found before the reset was is known to be gone.
TEST_F(PathTest, TheRuntimeResetFreesEveryMadePath) {
  const AssetIndex first = path({{0, 0}, {10, 0}});
  const AssetIndex second = path({{0, 0}, {0, 10}});
  const std::uint64_t frees = paths::frees();
  reset_runtime();
  EXPECT_NE(paths::frees(), frees);
  EXPECT_FALSE(path_exists(first));
  EXPECT_FALSE(path_exists(second));
  EXPECT_EQ(path_add(), first);
}

// A horde makes and frees paths by the thousand: the ones kept stay as they were, freed ones
// are gone, and no index is handed out twice, whatever was freed around them.
TEST_F(PathTest, PathsMadeAndFreedByTheThousand) {
  std::vector<AssetIndex> kept;
  AssetIndex last = -1;
  for (int round = 0; round < 3; ++round) {
    std::vector<AssetIndex> batch;
    for (int i = 0; i < 1500; ++i) {
      const AssetIndex p = path_add();
      EXPECT_GT(p, last);
      last = p;
      path_add_point(p, i, round, 100);
      batch.push_back(p);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
      if (i % 700 == 0) {
        kept.push_back(batch[i]);
      } else {
        path_delete(batch[i]);
        EXPECT_FALSE(path_exists(batch[i]));
        path_prefetch(batch[i]);  // a freed path: nothing to ask for, nothing made again
        EXPECT_FALSE(path_exists(batch[i]));
      }
    }
  }
  for (const AssetIndex none : {AssetIndex{-1}, last + 1, last + 100000}) {
    path_prefetch(none);
    EXPECT_FALSE(path_exists(none));
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    path_prefetch(kept[k]);  // asking ahead changes nothing of what is read
    EXPECT_TRUE(path_exists(kept[k]));
    EXPECT_EQ(path_get_point_x(kept[k], 0), static_cast<double>(k % 3 * 700));
    EXPECT_EQ(path_get_point_y(kept[k], 0), static_cast<double>(k / 3));
    path_delete(kept[k]);
  }
  const AssetIndex scratch = path_add();
  EXPECT_GT(scratch, last);
  path_delete(scratch);
  made.push_back(path_add());
  EXPECT_GT(made.back(), scratch);
}

// Every kind of line, read at many positions in several orders (forwards, backwards, in jumps),
// must give the same values bit for bit as the line has always given: the night's replays and
// world hashes depend on them. The hash below was taken from the line as first written.
TEST_F(PathTest, LinesReadTheSameInAnyOrder) {
  struct Case {
    std::vector<std::pair<double, double>> points;
    bool closed;
    double kind, precision;
  };
  const std::vector<std::pair<double, double>> route = {
      {16.5, 20}, {48, 48}, {80, 48}, {112, 80}, {112, 112}, {144, 144}, {150.25, 139.75}};
  const Case cases[] = {
      {route, false, 0, 4},
      {route, true, 0, 4},
      {route, false, 1, 1},
      {route, false, 1, 4},
      {route, false, 1, 6},
      {route, false, 1, 8},
      {route, true, 1, 3},
      {route, true, 1, 6},
      {{{3, 4}, {3, 4}, {10, -7}, {10, -7}, {-2.5, 0}}, false, 1, 6},  // repeated points
      {{{0, 0}, {30, 40}}, false, 1, 6},                               // too short to curve
      {{{0, 0}, {30, 40}}, true, 1, 6},
      {{{7, 9}}, false, 1, 6},
      {{{7, 9}, {7, 9}, {7, 9}}, false, 1, 6},  // no length
  };
  std::uint64_t h = 14695981039346656037ull;
  auto mix = [&](double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  for (const Case& c : cases) {
    const AssetIndex p = path_add();
    made.push_back(p);
    for (std::size_t i = 0; i < c.points.size(); ++i)
      path_add_point(p, c.points[i].first, c.points[i].second, 50 + 25 * static_cast<double>(i));
    path_set_closed(p, c.closed);
    path_set_kind(p, c.kind);
    path_set_precision(p, c.precision);
    mix(path_get_length(p));
    std::vector<double> positions;
    for (int k = -3; k <= 403; ++k) positions.push_back(k / 400.0);              // forwards
    for (int k = 403; k >= -3; --k) positions.push_back(k / 400.0);              // backwards
    for (int k = 0; k < 400; ++k) positions.push_back((k * 173 % 401) / 400.0);  // in jumps
    for (double pos : positions) {
      mix(path_get_x(p, pos));
      mix(path_get_y(p, pos));
      mix(path_get_speed(p, pos));
    }
  }
  EXPECT_EQ(h, 0xa3b247bdabfb84cfull);
}

// A path made after others were freed (their buffers are kept for new ones) starts as a path
// made first: no points, open, straight, precision 4, its factor read from its own points.
TEST_F(PathTest, APathMadeAfterOthersWereFreedStartsAfresh) {
  const auto read = [](AssetIndex p) {
    std::vector<double> v{path_get_number(p), path_get_length(p),
                          static_cast<double>(path_get_closed(p))};
    path_add_point(p, 0, 0, 100);
    path_add_point(p, 40, 0, 100);
    path_add_point(p, 40, 30, 100);
    for (int k = 0; k <= 10; ++k)
      for (double (*get)(AssetIndex, double) : {path_get_x, path_get_y, path_get_speed})
        v.push_back(get(p, k / 10.0));
    path_set_kind(p, 1);
    for (int k = 0; k <= 10; ++k) v.push_back(path_get_x(p, k / 10.0));  // precision 4
    return v;
  };
  const AssetIndex first = path_add();
  made.push_back(first);
  const std::vector<double> want = read(first);
  for (int round = 0; round < 3; ++round) {
    const std::vector<std::vector<std::pair<double, double>>> shapes = {
        {{5, 5}, {90, 7}, {12, 60}}, {{1, 2}}, {}};
    for (const auto& points : shapes) {
      const AssetIndex p = path_add();
      for (auto [x, y] : points) path_add_point(p, x, y, 37);
      path_set_closed(p, true);
      path_set_kind(p, 1);
      path_set_precision(p, 2);
      path_get_x(p, 0.7);
      path_delete(p);
    }
    const AssetIndex again = path_add();
    made.push_back(again);
    EXPECT_EQ(read(again), want);
  }
}

// The line of a path measured whole and straightforwardly: every sample worked out from its
// points and summed in order. A path measures only what is read, and corners shaped alike from
// what it measured before; what it gives must be this, bit for bit.
struct WholeLine {
  struct S {
    double x, y, speed;
  };
  std::vector<S> samples;
  std::vector<double> dist;

  WholeLine(const std::vector<std::array<double, 3>>& pts, bool closed, int kind, int precision) {
    const std::size_t n = pts.size();
    const auto of = [](const std::array<double, 3>& p) { return S{p[0], p[1], p[2]}; };
    if (kind == 0 || n < 3) {
      for (const auto& p : pts) samples.push_back(of(p));
      if (closed && n > 1) samples.push_back(of(pts[0]));
    } else {
      const int segments = 1 << precision;
      const auto mid = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return S{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
      };
      const auto corner = [&](std::size_t prev, std::size_t at, std::size_t next) {
        const S a = mid(pts[prev], pts[at]), b = mid(pts[at], pts[next]), c = of(pts[at]);
        for (int k = 0; k <= segments; ++k) {
          const double t = static_cast<double>(k) / segments, u = 1 - t;
          samples.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                             u * u * a.y + 2 * u * t * c.y + t * t * b.y,
                             u * u * a.speed + 2 * u * t * c.speed + t * t * b.speed});
        }
      };
      if (closed) {
        for (std::size_t i = 0; i < n; ++i) corner((i + n - 1) % n, i, (i + 1) % n);
        samples.push_back(samples.front());
      } else {
        samples.push_back(of(pts.front()));
        for (std::size_t i = 1; i + 1 < n; ++i) corner(i - 1, i, i + 1);
        samples.push_back(of(pts.back()));
      }
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
      dist.push_back(i == 0 ? 0
                            : dist.back() + std::hypot(samples[i].x - samples[i - 1].x,
                                                       samples[i].y - samples[i - 1].y));
  }
  double length() const { return dist.empty() ? 0 : dist.back(); }
  S at(double pos) const {
    if (samples.empty()) return {0, 0, 100};
    if (!(length() > 0)) return samples.front();
    const double d = std::clamp(pos, 0.0, 1.0) * length();
    const std::size_t i =
        static_cast<std::size_t>(std::upper_bound(dist.begin(), dist.end(), d) - dist.begin());
    if (i == dist.size()) return samples.back();
    const double span = dist[i] - dist[i - 1];
    const S& a = samples[i - 1];
    const S& b = samples[i];
    if (!(span > 0)) return a;
    const double t = (d - dist[i - 1]) / span;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.speed + (b.speed - a.speed) * t};
  }
};

// Random paths, straight and smooth, open and closed, some on cell centres (as a planned route
// is, every corner shaped like others), some a little off them and some anywhere, read at random
// positions in random order, the length asked at random moments, the same as when measured whole.
TEST_F(PathTest, LinesReadPartlyAreTheWholeLine) {
  std::mt19937 rng(7);
  const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // On cell centres, or a tenth off them (shaped alike but not on whole 32nds), or anywhere.
    const int where = uniform(0, 2);
    const bool closed = uniform(0, 3) == 0;
    const int kind = uniform(0, 4) > 0 ? 1 : 0, precision = uniform(1, 8);
    std::vector<std::array<double, 3>> pts;
    const int n = uniform(1, 40);
    int cx = uniform(0, 255), cy = uniform(0, 255);
    for (int i = 0; i < n; ++i) {
      cx += uniform(-1, 1);
      cy += uniform(-1, 1);
      const double speed = uniform(0, 3) == 0 ? uniform(10, 200) : 100;
      if (where < 2 && i > 0 && i + 1 < n)
        pts.push_back({16 + 32.0 * cx + where * 0.1, 16 + 32.0 * cy - where * 0.1, speed});
      else
        pts.push_back(
            {32.0 * cx + uniform(0, 3199) / 100.0, 32.0 * cy + uniform(0, 3199) / 100.0, speed});
    }
    const WholeLine whole(pts, closed, kind, precision);
    const AssetIndex p = path_add();
    made.push_back(p);
    for (const auto& pt : pts) path_add_point(p, pt[0], pt[1], pt[2]);
    path_set_closed(p, closed);
    path_set_kind(p, kind);
    path_set_precision(p, precision);
    AssetIndex copy = -1;
    for (int k = 0; k < 60; ++k) {
      // Mostly a follower's small steps on from the start, then jumps anywhere, both ways.
      const double pos = k < 30 ? k / 2000.0 * uniform(0, 3) : uniform(-50, 1050) / 1000.0;
      if (uniform(0, 9) == 0) {
        EXPECT_EQ(path_get_length(p), whole.length());
      }
      const WholeLine::S want = whole.at(pos);
      EXPECT_EQ(path_get_x(p, pos), want.x) << pos;
      EXPECT_EQ(path_get_y(p, pos), want.y) << pos;
      EXPECT_EQ(path_get_speed(p, pos), want.speed) << pos;
      // A copy made part way reads on from where the original was.
      if (k == 20) {
        copy = path_duplicate(p);
        made.push_back(copy);
      }
      if (copy >= 0) {
        EXPECT_EQ(path_get_x(copy, 1 - pos), whole.at(1 - pos).x) << pos;
      }
    }
    EXPECT_EQ(path_get_length(p), whole.length());
  }
}

// Corners on whole 32nds are measured from the steps of their shape, kept for the shapes met
// last: a great many shapes, met again after others pushed them out, measure the same.
TEST_F(PathTest, CornersOfManyShapesMeasureAsWholeLines) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<> offset(-4000, 4000);
  std::vector<std::array<double, 3>> corners[2];
  for (auto& pts : corners)
    pts = {{0, 0, 100}, {offset(rng) / 8.0, offset(rng) / 16.0, 100}, {5000, 5000, 100}};
  for (int round = 0; round < 9000; ++round) {
    auto pts = corners[round % 2];
    if (round > 1 && round % 2 == 0) pts[2] = {offset(rng) / 16.0, offset(rng) / 16.0, 100};
    const double shift = 32 * static_cast<double>(round % 7);
    for (auto& pt : pts) pt[0] += shift;
    const WholeLine whole(pts, false, 1, 5);
    const AssetIndex p = path_add();
    for (const auto& pt : pts) path_add_point(p, pt[0], pt[1], pt[2]);
    path_set_kind(p, 1);
    path_set_precision(p, 5);
    ASSERT_EQ(path_get_length(p), whole.length()) << round;
    ASSERT_EQ(path_get_x(p, 0.3), whole.at(0.3).x) << round;
    path_delete(p);
  }
}

// The end of a smooth line is its last point itself, not a blend reaching it: from the last
// corner's midpoint x = 0.39999999999999997 a blend towards 0.1 lands at 0.10000000000000003.
// Read after corners far along it and before, both ways; a position that is no number reads the
// end too, as a search of the whole line finds no sample beyond it.
TEST_F(PathTest, ALongSmoothLineEndsOnItsLastPoint) {
  const AssetIndex p = path({{0, 0}, {1, 5}, {2, 0}, {3, 5}, {0.7, 5}, {0.1, 0}});
  path_set_kind(p, 1);
  path_set_precision(p, 4);
  for (double before : {0.0, 0.05, 0.5, 0.9}) {
    path_get_x(p, before);  // holds the corner read there
    for (double end : {1.0, 1.5, std::numeric_limits<double>::quiet_NaN()}) {
      EXPECT_EQ(path_get_x(p, end), 0.1) << before << " then " << end;
      EXPECT_EQ(path_get_y(p, end), 0) << before << " then " << end;
    }
  }
}

// A walker on a route read only as it goes moves as one on a route read whole before it set off.
TEST_F(PathTest, AWalkerOnALineReadAsItGoesMovesAsOnAWholeOne) {
  std::vector<std::pair<double, double>> route = {{103.25, 77.5}};
  for (int i = 1; i < 30; ++i) route.emplace_back(16 + 32 * (3 + i / 2), 16 + 32 * (2 + i % 5));
  route.emplace_back(700.75, 141.125);
  const AssetIndex partly = path(route), whole = path(route);
  for (AssetIndex p : {partly, whole}) {
    path_set_kind(p, 1);
    path_set_precision(p, 6);
  }
  path_get_x(whole, 1);  // reads the whole line
  Walker& a = walker_at(300, 300);
  Walker& b = walker_at(300, 300);
  a.path_start(partly, 7.5, 0, false);
  b.path_start(whole, 7.5, 0, false);
  for (int i = 0; i < 400 && a.path_index >= 0; ++i) {
    run_step();
    ASSERT_EQ(a.x, b.x) << i;
    ASSERT_EQ(a.y, b.y) << i;
    ASSERT_EQ(a.path_position, b.path_position) << i;
  }
  EXPECT_EQ(a.path_index, -1);  // it reached the end
  EXPECT_EQ(path_get_length(partly), path_get_length(whole));
}

// A path changed after it was measured is measured again: its length and points are those of a
// smooth path of precision 4 (2 where the change sets it) made afresh with the same points.
TEST_F(PathTest, AChangedPathIsMeasuredAgain) {
  struct Change {
    const char* what;
    double kind_before;
    double precision_after;
    void (*apply)(AssetIndex);
  };
  const Change changes[] = {
      {"point added", 1, 4, [](AssetIndex p) { path_add_point(p, 200, 10, 100); }},
      {"closed", 1, 4, [](AssetIndex p) { path_set_closed(p, true); }},
      {"made smooth", 0, 4, [](AssetIndex p) { path_set_kind(p, 1); }},
      {"precision", 1, 2, [](AssetIndex p) { path_set_precision(p, 2); }},
      {"cleared and drawn again", 1, 4,
       [](AssetIndex p) {
         path_clear_points(p);
         path_add_point(p, 5, 5, 100);
         path_add_point(p, 5, 90, 60);
         path_add_point(p, 50, 90, 100);
       }},
  };
  auto read = [](AssetIndex p) {
    std::vector<double> v{path_get_length(p)};
    for (int k = 0; k <= 20; ++k)
      for (double (*get)(AssetIndex, double) : {path_get_x, path_get_y, path_get_speed})
        v.push_back(get(p, k / 20.0));
    return v;
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const AssetIndex measured = path({{0, 0}, {100, 0}, {100, 100}, {40, 60}});
    path_set_kind(measured, c.kind_before);
    const std::vector<double> before = read(measured);
    const double x_before = path_get_x(measured, 0.6);
    c.apply(measured);
    const AssetIndex remade = path_add();
    made.push_back(remade);
    for (int n = 0; n < path_get_number(measured); ++n)
      path_add_point(remade, path_get_point_x(measured, n), path_get_point_y(measured, n),
                     path_get_point_speed(measured, n));
    path_set_closed(remade, path_get_closed(measured));
    path_set_kind(remade, 1);
    path_set_precision(remade, c.precision_after);
    // The point read last before the change, read again first after it.
    EXPECT_NE(path_get_x(measured, 0.6), x_before);
    EXPECT_EQ(path_get_x(measured, 0.6), path_get_x(remade, 0.6));
    EXPECT_NE(read(measured), before);
    EXPECT_EQ(read(measured), read(remade));
    const AssetIndex copy = path_duplicate(measured);
    made.push_back(copy);
    EXPECT_EQ(read(copy), read(remade));
  }
}

// The walk-out: (0, 0) to (0, 68) at speed factor 100, relative, stop at the end, 4 px a step.
TEST_F(PathTest, RelativeWalkOut) {
  const AssetIndex p = path({{0, 0}, {0, 68}});
  Walker& w = walker_at(100, 50);
  w.path_start(p, 4, 0, false);
  EXPECT_EQ(w.x, 100);
  EXPECT_EQ(w.y, 50);
  for (int i = 0; i < 16; ++i) run_step();
  EXPECT_EQ(w.y, 50 + 64);
  EXPECT_EQ(w.direction, 270);
  EXPECT_EQ(Walker::ended, 0);
  run_step();
  EXPECT_EQ(w.x, 100);
  EXPECT_EQ(w.y, 118);
  EXPECT_EQ(Walker::ended, 1);
  EXPECT_EQ(w.path_index, -1);
  EXPECT_EQ(w.path_position, 1);
  run_step();
  EXPECT_EQ(w.y, 118);
  EXPECT_EQ(Walker::ended, 1);
}

// A path from (0, 0) to (40, 0), started relative at (100, 100) at 10 px a step, reaches its
// end in the fourth step; what follows depends on the end action.
TEST_F(PathTest, EndActions) {
  struct Case {
    const char* what;
    double action;
    std::vector<double> xs;  // after steps 1, 2, ...
    int ended_after_8;
  };
  const Case cases[] = {
      {"stop", 0, {110, 120, 130, 140, 140, 140, 140, 140}, 1},
      {"restart", 1, {110, 120, 130, 100, 110, 120, 130, 100}, 2},
      {"continue", 2, {110, 120, 130, 140, 150, 160, 170, 180}, 2},
      {"reverse", 3, {110, 120, 130, 140, 130, 120, 110, 100}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_runtime();
    start_room({});
    Walker::ended = 0;
    const AssetIndex p = path({{0, 0}, {40, 0}});
    Walker& w = walker_at(100, 100);
    w.path_start(p, 10, c.action, false);
    for (double x : c.xs) {
      run_step();
      EXPECT_NEAR(w.x, x, 1e-9);
      EXPECT_EQ(w.y, 100);
    }
    EXPECT_EQ(Walker::ended, c.ended_after_8);
  }
}

TEST_F(PathTest, StartsAndSpeeds) {
  const AssetIndex p = path({{200, 200}, {240, 200}});
  Walker& a = walker_at(0, 0);
  a.path_start(p, 10, 0, true);  // absolute: put on the path
  EXPECT_EQ(a.x, 200);
  EXPECT_EQ(a.y, 200);

  Walker& back = walker_at(0, 0);
  back.path_start(p, -10, 0, false);  // a negative speed runs from the end
  EXPECT_EQ(back.path_position, 1);
  run_step();
  EXPECT_EQ(back.x, -10);
  EXPECT_EQ(back.direction, 180);
  for (int i = 0; i < 3; ++i) run_step();
  EXPECT_EQ(back.x, -40);
  EXPECT_EQ(Walker::ended, 2);  // both reached their ends in the fourth step

  Walker& paused = walker_at(0, 0);
  paused.path_start(p, 10, 0, false);
  paused.path_speed = 0;  // rests and raises no event
  for (int i = 0; i < 6; ++i) run_step();
  EXPECT_EQ(paused.x, 0);
  paused.path_speed = 20;  // and resumes
  run_step();
  EXPECT_EQ(paused.x, 20);
  paused.path_position = 0.75;  // a written position takes effect at the next step
  run_step();
  EXPECT_EQ(paused.x, 40);
  EXPECT_EQ(Walker::ended, 3);

  Walker& ended = walker_at(0, 0);
  ended.path_start(p, 10, 0, false);
  run_step();
  ended.path_end();  // no End of path event
  run_step();
  EXPECT_EQ(ended.x, 10);
  EXPECT_EQ(Walker::ended, 3);
}

// A path started again and again, ended and restarted between steps, moves the walker once a
// step; one whose path ended in one step and that starts another later is followed again.
TEST_F(PathTest, AWalkerIsFollowedOnceAStepHoweverOftenItStarts) {
  const AssetIndex p = path({{0, 0}, {400, 0}});
  Walker& a = walker_at(0, 0);
  for (int i = 0; i < 3; ++i) {
    a.path_start(p, 10, 0, false);
    a.path_end();
  }
  a.path_start(p, 10, 0, false);
  run_step();
  EXPECT_EQ(a.x, 10);
  a.path_end();
  run_step();  // the stage lets it go
  EXPECT_EQ(a.x, 10);
  a.path_start(p, 10, 0, false);
  a.path_start(p, 10, 0, false);
  run_step();
  EXPECT_EQ(a.x, 20);
}

// Followers move in event order (object index, then creation order, which waking renews), seen
// here in the order their End of path events run, whatever order they started their paths in.
struct Marcher : Instance {
  static inline std::vector<InstanceId> ended;
  // What the End of path of `trigger` does to the others, in the middle of the stage.
  static inline InstanceId trigger = noone, destroys = noone, starts = noone, sleeps = noone,
                           wakes = noone;
  void path_ended() override {
    ended.push_back(id);
    if (id != trigger) return;
    eng::instance_destroy(destroys);
    as<Marcher>(starts)->path_start(path_index_ended, 10, 0, false);
    instance_deactivate_object(sleeps);
    instance_activate_object(wakes);
  }
  static inline AssetIndex path_index_ended = -1;
};
struct Rearguard : Marcher {};

TEST_F(PathTest, FollowersMoveInEventOrder) {
  const ObjectIndex marcher = reg<Marcher>("obj_Marcher", 2);
  const ObjectIndex rearguard = reg<Rearguard>("obj_Rearguard", 3);
  Marcher::trigger = noone;
  const AssetIndex p = path({{0, 0}, {10, 0}});
  Marcher::path_index_ended = p;
  auto make = [&](ObjectIndex obj) -> Marcher& {
    return static_cast<Marcher&>(*find_instance(instance_create(0, 0, obj)));
  };
  Marcher& rear = make(rearguard);
  Marcher& a = make(marcher);
  Marcher& b = make(marcher);
  Marcher& late = make(marcher);
  Marcher& dozer = make(marcher);
  auto march = [&](std::vector<Marcher*> starters) {
    Marcher::ended.clear();
    for (Marcher* m : starters) m->path_start(p, 10, 0, false);
    run_step();
    return Marcher::ended;
  };
  EXPECT_EQ(march({&rear, &b, &a}), (std::vector{a.id, b.id, rear.id}));
  instance_deactivate_object(a.id);  // woken again, a comes after b
  instance_activate_object(a.id);
  EXPECT_EQ(march({&a, &b, &rear}), (std::vector{b.id, a.id, rear.id}));
  EXPECT_EQ(march({&rear, &a}), (std::vector{a.id, rear.id}));

  // b's end destroys a, which has yet to move, starts `late`, which waits for the next step, puts
  // rear to sleep on its path and wakes dozer on its, which waits for the next step too.
  Marcher::trigger = b.id;
  Marcher::destroys = a.id;
  Marcher::starts = late.id;
  Marcher::sleeps = rear.id;
  Marcher::wakes = dozer.id;
  dozer.path_start(p, 10, 0, false);
  instance_deactivate_object(dozer.id);
  const double late_x = late.x, rear_x = rear.x, dozer_x = dozer.x;
  EXPECT_EQ(march({&a, &b, &rear}), (std::vector{b.id}));
  EXPECT_EQ(late.x, late_x);
  EXPECT_EQ(rear.x, rear_x);
  EXPECT_EQ(dozer.x, dozer_x);
  Marcher::trigger = noone;
  instance_activate_object(rear.id);
  EXPECT_EQ(march({}), (std::vector{late.id, dozer.id, rear.id}));
  EXPECT_EQ(late.x, late_x + 10);
  EXPECT_EQ(rear.x, rear_x + 10);
}

// Followers that start their paths while others are on theirs take their places in event order
// among them, before, between and after.
TEST_F(PathTest, LateFollowersJoinInEventOrder) {
  const ObjectIndex marcher = reg<Marcher>("obj_Marcher", 2);
  Marcher::trigger = noone;
  const AssetIndex p = path({{0, 0}, {40, 0}});
  std::vector<Marcher*> m;
  for (int i = 0; i < 6; ++i)
    m.push_back(&static_cast<Marcher&>(*find_instance(instance_create(0, 0, marcher))));
  // 1 and 4 are three quarters of the way when 0, 2, 3 and 5 start at four times their speed:
  // all end in the next step.
  for (int i : {4, 1}) m[static_cast<std::size_t>(i)]->path_start(p, 10, 0, false);
  for (int k = 0; k < 3; ++k) run_step();
  Marcher::ended.clear();
  for (int i : {5, 3, 0, 2}) m[static_cast<std::size_t>(i)]->path_start(p, 40, 0, false);
  run_step();
  std::vector<InstanceId> want;
  for (Marcher* x : m) want.push_back(x->id);
  EXPECT_EQ(Marcher::ended, want);
}

// What the End of path event of the first follower does to the second, which has yet to move in
// the same stage: the second moves on its path as it is when its turn comes.
struct Relay : Instance {
  static inline void (*on_end)(Relay& first) = nullptr;
  static inline Relay* second = nullptr;
  void path_ended() override {
    if (this != second && on_end) on_end(*this);
  }
};

TEST_F(PathTest, AFollowerMovesOnItsPathAsAnEarlierOneLeftIt) {
  const ObjectIndex relay = reg<Relay>("obj_Relay", 4);
  static AssetIndex down, across;
  const AssetIndex ahead = path({{0, 0}, {10, 0}});
  across = path({{0, 0}, {400, 0}});
  enum class Then { Across, None, Made };
  struct Case {
    const char* what;
    void (*on_end)(Relay&);
    double x, y;
    Then path;
  };
  const Case cases[] = {
      {"gives it another path", [](Relay&) { Relay::second->path_start(across, 10, 0, false); },
       110, 100, Then::Across},
      {"frees its path", [](Relay&) { path_delete(down); }, 100, 100, Then::None},
      // The second names a path that is made only now.
      {"makes the path it names",
       [](Relay&) {
         const AssetIndex p = path_add();
         path_add_point(p, 0, 0, 100);
         path_add_point(p, 30, 40, 100);
       },
       106, 108, Then::Made},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    down = path({{0, 0}, {0, 400}});
    Relay& first = static_cast<Relay&>(*find_instance(instance_create(0, 0, relay)));
    Relay& second = static_cast<Relay&>(*find_instance(instance_create(100, 100, relay)));
    Relay::second = &second;
    Relay::on_end = c.on_end;
    first.path_start(ahead, 10, 0, false);
    second.path_start(down, 10, 0, false);
    const AssetIndex probe = path_add();
    path_delete(probe);
    const AssetIndex next = probe + 1;  // the index path_add gives next
    if (c.path == Then::Made) second.path_index = next;
    run_step();
    EXPECT_EQ(second.x, c.x);
    EXPECT_EQ(second.y, c.y);
    const AssetIndex want[] = {across, -1, next};
    EXPECT_EQ(second.path_index, want[static_cast<int>(c.path)]);
    if (path_exists(next)) made.push_back(next);
    first.instance_destroy();
    second.instance_destroy();
  }
  Relay::on_end = nullptr;
}

TEST_F(PathTest, ScaledAndTurnedPaths) {
  const AssetIndex p = path({{0, 0}, {40, 0}});
  Walker& w = walker_at(100, 100);
  w.path_orientation = 90;  // the path turned to point up the screen
  w.path_scale = 2;
  w.path_start(p, 20, 0, false);
  run_step();
  EXPECT_NEAR(w.x, 100, 1e-9);
  EXPECT_NEAR(w.y, 80, 1e-9);
  for (int i = 0; i < 3; ++i) run_step();
  EXPECT_NEAR(w.y, 20, 1e-9);
  EXPECT_EQ(Walker::ended, 1);
}

TEST_F(PathTest, DeletedPathStopsItsFollowers) {
  const AssetIndex p = path({{0, 0}, {40, 0}});
  Walker& w = walker_at(0, 0);
  w.path_start(p, 10, 0, false);
  run_step();
  path_delete(p);
  run_step();
  EXPECT_EQ(w.x, 10);
  EXPECT_EQ(w.path_index, -1);
  EXPECT_EQ(Walker::ended, 0);
  w.path_start(p, 10, 0, false);  // reported, nothing starts
  EXPECT_EQ(w.path_index, -1);
}

}  // namespace
}  // namespace eng::test
