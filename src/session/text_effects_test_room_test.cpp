// The text test map draws every kind of the game's text in one frame.
#include "session/text_effects_test_room.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "text/rich_text_settings.h"

namespace game::test {
namespace {

class TextEffectsTestRoomTest : public GameTest {};

TEST_F(TextEffectsTestRoomTest, OneFrameDrawsEveryColourItsLinesAskFor) {
  start_draw_log();
  capture_debug();
  ts_init();
  ASSERT_TRUE(start_test_room("rm_TextEffects"));
  ASSERT_NE(eng::first<obj_TextEffectsTest>(), nullptr);

  std::set<double> colours;
  int drawn = 0;
  for (const eng::LoggedDrawCall& c : draws_of_a_step()) {
    ++drawn;
    for (const eng::LoggedDrawVertex& v : c.vertices) colours.insert(v.colour);
  }
  EXPECT_GT(drawn, 500) << "every caption, box, shape and rich-text line, most a letter at a time";
  // The captions' teal outline, the shapes' orange, the rich text's colours, underline and
  // background, and the link's green.
  for (double colour : {eng::c_teal, eng::c_orange, eng::c_red, eng::c_lime, eng::c_aqua,
                        eng::c_yellow, eng::c_navy, eng::c_green}) {
    EXPECT_TRUE(colours.count(colour)) << "colour " << colour;
  }
  EXPECT_TRUE(debug_lines.empty()) << debug_lines.front();

  // The link line through the window's pointer and button: a release over it runs its script.
  eng::window_input::pointer(710, 299);
  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_TRUE(debug_lines.empty());
  eng::window_input::button_up(eng::mb_left);
  step();
  EXPECT_EQ(debug_lines, std::vector<std::string>{"show_message: TEST MESSAGE"});
}

}  // namespace
}  // namespace game::test
