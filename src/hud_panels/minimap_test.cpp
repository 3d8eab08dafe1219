// The minimap: the structures by health in its cached image, the commander and the units over it,
// when it rebuilds, and what it draws from one frame to the next.
#include "hud_panels/minimap.h"

#include <cmath>
#include <vector>

#include "construction/construction_test_support.h"
#include "defences/wall.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "game/pause.h"
#include "settlers/trades.h"

namespace game::test {
namespace {

constexpr double kGreen = 32768, kBlue = 16711680, kYellow = 65535, kRed = 255;
constexpr double kGrey = 8421504;
constexpr int kFirstRebuild = 15;  ///< steps into the room
constexpr int kRebuildEvery = 60;  ///< steps
constexpr int kMarkersEvery = 6;   ///< steps

class MinimapTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }

  /// The commander's cell where he starts, at (400, 400).
  static constexpr double kHomeColumn = 12, kHomeRow = 12;

  static obj_Minimap& map() { return *eng::first<obj_Minimap>(); }

  /// A square the map drew, by the cell it stands for.
  struct Square {
    double column, row, colour;
    bool operator==(const Square&) const = default;
  };
  /// What one step drew of the map.
  struct Frame {
    std::vector<Square> image;  ///< squares drawn into the cached image, in order
    int imageDraws = 0;         ///< draws of the image on the screen
    double imageAlpha = 0;
    std::vector<Square> markers;  ///< squares drawn on the screen, in order
    /// Whether the image shows a square of `colour` at the cell.
    [[nodiscard]] bool shows(double column, double row, double colour) const {
      for (const Square& s : image)
        if (s == Square{column, row, colour}) return true;
      return false;
    }
  };

  /// One step, and what it drew of the map.
  static Frame frame() {
    const auto log = draws_of([] { step(); });
    const obj_Minimap& m = map();
    const int texture = eng::surface_get_texture(m.minimapSurface);
    Frame f;
    for (const auto& c : log) {
      if (c.vertices.empty()) continue;
      const DrawBox b = draw_box(c);
      const double colour = c.vertices[0].colour;
      if (m.minimapSurface >= 0 && c.target == m.minimapSurface && c.texture < 0) {
        f.image.push_back({b.left / 3, b.top / 3, colour});
        EXPECT_EQ(c.blend_src, eng::bm_one);
        EXPECT_EQ(c.blend_dest, eng::bm_inv_src_alpha);
      } else if (c.target < 0 && texture >= 0 && c.texture == texture) {
        f.imageDraws += 1;
        f.imageAlpha = b.alpha;
        EXPECT_EQ(b.left, m.startX);
        EXPECT_EQ(b.top, m.startY);
        EXPECT_EQ(c.blend_src, eng::bm_src_alpha) << "normal blending again";
      } else if (c.target < 0 && c.texture < 0 && (colour == eng::c_white || colour == kGrey) &&
                 b.left >= m.startX && b.top >= m.startY) {
        f.markers.push_back({(b.left - m.startX) / 3, (b.top - m.startY) / 3, colour});
        EXPECT_NEAR(b.alpha, 1, 1.0 / 255) << "markers are opaque";
      }
    }
    return f;
  }
  /// Steps up to and including the next rebuild of the grid; what that step drew.
  static Frame until_rebuilt() {
    for (int i = 0; i < 200; ++i) {
      const bool rebuilds = map().alarm[0] == 1;
      Frame f = frame();
      if (rebuilds) return f;
    }
    ADD_FAILURE() << "the map never rebuilt";
    return {};
  }
  /// Steps up to and including the next refresh of the markers; what that step drew.
  static Frame until_markers_refreshed() {
    for (int i = 0; i < 20; ++i) {
      const bool refreshes = map().alarm[1] == 1;
      Frame f = frame();
      if (refreshes) return f;
    }
    ADD_FAILURE() << "the markers never refreshed";
    return {};
  }
  static obj_Structure& structure(eng::InstanceId id) { return *eng::as<obj_Structure>(id); }
};

