// View caches on headless OpenGL: a composed tile layer shows what the same layer drawn tile by
// tile shows, through moves of the view (fractional ones, and past the ring's seam) and changes of
// its tiles; only the cells a move brings in, or that changed, are drawn again; and the frames a
// picture cannot stand in for are drawn directly.
#include "engine/view_cache.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/tiles.h"
#include "gfx/gfx_test_support.h"

namespace eng::test {
namespace {

constexpr double kCell = 32;
constexpr int kViewW = 320, kViewH = 192;

// A 64 x 64 background of four colour squares, each with its own alpha and a texel grain, so a
// tile read a texel off shows.
Rgba squares(int, int x, int y) {
  const int q = (x / 32) + 2 * (y / 32);
  const int grain = (x * 7 + y * 3) % 32;
  const Rgba base[4] = {
      {200, 40, 40, 255}, {40, 200, 40, 180}, {40, 40, 200, 120}, {220, 220, 60, 60}};
  return {base[q].r + grain, base[q].g, base[q].b - grain / 2, base[q].a};
}

// What lies under a faint layer: white, black, the two greys either side of half, and a colour
// with a channel near each end, a cell wide each.
constexpr int kUnders = 5;
Rgba under(int, int x, int) {
  const Rgba c[kUnders] = {
      {255, 255, 255, 255}, {0, 0, 0, 255}, {127, 127, 127, 255}, {128, 128, 128, 255},
      {250, 3, 128, 255}};
  return c[x / 32];
}

// The faint layer's tiles: opaque black on the left, opaque white on the right.
Rgba faint(int, int x, int) {
  return x < 32 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
}

// Sets the drawing state a case names before the faint layer draws (depth 15, over the floor at
// 20) and puts the normal one back after it (depth 5).
class obj_StateBefore : public Instance {
 public:
  static inline void (*set)() = nullptr;
  void draw() override {
    if (set) set();
  }
};
class obj_StateAfter : public Instance {
 public:
  void draw() override {
    draw_enable_alphablend(true);
    draw_set_blend_mode(bm_normal);
    draw_set_alpha_test(false);
  }
};

class ViewCacheTest : public GlGfxTest {
 protected:
  void SetUp() override {
    GlGfxTest::SetUp();
    if (IsSkipped()) return;
    data.background("bgd_Squares", 64, 64, squares);
    data.background("bgd_Under", 32 * kUnders, 32, under);
    data.background("bgd_Faint", 64, 32, faint);
    data.load();
  }

  /// Starts a 2048 x 2048 room of this name seen through a 320 x 192 view, one room pixel to one
  /// pixel.
  static void start_room(const char* name) {
    RoomData r;
    r.name = name;
    r.width = r.height = 2048;
    r.colour = 0x402010;
    r.views_enabled = true;
    r.views[0].visible = true;
    r.views[0].wview = r.views[0].wport = kViewW;
    r.views[0].hview = r.views[0].hport = kViewH;
    room_start_run(room_add(r));
  }

  /// A 2048 x 2048 room seen through a 320 x 192 view, its floor a tile layer at depth 10: a tile
  /// a cell, each from one of the four squares, some cells left bare.
  void enter() {
    start_room("rm_Cache");
    for (int cx = 0; cx < 64; ++cx)
      for (int cy = 0; cy < 64; ++cy) {
        if ((cx * 5 + cy * 3) % 7 == 0) continue;
        const int q = (cx + 2 * cy) % 4;
        const TileId t =
            tile_add(0, (q % 2) * 32, (q / 2) * 32, 32, 32, cx * kCell, cy * kCell, 10);
        tile_set_alpha(t, 0.35 + 0.65 * ((cx * cy) % 5) / 4.0);
      }
    tile_layer_compose(10, true);
  }

  /// The world drawn with the frame's caching on, then the same world with it off.
  std::pair<std::vector<Rgba>, std::vector<Rgba>> both() {
    std::vector<Rgba> on, off;
    for (bool caching : {true, false}) {
      gfx_set_frame_caching(caching);
      run_step();
      auto& out = caching ? on : off;
      for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < kViewW; ++x) out.push_back(pixel(application_surface, x, y));
    }
    gfx_set_frame_caching(true);
    return {on, off};
  }

