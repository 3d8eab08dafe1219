#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "collision/collision_test_support.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/motion.h"
#include "motion/grid_planner.h"

namespace eng::test {
namespace {

struct Rock : Instance {};
struct Boulder : Rock {};

using Points = std::vector<std::pair<double, double>>;

class GridTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    rock = reg<Rock>("obj_Rock", 0);
    boulder = reg<Boulder, Rock>("obj_Boulder", 1);
    cell = sprite("spr_Cell", 32, 32);
    path = path_add();
  }
  void TearDown() override {
    path_delete(path);
    for (MpGridId g : made) mp_grid_destroy(g);
    CollisionTest::TearDown();
  }
  MpGridId grid(int w, int h, double left = 0, double top = 0) {
    const MpGridId g = mp_grid_create(left, top, w, h, 32, 32);
    made.push_back(g);
    return g;
  }
  Points points() const {
    Points out;
    for (int i = 0; i < path_get_number(path); ++i)
      out.emplace_back(path_get_point_x(path, i), path_get_point_y(path, i));
    return out;
  }
  /// Blocks the cells marked '#' (row by row from the top).
  void draw(MpGridId g, const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        if (rows[r][c] == '#') mp_grid_add_cell(g, c, r);
  }
  ObjectIndex rock = -1, boulder = -1;
  AssetIndex cell = -1, path = -1;
  std::vector<MpGridId> made;
};

// A grid over a 100 x 70 room: floor(100 / 32) + 1 by floor(70 / 32) + 1 cells. Boxes reaching
// past it mark only the cells inside; cells outside read as blocked and ignore every change.
TEST_F(GridTest, CellsAtTheRoomsEdge) {
  const MpGridId g = grid(4, 3);
  make(rock, 96, 64, cell);                   // the corner cell (3, 2)
  make(rock, 112, 0, cell).image_xscale = 2;  // 112..175: column 3 only
  make(boulder, -20, 32, cell);               // -20..11: column 0 (children count)
  mp_grid_add_instances(g, rock, false);
  const std::vector<std::string> expected = {"...#", "#...", "...#"};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(mp_grid_get_cell(g, c, r), expected[r][c] == '#' ? -1 : 0) << c << "," << r;
  EXPECT_EQ(mp_grid_get_cell(g, 4, 0), -1);
  EXPECT_EQ(mp_grid_get_cell(g, -1, 0), -1);
  mp_grid_add_cell(g, std::floor(-10 / 32.0), 1);  // x = -10 changes nothing
  mp_grid_clear_cell(g, 7, 7);
  EXPECT_EQ(mp_grid_get_cell(g, 1, 1), 0);
}

TEST_F(GridTest, MarkingIsPlainSetAndClear) {
  const MpGridId g = grid(6, 6);
  Instance& a = make(rock, 32, 32, cell);  // exactly the cell (1, 1)
  mp_grid_add_instances(g, a.id, false);
  EXPECT_EQ(mp_grid_get_cell(g, 1, 1), -1);
  EXPECT_EQ(mp_grid_get_cell(g, 2, 1), 0);  // a box ending on the border does not spill over
  a.x = 33;
  mp_grid_add_instances(g, a.id, false);
  EXPECT_EQ(mp_grid_get_cell(g, 2, 1), -1);
  mp_grid_add_cell(g, 1, 1);  // marking twice and clearing once frees the cell
  mp_grid_clear_cell(g, 1, 1);
  EXPECT_EQ(mp_grid_get_cell(g, 1, 1), 0);
  mp_grid_add_rectangle(g, 100, 100, 70, 70);  // corners in any order: cells 2..3
  EXPECT_EQ(mp_grid_get_cell(g, 2, 2), -1);
  EXPECT_EQ(mp_grid_get_cell(g, 3, 3), -1);
  EXPECT_EQ(mp_grid_get_cell(g, 4, 4), 0);
  mp_grid_clear_rectangle(g, 64, 64, 64, 64);
  EXPECT_EQ(mp_grid_get_cell(g, 2, 2), 0);
  EXPECT_EQ(mp_grid_get_cell(g, 3, 3), -1);
  mp_grid_clear_all(g);
  EXPECT_EQ(mp_grid_get_cell(g, 3, 3), 0);
  EXPECT_EQ(mp_grid_get_cell(g, 2, 1), 0);
}