TEST_F(MinimapTest, NothingIsDrawnBeforeTheFirstRebuildThenTheImageAtThreeQuarters) {
  start_building(0, 0);  // the room's first step is done
  for (int s = 2; s < kFirstRebuild; ++s) {
    const Frame f = frame();
    EXPECT_TRUE(f.image.empty() && f.markers.empty() && f.imageDraws == 0) << "step " << s;
  }
  const Frame first = frame();
  EXPECT_EQ(first.imageDraws, 1);
  EXPECT_NEAR(first.imageAlpha, 0.75, 1.0 / 255);
  EXPECT_EQ(first.markers, (std::vector<Square>{{kHomeColumn, kHomeRow, eng::c_white}}));
  // The image is drawn once per rebuild and shown as it is in between.
  obj_Minimap& m = map();
  EXPECT_EQ(m.startY, 1080 - 64 * 3) << "its bottom on the screen's";
  EXPECT_EQ(eng::surface_get_width(m.minimapSurface), 64 * 3);
  EXPECT_EQ(eng::surface_get_height(m.minimapSurface), 64 * 3);
  for (int s = 0; s < kRebuildEvery - 1; ++s) {
    const Frame f = frame();
    EXPECT_TRUE(f.image.empty()) << "step " << s;
    EXPECT_EQ(f.imageDraws, 1) << "step " << s;
  }
  // Whatever was drawn before it, its commander is opaque, and it leaves white behind.
  const auto log = draws_of([&] {
    eng::draw_set_colour(eng::c_red);
    eng::draw_set_alpha(0.3);
    m.draw_gui();
  });
  ASSERT_EQ(log.size(), 2u) << "the image and the commander";
  EXPECT_NEAR(draw_box(log[1]).alpha, 1, 1.0 / 255);
  EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
}

TEST_F(MinimapTest, AStructuresSquareIsColouredByItsHealth) {
  struct Case {
    double fraction, colour;
  };
  const Case cases[] = {{1.5, kGreen},    {1, kGreen},     {0.99, kBlue}, {0.66, kBlue},
                        {0.659, kYellow}, {0.33, kYellow}, {0.329, kRed}, {0.05, kRed}};
  std::vector<eng::PlacedInstance> walls;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    walls.push_back(at("obj_Wall", 32 * (2 + 2 * i), 32 * 20));
  start_building(0, 0, walls);
  int i = 0;
  eng::each<obj_Wall>([&](obj_Wall& w) { w.hp = cases[i++].fraction * w.startHealth; });
  const Frame f = until_rebuilt();
  ASSERT_EQ(f.image.size(), std::size(cases));
  for (i = 0; i < static_cast<int>(std::size(cases)); ++i)
    EXPECT_TRUE(f.shows(2 + 2 * i, 20, cases[i].colour)) << cases[i].fraction;
}

// A room 1,000 pixels wide has 32 columns, the last holding its last 8 pixels; a building three
// cells wide there marks the one column that exists.
TEST_F(MinimapTest, ASquareCoversTheFootprintAndStopsAtTheMapsEdge) {
  start_room(play_room({at("obj_Player", 400, 400), at("obj_Wall", 320, 320),
                        at("obj_HealingFountain", 480, 320), at("obj_Granary", 640, 320),
                        at("obj_Granary", 992, 480)}),
             1000, 800);
  step();
  EXPECT_EQ(map().mapWidth, 32);
  EXPECT_EQ(map().mapHeight, 25);
  struct Case {
    const char* object;
    double size;
  };
  for (const Case& c :
       {Case{"obj_Wall", 1}, Case{"obj_HealingFountain", 2}, Case{"obj_Granary", 3}})
    EXPECT_EQ(eng::get(eng::objects().find(c.object), &obj_Structure::sizeOnGrid, 0.0), c.size)
        << c.object;
  const Frame f = until_rebuilt();
  std::vector<Square> want{{10, 10, kGreen}};
  for (double col : {15, 16})
    for (double row : {10, 11}) want.push_back({col, row, kGreen});
  for (double col : {20, 21, 22})
    for (double row : {10, 11, 12}) want.push_back({col, row, kGreen});
  for (double row : {15, 16, 17}) want.push_back({31, row, kGreen});
  EXPECT_EQ(f.image.size(), want.size());
  for (const Square& s : want)
    EXPECT_TRUE(f.shows(s.column, s.row, s.colour)) << s.column << ", " << s.row;
}

