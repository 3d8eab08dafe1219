// The text box's picture through the null backend's draw log: the panel, name plate, page text,
// coloured stretch, arrow and options rendered into its surface; the portraits, the surface at
// the box's fade and the list cursor in the GUI layer.
#include "dialogue/textbox_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/textbox_test_support.h"
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"

namespace game::test {
namespace {

/// One draw of the log, reduced to what the text box decides.
struct Draw {
  // The target separates what is drawn into the box's surface from what reaches the screen. The
  // texture tells which sprite or surface was drawn.
  int target, texture;
  double left, top, right, bottom, colour, alpha;
};

class TextboxDrawTest : public TextboxTest {
 protected:
  // The base fixture is set up first, so its own preparations stay out of the log.
  void SetUp() override {
    TextboxTest::SetUp();
    start_draw_log();
  }

  static std::vector<Draw> one_step() {
    std::vector<Draw> out;
    for (const auto& c : draws_of([] { step(); })) {
      // The box and the colour are both read from vertices, so a draw without them has nothing to
      // reduce.
      if (c.vertices.empty()) continue;
      const DrawBox b = draw_box(c);
      // The first vertex's colour stands for the whole draw.
      out.push_back({c.target, c.texture, b.left, b.top, b.right, b.bottom, c.vertices[0].colour,
                     b.alpha});
    }
    return out;
  }
  // Gives the texture of one frame only. Tests of animated sprites therefore look through the
  // frames one by one.
  static int texture(const char* sprite, double frame = 0) {
    return eng::sprite_get_texture(eng::asset_get_index(sprite), frame);
  }
  /// The draws onto `target` with this texture.
  static std::vector<Draw> of(const std::vector<Draw>& log, int target, int tex) {
    std::vector<Draw> out;
    for (const Draw& d : log)
      if (d.target == target && d.texture == tex) out.push_back(d);
    return out;
  }
  /// How many draws onto `target` are in this colour.
  static int in_colour(const std::vector<Draw>& log, int target, double colour) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const Draw& d) {
      return d.target == target && d.colour == colour;
    }));
  }
  static constexpr int kScreen = -1;
  static constexpr double kRed = 255, kGrey = 2039583, kBlack = 0;
};

TEST_F(TextboxDrawTest, ThePanelNamePlateTextStretchAndArrowGoIntoTheSurfaceShownAtTheFade) {
  obj_textbox& b = open_pages({"[N:Guard]Halt, [C:1]stranger[C:C]![E:]"});
  auto log = one_step();
  const int surface = static_cast<int>(b.textbox_surface);
  // The GUI layer draws the surface as a texture, so this id finds it in the log. It is reused
  // after typing because the surface is not remade in between.
  const int shown = eng::surface_get_texture(b.textbox_surface);
  ASSERT_EQ(of(log, kScreen, shown).size(), 1u);
  // The margin allows for one step of an alpha with 255 levels.
  EXPECT_NEAR(of(log, kScreen, shown)[0].alpha, 0.1, 1.0 / 255) << "the surface fades in";
  ASSERT_EQ(of(log, surface, texture("spr_textbox")).size(), 1u);
  const Draw panel = of(log, surface, texture("spr_textbox"))[0];
  EXPECT_EQ(panel.left, 0);
  EXPECT_EQ(panel.top, 296);
  EXPECT_EQ(panel.right, 320);
  EXPECT_TRUE(of(log, surface, texture("spr_textbox_namebox")).empty()) << "no name yet";

  type_out(b);
  log = one_step();
  EXPECT_NEAR(of(log, kScreen, shown)[0].alpha, 0.7, 1.0 / 255);
  const auto plate = of(log, surface, texture("spr_textbox_namebox"));
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0].left, 0);
  // The plate's top lies 16 above the panel's top at 296.
  EXPECT_EQ(plate[0].top, 280);
  EXPECT_EQ(in_colour(log, surface, kRed), 1) << "the stretch is drawn again in red";
  // A lower bound, because the arrow is drawn in black as well and adds to the count.
  EXPECT_GE(in_colour(log, surface, kBlack), 2) << "the name and the page in black";
  std::vector<Draw> arrows;
  // The frame showing at this step depends on the animation, so all four are searched. Exactly one
  // hit is expected among them.
  for (int frame = 0; frame < 4; ++frame)
    for (const Draw& d : of(log, surface, texture("spr_textbox_arrow", frame))) arrows.push_back(d);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].left, 304);
  EXPECT_EQ(arrows[0].top, 346);
  EXPECT_EQ(arrows[0].colour, kBlack);
}