// Marking reads the boxes the collision queries keep: an instance moved or rescaled since the
// last query marks where it stands now.
TEST_F(GridTest, MarkingFollowsChangesSinceTheLastQuery) {
  const MpGridId g = grid(6, 6);
  Instance& a = make(rock, 32, 32, cell);
  ASSERT_EQ(collision_point(40, 40, rock, false, false), a.id);  // its box is now on record
  mp_grid_add_instances(g, rock, false);
  EXPECT_EQ(mp_grid_get_cell(g, 1, 1), -1);
  mp_grid_clear_all(g);
  a.x = 96;
  a.image_xscale = 2;  // cells 3 and 4
  mp_grid_add_instances(g, rock, false);
  EXPECT_EQ(mp_grid_get_cell(g, 1, 1), 0);
  EXPECT_EQ(mp_grid_get_cell(g, 3, 1), -1);
  EXPECT_EQ(mp_grid_get_cell(g, 4, 1), -1);
  EXPECT_EQ(mp_grid_get_cell(g, 5, 1), 0);
}

// With prec, a disc marks only the cells its shape covers: not the corners of its box.
TEST_F(GridTest, PreciseMarkingFollowsTheShape) {
  make(rock, 0, 0, sprite("spr_Disc", 96, 96, 0, 0, "ellipse"));
  const MpGridId coarse = mp_grid_create(0, 0, 8, 8, 12, 12);
  const MpGridId fine = mp_grid_create(0, 0, 8, 8, 12, 12);
  made.push_back(coarse);
  made.push_back(fine);
  mp_grid_add_instances(coarse, rock, false);
  mp_grid_add_instances(fine, rock, true);
  EXPECT_EQ(mp_grid_get_cell(coarse, 0, 0), -1);
  EXPECT_EQ(mp_grid_get_cell(fine, 0, 0), 0);
  EXPECT_EQ(mp_grid_get_cell(fine, 7, 7), 0);
  EXPECT_EQ(mp_grid_get_cell(fine, 1, 0), -1);
  EXPECT_EQ(mp_grid_get_cell(fine, 4, 4), -1);
}

// The route runs from the start point through the centres of the cells between to the goal.
TEST_F(GridTest, RouteThroughCellCentres) {
  const MpGridId g = grid(10, 10);
  ASSERT_TRUE(mp_grid_path(g, path, 5, 20, 110, 12, true));
  EXPECT_EQ(points(), (Points{{5, 20}, {48, 16}, {80, 16}, {110, 12}}));
  ASSERT_TRUE(mp_grid_path(g, path, 5, 5, 20, 25, true));  // one cell: start and goal only
  EXPECT_EQ(points(), (Points{{5, 5}, {20, 25}}));
  EXPECT_EQ(path_get_point_speed(path, 0), 100);
}