TEST_F(MinimapTest, TheCommanderIsWhiteAndEachUnitAGreySquareDrawnOverHim) {
  obj_Player& me = start_building(0, 0);
  auto& miner = *eng::as<obj_Miner>(eng::instance_create<obj_Miner>(kHomeX, kHomeY));
  auto& farmer = *eng::as<obj_Farmer>(eng::instance_create<obj_Farmer>(kHomeX + 320, kHomeY));
  for (obj_PlayerNPC* unit :
       {static_cast<obj_PlayerNPC*>(&miner), static_cast<obj_PlayerNPC*>(&farmer)}) {
    unit->drop_states();
    unit->path_end();
  }
  EXPECT_TRUE(until_rebuilt().image.empty()) << "units are not structures on the map";
  me.x = 32 * 30 + 5;  // the last pixels of a cell still count as it
  me.y = 32 * 12 + 31;
  miner.x = me.x;
  miner.y = me.y;
  Frame f = until_markers_refreshed();
  ASSERT_EQ(f.markers.size(), 3u);
  EXPECT_EQ(f.markers[0], (Square{30, 12, eng::c_white}));
  EXPECT_EQ(f.markers[1], (Square{30, 12, kGrey})) << "drawn after him, so it covers him";
  EXPECT_EQ(f.markers[2], (Square{eng::floor(farmer.x / 32), eng::floor(farmer.y / 32), kGrey}));
  // Sampled five times a second: a move shows at the sixth step at the latest.
  me.x += 32;
  for (int s = 1; s < kMarkersEvery; ++s) {
    f = frame();
    ASSERT_FALSE(f.markers.empty());
    EXPECT_EQ(f.markers[0].column, 30) << "step " << s;
  }
  EXPECT_EQ(frame().markers[0].column, 31);
}

TEST_F(MinimapTest, ABuildingShowsAndAFallenOneGoesAtTheNextRebuild) {
  start_building(0, 0);
  until_rebuilt();
  const eng::InstanceId wall = eng::instance_create<obj_Wall>(32 * 40, 32 * 40);
  for (int s = 0; s < kRebuildEvery - 1; ++s) EXPECT_TRUE(frame().image.empty());
  EXPECT_TRUE(frame().shows(40, 40, kGreen)) << "two seconds after the last rebuild";
  structure(wall).instance_destroy();
  const Frame after = until_rebuilt();
  EXPECT_TRUE(after.image.empty());
  EXPECT_EQ(after.imageDraws, 1);
}

TEST_F(MinimapTest, ALostOrUnmadeImageIsMadeAgainAtTheNextFrame) {
  start_building(0, 0, {at("obj_Wall", 32 * 5, 32 * 6)});
  until_rebuilt();
  eng::gfx_test::lose_surfaces();
  EXPECT_TRUE(frame().shows(5, 6, kGreen)) << "redrawn from the grid as it stands";
  // Only the image goes this time, so the failed creation is the map's own and not that of
  // another lost surface the frame makes again first.
  eng::surface_free(map().minimapSurface);
  eng::gfx_test::fail_next_surface_creates(1);
  const Frame failed = frame();
  EXPECT_EQ(failed.imageDraws, 0);
  EXPECT_EQ(failed.markers.size(), 1u) << "the commander still shows";
  const Frame again = frame();
  EXPECT_TRUE(again.shows(5, 6, kGreen));
  EXPECT_EQ(again.imageDraws, 1);
}

TEST_F(MinimapTest, PausingStopsTheMapButItIsStillDrawn) {
  obj_Player& me = start_building(0, 0);
  until_rebuilt();
  pause_game();
  me.x += 32 * 5;
  for (int s = 0; s < kRebuildEvery + kMarkersEvery; ++s) {
    const Frame f = frame();
    EXPECT_EQ(f.imageDraws, 1);
    EXPECT_TRUE(f.image.empty());
    ASSERT_EQ(f.markers.size(), 1u);
    EXPECT_EQ(f.markers[0].column, kHomeColumn);
  }
  pause_game();
  EXPECT_EQ(until_markers_refreshed().markers[0].column, kHomeColumn + 5);
}

TEST_F(MinimapTest, NothingIsDrawnWhileTheHudIsHidden) {
  start_building(0, 0, {at("obj_Wall", 32 * 5, 32 * 6)});
  controller().hideGUI = 1;
  const Frame hidden = until_rebuilt();
  EXPECT_TRUE(hidden.image.empty() && hidden.markers.empty() && hidden.imageDraws == 0);
  controller().hideGUI = 0;
  const Frame shown = frame();
  EXPECT_TRUE(shown.shows(5, 6, kGreen));
  EXPECT_EQ(shown.markers.size(), 1u);
}

TEST_F(MinimapTest, LeavingTheRoomReleasesTheGridAndTheImage) {
  start_building(0, 0);
  until_rebuilt();
  const eng::DsId grid = map().minimapGrid;
  const double image = map().minimapSurface;
  ASSERT_TRUE(eng::surface_exists(image));
  map().room_end();
  EXPECT_FALSE(eng::ds_exists(grid, eng::ds_type_grid));
  EXPECT_FALSE(eng::surface_exists(image));
}

}  // namespace
}  // namespace game::test