TEST_F(TextboxDrawTest, AChoiceListHasAFrameOfOneRowMoreThanItsOptionsAndAHalfSeenCursor) {
  const struct {
    const char* page;
    int options;
    double top;  // 64 shifted by half a row for each option short of four
  } cases[] = {{"Pick[QT:0,a][QT:1,b][Q:2][E:]", 2, 76}, {"Pick[Q:6][E:]", 6, 52}};
  // Rows are 12 high, so half a row is 6. Two options are two short of four: 64 + 2 * 6 = 76. Six
  // are two over: 64 - 2 * 6 = 52.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    obj_textbox& b = open_pages({c.page});
    step(30);
    const auto log = one_step();
    const int surface = static_cast<int>(b.textbox_surface);
    std::vector<double> rows;
    // Frame 0 is the top piece, 1 the middle and 2 the bottom. The tops are gathered by frame, and
    // sorting them frees the check from the order of drawing.
    for (int frame = 0; frame < 3; ++frame)
      for (const Draw& d : of(log, surface, texture("spr_textbox_questionbox", frame)))
        rows.push_back(d.top);
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.options + 1));
    // For two options the rows lie at 76, 88 and 100.
    for (int k = 0; k <= c.options; ++k) EXPECT_EQ(rows[k], c.top + 12 * k);
    EXPECT_EQ(of(log, surface, texture("spr_textbox_questionbox", 0))[0].left, 320 - 120);
    // The list's cursor is drawn by draw_gui straight to the screen, not into the surface that
    // holds the frame.
    const auto cursor = of(log, kScreen, texture("spr_textbox_questionbox_cursor"));
    ASSERT_EQ(cursor.size(), 1u);
    EXPECT_NEAR(cursor[0].alpha, 0.5, 1.0 / 255);
    // Half a row below the frame's top in both cases, which shows that the cursor takes the same
    // vertical shift as the list.
    EXPECT_EQ(cursor[0].top, c.top + 6);
    // The box is removed before the next case opens its own.
    b.instance_destroy();
  }
}

TEST_F(TextboxDrawTest, ATwoWayQuestionWritesItsAnswersInGreyWithTheCursorBeforeTheChosenOne) {
  obj_textbox& b = open_pages({"Stay?[Q:Y][E:]"});
  step(30);
  auto log = one_step();
  const int surface = static_cast<int>(b.textbox_surface);
  EXPECT_EQ(in_colour(log, surface, kGrey), 2);
  // Looks in both frames of the animated cursor. The -1 stands for no cursor, since no position
  // expected here is negative.
  const auto cursor_at = [&](const std::vector<Draw>& l) {
    for (int frame = 0; frame < 2; ++frame)
      for (const Draw& d : of(l, surface, texture("spr_textbox_cursor", frame))) return d.left;
    return -1.0;
  };
  // Comes to 12, which is 12 left of the first answer at 24. The second answer below keeps the
  // same distance.
  EXPECT_EQ(cursor_at(log), 24 - 4 - 8);
  press(eng::vk_right);
  log = one_step();
  EXPECT_EQ(cursor_at(log), b.textbox_question_text_x[1] - 12);
  EXPECT_GT(b.textbox_question_text_x[1], 24 + 32);
}

TEST_F(TextboxDrawTest, PortraitsStandBeneathThePanelMirroredOnesToTheLeftAndOutlastItsClosing) {
  obj_textbox& b = open_pages({"[IN:0,1,,100][IN:1,1,Y,300]Hi[E:]"});
  const int arrow = texture("spr_textbox_arrow");
  for (int slot = 0; slot < 2; ++slot) {
    // The test fills in the parts itself and borrows the arrow's sprite, whose size and place are
    // easy to check.
    b.textbox_cutin_sprite[slot][0] = eng::asset_get_index("spr_textbox_arrow");
    b.textbox_cutin_part_x_offset[slot][0] = 10;
    b.textbox_cutin_part_y_offset[slot][0] = -8;
  }
  type_out(b, 200);
  auto log = one_step();
  // The page's own arrow shares this texture but goes into the surface, so asking for the screen
  // leaves only the portraits.
  const auto portraits = of(log, kScreen, arrow);
  ASSERT_EQ(portraits.size(), 2u);
  EXPECT_EQ(portraits[0].left, 110);
  // The offset is multiplied by the facing: 300 + 10 * -1 = 290. The sprite is mirrored too and
  // extends to the left, so its right edge is the one compared.
  EXPECT_EQ(portraits[1].right, 290) << "mirrored, its part lies left of its place";
  EXPECT_EQ(portraits[0].top, 360 - 8);
  const int shown = eng::surface_get_texture(b.textbox_surface);
  press(eng::vk_space);
  log = one_step();
  // draw_gui draws the portraits before it tests for closing, and returns at that test before it
  // reaches the surface.
  EXPECT_EQ(of(log, kScreen, arrow).size(), 2u) << "the portraits fade out after the panel";
  EXPECT_TRUE(of(log, kScreen, shown).empty());
}