TEST_F(GridTest, DiagonalStepsAndCorners) {
  struct Case {
    const char* what;
    std::vector<std::string> map;
    bool diagonal;
    bool found;
    double length;  // from centre (16, 16) to centre (112, 112)
  };
  const double d = 32 * std::sqrt(2.0);
  const Case cases[] = {
      {"open, diagonal", {"....", "....", "....", "...."}, true, true, 3 * d},
      {"open, straight only", {"....", "....", "....", "...."}, false, true, 6 * 32},
      {"a corner is not cut", {".#..", "....", "....", "...."}, true, true, 64 + 2 * d},
      {"boxed in at the corner", {".#..", "#...", "....", "...."}, true, false, 0},
      {"wall across", {"....", "####", "....", "...."}, true, false, 0},
      {"detour round a wall", {"....", "###.", "....", "...."}, true, true, 6 * 32},
      {"blocked goal", {"....", "....", "....", "...#"}, true, false, 0},
      {"blocked start", {"#...", "....", "....", "...."}, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MpGridId g = grid(4, 4);
    draw(g, c.map);
    path_clear_points(path);
    path_add_point(path, 1, 2, 100);  // a failed plan leaves this point alone
    EXPECT_EQ(mp_grid_path(g, path, 16, 16, 112, 112, c.diagonal), c.found);
    if (c.found) {
      EXPECT_NEAR(path_get_length(path), c.length, 1e-9);
    } else {
      EXPECT_EQ(points(), (Points{{1, 2}}));
    }
  }
}

// The grid keeps its connected regions to refuse unreachable goals without a search: every kind
// of change, in turn, must leave the answers a full search gives.
TEST_F(GridTest, ReachabilityFollowsEveryChange) {
  const MpGridId g = grid(6, 6);
  auto reach = [&](double gx, double gy) { return mp_grid_path(g, path, 16, 16, gx, gy, true); };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool to_far_corner;  // (5, 5)
    bool to_pocket;      // (4, 1), inside the box drawn below
  };
  const Step steps[] = {
      {"open", [] {}, true, true},
      {"a wall across, cell by cell",
       [&] {
         for (int y = 0; y < 6; ++y) mp_grid_add_cell(g, 2, y);
       },
       false, false},
      {"one cell of the wall freed joins both sides", [&] { mp_grid_clear_cell(g, 2, 3); }, true,
       true},
      {"blocked again splits them", [&] { mp_grid_add_cell(g, 2, 3); }, false, false},
      {"a rectangle cleared through the wall",
       [&] { mp_grid_clear_rectangle(g, 64, 128, 95, 159); }, true, true},
      {"a box round the pocket",
       [&] {
         draw(g, {"...###", "...#.#", "...###"});
       },
       true, false},
      {"the pocket's wall freed", [&] { mp_grid_clear_cell(g, 4, 2); }, true, true},
      {"everything blocked but the start",
       [&] {
         mp_grid_add_rectangle(g, 0, 0, 191, 191);
         mp_grid_clear_cell(g, 0, 0);
       },
       false, false},
      {"lone cells freed, then a row that reaches one",
       [&] {
         mp_grid_clear_cell(g, 4, 1);
         mp_grid_clear_cell(g, 5, 5);
         for (int x = 1; x < 5; ++x) mp_grid_clear_cell(g, x, 0);  // reaches (4, 0)
       },
       false, true},
      {"a freed cell joins two regions",
       [&] {
         for (int y = 1; y < 5; ++y) mp_grid_clear_cell(g, 5, y);
         mp_grid_clear_cell(g, 4, 5);  // beside (5, 5), which joins the column
       },
       true, true},
      {"instances marked across",
       [&] {
         mp_grid_clear_all(g);
         for (int y = 0; y < 6; ++y) make(rock, 96, y * 32, cell);
         mp_grid_add_instances(g, rock, false);
       },
       false, false},
      {"all cleared", [&] { mp_grid_clear_all(g); }, true, true},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change();
    EXPECT_EQ(reach(176, 176), st.to_far_corner);
    EXPECT_EQ(reach(144, 48), st.to_pocket);
  }
}

// Grids marked alike share their worked-out regions: a change to one (a freed cell joining two
// regions, a blocked one splitting them) must leave the other's answers as they were.
TEST_F(GridTest, GridsMarkedAlikeAnswerEachForItself) {
  const std::vector<std::string> wall = {"..#...", "..#...", "..#...",
                                         "..#...", "..#...", "..#..."};
  const MpGridId a = grid(6, 6), b = grid(6, 6), c = grid(6, 6, 32, 0);
  for (MpGridId g : {a, b, c}) draw(g, wall);
  auto across = [&](MpGridId g, double left) {
    return mp_grid_path(g, path, left + 16, 16, left + 176, 176, true);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool a, b, c;
  };
  const Step steps[] = {
      {"alike: the wall parts them all", [] {}, false, false, false},
      {"a cell of b's wall freed", [&] { mp_grid_clear_cell(b, 2, 4); }, false, true, false},
      {"a's wall opened elsewhere", [&] { mp_grid_clear_cell(a, 2, 0); }, true, true, false},
      {"b's gap closed again", [&] { mp_grid_add_cell(b, 2, 4); }, true, false, false},
      {"c made like a, then a closed",
       [&] {
         mp_grid_clear_cell(c, 2, 0);
         mp_grid_add_cell(a, 2, 0);
       },
       false, false, true},
      {"a fresh grid marked like b",
       [&] {
         const MpGridId d = grid(6, 6);
         draw(d, wall);
         EXPECT_FALSE(across(d, 0));
         mp_grid_clear_cell(d, 2, 5);
         EXPECT_TRUE(across(d, 0));
       },
       false, false, true},
      {"a grid of another shape whose cells read alike row after row",
       [&] {
         const MpGridId e = grid(9, 4);
         draw(e, {"..#.....#", ".....#...", "..#.....#", ".....#..."});
         EXPECT_TRUE(mp_grid_path(e, path, 16, 16, 8 * 32 + 16, 3 * 32 + 16, true));
       },
       false, false, true},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change();
    EXPECT_EQ(across(a, 0), st.a);
    EXPECT_EQ(across(b, 0), st.b);
    EXPECT_EQ(across(c, 32), st.c);
  }
}

