// Kept drawing on headless OpenGL: a surface drawn the same way frame after frame is drawn once,
// and whatever would make it come out otherwise (a draw of its own, a surface it reads drawn anew,
// a surface read half way, a surface drawn onto what it held) has it drawn again, so the pixels
// are always those of the drawing itself.
#include "gfx/kept_drawing.h"

#include <cstdint>
#include <vector>

#include "engine/colour.h"
#include "engine/surfaces.h"
#include "engine/shaders.h"
#include "gfx/gfx_test_support.h"

namespace eng::test {
namespace {

class KeptDrawingTest : public GlGfxTest {
 protected:
  void SetUp() override {
    GlGfxTest::SetUp();
    if (IsSkipped()) return;
    a = surface_create(4, 4);
    b = surface_create(4, 4);
  }

  gfx::KeptCounts counts() const { return gfx::kept_counts(*gfx::m().kept); }

  /// One frame's kept drawing: surface a cleared blue with a rectangle of `colour` over its left
  /// half, then surface b cleared red with a laid over it at half alpha.
  void frame(double colour) {
    gfx_keep_begin();
    surface_set_target(a);
    draw_clear_alpha(c_blue, 1);
    draw_set_colour(colour);
    draw_rectangle(0, 0, 1, 3, false);
    surface_reset_target();
    surface_set_target(b);
    draw_clear_alpha(c_red, 1);
    draw_surface_ext(a, 0, 0, 1, 1, 0, c_white, 0.5);
    surface_reset_target();
    gfx_keep_end();
  }

