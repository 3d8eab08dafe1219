// A covering tile layer on headless OpenGL: what the view's Draw event draws into the application
// surface before it, wholly inside cells one of its opaque tiles lays over, is left out, and
// nothing else; the picture is the same with the cover on and off, wherever the view stands; a
// read of the application surface before the covering layer's turn ends the leaving out and says
// so.
#include "gfx/cover.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/surfaces.h"
#include "engine/tiles.h"
#include "gfx/gfx_test_support.h"

namespace eng::test {
namespace {

constexpr double kCell = 32;
constexpr int kViewW = 480, kViewH = 256;
constexpr double kFloor = 10, kPicture = 5, kSprites = 0, kReader = -5, kCover = -10;
constexpr int kRoomColour = 0x402010;

// Four opaque colour squares with a texel grain.
Rgba opaque_squares(int, int x, int y) {
  const int q = (x / 32) + 2 * (y / 32);
  const Rgba base[4] = {{200, 40, 40, 255}, {40, 200, 40, 255}, {40, 40, 200, 255},
                        {220, 220, 60, 255}};
  return {base[q].r + (x * 7 + y * 3) % 32, base[q].g, base[q].b, 255};
}
// The same, but one texel in the corner of each square not quite opaque.
Rgba nearly_opaque(int f, int x, int y) {
  Rgba c = opaque_squares(f, x, y);
  if (x % 32 == 31 && y % 32 == 31) c.a = 254;
  return c;
}
Rgba glass(int, int x, int y) {
  return {60 + x, 200 - y, 90, 140};
}
Rgba dot(int, int x, int y) {
  return {250, 250 - 10 * x, 10 * y, 255};
}

AssetIndex bg(const char* name) {
  return assets().find(AssetKind::Background, name);
}

// The columns of the covering layer's cases (below) start at cell column 4 of the room.
constexpr int kFirstColumn = 4;

// Sprites drawn at depth 0 in each case's column: wholly inside a cell of row 3, across rows 4
// and 5, turned inside row 5; one over the four cells of columns 8 and 9, rows 4 and 5; and one
// across the edge between columns 6 and 7 in row 6.
class obj_Sprites : public Instance {
 public:
  void draw() override {
    const double spr = assets().find(AssetKind::Sprite, "spr_Dot");
    for (int i = 0; i < 10; ++i) {
      const double x = (kFirstColumn + i) * kCell;
      draw_sprite_ext(spr, 0, x + 6, 3 * kCell + 6, 1, 1, 0, c_white, 1);
      draw_sprite_ext(spr, 0, x + 6, 4 * kCell + 20, 1, 1, 0, c_white, 0.8);
      draw_sprite_ext(spr, 0, x + 2, 5 * kCell + 12, 1, 1, 30, c_white, 1);
    }
    draw_sprite_ext(spr, 0, (kFirstColumn + 9) * kCell - 10, 4 * kCell + 22, 1.5, 1.5, 0, c_white,
                    1);
    draw_sprite_ext(spr, 0, (kFirstColumn + 7) * kCell - 10, 6 * kCell + 6, 1, 1, 0, c_white, 1);
  }
};

// Copies the application surface, as the Draw event has made it so far, when asked.
class obj_Reader : public Instance {
 public:
  static inline double copy = -1;
  void draw() override {
    if (surface_exists(copy)) surface_copy(copy, 0, 0, application_surface);
  }
};

class CoverTest : public GlGfxTest {
 protected:
  void SetUp() override {
    GlGfxTest::SetUp();
    if (IsSkipped()) return;
    data.background("bgd_Opaque", 64, 64, opaque_squares);
    data.background("bgd_NearlyOpaque", 64, 64, nearly_opaque);
    data.background("bgd_Glass", 64, 64, glass);
    data.sprite("spr_Dot", 20, 20, 1, 0, 0, dot);
    data.load();
    ObjectDef def;
    def.depth = kSprites;
    reg<obj_Sprites>("obj_Sprites", 0, def);
    def.depth = kReader;
    reg<obj_Reader>("obj_Reader", 1, def);
  }