  TestData data;
};

TEST_F(ViewCacheTest, AComposedLayerShowsWhatItsTilesShowAsTheViewMovesAndTilesChange) {
  enter();
  struct Move {
    const char* what;
    double x, y;
    void (*change)();
  };
  const Move moves[] = {
      {"at the room's corner", 0, 0, nullptr},
      {"a fraction of a pixel on", 0.37, 0.81, nullptr},
      {"a cell and a half on", 48.37, 16.81, nullptr},
      {"past the picture's width, round its seam", 500.6, 300.25, nullptr},
      {"a tile fades", 500.6, 300.25, [] { tile_set_alpha(tile_layer_find(10, 560, 340), 0.1); }},
      {"a tile goes", 500.6, 300.25, [] { tile_delete(tile_layer_find(10, 600, 340)); }},
      {"a tile comes on a bare cell", 500.6, 300.25,
       [] { tile_add(0, 32, 0, 32, 32, 14 * kCell, 10 * kCell, 10); }},
      {"back the other way", 120.5, 40.5, nullptr},
      {"far off", 1400, 1700.2, nullptr},
  };
  for (const Move& m : moves) {
    view_xview[0] = m.x;
    view_yview[0] = m.y;
    if (m.change) m.change();
    const auto [on, off] = both();
    int differ = 0;
    for (std::size_t i = 0; i < on.size(); ++i) differ += !(on[i] == off[i]);
    EXPECT_EQ(differ, 0) << m.what;
  }
}

// A composed layer of faint tiles over white, black, mid greys and a colour: a tile sent at
// alpha 0 may be left out of the picture's draw only where it changes no pixel, which hangs on
// the byte its alpha is sent as and on the blending at the layer's turn.
TEST_F(ViewCacheTest, FaintTilesShowTheSameFromThePictureUnderEveryBlending) {
  ObjectDef def;
  def.depth = 15;
  reg<obj_StateBefore>("obj_StateBefore", 0, def);
  def.depth = 5;
  reg<obj_StateAfter>("obj_StateAfter", 1, def);
  start_room("rm_Faint");
  instance_create(0, 0, 0);
  instance_create(0, 0, 1);
  // Rows of alphas either side of the half step that sends a byte of 0 or 1, a visible one and
  // an opaque one; along each row every under colour with black tiles, then with white ones.
  const double alphas[] = {0.0005, 0.00195, 0.00197, 0.004, 0.3, 1};
  const int rows = static_cast<int>(std::size(alphas));
  for (int cx = 0; cx < 24; ++cx)
    for (int cy = 0; cy < rows + 2; ++cy) {
      tile_add(1, (cx % kUnders) * 32, 0, 32, 32, cx * kCell, cy * kCell, 20);
      const TileId t = tile_add(2, (cx / kUnders) % 2 * 32, 0, 32, 32, cx * kCell, cy * kCell, 10);
      tile_set_alpha(t, alphas[cy % rows]);
    }
  tile_layer_compose(10, true);
  struct State {
    const char* what;
    void (*set)();
  };
  const State states[] = {
      {"the normal blending", [] { draw_set_blend_mode(bm_normal); }},
      {"no blending (a clear texel replaces)", [] { draw_enable_alphablend(false); }},
      {"adding", [] { draw_set_blend_mode(bm_add); }},
      {"taking the source whole", [] { draw_set_blend_mode_ext(bm_one, bm_inv_src_alpha); }},
      {"an alpha test at 0", [] {
         draw_set_alpha_test(true);
         draw_set_alpha_test_ref_value(0);
       }},
  };
  // Views whose pixels' centres fall clear of the room pixels' edges (where they fall on them the
  // picture and the tiles may take neighbouring texels at cell edges whatever is left out).
  const struct {
    double x, y;
  } views[] = {{0, 0}, {0.37, 0.81}, {40.25, 7.75}, {45.9, 3.1}};
  for (const State& st : states) {
    obj_StateBefore::set = st.set;
    for (const auto& v : views) {
      view_xview[0] = v.x;
      view_yview[0] = v.y;
      const auto [on, off] = both();
      int differ = 0;
      std::size_t first = on.size();
      for (std::size_t i = 0; i < on.size(); ++i)
        if (!(on[i] == off[i])) {
          ++differ;
          if (first == on.size()) first = i;
        }
      EXPECT_EQ(differ, 0) << st.what << ", the view at " << v.x << ", " << v.y
                           << (differ ? ": first at pixel " + std::to_string(first % kViewW) +
                                            ", " + std::to_string(first / kViewW)
                                      : "");
    }
  }
  obj_StateBefore::set = nullptr;
}

// Draws a flat colour per cell through a view cache, counting the cells it paints.
class obj_CachedCells : public Instance {
 public:
  static inline ViewCache* cache = nullptr;
  static inline int painted = 0, used = 0;
  void draw() override {
    if (!cache->begin()) return;
    ++used;
    cache->refresh([](const ViewCache::Area& a) {
      painted += static_cast<int>((a.right - a.left) / kCell * ((a.bottom - a.top) / kCell));
      draw_set_colour(c_orange);
      draw_rectangle(a.left, a.top, a.right - 1, a.bottom - 1, false);
    });
    cache->draw([](std::int64_t, std::int64_t) { return true; }, c_white, 1);
  }
};

TEST_F(ViewCacheTest, OnlyTheCellsAMoveBringsInOrThatChangedAreDrawnAgain) {
  reg<obj_CachedCells>("obj_CachedCells", 0);
  enter();
  ViewCache cache(kCell, 2);
  obj_CachedCells::cache = &cache;
  obj_CachedCells::painted = 0;
  instance_create(0, 0, 0);
  // The picture: the view's 10 x 6 cells, one more each way for a view between cells, and a
  // margin of two on every side.
  constexpr int kColumns = 10 + 1 + 4, kRows = 6 + 1 + 4;
  struct Step {
    const char* what;
    double x, y;
    void (*change)(ViewCache&);
    int painted;
  };
  const Step steps[] = {
      {"the first frame fills the picture", 100, 100, nullptr, kColumns * kRows},
      {"the same view paints nothing", 100, 100, nullptr, 0},
      {"a fraction on, within the same cells", 101.5, 100.5, nullptr, 0},
      {"a cell to the right brings in one column", 133, 100.5, nullptr, kRows},
      {"a cell down brings in one row", 133, 133, nullptr, kColumns},
      {"one changed cell", 133, 133, [](ViewCache& c) { c.invalidate(200, 200, 201, 201); }, 1},
      {"a change out of the picture paints nothing", 133, 133,
       [](ViewCache& c) { c.invalidate(1500, 1500, 1600, 1600); }, 0},
      {"everything", 133, 133, [](ViewCache& c) { c.invalidate_all(); }, kColumns * kRows},
  };
  for (const Step& s : steps) {
    view_xview[0] = s.x;
    view_yview[0] = s.y;
    if (s.change) s.change(cache);
    obj_CachedCells::painted = 0;
    run_step();
    EXPECT_EQ(obj_CachedCells::painted, s.painted) << s.what;
  }
  obj_CachedCells::cache = nullptr;
}

TEST_F(ViewCacheTest, FramesAPictureCannotStandInForAreDrawnDirectly) {
  reg<obj_CachedCells>("obj_CachedCells", 0);
  enter();
  ViewCache cache(kCell, 2);
  obj_CachedCells::cache = &cache;
  instance_create(0, 0, 0);
  struct Case {
    const char* what;
    void (*set)();
    void (*undo)();
  };
  const Case cases[] = {
      {"frame caching off", [] { gfx_set_frame_caching(false); },
       [] { gfx_set_frame_caching(true); }},
      {"a turned view", [] { view_angle[0] = 10; }, [] { view_angle[0] = 0; }},
      {"views off", [] { view_enabled = false; }, [] { view_enabled = true; }},
      {"the frame without pixels", [] { gfx_set_frame_pixels(false); },
       [] { gfx_set_frame_pixels(true); }},
  };
  for (const Case& c : cases) {
    c.set();
    obj_CachedCells::used = 0;
    run_step();
    EXPECT_EQ(obj_CachedCells::used, 0) << c.what;
    c.undo();
    run_step();
    EXPECT_EQ(obj_CachedCells::used, 1) << c.what << ", undone";
  }
  obj_CachedCells::cache = nullptr;
}

}  // namespace
}  // namespace eng::test