TEST_F(GridTest, OutsideTheGridOrBadIds) {
  const MpGridId g = grid(4, 4, 64, 64);  // a grid that does not start at the room's corner
  EXPECT_FALSE(mp_grid_path(g, path, 10, 10, 100, 100, true));  // start left of it
  EXPECT_TRUE(mp_grid_path(g, path, 70, 70, 100, 100, true));
  EXPECT_FALSE(mp_grid_path(g, path + 1000, 70, 70, 100, 100, true));
  EXPECT_FALSE(mp_grid_path(-1, path, 70, 70, 100, 100, true));
  EXPECT_EQ(mp_grid_create(0, 0, 0, 10, 32, 32), -1);
  mp_grid_destroy(g);
  made.clear();
  EXPECT_EQ(mp_grid_get_cell(g, 0, 0), -1);
}

// The shortest route length in cells between two cells of `blocked` (w x h), by a plain
// Dijkstra search with the planner's step rules; -1 when there is none.
double shortest_route(const std::vector<char>& blocked, int w, int h, int from, int to,
                      bool diagonal) {
  auto free_at = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && !blocked[y * w + x];
  };
  std::vector<double> dist(blocked.size(), std::numeric_limits<double>::infinity());
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  dist[from] = 0;
  open.push({0, from});
  while (!open.empty()) {
    const auto [d, c] = open.top();
    open.pop();
    if (d > dist[c]) continue;
    if (c == to) return d;
    const int cx = c % w, cy = c / w;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
        if (!free_at(cx + dx, cy + dy)) continue;
        if (dx != 0 && dy != 0 && (!free_at(cx + dx, cy) || !free_at(cx, cy + dy))) continue;
        const double nd = d + (dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0);
        const int n = (cy + dy) * w + cx + dx;
        if (nd < dist[n]) {
          dist[n] = nd;
          open.push({nd, n});
        }
      }
    }
  }
  return -1;
}