  /// `dense`: glass on two of every three cells everywhere, over the cases' columns too.
  void enter(bool dense = false) {
    RoomData r;
    r.name = "rm_Cover";
    r.width = r.height = 2048;
    r.colour = kRoomColour;
    r.views_enabled = true;
    r.views[0].visible = true;
    r.views[0].wview = r.views[0].wport = kViewW;
    r.views[0].hview = r.views[0].hport = kViewH;
    room_start_run(room_add(r));
    // The floor: an opaque tile a cell. Over it a composed layer of glass: on two of every three
    // cells beside the cases' columns (a column apart on the right); in them, on the two last
    // columns' cells of rows 3 to 5 (one rectangle of the picture, wholly covered), across
    // columns 6 and 7 of row 2 and columns 0 to 3 of row 6 (rectangles partly covered).
    const auto glass_at = [dense](int cx, int cy) {
      const int i = cx - kFirstColumn;
      if (dense) return (cx + 2 * cy) % 3 != 0;
      if (i == 10) return false;
      if (i < 0 || i > 9) return (cx + 2 * cy) % 3 != 0;
      return (i >= 8 && cy >= 3 && cy <= 5) || ((i == 6 || i == 7) && cy == 2) ||
             (i <= 3 && cy == 6);
    };
    for (int cx = 0; cx < 20; ++cx)
      for (int cy = 0; cy < 12; ++cy) {
        tile_add(bg("bgd_Opaque"), 32 * ((cx + cy) % 2), 0, 32, 32, cx * kCell, cy * kCell, kFloor);
        if (glass_at(cx, cy))
          tile_add(bg("bgd_Glass"), 0, 0, 32, 32, cx * kCell, cy * kCell, kPicture);
      }
    tile_layer_compose(kPicture, true);
    instance_create(0, 0, 0);
    instance_create(0, 0, 1);
  }

  /// The pixels that differ between the frame drawn with the covering layer's cover on and off.
  int pixels_the_cover_changes() {
    tile_layer_cover(kCover, true);
    // The first frame makes every texture and the picture; the pictures are the second frame's.
    run_step();
    run_step();
    const std::vector<Rgba> covered = picture();
    tile_layer_cover(kCover, false);
    run_step();
    const std::vector<Rgba> plain = picture();
    int differ = 0;
    for (std::size_t i = 0; i < covered.size(); ++i) differ += !(covered[i] == plain[i]);
    return differ;
  }

  std::vector<Rgba> picture() {
    std::vector<Rgba> out;
    for (int y = 0; y < kViewH; ++y)
      for (int x = 0; x < kViewW; ++x) out.push_back(pixel(application_surface, x, y));
    return out;
  }

