// Outlined and shadowed text, read from the null backend's draw log: every pass is compared glyph
// by glyph with the engine's own text drawn at the pass's place and colour.
#include "text/outlined_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

using Log = std::vector<eng::LoggedDrawCall>;
using TextAt = std::function<void(double x, double y)>;

constexpr double kX = 300, kY = 200;
constexpr double kTeal = 8421376, kAqua = 16776960;

/// One pass: the text drawn at (kX + dx, kY + dy) in this colour.
struct Pass {
  double dx, dy, colour;
};

std::vector<Pass> outline_passes(double colour, double outline) {
  return {{0, -1, outline}, {0, 1, outline}, {-1, 0, outline}, {1, 0, outline}, {0, 0, colour}};
}

/// The shadow layers k = 1 ... `layers`, each three times, nearest first, then the text.
std::vector<Pass> shadow_passes(int layers, double colour) {
  std::vector<Pass> out;
  for (int k = 1; k <= layers; ++k)
    for (int i = 0; i < 3; ++i) out.push_back({double(k), double(k), eng::c_black});
  out.push_back({0, 0, colour});
  return out;
}

/// The engine's own draws of the passes, each through `draw`.
Log reference(const std::vector<Pass>& passes, const TextAt& draw) {
  return draws_of([&] {
    for (const Pass& p : passes) {
      eng::draw_set_colour(p.colour);
      draw(kX + p.dx, kY + p.dy);
    }
  });
}

::testing::AssertionResult same_draws(const Log& got, const Log& want) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << got.size() << " draws, not " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (!same_vertices(got[i], want[i])) return ::testing::AssertionFailure() << "pass " << i;
  return ::testing::AssertionSuccess();
}

class OutlinedTextTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
    eng::draw_set_font(interface);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_alpha(1);
  }
  const double interface = eng::asset_get_index("fnt_Interface");
  const double large = eng::asset_get_index("fnt_InterfaceLarge");
  const std::string words = "Build a wall before nightfall";
};

// The outline sits one pixel above, below, left and right (no diagonals), then the text itself,
// through the form's own text function, in whatever alignment the caller set; the colour is left
// at the text's.
TEST_F(OutlinedTextTest, AnOutlineIsFourOnePixelPassesThenTheText) {
  const auto plain = [&](double x, double y) { eng::draw_text(x, y, words); };
  const auto wrapped = [&](double x, double y) { eng::draw_text_ext(x, y, words, 30, 90); };
  const struct {
    int halign, valign;
    double colour, outline;
    bool wrap;
  } cases[] = {{eng::fa_left, eng::fa_top, eng::c_white, kTeal, false},
               {eng::fa_center, eng::fa_middle, eng::c_white, kAqua, false},
               {eng::fa_right, eng::fa_bottom, eng::c_gray, eng::c_dkgray, false},
               {eng::fa_left, eng::fa_top, eng::c_white, kTeal, true},
               {eng::fa_center, eng::fa_bottom, eng::c_white, eng::c_red, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.halign << c.valign << " wrapped " << c.wrap);
    eng::draw_set_halign(c.halign);
    eng::draw_set_valign(c.valign);
    eng::draw_set_colour(eng::c_lime);
    const Log drawn = draws_of([&] {
      if (c.wrap)
        draw_text_outline_ext(kX, kY, words, 30, 90, c.colour, c.outline);
      else
        draw_text_outline(kX, kY, words, c.colour, c.outline);
    });
    EXPECT_EQ(eng::draw_get_colour(), c.colour);
    EXPECT_EQ(eng::draw_get_font(), interface);
    EXPECT_EQ(eng::draw_get_halign(), c.halign);
    EXPECT_EQ(eng::draw_get_valign(), c.valign);
    EXPECT_TRUE(same_draws(drawn, reference(outline_passes(c.colour, c.outline),
                                            c.wrap ? TextAt(wrapped) : TextAt(plain))));
  }
  // Wrapping shows: the wrapped passes are not the one-line ones.
  EXPECT_FALSE(same_draws(draws_of([&] { draw_text_outline_ext(kX, kY, words, 30, 90, 0, 0); }),
                          reference(outline_passes(0, 0), plain)));
}

// Transformed, the outline keeps its one-pixel offsets at any scale and takes the caller's
// colour; the text itself comes out black and the colour stays black.
TEST_F(OutlinedTextTest, TheTransformedOutlineTakesTheCallersColourAndLeavesTheTextBlack) {
  const auto scaled = [&](double x, double y) { eng::draw_text_transformed(x, y, words, 3, 3, 0); };
  eng::draw_set_colour(kAqua);
  const Log drawn = draws_of([&] { draw_text_outline_transformed(kX, kY, words, 3); });
  EXPECT_EQ(eng::draw_get_colour(), eng::c_black);
  EXPECT_EQ(eng::draw_get_font(), interface);
  EXPECT_TRUE(same_draws(drawn, reference(outline_passes(eng::c_black, kAqua), scaled)));
}