// Over many random maps the planned route is as short as the shortest one, and found exactly
// when one exists.
TEST_F(GridTest, RoutesAreShortestOnRandomMaps) {
  constexpr int kW = 12, kH = 12;
  std::mt19937 rng(20261227);
  int compared = 0;
  for (int map = 0; map < 300; ++map) {
    const MpGridId g = grid(kW, kH);
    std::vector<char> blocked(kW * kH, 0);
    for (int c = 0; c < kW * kH; ++c) {
      blocked[c] = rng() % 100 < 30;
      if (blocked[c]) mp_grid_add_cell(g, c % kW, c / kW);
    }
    const int from = static_cast<int>(rng() % (kW * kH)), to = static_cast<int>(rng() % (kW * kH));
    if (blocked[from] || blocked[to] || from == to) continue;
    for (bool diagonal : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "map " << map << " diagonal " << diagonal);
      const double want = shortest_route(blocked, kW, kH, from, to, diagonal);
      const bool found = mp_grid_path(g, path, (from % kW) * 32 + 16, (from / kW) * 32 + 16,
                                      (to % kW) * 32 + 16, (to / kW) * 32 + 16, diagonal);
      ASSERT_EQ(found, want >= 0);
      if (found) {
        EXPECT_NEAR(path_get_length(path), want * 32, 1e-6);
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100);
}

// The cells of the route a plan takes between two cells of `blocked` (w x h), both ends
// included, by a plain A* with the planner's step costs (thousandths of a cell, 1414 a diagonal)
// and its order of ties: the lowest estimate of the whole route first, then the longest way
// already come, then the lowest cell. Empty when there is none.
std::vector<int> planned_cells(const std::vector<char>& blocked, int w, int h, int from, int to,
                               bool diagonal) {
  auto free_at = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && !blocked[y * w + x];
  };
  auto estimate = [&](int c) {
    const int dx = std::abs(c % w - to % w), dy = std::abs(c / w - to / w);
    return 1000 * (std::max(dx, dy) - std::min(dx, dy)) + 1414 * std::min(dx, dy);
  };
  std::vector<int> cost(blocked.size(), std::numeric_limits<int>::max()), parent(blocked.size());
  std::vector<char> done(blocked.size(), 0);
  using Item = std::tuple<int, int, int>;  // f, -g, cell
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
  cost[from] = 0;
  parent[from] = -1;
  open.push({estimate(from), 0, from});
  while (!open.empty()) {
    const auto [f, minus_g, c] = open.top();
    open.pop();
    if (done[c] || -minus_g != cost[c]) continue;
    done[c] = 1;
    if (c == to) {
      std::vector<int> cells;
      for (int at = to; at >= 0; at = parent[at]) cells.insert(cells.begin(), at);
      return cells;
    }
    const int cx = c % w, cy = c / w;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const bool diagonal_step = dx != 0 && dy != 0;
        if ((dx == 0 && dy == 0) || (!diagonal && diagonal_step)) continue;
        if (!free_at(cx + dx, cy + dy)) continue;
        if (diagonal_step && (!free_at(cx + dx, cy) || !free_at(cx, cy + dy))) continue;
        const int n = (cy + dy) * w + cx + dx, g = cost[c] + (diagonal_step ? 1414 : 1000);
        if (done[n] || g >= cost[n]) continue;
        cost[n] = g;
        parent[n] = c;
        open.push({g + estimate(n), -g, n});
      }
    }
  }
  return {};
}

// The route is the same cell for cell, ties included, however the grid came to its layout: each
// change after a plan (a cell blocked or freed, a rectangle, the grid cleared), and a change to
// one of two grids marked alike, must show in the next plan of that grid and no other.
TEST_F(GridTest, RoutesFollowEveryChangeCellForCell) {
  constexpr int kW = 10, kH = 10;
  std::mt19937 rng(20261228);
  auto cell_point = [](int c) {
    return std::pair<double, double>(c % kW * 32 + 16, c / kW * 32 + 16);
  };
  int compared = 0;
  for (int map = 0; map < 60; ++map) {
    const MpGridId a = grid(kW, kH), b = grid(kW, kH);
    std::vector<char> blocked_a(kW * kH, 0);
    for (int c = 0; c < kW * kH; ++c) blocked_a[c] = rng() % 100 < 25;
    for (MpGridId g : {a, b})
      for (int c = 0; c < kW * kH; ++c)
        if (blocked_a[c]) mp_grid_add_cell(g, c % kW, c / kW);
    std::vector<char> blocked_b = blocked_a;
    for (int change = 0; change < 12; ++change) {
      const int from = static_cast<int>(rng() % (kW * kH)),
                to = static_cast<int>(rng() % (kW * kH));
      const bool diagonal = rng() % 4 != 0;
      for (auto [g, blocked] : {std::pair{a, &blocked_a}, std::pair{b, &blocked_b}}) {
        SCOPED_TRACE(::testing::Message()
                     << "map " << map << " change " << change << " grid " << (g == a ? "a" : "b"));
        if ((*blocked)[from] || (*blocked)[to]) continue;
        const std::vector<int> want = planned_cells(*blocked, kW, kH, from, to, diagonal);
        const auto [fx, fy] = cell_point(from);
        const auto [tx, ty] = cell_point(to);
        ASSERT_EQ(mp_grid_path(g, path, fx, fy, tx, ty, diagonal), !want.empty());
        if (want.empty()) continue;
        Points cells;
        for (int c : want) cells.push_back(cell_point(c));
        if (from == to) cells.push_back(cells.front());  // start and goal points both
        EXPECT_EQ(points(), cells);
        ++compared;
      }
      // Change grid b only.
      const int c = static_cast<int>(rng() % (kW * kH));
      switch (rng() % 8) {
        case 0:  // a 2 x 2 block
          mp_grid_add_rectangle(b, c % kW * 32, c / kW * 32, c % kW * 32 + 33, c / kW * 32 + 33);
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
              if (c % kW + dx < kW && c / kW + dy < kH) blocked_b[c + dy * kW + dx] = 1;
          break;
        case 1:
          mp_grid_clear_all(b);
          std::fill(blocked_b.begin(), blocked_b.end(), 0);
          break;
        default:
          blocked_b[c] = !blocked_b[c];
          if (blocked_b[c]) {
            mp_grid_add_cell(b, c % kW, c / kW);
          } else {
            mp_grid_clear_cell(b, c % kW, c / kW);
          }
      }
    }
  }
  EXPECT_GT(compared, 500);
}