TEST_F(TextboxDrawTest, ALostSurfaceIsMadeAgainAtTheSizeOfTheFirst) {
  obj_textbox& b = open_pages({"Hi[E:]"});
  step();
  eng::gfx_test::lose_surfaces();
  const auto log = one_step();
  ASSERT_TRUE(eng::surface_exists(b.textbox_surface));
  // Both sides come from the view's port width, hence a square of 640.
  EXPECT_EQ(eng::surface_get_width(b.textbox_surface), 640);
  EXPECT_EQ(eng::surface_get_height(b.textbox_surface), 640);
  EXPECT_EQ(of(log, static_cast<int>(b.textbox_surface), texture("spr_textbox")).size(), 1u);
  // The failure is set up before the surfaces are lost, so it hits the box's next attempt.
  // textbox_render then returns without drawing, and the step after that tries again and succeeds.
  eng::gfx_test::fail_next_surface_creates(1);
  eng::gfx_test::lose_surfaces();
  step();
  EXPECT_FALSE(eng::surface_exists(b.textbox_surface)) << "nothing is drawn without one";
  step();
  EXPECT_TRUE(eng::surface_exists(b.textbox_surface));
}

TEST_F(TextboxDrawTest, ANewPageStartsWithoutTheLastPagesStretchesAndLines) {
  // The first page has a red stretch and a second line, so anything left over from either would
  // show on the plain page that follows.
  obj_textbox& b = open_pages({"Go [C:1]north[C:C]#now", "Plain[E:]"});
  type_out(b);
  EXPECT_EQ(in_colour(one_step(), static_cast<int>(b.textbox_surface), kRed), 1);
  press(eng::vk_space);
  // Pages count from 0, so this is the second one. The press runs a step itself, which is why the
  // first letter is already there.
  EXPECT_EQ(b.current_text, 1);
  EXPECT_EQ(b.line_text[0], "P") << "the new page types in the step that turns to it";
  EXPECT_EQ(b.line_text[1], "");
  EXPECT_EQ(b.current_line, 0);
  type_out(b);
  EXPECT_EQ(in_colour(one_step(), static_cast<int>(b.textbox_surface), kRed), 0);
  EXPECT_EQ(b.line_text[0], "Plain");
}

// The picture a player sees: a page with a choice list, drawn by OpenGL and written to a PNG
// (THRESKED_TEXTBOX_PICTURE names it; a temporary file otherwise).
TEST_F(TextboxTest, APageWithAChoiceMakesAPicture) {
  // This test needs real rendering instead of the draw log, and is skipped where headless OpenGL
  // cannot start.
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  // A room seen through a 640 x 360 view, the GUI layer of the same size over the whole screen.
  eng::RoomData room;
  room.name = "rm_TextboxPicture";
  room.colour = 0x403020;
  room.views_enabled = true;
  eng::ViewDef& view = room.views[0];
  view.visible = true;
  view.wview = view.wport = 640;
  view.hview = view.hport = 360;
  eng::room_start_run(eng::room_add(std::move(room)));
  step();
  eng::display_set_gui_size(640, 360);
  // What the GUI command object opens: its script from box 0, without skipping.
  write_script(
      "P01M01_script.txt",
      std::vector<std::string>{
          "[N:Scientist]The [C:1]bridge[C:C] is down.  Which way now?[QT:0,Across the ford]"
          "[QT:1,Over the hills][QT:2,Back to camp][Q:3][E:]"});
  obj_textbox& b = *open("P01M01_script", 0, 0);
  step(80);
  // Moves the selection off the first option, so the picture shows the cursor further down the
  // list.
  press(eng::vk_down);
  step(10);
  // Makes sure the list is open before the picture is taken; a page still typing would give a
  // picture without the choice.
  ASSERT_EQ(b.textbox_vnquestion_enabled, 1);
  expect_screen_picture("THRESKED_TEXTBOX_PICTURE", "thresked_textbox.png");
  // Puts the null backend back for the tests that run afterwards in the same process.
  eng::gfx_start(eng::BackendKind::Null);
}

}  // namespace
}  // namespace game::test
