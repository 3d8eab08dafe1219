// Wall art: the sprite a wall takes from the walls beside it, and the one level of re-choosing
// its neighbours.
#include "render/wall_art.h"

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 320, kY = 320;  // the wall whose art is chosen

/// Cells beside the wall at (kX, kY).
struct Offset {
  int dx, dy;
};
constexpr Offset kRight{1, 0}, kDown{0, 1}, kLeft{-1, 0}, kUp{0, -1};

class WallArtTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 1024, 1024);
  }
  static eng::InstanceId make(const char* object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
  static eng::InstanceId wall_at(Offset o) {
    return make("obj_Wall", kX + 32 * o.dx, kY + 32 * o.dy);
  }
  static std::string sprite_of(eng::InstanceId id) {
    return eng::sprite_get_name(eng::find_active(id)->sprite_index);
  }
  /// Gives every wall a sprite no choice makes, so a wall left alone is seen.
  static void mark_every_wall() {
    eng::with(eng::objects().find("obj_Wall"),
              [](eng::Instance& w) { w.sprite_index = eng::asset_get_index("spr_Tower"); });
  }
};

TEST_F(WallArtTest, TheSpriteFollowsThePatternOfWallNeighbours) {
  struct Case {
    const char* name;
    std::vector<Offset> walls;
    std::vector<Offset> others;  ///< the allied camp's walls: another kind, which never counts
    const char* sprite;
  };
  const Case cases[] = {
      {"lone", {}, {}, "spr_Wall"},
      {"one", {kRight}, {}, "spr_Wall"},
      {"straight across", {kRight, kLeft}, {}, "spr_WallTestStraight"},
      {"straight down", {kUp, kDown}, {}, "spr_WallTestStraight"},
      {"corner right-down", {kRight, kDown}, {}, "spr_WallTestCorner"},
      {"corner down-left", {kDown, kLeft}, {}, "spr_WallTestCorner"},
      {"corner left-up", {kLeft, kUp}, {}, "spr_WallTestCorner"},
      {"corner up-right", {kUp, kRight}, {}, "spr_WallTestCorner"},
      {"T", {kRight, kDown, kLeft}, {}, "spr_Wall"},
      {"cross", {kRight, kDown, kLeft, kUp}, {}, "spr_Wall"},
      {"other kinds alone", {}, {kRight, kLeft}, "spr_Wall"},
      {"other kind making a T", {kRight, kLeft}, {kDown}, "spr_WallTestStraight"},
      {"other kind making a corner", {kRight}, {kDown}, "spr_Wall"},
  };
  for (const Case& c : cases) {
    fresh();
    start_room({}, 1024, 1024);
    const eng::InstanceId centre = wall_at({0, 0});
    std::vector<eng::InstanceId> neighbours;
    for (Offset o : c.walls) neighbours.push_back(wall_at(o));
    for (Offset o : c.others) make("obj_WallAlliedZezeru", kX + 32 * o.dx, kY + 32 * o.dy);
    mark_every_wall();
    scr_determine_wall_art(centre, 0);
    EXPECT_EQ(sprite_of(centre), c.sprite) << c.name;
    // Without recursion the neighbours keep their art.
    for (eng::InstanceId n : neighbours) EXPECT_EQ(sprite_of(n), "spr_Tower") << c.name;
  }
}

TEST_F(WallArtTest, RecursionChoosesEachNeighbourAgainOnceAndGoesNoDeeper) {
  // A row of four walls; the art of the second is chosen.
  const eng::InstanceId a = wall_at({-1, 0}), b = wall_at({0, 0}), c = wall_at({1, 0}),
                        d = wall_at({2, 0});
  mark_every_wall();
  scr_determine_wall_art(b, 1);
  EXPECT_EQ(sprite_of(b), "spr_WallTestStraight");
  EXPECT_EQ(sprite_of(a), "spr_Wall");              // one neighbour
  EXPECT_EQ(sprite_of(c), "spr_WallTestStraight");  // between b and d
  EXPECT_EQ(sprite_of(d), "spr_Tower");             // two steps away: left alone
}

TEST_F(WallArtTest, AnObjectTargetChoosesForEachOfItsWallsAndAnUnknownIdForNone) {
  // An L of three walls: the bend is a corner, its two ends plain.
  const eng::InstanceId end1 = wall_at({0, -1}), bend = wall_at({0, 0}), end2 = wall_at({1, 0});
  mark_every_wall();
  scr_determine_wall_art(999999, 1);
  scr_determine_wall_art(eng::noone, 1);
  EXPECT_EQ(sprite_of(bend), "spr_Tower");
  scr_determine_wall_art(eng::objects().find("obj_Wall"), 0);
  EXPECT_EQ(sprite_of(bend), "spr_WallTestCorner");
  EXPECT_EQ(sprite_of(end1), "spr_Wall");
  EXPECT_EQ(sprite_of(end2), "spr_Wall");
}

}  // namespace
}  // namespace game::test