// A route found is kept while the cells its search read stay as they were: the same few plans,
// asked again between many small changes (a cell blocked or freed, most often far from the
// route, sometimes on it or beside it), must each time give what a fresh search gives.
TEST_F(GridTest, KeptRoutesFollowEveryChange) {
  constexpr int kW = 16, kH = 16;
  std::mt19937 rng(20261229);
  auto cell_point = [](int c) {
    return std::pair<double, double>(c % kW * 32 + 16, c / kW * 32 + 16);
  };
  int compared = 0;
  for (int map = 0; map < 20; ++map) {
    const MpGridId g = grid(kW, kH);
    std::vector<char> blocked(kW * kH, 0);
    for (int c = 0; c < kW * kH; ++c) {
      blocked[c] = rng() % 100 < 20;
      if (blocked[c]) mp_grid_add_cell(g, c % kW, c / kW);
    }
    struct Plan {
      int from, to;
      bool diagonal;
    };
    std::vector<Plan> plans;
    for (int i = 0; i < 6; ++i)
      plans.push_back({static_cast<int>(rng() % (kW * kH)), static_cast<int>(rng() % (kW * kH)),
                       rng() % 4 != 0});
    for (int change = 0; change < 80; ++change) {
      for (const Plan& p : plans) {
        SCOPED_TRACE(::testing::Message() << "map " << map << " change " << change << " plan "
                                          << p.from << " to " << p.to);
        if (blocked[p.from] || blocked[p.to]) continue;
        const std::vector<int> want = planned_cells(blocked, kW, kH, p.from, p.to, p.diagonal);
        const auto [fx, fy] = cell_point(p.from);
        const auto [tx, ty] = cell_point(p.to);
        ASSERT_EQ(mp_grid_path(g, path, fx, fy, tx, ty, p.diagonal), !want.empty());
        if (want.empty()) continue;
        Points cells;
        for (int c : want) cells.push_back(cell_point(c));
        if (p.from == p.to) cells.push_back(cells.front());
        ASSERT_EQ(points(), cells);
        ++compared;
      }
      // Mostly one cell, now and then a cell of a route just planned or a rectangle.
      int c = static_cast<int>(rng() % (kW * kH));
      if (rng() % 4 == 0) {
        const std::vector<int> on =
            planned_cells(blocked, kW, kH, plans[0].from, plans[0].to, plans[0].diagonal);
        if (!on.empty()) c = on[rng() % on.size()];
      }
      if (rng() % 10 == 0) {
        const bool block = rng() % 2 == 0;
        const int x0 = c % kW, y0 = c / kW, x1 = std::min(kW - 1, x0 + 2),
                  y1 = std::min(kH - 1, y0 + 1);
        if (block) {
          mp_grid_add_rectangle(g, x0 * 32, y0 * 32, x1 * 32 + 31, y1 * 32 + 31);
        } else {
          mp_grid_clear_rectangle(g, x0 * 32, y0 * 32, x1 * 32 + 31, y1 * 32 + 31);
        }
        for (int y = y0; y <= y1; ++y)
          for (int x = x0; x <= x1; ++x) blocked[y * kW + x] = block;
      } else {
        blocked[c] = !blocked[c];
        if (blocked[c]) {
          mp_grid_add_cell(g, c % kW, c / kW);
        } else {
          mp_grid_clear_cell(g, c % kW, c / kW);
        }
      }
    }
  }
  EXPECT_GT(compared, 3000);
}