  double a = -1, b = -1;
};

TEST_F(KeptDrawingTest, ASurfaceDrawnTheSameWayAgainKeepsWhatItHolds) {
  frame(c_lime);
  // Lime, and blue, at half over red (alpha too is blended: a half over opaque gives three
  // quarters).
  EXPECT_EQ(pixel(b, 0, 0), (Rgba{127, 128, 0, 191}));
  EXPECT_EQ(pixel(b, 3, 0), (Rgba{127, 0, 128, 191}));
  const gfx::KeptCounts first = counts();
  frame(c_lime);
  EXPECT_EQ(pixel(b, 0, 0), (Rgba{127, 128, 0, 191}));
  EXPECT_EQ(counts().drawn, first.drawn) << "nothing drawn again";
  EXPECT_EQ(counts().kept, first.kept + 2);
  // A new colour in a: a is drawn again, and so is b, which reads it.
  frame(c_white);
  EXPECT_EQ(pixel(a, 0, 0), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(pixel(b, 0, 0), (Rgba{255, 128, 128, 191}));
  EXPECT_EQ(counts().drawn, first.drawn + 2);
}

TEST_F(KeptDrawingTest, WhatWouldComeOutOtherwiseIsDrawnAgain) {
  struct Case {
    const char* what;
    void (*between)(double a, double b);  // after one kept frame, before the next
    Rgba b_left;                          // surface b's left half after the next
  };
  const Case cases[] = {
      {"a drawn into outside the spans (it is drawn anew)",
       [](double a, double) {
         surface_set_target(a);
         draw_clear_alpha(c_black, 1);
         surface_reset_target();
       },
       {127, 128, 0, 191}},
      {"b drawn into outside the spans",
       [](double, double b) {
         surface_set_target(b);
         draw_clear_alpha(c_black, 1);
         surface_reset_target();
       },
       {127, 128, 0, 191}},
      {"the surfaces lost and made again",
       [](double, double) { gfx_test::lose_surfaces(); },
       {127, 128, 0, 191}},
  };
  for (const Case& c : cases) {
    frame(c_lime);
    c.between(a, b);
    if (!surface_exists(a)) a = surface_create(4, 4), b = surface_create(4, 4);
    frame(c_lime);
    EXPECT_EQ(pixel(b, 0, 0), c.b_left) << c.what;
  }
}

TEST_F(KeptDrawingTest, WhatASurfaceReadsIsTakenAsItIsWhenReadAndWhatReadsItSeesItDrawn) {
  // c is drawn outside the spans, each time in another colour; b, kept, lays c over red; d,
  // outside the spans again, copies b at once, before anything else settles the kept drawing.
  const double c = surface_create(4, 4), d = surface_create(4, 4);
  struct Turn {
    double colour;
    Rgba b;
  };
  const Turn turns[] = {{c_lime, {127, 128, 0, 191}},
                        {c_white, {255, 128, 128, 191}},
                        {c_white, {255, 128, 128, 191}},
                        {c_lime, {127, 128, 0, 191}}};
  for (const Turn& t : turns) {
    surface_set_target(c);
    draw_clear_alpha(t.colour, 1);
    surface_reset_target();
    gfx_keep_begin();
    surface_set_target(b);
    draw_clear_alpha(c_red, 1);
    draw_surface_ext(c, 0, 0, 1, 1, 0, c_white, 0.5);
    surface_reset_target();
    gfx_keep_end();
    surface_set_target(d);
    draw_clear_alpha(c_black, 0);
    draw_set_blend_mode_ext(bm_one, bm_zero);
    draw_surface(b, 0, 0);
    draw_set_blend_mode(bm_normal);
    surface_reset_target();
    EXPECT_EQ(pixel(d, 1, 1), t.b);
    EXPECT_EQ(pixel(b, 1, 1), t.b);
  }
}

TEST_F(KeptDrawingTest, ASurfaceReadHalfWayOrDrawnOntoWhatItHeldIsAlwaysDrawn) {
  // Drawn onto what it holds: each frame's draw adds to the last one's.
  const double sum = surface_create(2, 2);
  for (int f = 1; f <= 3; ++f) {
    gfx_keep_begin();
    surface_set_target(sum);
    draw_set_blend_mode(bm_add);
    draw_set_colour(make_colour_rgb(40, 0, 0));
    draw_rectangle(0, 0, 1, 1, false);
    draw_set_blend_mode(bm_normal);
    surface_reset_target();
    gfx_keep_end();
    EXPECT_EQ(pixel(sum, 0, 0).r, 40 * f) << "frame " << f;
  }
  // Read half way: b reads a between two drawings of a. From the second frame on a's drawing is
  // the same, so a would keep what it ends with, but b's own is not, and b must see a as it was
  // in between.
  for (int f = 0; f < 3; ++f) {
    gfx_keep_begin();
    surface_set_target(a);
    draw_clear_alpha(c_lime, 1);
    surface_reset_target();
    surface_set_target(b);
    draw_clear_alpha(f % 2 ? c_white : c_black, 1);
    draw_surface(a, 0, 0);
    surface_reset_target();
    surface_set_target(a);
    draw_clear_alpha(c_blue, 1);
    surface_reset_target();
    gfx_keep_end();
    EXPECT_EQ(pixel(b, 0, 0), (Rgba{0, 255, 0, 255})) << "frame " << f;
    EXPECT_EQ(pixel(a, 0, 0), (Rgba{0, 0, 255, 255})) << "frame " << f;
  }
}

TEST_F(KeptDrawingTest, AScissoredFrameDrawsOnlyItsRectangleOverWhatTheSurfaceHeld) {
  // Each way: the surface made whole (blue, lime over its left half), then a frame that clears
  // red and fills white through a scissor over its lower right 2 x 2 only; kept or not, the rest
  // keeps what it held, and the target set again draws everywhere.
  for (const bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept" : "not kept");
    const double s = surface_create(4, 4);
    const auto whole = [&] {
      if (kept) gfx_keep_begin();
      surface_set_target(s);
      draw_clear_alpha(c_blue, 1);
      draw_set_colour(c_lime);
      draw_rectangle(0, 0, 1, 3, false);
      surface_reset_target();
      if (kept) gfx_keep_end();
    };
    whole();
    const std::uint64_t made = gfx_surface_content(s);
    EXPECT_NE(made, 0u);
    EXPECT_EQ(pixel(s, 3, 0), (Rgba{0, 0, 255, 255}));
    if (kept) {
      // Drawn the same way again: the same name, and nothing drawn.
      const gfx::KeptCounts before = counts();
      whole();
      EXPECT_EQ(gfx_surface_content(s), made);
      EXPECT_EQ(pixel(s, 0, 0), (Rgba{0, 255, 0, 255}));
      EXPECT_EQ(counts().drawn, before.drawn);
    }
    if (kept) gfx_keep_begin();
    surface_set_target(s);
    gfx_set_scissor(2, 2, 2, 2);
    draw_clear_alpha(c_red, 1);
    draw_set_colour(c_white);
    draw_rectangle(1, 1, 3, 3, false);
    surface_reset_target();
    if (kept) gfx_keep_end();
    EXPECT_NE(gfx_surface_content(s), made);
    EXPECT_EQ(pixel(s, 0, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixel(s, 1, 1), (Rgba{0, 255, 0, 255})) << "outside the scissor";
    EXPECT_EQ(pixel(s, 3, 1), (Rgba{0, 0, 255, 255})) << "outside the scissor";
    EXPECT_EQ(pixel(s, 2, 2), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixel(s, 3, 3), (Rgba{255, 255, 255, 255}));
    // A scissored clear alone, then the target set again without one.
    surface_set_target(s);
    gfx_set_scissor(0, 3, 1, 1);
    draw_clear_alpha(c_red, 1);
    surface_reset_target();
    EXPECT_EQ(pixel(s, 0, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 0, 2), (Rgba{0, 255, 0, 255}));
    surface_set_target(s);
    draw_clear_alpha(c_black, 1);
    surface_reset_target();
    EXPECT_EQ(pixel(s, 0, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 3, 3), (Rgba{0, 0, 0, 255}));
  }
  // Without frame caching nothing is known of what a surface holds.
  gfx_set_frame_caching(false);
  EXPECT_EQ(gfx_surface_content(a), 0u);
  gfx_set_frame_caching(true);
}

TEST_F(KeptDrawingTest, DrawsOutsideTheSpansIntoTheNamedSurfaceAreNamedByWhatTheyDraw) {
  // Forty one-pixel rectangles in one draw, lime but for the one at `odd` (none at -1), over a
  // clear: the draw's vertices are a long run, and any word of it names what the surface holds.
  const auto draw = [](double s, int odd, double odd_colour) {
    surface_set_target(s);
    draw_clear_alpha(c_blue, 1);
    for (int i = 0; i < 40; ++i) {
      draw_set_colour(i == odd ? odd_colour : c_lime);
      draw_rectangle(i % 4, i / 4 % 4, i % 4, i / 4 % 4, false);
    }
    surface_reset_target();
    return gfx_surface_content(s);
  };
  gfx::kept_name_draws_into(*gfx::m().kept, gfx::texture_at(surface_get_texture(a))->handle);
  const std::uint64_t plain = draw(a, -1, c_lime);
  EXPECT_EQ(draw(a, -1, c_lime), plain) << "drawn the same way, the same name";
  for (const int odd : {0, 20, 39}) {
    SCOPED_TRACE(odd);
    EXPECT_NE(draw(a, odd, c_red), plain);
    EXPECT_NE(draw(a, odd, c_red), draw(a, odd, c_yellow));
  }
  // Any other surface's draws outside the spans are new every time.
  EXPECT_NE(draw(b, -1, c_lime), draw(b, -1, c_lime));
  gfx::kept_name_draws_into(*gfx::m().kept, 0);
  EXPECT_NE(draw(a, -1, c_lime), draw(a, -1, c_lime));
}

TEST_F(KeptDrawingTest, ACopyOverTheWholeSurfaceReplacesWhatItHeldAndACopyOverPartKeepsTheRest) {
  // The source: lime over the left half of blue, drawn once outside the spans. Each kept frame
  // copies a rectangle of it onto the target, then adds a little red all over: what the copy
  // takes comes out the same every frame; outside it the red adds up over what the target held.
  const double source = surface_create(4, 4);
  surface_set_target(source);
  draw_clear_alpha(c_blue, 1);
  draw_set_colour(c_lime);
  draw_rectangle(0, 0, 1, 3, false);
  surface_reset_target();
  struct Case {
    const char* what;
    int x, y, w, h;    // the rectangle copied, at the same place in the target
    int out_x, out_y;  // a pixel outside it (-1: none)
  };
  const Case cases[] = {
      {"the whole surface", 0, 0, 4, 4, -1, -1},
      {"its left half", 0, 0, 2, 4, 3, 3},
      {"all but its bottom row", 0, 0, 4, 3, 2, 3},
      {"all but its left column", 1, 0, 3, 4, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double target = surface_create(4, 4);
    for (int f = 1; f <= 3; ++f) {
      const gfx::KeptCounts before = counts();
      gfx_keep_begin();
      surface_set_target(target);
      surface_copy_part(target, c.x, c.y, source, c.x, c.y, c.w, c.h);
      draw_set_blend_mode(bm_add);
      draw_set_colour(make_colour_rgb(40, 0, 0));
      draw_rectangle(0, 0, 3, 3, false);
      draw_set_blend_mode(bm_normal);
      surface_reset_target();
      gfx_keep_end();
      EXPECT_EQ(pixel(target, 1, 1), (Rgba{40, 255, 0, 255})) << "frame " << f;
      if (c.out_x >= 0) {
        EXPECT_EQ(pixel(target, c.out_x, c.out_y).r, 40 * f) << "outside the copy, frame " << f;
      } else if (f > 1) {
        EXPECT_EQ(counts().drawn, before.drawn) << "drawn again, frame " << f;
      }
    }
    surface_free(target);
  }
}

TEST_F(KeptDrawingTest, APartClearedAndDrawnAgainOverWhatItLeftIsKept) {
  // The surface made whole (blue, lime over its left half), then a frame drawing a part of it
  // through a scissor over the lower right 2 x 2 (a clear and a fill inside it), then the case's
  // frame, then the whole alone. Only the same part drawn again over what it left may be kept;
  // every pixel must be what the same frames give with frame caching off.
  struct Frame {
    double colour = c_white;
    bool clear = true;            // the part opens with a clear of its rectangle
    double alpha = 1;             // the fill's alpha
    bool spill = false;           // a last fill at half alpha through a larger scissor
    double base_colour = c_lime;  // the colour of the whole, drawn again before the part
  };
  struct Case {
    const char* what;
    Frame second;
    bool kept;
  };
  const Case cases[] = {
      {"the same part again", {}, true},
      {"another colour", {.colour = c_red}, false},
      {"the same part over a surface drawn anew", {.base_colour = c_yellow}, false},
      // Without the clear, or past the rectangle, a half fill builds on what the last one left.
      {"a half fill without the clear", {.clear = false, .alpha = 0.5}, false},
      {"a fill past the part", {.spill = true}, false},
  };
  const double s = surface_create(4, 4);
  const auto whole = [&](double colour) {
    gfx_keep_begin();
    surface_set_target(s);
    draw_clear_alpha(c_blue, 1);
    draw_set_colour(colour);
    draw_rectangle(0, 0, 1, 3, false);
    surface_reset_target();
    gfx_keep_end();
  };
  const auto part = [&](const Frame& f) {
    gfx_keep_begin();
    surface_set_target(s);
    gfx_set_scissor(2, 2, 2, 2);
    if (f.clear) draw_clear_alpha(c_black, 1);
    draw_set_colour(f.colour);
    draw_set_alpha(f.alpha);
    draw_rectangle(0, 0, 3, 3, false);
    if (f.spill) {
      gfx_set_scissor(0, 0, 4, 4);
      draw_set_alpha(0.5);
      draw_rectangle(0, 0, 3, 3, false);
    }
    draw_set_alpha(1);
    gfx_reset_scissor();
    surface_reset_target();
    gfx_keep_end();
  };
  const auto all_pixels = [&] {
    std::vector<Rgba> px;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) px.push_back(pixel(s, x, y));
    return px;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame first = c.second;
    first.colour = c_white;
    std::vector<Rgba> expected, after_whole;
    for (const bool caching : {false, true}) {
      gfx_set_frame_caching(caching);
      whole(c_lime);
      part(first);
      const std::uint64_t left = gfx_surface_content(s);
      (void)pixel(s, 0, 0);  // settled
      const gfx::KeptCounts before = counts();
      if (c.second.base_colour != c_lime) whole(c.second.base_colour);
      part(c.second);
      if (!caching) {
        expected = all_pixels();
      } else {
        EXPECT_EQ(gfx_surface_content(s) == left, c.kept);
        EXPECT_EQ(all_pixels(), expected);
        EXPECT_EQ(counts().drawn == before.drawn, c.kept) << "drawn once the pixels were read";
      }
      // Then the whole alone, which a name standing for something else would leave undrawn.
      whole(c.second.base_colour);
      if (!caching) {
        after_whole = all_pixels();
      } else {
        EXPECT_EQ(all_pixels(), after_whole) << "the whole drawn again alone";
      }
    }
  }
}

}  // namespace
}  // namespace eng::test
