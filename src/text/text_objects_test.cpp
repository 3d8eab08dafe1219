// Text objects: a rich text kept on its own surface, built when first asked for, rebuilt after
// a change or a lost surface, drawn aligned, measured and turned into a sprite.
#include "text/text_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "text/rich_text_draw.h"
#include "text/rich_text_format.h"
#include "text/rich_text_settings.h"
#include "text/rich_text_test_support.h"

namespace game::test {
namespace {

// Runs the text objects against the real formatter in the fixture's font. The helpers give
// expected sizes and split logged draws by target.
class TextObjectsTest : public RichTextFixture {
 protected:
  /// The block size the parser gives the text.
  std::pair<double, double> block_of(const std::string& text, double width) {
    // Formatted apart from any text object, so the expected size does not come from the surface
    // under test. Entries 0 and 1 of the record are the block's width and height.
    const eng::DsId record = text_format(text, font, width);
    const std::pair<double, double> size{eng::real(eng::ds_list_find_value(record, 0)),
                                         eng::real(eng::ds_list_find_value(record, 1))};
    text_format_destroy(record);
    return size;
  }

  /// The draws that reach the screen (or the application surface) rather than a surface made
  /// here.
  static std::vector<eng::LoggedDrawCall> on_screen(const std::vector<eng::LoggedDrawCall>& log) {
    // Targets up to application_surface count as the screen; a surface made during a test is
    // expected to have a higher id.
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& c : log)
      if (c.target <= eng::application_surface) out.push_back(c);
    return out;
  }
};

TEST_F(TextObjectsTest, TheSurfaceIsTheBlockWithAMarginOfFiveAndIsBuiltWhenFirstAskedFor) {
  for (double width : {-1.0, 200.0}) {
    SCOPED_TRACE(width);
    const eng::DsId text = text_create("A short text", font, width);
    // text_create only fills the list. The first text_width below is what builds the surface.
    EXPECT_EQ(eng::ds_list_find_value(text, 1), eng::Value(-1)) << "nothing is built yet";
    const auto [w, h] = block_of("A short text", width);
    EXPECT_EQ(text_width(text), w + 10);
    EXPECT_EQ(text_height(text), h + 10);
    // The wrapped block takes the full 200 pixels however short its text is, so the surface is 200
    // + 2 * 5 = 210 wide.
    if (width > 0) {
      EXPECT_EQ(text_width(text), 210) << "a wrap width is the block's width";
    }
    const double surface = text_get_surface(text);
    EXPECT_TRUE(eng::surface_exists(surface));
    // The object keeps the id it hands out, so measuring and asking again reuse one surface.
    EXPECT_EQ(eng::ds_list_find_value(text, 1), eng::Value(surface));

    const eng::AssetIndex sprite = text_create_sprite(text, false, 3, 4);
    EXPECT_EQ(eng::sprite_get_width(sprite), w + 10);
    EXPECT_EQ(eng::sprite_get_height(sprite), h + 10);
    EXPECT_EQ(eng::sprite_get_xoffset(sprite), 3);
    // The surface's id was taken earlier, because the list that holds it is gone after this call.
    text_destroy(text);
    EXPECT_FALSE(eng::surface_exists(surface));
    EXPECT_FALSE(eng::ds_exists(text, eng::ds_type_list));
    EXPECT_TRUE(eng::sprite_exists(sprite)) << "the sprite is the caller's";
    eng::sprite_delete(sprite);
  }
}

TEST_F(TextObjectsTest, RenderingAlignsTheTextItselfNotItsMargin) {
  const eng::DsId text = text_create("Aligned", font, 120);
  // Measuring builds the surface here, so the renders below only have to draw it.
  const double sw = text_width(text), sh = text_height(text);
  // The margin is pushed outside the anchor: left gives 300 - 5 = 295, right gives 300 - sw + 5,
  // and centred the two margins cancel out. 3 and -1 match no case and count as 0; 1.9 and 2.5 are
  // cut to 1 and 2.
  const struct {
    double halign, valign, left, top;
  } cases[] = {{0, 0, 295, 195},
               {2, 2, 300 - sw + 5, 200 - sh + 5},
               {1, 1, 300 - sw / 2, 200 - sh / 2},
               {3, -1, 295, 195},
               {1.9, 2.5, 300 - sw / 2, 200 - sh + 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.halign << " " << c.valign);
    const auto log = on_screen(draws_of([&] { text_render(text, 300, 200, c.halign, c.valign); }));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(draw_box(log[0]).left, c.left);
    EXPECT_EQ(draw_box(log[0]).top, c.top);
  }
  text_destroy(text);
}

TEST_F(TextObjectsTest, ANewTextIsBuiltAtTheNextAskAndTheOldSurfaceFreedThen) {
  const eng::DsId text = text_create("First", font, 100);
  const double first = text_get_surface(text);
  // Only the entries change here: the old surface's id stays in entry 1, so the next build can
  // still find and free it.
  text_set_text(text, "Second", font, 300);
  EXPECT_EQ(eng::ds_list_find_value(text, 1), eng::Value(first));
  EXPECT_TRUE(eng::surface_exists(first)) << "kept until the surface is next asked for";
  EXPECT_EQ(eng::ds_list_find_value(text, 2), eng::Value(1));
  const double second = text_get_surface(text);
  EXPECT_NE(second, first);
  EXPECT_FALSE(eng::surface_exists(first));
  EXPECT_EQ(eng::ds_list_find_value(text, 2), eng::Value(0));
  EXPECT_EQ(text_width(text), 310);
  // The first ask set the changed mark back to 0 and the surface still exists, so neither rebuild
  // branch runs.
  EXPECT_EQ(text_get_surface(text), second) << "built once per change";

  // A rebuild asked for by hand takes its own font and width; the object keeps its own.
  const double other = text_refresh(text, font, 400);
  // 400 + 10 for the width passed in. text_refresh writes back only the surface entry, so entry 4
  // still reads 300.
  EXPECT_EQ(eng::surface_get_width(other), 410);
  EXPECT_EQ(eng::ds_list_find_value(text, 4), eng::Value(300));
  // The new text raises the mark again, so the next ask drops the 410-pixel surface and builds at
  // the object's own 300.
  text_set_text(text, "Third", font, 300);
  EXPECT_EQ(text_width(text), 310);
  text_destroy(text);
}

TEST_F(TextObjectsTest, ALostSurfaceIsBuiltAgainFromTheKeptText) {
  const eng::DsId text = text_create("Kept", font, 150);
  const double first = text_get_surface(text);
  // The changed mark is 0 by now, so only the check that the stored surface still exists can start
  // this rebuild.
  eng::gfx_test::lose_surfaces();
  // The rebuild happens inside this render and its draws go to the new surface; on_screen leaves
  // just the final surface draw.
  const auto log = draws_of([&] { text_render(text, 10, 10, 0, 0); });
  const double rebuilt = text_get_surface(text);
  EXPECT_NE(rebuilt, first);
  EXPECT_TRUE(eng::surface_exists(rebuilt));
  EXPECT_EQ(on_screen(log).size(), 1u);
  EXPECT_EQ(eng::ds_list_find_value(text, 2), eng::Value(0));

  eng::surface_free(rebuilt);  // freed behind the object's back
  const double again = text_get_surface(text);
  EXPECT_TRUE(eng::surface_exists(again));
  EXPECT_EQ(eng::surface_get_width(again), 160);
  text_destroy(text);
}

TEST_F(TextObjectsTest, ASurfaceThatCannotBeMadeIsAskedForOncePerCallAndNothingIsDrawn) {
  // With the margin the surface would be 100010 pixels wide, which surface_create is expected to
  // refuse.
  const eng::DsId huge = text_create("Too wide", font, 100000);
  const eng::DsId refused = text_create("Refused", font, 100);
  const auto log = draws_of([&] {
    EXPECT_EQ(text_get_surface(huge), -1);
    EXPECT_EQ(text_width(huge), 0);
    // Far more refusals than the calls below can use up, so each attempt fails until the count is
    // set back to 0.
    eng::gfx_test::fail_next_surface_creates(1000);
    EXPECT_EQ(text_get_surface(refused), -1);
    // Raises the changed mark, so the next ask fails in the first rebuild branch. The rebuilt flag
    // must then keep the lost-surface branch from trying a second time.
    text_set_text(refused, "Still refused", font, 100);
    // Capturing starts after the earlier refusals, so that the count covers a single
    // text_get_surface call.
    capture_debug();
    EXPECT_EQ(text_get_surface(refused), -1);
    EXPECT_EQ(std::count_if(debug_lines.begin(), debug_lines.end(),
                            [](const std::string& l) { return l.starts_with("surface_create"); }),
              1)
        << "one try per call";
    text_render(refused, 50, 50, 0, 0);
  });
  EXPECT_TRUE(log.empty()) << "the text is not drawn onto the screen instead";
  eng::gfx_test::fail_next_surface_creates(0);
  // A failed build is not final: the stored -1 is no existing surface, so the next ask tries again
  // and now succeeds.
  EXPECT_TRUE(eng::surface_exists(text_get_surface(refused)));
  text_destroy(huge);
  text_destroy(refused);

  // Emptied so that the check below sees only lines from the calls on objects that do not exist.
  // Both must return before they reach surface_create.
  debug_lines.clear();
  EXPECT_EQ(text_get_surface(refused), -1) << "a destroyed object gets no surface to leak";
  EXPECT_EQ(text_refresh(12345, font, 100), -1);
  EXPECT_TRUE(std::none_of(debug_lines.begin(), debug_lines.end(),
                           [](const std::string& l) { return l.starts_with("surface_create"); }));
}

TEST_F(TextObjectsTest, TheTextIsDrawnOntoItsSurfaceInsideTheMargin) {
  // string_width and string_height measure in the current font, so it has to be set before the
  // expected size is taken.
  eng::draw_set_font(font);
  const double w = eng::string_width("Hello"), h = eng::string_height("A");
  const eng::DsId text = text_create("Hello", font, -1);
  double surface = -1;
  // The build itself is logged here; by the time text_width is called the surface exists and is
  // reused.
  const auto log = draws_of([&] { surface = text_get_surface(text); });
  EXPECT_EQ(text_width(text), w + 10);
  EXPECT_EQ(text_height(text), h + 10);
  std::vector<eng::LoggedDrawCall> on_surface;
  for (const auto& c : log)
    if (c.target == surface) on_surface.push_back(c);
  ASSERT_EQ(on_surface.size(), 1u);
  // The block is drawn from (5, 5), so the glyphs must lie between 5 and 5 + w across and 5 and 5
  // + h down.
  const DrawBox box = draw_box(on_surface[0]);
  EXPECT_GE(box.left, 5);
  EXPECT_LE(box.right, 5 + w);
  EXPECT_GE(box.top, 5);
  EXPECT_LE(box.bottom, 5 + h);
  EXPECT_TRUE(on_screen(log).empty());
  text_destroy(text);

  // A surface that cannot be made leaves the text undrawn rather than drawn onto the screen.
  const eng::DsId refused = text_create("Hello", font, -1);
  // One refusal is enough, as text_refresh called directly makes a single attempt.
  eng::gfx_test::fail_next_surface_creates(1);
  EXPECT_TRUE(draws_of([&] { text_refresh(refused, font, -1); }).empty());
  text_destroy(refused);
}

}  // namespace
}  // namespace game::test