// Each plan is kept once under its own start, goal and kind of step, however many are kept and
// however many were dropped before: asked again, a kept route is found, not searched for and kept
// a second time, and what is found is the route a fresh search gives. Plans whose search expands
// fewer than kSmallestKept cells are not kept at all. Every other round a wall across the middle
// row cuts the routes that cross it, so they are dropped and not kept again until it is gone.
TEST_F(GridTest, EachPlanIsKeptOnce) {
  constexpr int kW = 40, kH = 40, kWallRow = kH / 2;
  const MpGridId g = grid(kW, kH);
  const planner::Grid* grid = planner::find(g);
  ASSERT_NE(grid, nullptr);
  std::mt19937 rng(20261230);
  struct Plan {
    int from, to;
    bool diagonal;
    bool kept = false;
  };
  std::vector<Plan> plans;
  for (int i = 0; i < 600; ++i)
    plans.push_back({static_cast<int>(rng() % (kW * kH)), static_cast<int>(rng() % (kW * kH)),
                     rng() % 3 != 0});
  // Plans named twice count once.
  const auto named = [](const Plan& p) { return std::tie(p.from, p.to, p.diagonal); };
  std::sort(plans.begin(), plans.end(),
            [&](const Plan& a, const Plan& b) { return named(a) < named(b); });
  plans.erase(std::unique(plans.begin(), plans.end(),
                          [&](const Plan& a, const Plan& b) { return named(a) == named(b); }),
              plans.end());
  std::shuffle(plans.begin(), plans.end(), rng);
  std::vector<std::int32_t> fresh, expanded;
  int small = 0;
  for (int round = 0; round < 6; ++round) {
    const bool walled = round % 2 == 1;
    for (Plan& p : plans) {
      if (walled && (p.from / kW == kWallRow || p.to / kW == kWallRow)) continue;
      SCOPED_TRACE(::testing::Message() << "round " << round << " plan " << p.from << " to "
                                        << p.to);
      const auto route = grid->route(p.from % kW, p.from / kW, p.to % kW, p.to / kW, p.diagonal);
      expanded.clear();
      const bool found = planner::search(*grid, p.from % kW, p.from / kW, p.to % kW, p.to / kW,
                                         p.diagonal, fresh, &expanded);
      ASSERT_EQ(!route.empty(), found);
      if (found) {
        ASSERT_EQ(std::vector<std::int32_t>(route.begin(), route.end()), fresh);
      }
      p.kept = found && expanded.size() >= planner::Grid::kSmallestKept;
      small += found && !p.kept;
    }
    // Plans left out keep what they had.
    const auto kept = static_cast<std::size_t>(
        std::count_if(plans.begin(), plans.end(), [](const Plan& p) { return p.kept; }));
    EXPECT_EQ(grid->routes_kept(), kept) << "round " << round;
    const double top = kWallRow * 32, bottom = top + 31, right = kW * 32 - 1;
    if (walled) {
      mp_grid_clear_rectangle(g, 0, top, right, bottom);
    } else {
      mp_grid_add_rectangle(g, 0, top, right, bottom);
    }
  }
  EXPECT_GT(small, 30);  // near plans, searched for each time
}

// The debug view draws in red and leaves the draw colour as the game set it.
TEST_F(GridTest, DrawingLeavesTheColour) {
  const MpGridId g = grid(4, 4);
  draw(g, {"#..#"});
  draw_set_colour(c_blue);
  mp_grid_draw(g);
  EXPECT_EQ(draw_get_colour(), c_blue);
}

}  // namespace
}  // namespace eng::test