  TestData data;
};

// What one column of the covering layer lays over its cells, rows 2 to 6 of the room.
struct Column {
  const char* what;
  void (*lay)(double x);
  bool left_out;  ///< what is drawn under rows 3 to 5 before the layer
};

TileId lay(const char* background, double x, double y, double alpha) {
  const TileId t = tile_add(bg(background), 0, 0, 32, 32, x, y, kCover);
  tile_set_alpha(t, alpha);
  return t;
}

void each_row(double x, const char* background, double alpha) {
  for (int row = 2; row <= 6; ++row) lay(background, x, row * kCell, alpha);
}

const Column kColumns[] = {
    {"opaque tiles at alpha 1", [](double x) { each_row(x, "bgd_Opaque", 1); }, true},
    {"opaque tiles at alpha 0.99", [](double x) { each_row(x, "bgd_Opaque", 0.99); }, false},
    {"a background with one texel a level short of opaque",
     [](double x) { each_row(x, "bgd_NearlyOpaque", 1); }, false},
    {"see-through tiles at alpha 1", [](double x) { each_row(x, "bgd_Glass", 1); }, false},
    {"hidden opaque tiles",
     [](double x) {
       for (int row = 2; row <= 6; ++row) tile_set_visible(lay("bgd_Opaque", x, row * kCell, 1), false);
     },
     false},
    {"no tiles", [](double) {}, false},
    {"one opaque tile stretched over the column",
     [](double x) { tile_set_scale(lay("bgd_Opaque", x, 2 * kCell, 1), 1, 5); }, true},
    {"opaque tiles a pixel off the cells",
     [](double x) {
       for (int row = 2; row <= 6; ++row) lay("bgd_Opaque", x + 1, row * kCell, 1);
     },
     false},
    {"opaque tiles at alpha 1 again", [](double x) { each_row(x, "bgd_Opaque", 1); }, true},
    {"an opaque tile over a see-through one",
     [](double x) {
       each_row(x, "bgd_Glass", 1);
       each_row(x, "bgd_Opaque", 1);
     },
     true},
};

// Where the view stands: its pixels' centres on the edges of room pixels, where a picture's
// rectangle is drawn whole even where a part of it is covered (cut in two, it could take the texel
// on the other side of an edge), or clear of them, where it is cut to what is not covered.
struct View {
  const char* what;
  double x, y;
  bool cuts;
};
const View kViews[] = {
    {"pixel centres on room pixels' edges across", 100.5, 40.25, false},
    {"pixel centres on room pixels' edges down", 100.25, 40.5, false},
    {"pixel centres a quarter of a pixel off their edges", 100.25, 40.25, true},
    {"a view on whole pixels", 100, 40, true},
};

TEST_F(CoverTest, WhatOpaqueTilesLayOverIsLeftOutAndThePictureStaysTheSame) {
  enter();
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
    kColumns[i].lay((kFirstColumn + i) * kCell);
  const Rgba room{kRoomColour & 0xFF, (kRoomColour >> 8) & 0xFF, (kRoomColour >> 16) & 0xFF, 255};
  for (const View& v : kViews) {
    view_xview[0] = v.x;
    view_yview[0] = v.y;
    EXPECT_EQ(pixels_the_cover_changes(), 0) << v.what;

    // What the frame holds just before the covering layer: the room's colour where everything
    // was left out, else the floor, the glass and the sprites. A read of the application surface
    // ends the leaving out, with a line saying so.
    tile_layer_cover(kCover, true);
    std::vector<std::string> lines;
    set_debug_sink([&](const std::string& line) { lines.push_back(line); });
    obj_Reader::copy = surface_create(kViewW, kViewH);
    run_step();
    set_debug_sink(nullptr);
    // The pixels of the application surface whose centres lie in cell (column, row) that show
    // the room's colour.
    const auto bare_pixels = [&](int column, int row) {
      const int x0 = static_cast<int>(std::ceil(column * kCell - v.x - 0.5));
      const int y0 = static_cast<int>(std::ceil(row * kCell - v.y - 0.5));
      int bare = 0;
      for (int y = y0; y < y0 + 32; ++y)
        for (int x = x0; x < x0 + 32; ++x) bare += pixel(obj_Reader::copy, x, y) == room;
      return bare;
    };
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
      const Column& c = kColumns[i];
      for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(bare_pixels(kFirstColumn + i, row), c.left_out ? 32 * 32 : 0)
            << v.what << ": " << c.what << ", row " << row;
    }
    // A sprite across a covered cell and an open one is drawn in both; so is a rectangle of a
    // picture, unless it is cut.
    EXPECT_EQ(bare_pixels(kFirstColumn + 6, 6), 32 * 32 - 10 * 20) << v.what;
    EXPECT_EQ(bare_pixels(kFirstColumn + 6, 2), v.cuts ? 32 * 32 : 0) << v.what;
    ASSERT_EQ(lines.size(), 1u) << v.what;
    EXPECT_NE(lines[0].find("application surface was read"), std::string::npos) << lines[0];
    surface_free(obj_Reader::copy);
    obj_Reader::copy = -1;
  }
}

// Glass on most cells, so that the picture's rectangles run long over covered cells and open ones.
TEST_F(CoverTest, APictureCutToWhatIsNotCoveredShowsTheSameWhereverTheViewStands) {
  enter(true);
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
    kColumns[i].lay((kFirstColumn + i) * kCell);
  for (const View& v : kViews) {
    view_xview[0] = v.x;
    view_yview[0] = v.y;
    EXPECT_EQ(pixels_the_cover_changes(), 0) << v.what;
  }
}

}  // namespace
}  // namespace eng::test
