// A shadow mesh's buffers, bounds and counts made from its outlines, the insides cut into
// triangles (concave and degenerate outlines included), and the mesh drawn in one colour.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/motion.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using Numbers = std::vector<double>;

// The meshes here need no graphics backend: glr_mesh_update works on numbers, and the tests read
// the buffers back as numbers through shadow() and fill(). The room and glr_init come before the
// first mesh of a test.
class GlrMeshBuildTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 640, 480);
    glr_init(1);
  }
  static double at(double mesh, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(mesh), pos).real();
  }
  // Three numbers a vertex: x, y and the extrusion, 0 on the edge itself and 1 on its stretched
  // copy.
  static Numbers shadow(double mesh) {
    return eng::vertex_get_data(at(mesh, glr_mesh::kShadowBuffer));
  }
  // Two numbers a vertex, x and y, so a triangle takes six.
  static Numbers fill(double mesh) { return eng::vertex_get_data(at(mesh, glr_mesh::kFillBuffer)); }
  // The caller owns the list that comes back.
  static eng::DsId list_of(const Numbers& numbers) {
    const eng::DsId list = eng::ds_list_create();
    for (double v : numbers) eng::ds_list_add(list, v);
    return list;
  }
  /// A mesh at (x, y) with one outline through these points.
  static double outline_mesh(const Numbers& points, double x = 0, double y = 0) {
    const double mesh = glr_mesh_create(x, y, 1);
    const eng::DsId list = list_of(points);
    glr_mesh_submesh_add_list(mesh, list, 0, 0);
    // The list goes before glr_mesh_update reads the outlines, so the mesh must hold its own copy
    // of the points, not this list's id.
    eng::ds_list_destroy(list);
    return mesh;
  }
  /// Puts an outline of these numbers, as they are, in the mesh's outline list.
  static void add_raw_outline(double mesh, const Numbers& numbers) {
    // The list is not destroyed here: the mesh's outline list holds its id, and glr_mesh_update
    // follows that id. Going round the builders lets outlines too short or of an odd length reach
    // the update as they are.
    eng::ds_list_add(glr_detail::mesh_outlines(mesh), list_of(numbers));
  }
};

TEST_F(GlrMeshBuildTest, ABoxGivesFourWallsAndTwoTriangles) {
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_submesh_add_box(mesh, 32, 16, 0, 0);
  glr_mesh_update(mesh);

  const Numbers walls = shadow(mesh);
  // Four edges, six vertices for the two triangles of a wall, three numbers a vertex.
  ASSERT_EQ(walls.size(), 24u * 3);
  // The first edge's wall: (P, 1), (Q, 0), (Q, 1), (P, 0), (Q, 0), (P, 1).
  EXPECT_EQ(Numbers(walls.begin(), walls.begin() + 18),
            (Numbers{0, 0, 1, 32, 0, 0, 32, 0, 1, 0, 0, 0, 32, 0, 0, 0, 0, 1}));
  // The closing edge runs from the last point back to the first.
  EXPECT_EQ(Numbers(walls.end() - 18, walls.end()),
            (Numbers{0, 16, 1, 0, 0, 0, 0, 0, 1, 0, 16, 0, 0, 0, 0, 0, 16, 1}));
  // The corner at (0, 0), (32, 0), (32, 16) has a cross product of 32 * 16 = 512, above 0, and
  // holds no other point, so it is cut and (32, 0) removed. The next try starts from (0, 0) again
  // and takes the three points left.
  EXPECT_EQ(fill(mesh), (Numbers{0, 0, 32, 0, 32, 16, 0, 0, 32, 16, 0, 16}));
  EXPECT_EQ(at(mesh, glr_mesh::kCoordinateCount), 8);
  EXPECT_EQ(at(mesh, glr_mesh::kVertexCount), 4);
  // The fill count is the coordinates divided by 3, 12 / 3 = 4, which makes two for a triangle; it
  // is neither the number of triangles (2) nor that of vertices (6).
  EXPECT_EQ(at(mesh, glr_mesh::kFillCount), 4);
  // The farthest point from the mesh's origin is (32, 16): 32 * 32 + 16 * 16 = 1280. The scaled
  // radius is the same while both scales are 1.
  EXPECT_NEAR(at(mesh, glr_mesh::kRadius), std::sqrt(1280.0), 1e-9);
  EXPECT_NEAR(at(mesh, glr_mesh::kScaledRadius), std::sqrt(1280.0), 1e-9);
}