// A shadow of n layers is 3n + 1 draws: each layer k three times at (x + k, y + k), nearest
// first, a fractional count rounding up, none at 0 or below; then the text. The font given stays
// set, the caller's colour and alpha come back.
TEST_F(OutlinedTextTest, AShadowDrawsEachLayerThreeTimesNearestFirstAndSetsTheFont) {
  const struct {
    double layers;
    int drawn_layers;
  } cases[] = {{0, 0}, {-2, 0}, {1, 1}, {2, 2}, {2.5, 3}, {3, 3}, {4, 4}, {2 + 1e-12, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layers);
    eng::draw_set_font(interface);
    eng::draw_set_colour(eng::c_lime);
    eng::draw_set_alpha(0.5);
    const Log drawn =
        draws_of([&] { draw_text_shadow(kX, kY, words, eng::c_white, c.layers, large); });
    EXPECT_EQ(eng::draw_get_colour(), eng::c_lime);
    EXPECT_EQ(eng::draw_get_font(), large);
    EXPECT_EQ(eng::draw_get_alpha(), 0.5);
    EXPECT_TRUE(
        same_draws(drawn, reference(shadow_passes(c.drawn_layers, eng::c_white),
                                    [&](double x, double y) { eng::draw_text(x, y, words); })));
  }
}

// The wrapped form wraps every pass alike; the transformed form scales every pass and keeps the
// caller's font.
TEST_F(OutlinedTextTest, TheWrappedAndScaledShadowsDrawEveryPassTheSameWay) {
  eng::draw_set_colour(eng::c_lime);
  eng::draw_set_halign(eng::fa_center);
  Log drawn =
      draws_of([&] { draw_text_shadow_ext(kX, kY, words, eng::c_white, 3, large, 24, 100); });
  EXPECT_EQ(eng::draw_get_font(), large);
  EXPECT_EQ(eng::draw_get_colour(), eng::c_lime);
  EXPECT_TRUE(same_draws(drawn, reference(shadow_passes(3, eng::c_white), [&](double x, double y) {
                           eng::draw_text_ext(x, y, words, 24, 100);
                         })));

  eng::draw_set_font(interface);
  eng::draw_set_colour(eng::c_lime);
  drawn = draws_of([&] { draw_text_shadow_transformed(kX, kY, words, eng::c_red, 2, 2.5); });
  EXPECT_EQ(eng::draw_get_font(), interface);
  EXPECT_EQ(eng::draw_get_colour(), eng::c_lime);
  EXPECT_TRUE(same_draws(drawn, reference(shadow_passes(2, eng::c_red), [&](double x, double y) {
                           eng::draw_text_transformed(x, y, words, 2.5, 2.5, 0);
                         })));
}

// The soft shadow draws each layer once, layer k at alpha 1 - k * n * 0.1 (the deep ones below 0
// are invisible, and the engine sends nothing for them), the text at alpha 1, and leaves the
// alpha at 1 whatever the caller had.
TEST_F(OutlinedTextTest, ASoftShadowFadesLayerByLayerAndLeavesTheAlphaAtOne) {
  const struct {
    double layers;
    std::vector<double> alphas;
  } cases[] = {
      {3, {0.7, 0.4, 0.1}}, {2, {0.8, 0.6}}, {4, {0.6, 0.2}}, {2.5, {0.75, 0.5, 0.25}}, {0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layers);
    eng::draw_set_font(interface);
    eng::draw_set_colour(eng::c_lime);
    eng::draw_set_alpha(0.5);
    const Log drawn =
        draws_of([&] { draw_text_soft_shadow(kX, kY, words, eng::c_white, c.layers, large); });
    EXPECT_EQ(eng::draw_get_alpha(), 1);
    EXPECT_EQ(eng::draw_get_colour(), eng::c_lime);
    EXPECT_EQ(eng::draw_get_font(), large);
    std::vector<Pass> passes;
    for (std::size_t k = 1; k <= c.alphas.size(); ++k)
      passes.push_back({double(k), double(k), eng::c_black});
    passes.push_back({0, 0, eng::c_white});
    ASSERT_TRUE(same_draws(
        drawn, reference(passes, [&](double x, double y) { eng::draw_text(x, y, words); })));
    for (std::size_t k = 0; k < c.alphas.size(); ++k)
      EXPECT_NEAR(drawn[k].vertices[0].alpha, c.alphas[k], 0.5 / 255) << "layer " << k + 1;
    EXPECT_EQ(drawn.back().vertices[0].alpha, 1);
  }
}

// A shadow asked for without end draws a bounded one, and one that is not a number none; the
// endless soft shadow ends too, every layer faded out.
TEST_F(OutlinedTextTest, AnEndlessShadowIsBoundedAndANonNumberDrawsNone) {
  const double endless = std::numeric_limits<double>::infinity();
  EXPECT_EQ(draws_of([&] { draw_text_shadow(kX, kY, "x", eng::c_white, endless, large); }).size(),
            3u * 4096 + 1);
  EXPECT_EQ(
      draws_of([&] { draw_text_soft_shadow(kX, kY, "x", eng::c_white, endless, large); }).size(),
      1u);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(draws_of([&] { draw_text_shadow(kX, kY, "x", eng::c_white, nan, large); }).size(), 1u);
}

}  // namespace
}  // namespace game::test