TEST_F(GlrMeshBuildTest, OutlinesAreCutIntoTrianglesThatKeepTheirTurn) {
  // The expected triangles also fix the order of the cuts. In the flat case the corner at (0, 0),
  // (10, 0), (20, 0) has a cross product of 0 and is passed over, so the first cut starts at (10,
  // 0). In the last case (4, 4) lies on the side from (9, 9) back to (0, 0); a point on a side
  // counts as inside, so that corner has to wait. The crossing's two halves cancel to area 0, its
  // first corner gives -100, and after one cut the rest turns the other way.
  const struct {
    const char* what;
    Numbers points;
    Numbers triangles;
  } cases[] = {
      {"a box listed anticlockwise",
       {0, 0, 0, 16, 32, 16, 32, 0},
       {0, 0, 0, 16, 32, 16, 0, 0, 32, 16, 32, 0}},
      {"an L",
       {0, 0, 20, 0, 20, 10, 10, 10, 10, 20, 0, 20},
       {0, 0, 20, 0, 20, 10, 0, 0, 20, 10, 10, 10, 0, 0, 10, 10, 10, 20, 0, 0, 10, 20, 0, 20}},
      {"a first corner that is flat",
       {0, 0, 10, 0, 20, 0, 10, 10},
       {10, 0, 20, 0, 10, 10, 10, 0, 10, 10, 0, 0}},
      {"a reflex first corner: the clipping moves on",
       {0, 20, 10, 10, 20, 20, 20, 0, 0, 0},
       {10, 10, 20, 20, 20, 0, 10, 10, 20, 0, 0, 0, 10, 10, 0, 0, 0, 20}},
      {"a crossing of no area goes by its first corner, which turns back",
       {0, 0, 10, 10, 10, 0, 0, 10},
       {0, 0, 10, 10, 10, 0}},
      {"a point on the corner's first edge keeps it from being cut",
       {0, 0, 9, 0, 9, 9, 4, 4, 0, 9},
       {9, 0, 9, 9, 4, 4, 4, 4, 0, 9, 0, 0, 4, 4, 0, 0, 9, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double mesh = outline_mesh(c.points);
    glr_mesh_update(mesh);
    // Compared number for number: a change in where the clipping starts or resumes fails here even
    // if the same area is still covered.
    EXPECT_EQ(fill(mesh), c.triangles);
    EXPECT_EQ(at(mesh, glr_mesh::kFillCount), static_cast<double>(c.triangles.size()) / 3);
  }
}

// Shapes with as many corners turning in as out, or more: their turn is that of their area, so
// the triangles cover the shape itself, wherever its first corner lies.
TEST_F(GlrMeshBuildTest, AShapeWithManyDentsIsFilledInsideItself) {
  // Four tips and four dents: a 4 x 4 middle (16) and four points of base 4 and height 8 (16 each)
  // make the area 80. Its first corner has a cross product of 2 * 10 - 8 * 10 = -60, against the
  // outline's own turn.
  const Numbers star = {10, 0, 12, 8, 20, 10, 12, 12, 10, 20, 8, 12, 0, 10, 8, 8};
  // Nine of the twelve corners turn in and only (0, 0), (60, 0) and (30, 52) turn out, so going by
  // the majority of corners would give the wrong turn.
  const Numbers dented = {0,  0,  19, 4,  30, 6,  41, 4,  60, 0,  47, 14,
                          40, 23, 36, 34, 30, 52, 24, 34, 20, 23, 13, 14};
  // Here `from` counts numbers, not points, and must be even, or x and y would change places: 2
  // starts one point later, 4 two points later.
  const auto turned = [](const Numbers& n, std::size_t from) {
    Numbers out;
    for (std::size_t k = 0; k < n.size(); ++k) out.push_back(n[(k + from) % n.size()]);
    return out;
  };
  // Walks back a pair at a time so that x stays before y; the outline then starts from its last
  // point.
  const auto reversed = [](const Numbers& n) {
    Numbers out;
    for (std::size_t k = n.size(); k >= 2; k -= 2) out.insert(out.end(), {n[k - 2], n[k - 1]});
    return out;
  };
  const struct {
    const char* what;
    Numbers points;
    double area;  // clockwise on screen above 0
  } cases[] = {
      {"a star begun at a tip", star, 80},
      {"a star begun at a dent", turned(star, 2), 80},
      {"a star the other way round", reversed(star), -80},
      {"a triangle of dented sides", dented, 999},
      {"the same from a dent, the other way round", reversed(turned(dented, 4)), -999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double mesh = outline_mesh(c.points);
    glr_mesh_update(mesh);
    const Numbers t = fill(mesh);
    // Each cut removes one point until two are left, so n points give n - 2 triangles: 6 for the
    // star, 36 numbers. The check is fatal because the loop below reads six numbers at a time.
    ASSERT_EQ(t.size(), (c.points.size() / 2 - 2) * 6) << "every point but two cut off";
    double area = 0;
    for (std::size_t k = 0; k < t.size(); k += 6) {
      // Twice the triangle's signed area, by the same formula as Corner::cross in the build.
      const double cross =
          (t[k + 2] - t[k]) * (t[k + 5] - t[k + 1]) - (t[k + 3] - t[k + 1]) * (t[k + 4] - t[k]);
      // A product above 0 means that both have the same sign, whichever way the outline runs.
      EXPECT_GT(cross * c.area, 0) << "triangle " << k / 6 << " turns the outline's way";
      area += cross / 2;
    }
    // As no triangle turns the other way, nothing cancels in the sum, and a triangle that filled a
    // dent from outside would make it too large.
    EXPECT_NEAR(area, c.area, 1e-9);
  }
}

// Outlines on which no corner can ever be cut end the clipping with what they gave; short ones
// still have walls.
TEST_F(GlrMeshBuildTest, OutlinesWithoutAnInsideEndWithTheirWalls) {
  // A wall is made for each point, also for the one that closes the outline: two points give the
  // segment there and back (12 vertices), one point a wall onto itself (6). Seven numbers are
  // walked as four starts, 0, 2, 4 and 6, with the indexes wrapping round, hence 24 wall vertices
  // and 7 / 2 = 3.5 points. Their clipping cuts one triangle, which leaves five numbers, too few
  // to go on.
  const struct {
    const char* what;
    Numbers numbers;
    std::size_t wall_vertices, fill_vertices;
    double points;
  } cases[] = {
      {"points in a line", {0, 0, 10, 0, 20, 0, 30, 0}, 24, 0, 4},
      {"one point repeated", {5, 5, 5, 5, 5, 5}, 18, 0, 3},
      {"a crossing", {0, 0, 10, 10, 10, 0, 0, 10}, 24, 3, 4},
      {"two points: two walls over one segment", {0, 0, 10, 0}, 12, 0, 2},
      {"one point: one wall of no size", {3, 4}, 6, 0, 1},
      {"no point", {}, 0, 0, 0},
      {"an odd number of numbers", {0, 0, 10, 0, 10, 10, 0}, 24, 3, 3.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double mesh = glr_mesh_create(0, 0, 1);
    add_raw_outline(mesh, c.numbers);
    // This must return at all: on points in a line no corner passes, and only the count of misses
    // in a row ends the clipping.
    glr_mesh_update(mesh);
    EXPECT_EQ(shadow(mesh).size(), c.wall_vertices * 3);
    EXPECT_EQ(fill(mesh).size(), c.fill_vertices * 2);
    EXPECT_EQ(at(mesh, glr_mesh::kVertexCount), c.points);
    EXPECT_EQ(at(mesh, glr_mesh::kCoordinateCount), static_cast<double>(c.numbers.size()));
  }
}

TEST_F(GlrMeshBuildTest, EveryBuildersOutlineCountsItsPointsWallsAndTriangles) {
  const double surf = eng::surface_create(24, 8);
  const eng::AssetIndex sprite =
      eng::sprite_create_from_surface(surf, 0, 0, 24, 8, false, false, 0, 0);
  eng::surface_free(surf);
  const eng::AssetIndex tiles = eng::asset_get_index("bgd_EnvironmentTiles");
  // The tiles touch, yet they are not merged into one outline: the case below expects 3 * 4 points
  // and 3 * 2 triangles. They lie at depth 1000, the depth that case passes to the builder.
  for (double x : {0.0, 32.0, 64.0}) eng::tile_add(tiles, 0, 0, 32, 32, x, 0, 1000);
  const eng::AssetIndex path = eng::path_add();
  // A notched outline of six points: four triangles.
  for (auto [px, py] :
       {std::pair{0.0, 0.0}, {30.0, 0.0}, {30.0, 30.0}, {20.0, 30.0}, {20.0, 10.0}, {0.0, 10.0}})
    eng::path_add_point(path, px, py, 100);
  const eng::DsId points = list_of({0, 0, 10, 0, 0, 10});

  // One outline of n points gives n - 2 triangles, concave or not. Several outlines are cut apart
  // from one another: the box and the circle have 4 + 6 points and 2 + 4 triangles, not the 8 that
  // one outline of ten points would give.
  const struct {
    const char* what;
    std::function<void(double)> build;
    double points;
    double triangles;
  } cases[] = {
      {"a box", [](double m) { glr_mesh_submesh_add_box(m, 32, 32, 0, 0); }, 4, 2},
      {"a sprite's box", [&](double m) { glr_mesh_submesh_add_box_from_sprite(m, sprite, 0, 0); },
       4, 2},
      {"a run of three tiles", [](double m) { glr_mesh_submesh_add_from_tiles(m, 1000, 0, 0); }, 12,
       6},
      {"a list of three points", [&](double m) { glr_mesh_submesh_add_list(m, points, 0, 0); }, 3,
       1},
      {"a circle of 12 segments", [](double m) { glr_mesh_submesh_add_circle(m, 50, 12, 0, 0); },
       12, 10},
      {"a JSON text of five points",
       [](double m) { glr_mesh_submesh_add_json(m, "[[0,0],[9,0],[9,9],[4,4],[0,9]]", 0, 0); }, 5,
       3},
      {"a path of six points", [&](double m) { glr_mesh_submesh_add_path(m, path, 0, 0); }, 6, 4},
      {"a box and a circle",
       [](double m) {
         glr_mesh_submesh_add_box(m, 1, 1, 0, 0);
         glr_mesh_submesh_add_circle(m, 5, 6, 0, 0);
       },
       10, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double mesh = glr_mesh_create(0, 0, 1);
    c.build(mesh);
    glr_mesh_update(mesh);
    EXPECT_EQ(at(mesh, glr_mesh::kVertexCount), c.points);
    EXPECT_EQ(at(mesh, glr_mesh::kCoordinateCount), 2 * c.points);
    // An outline has as many edges as points, since the last is joined to the first, and a wall
    // has six vertices.
    EXPECT_EQ(eng::vertex_get_number(at(mesh, glr_mesh::kShadowBuffer)), 6 * c.points);
    EXPECT_EQ(eng::vertex_get_number(at(mesh, glr_mesh::kFillBuffer)), 3 * c.triangles);
    // Two for a triangle, while the buffer above holds three vertices for it.
    EXPECT_EQ(at(mesh, glr_mesh::kFillCount), 2 * c.triangles);
  }
}

TEST_F(GlrMeshBuildTest, TheBoundsAreTheFarthestPointAndTakeTheLargerScale) {
  // The radius is measured from the mesh's own origin, so its place in the room must not show in
  // it. The box reaches only 5, to (3, 4); the circle decides with 7.
  const double mesh = glr_mesh_create(100, 100, 1);
  glr_mesh_submesh_add_box(mesh, 3, 4, 0, 0);
  glr_mesh_submesh_add_circle(mesh, 2, 4, -5, 0);  // its far point (-7, 0)
  const auto record = static_cast<eng::DsId>(mesh);
  // Written straight into the record, the scales change nothing by themselves: the scaled radius
  // is worked out again only by glr_mesh_update.
  eng::ds_list_replace(record, glr_mesh::kXScale, 2);
  eng::ds_list_replace(record, glr_mesh::kYScale, 3);
  glr_mesh_update(mesh);
  EXPECT_NEAR(at(mesh, glr_mesh::kRadius), 7, 1e-9);
  // 7 times the larger of 2 and 3.
  EXPECT_NEAR(at(mesh, glr_mesh::kScaledRadius), 21, 1e-9);
  // Only the larger scale counts, whichever it is, and a scale below 1 shrinks it.
  eng::ds_list_replace(record, glr_mesh::kXScale, 0.5);
  eng::ds_list_replace(record, glr_mesh::kYScale, 0.25);
  glr_mesh_update(mesh);
  // 7 times the larger of 0.5 and 0.25.
  EXPECT_NEAR(at(mesh, glr_mesh::kScaledRadius), 3.5, 1e-9);
}

TEST_F(GlrMeshBuildTest, AnUpdateReplacesBothBuffersWithTheSameGeometry) {
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_submesh_add_box(mesh, 32, 16, 0, 0);
  glr_mesh_update(mesh);
  const double walls = at(mesh, glr_mesh::kShadowBuffer), inside = at(mesh, glr_mesh::kFillBuffer);
  // Copied out now, because the second update deletes the buffers they come from.
  const Numbers walls_data = shadow(mesh), fill_data = fill(mesh);
  glr_mesh_update(mesh);
  // An update gives both buffers new ids, so an id read from the record earlier no longer stands
  // for the mesh.
  EXPECT_NE(at(mesh, glr_mesh::kShadowBuffer), walls);
  EXPECT_NE(at(mesh, glr_mesh::kFillBuffer), inside);
  EXPECT_EQ(eng::vertex_get_number(walls), 0) << "the old buffers are deleted";
  EXPECT_EQ(eng::vertex_get_number(inside), 0);
  EXPECT_EQ(shadow(mesh), walls_data);
  EXPECT_EQ(fill(mesh), fill_data);
  EXPECT_EQ(at(mesh, glr_mesh::kVertexCount), 4);

  // An outline added after an update counts from the next one, with the others.
  glr_mesh_submesh_add_box(mesh, 1, 1, 0, 0);
  // Adding an outline only extends the list; the counts and buffers still describe the last
  // update.
  EXPECT_EQ(at(mesh, glr_mesh::kVertexCount), 4);
  glr_mesh_update(mesh);
  EXPECT_EQ(at(mesh, glr_mesh::kVertexCount), 8);
  // Two boxes of two triangles, three vertices each, two numbers a vertex.
  EXPECT_EQ(fill(mesh).size(), 4u * 3 * 2);
}

TEST_F(GlrMeshBuildTest, AMeshWithoutOutlinesGetsEmptyBuffersAndZeroes) {
  const double mesh = glr_mesh_create(5, 5, 0);
  // Set before the update, so that a message from it would be caught as well as one from the draw.
  capture_debug();
  glr_mesh_update(mesh);
  const double walls = at(mesh, glr_mesh::kShadowBuffer), inside = at(mesh, glr_mesh::kFillBuffer);
  // Even with nothing in them, both are real buffers: -1 is the value for which glr_mesh_draw
  // skips the submit, and it would hide whether an empty buffer can be drawn.
  EXPECT_NE(walls, -1);
  EXPECT_NE(inside, -1);
  EXPECT_NE(walls, inside);
  EXPECT_EQ(eng::vertex_get_number(walls), 0);
  EXPECT_EQ(eng::vertex_get_number(inside), 0);
  // With no outlines the loops of the update do not run, so the radius and the sums keep their
  // starting 0.
  for (int pos : {glr_mesh::kRadius, glr_mesh::kScaledRadius, glr_mesh::kCoordinateCount,
                  glr_mesh::kFillCount, glr_mesh::kVertexCount})
    EXPECT_EQ(at(mesh, pos), 0) << "field " << pos;
  // Empty buffers are replaced like full ones.
  glr_mesh_update(mesh);
  EXPECT_NE(at(mesh, glr_mesh::kShadowBuffer), walls);
  EXPECT_NE(at(mesh, glr_mesh::kFillBuffer), inside);
  // Drawing it draws nothing and says nothing.
  glr_mesh_draw(mesh, eng::c_white, 1);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(debug_lines.empty()) << debug_lines.front();
}

// Adds a headless OpenGL backend, so that the pixels of a drawn mesh can be read back.
class GlrMeshDrawTest : public GlrMeshBuildTest {
 protected:
  void SetUp() override {
    // Calls the grandparent's SetUp and repeats the parent's steps, because the graphics have to
    // start before the room and glr_init; the parent would do both first. Where OpenGL cannot
    // start, the tests are skipped.
    test::GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    start_room({}, 640, 480);
    glr_init(1);
  }
};

// A U whose notch opens downwards: 60 x 60 with the notch from x 20 to 40, y 20 to 60.
constexpr double kNotched[] = {0, 0, 60, 0, 60, 60, 40, 60, 40, 20, 20, 20, 20, 60, 0, 60};

TEST_F(GlrMeshDrawTest, AConcaveOutlineIsFilledAndItsNotchLeftEmpty) {
  const double red = eng::make_colour_rgb(255, 0, 0);
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "listed anticlockwise" : "listed clockwise");
    Numbers points;
    for (int i = 0; i < 16; i += 2) {
      // Takes the pairs from the last to the first, 14, 12 and so on down to 0, with x still
      // before y.
      const int k = reversed ? 14 - i : i;
      points.push_back(kNotched[k]);
      points.push_back(kNotched[k + 1]);
    }
    // Placed at (10, 10), the shape covers 10 to 70 both ways and its notch x 30 to 50, y 30 to
    // 70.
    const double mesh = outline_mesh(points, 10, 10);
    glr_mesh_update(mesh);
    ASSERT_EQ(fill(mesh).size(), 6u * 3 * 2) << "six triangles";

    const double target = eng::surface_create(80, 80);
    eng::surface_set_target(target);
    // Cleared with alpha 0, so a pixel the mesh does not touch reads as 0 with its alpha included.
    eng::draw_clear_alpha(eng::c_black, 0);
    glr_mesh_draw(mesh, red, 1);
    // Checked while the target is still set: the draw itself must leave no shader and the identity
    // as world transform, or they would carry over into the next draw.
    EXPECT_EQ(eng::shader_current(), -1);
    EXPECT_EQ(eng::matrix_get(eng::matrix_world), eng::matrix_build_identity());
    eng::surface_reset_target();

    // The colour with full alpha, 255, in the byte above its three channels.
    const double filled = red + 255.0 * 16777216;
    for (auto [x, y] : {std::pair{15.0, 15.0},
                        {65.0, 15.0},
                        {40.0, 20.0},
                        {15.0, 65.0},
                        {65.0, 65.0},
                        {25.0, 40.0},
                        {55.0, 40.0}})
      EXPECT_EQ(eng::surface_getpixel_ext(target, x, y), filled) << x << ", " << y;
    // The first three lie in the notch, the last two outside the shape altogether.
    for (auto [x, y] :
         {std::pair{40.0, 45.0}, {35.0, 65.0}, {45.0, 35.0}, {5.0, 5.0}, {75.0, 40.0}})
      EXPECT_EQ(eng::surface_getpixel_ext(target, x, y), 0) << x << ", " << y;
    eng::surface_free(target);
  }
}

TEST_F(GlrMeshDrawTest, TheMeshIsPlacedByItsMatrixInItsColour) {
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_submesh_add_box(mesh, 10, 10, 0, 0);
  glr_mesh_update(mesh);
  // Twice as large and moved to (20, 4).
  eng::ds_list_replace(static_cast<eng::DsId>(mesh), glr_mesh::kWorldMatrix,
                       eng::matrix_to_value(eng::matrix_build(20, 4, 0, 0, 0, 0, 2, 2, 1)));
  const double target = eng::surface_create(64, 64);
  eng::surface_set_target(target);
  eng::draw_clear_alpha(eng::c_black, 0);
  const double colour = eng::make_colour_rgb(10, 200, 90);
  glr_mesh_draw(mesh, colour, 1);
  eng::surface_reset_target();
  // Scaled by 2 and then moved, the box covers x 20 to 40 and y 4 to 24. These two pixels lie just
  // within opposite corners; (41, 10) is past the right side, and (10, 10) would be covered if the
  // box were scaled but not moved. The matrix was replaced after the update, as the draw reads it
  // from the record.
  EXPECT_EQ(eng::surface_getpixel_ext(target, 21, 5), colour + 255.0 * 16777216);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 38, 22), colour + 255.0 * 16777216);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 41, 10), 0);
  EXPECT_EQ(eng::surface_getpixel_ext(target, 10, 10), 0);
}

TEST_F(GlrMeshDrawTest, ItsAlphaBlendsTheColourOverWhatIsThere) {
  const double mesh = glr_mesh_create(0, 0, 1);
  glr_mesh_submesh_add_box(mesh, 10, 10, 0, 0);
  glr_mesh_update(mesh);
  const double target = eng::surface_create(16, 16);
  eng::surface_set_target(target);
  eng::draw_clear_alpha(eng::c_white, 1);
  glr_mesh_draw(mesh, eng::make_colour_rgb(255, 0, 0), 0.5);
  eng::surface_reset_target();
  const double pixel = eng::surface_getpixel(target, 5, 5);
  EXPECT_EQ(eng::colour_get_red(pixel), 255);
  // Half of 0 and half of 255 is 127.5, so the tolerance of 1 admits rounding either way. Red is
  // 255 in both colours and stays so.
  EXPECT_NEAR(eng::colour_get_green(pixel), 128, 1);
  EXPECT_NEAR(eng::colour_get_blue(pixel), 128, 1);
  EXPECT_EQ(eng::surface_getpixel(target, 12, 12), eng::c_white) << "outside the box";
  eng::surface_free(target);
}

}  // namespace
}  // namespace game
