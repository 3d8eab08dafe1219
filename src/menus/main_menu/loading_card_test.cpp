// The loading card: a quarter of a second of concept art over the menu, then the story intro.
#include "menus/main_menu/loading_card.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/globals.h"

namespace game::test {
namespace {

class LoadingCardTest : public GameTest {};

TEST_F(LoadingCardTest, CoversTheMenuForAQuarterSecondThenStartsTheStoryIntro) {
  start_draw_log();
  ASSERT_TRUE(start_room("rm_MainMenu"));
  step();  // the menu's first step applies the stored settings and starts the room again
  global.storyIntroNextRoom = "rm_P01M02";
  const auto* card = eng::as<obj_MainMenuLoadingScreen>(
      eng::instance_create(0, 0, eng::objects().find("obj_MainMenuLoadingScreen")));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->alarm[0], 8) << "a quarter of room_speed, rounded to a whole step";
  EXPECT_EQ(card->depth, -1410065408);

  const int art = eng::background_get_texture(eng::asset_get_index("bgd_concept_art_main"));
  int covered = 0;
  for (int s = 1; s <= 7; ++s) {
    eng::gfx_clear_draw_log();
    step();
    ASSERT_EQ(eng::room_get_name(eng::room), "rm_MainMenu") << "step " << s;
    for (const auto& c : eng::gfx_draw_log()) {
      if (c.texture != art) continue;
      const DrawBox b = draw_box(c);
      EXPECT_EQ(b.left, 0);
      EXPECT_EQ(b.top, 0);
      EXPECT_EQ(b.right, eng::view_wview[0]);
      EXPECT_EQ(b.bottom, eng::view_hview[0]);
      ++covered;
    }
  }
  EXPECT_EQ(covered, 7) << "the art over the whole view in every frame";
  step();
  // The intro finds no narration for the room and goes straight on to it in its first step.
  EXPECT_EQ(eng::room_get_name(eng::room), "rm_StoryIntro");
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_MainMenuLoadingScreen")), 0);
  step();
  EXPECT_EQ(eng::room_get_name(eng::room), "rm_P01M02");
}

// The card as the player sees it over the menu, drawn by OpenGL and written to a PNG
// (THRESKED_LOADING_CARD_PICTURE names it; a temporary file otherwise).
TEST_F(LoadingCardTest, TheCardMakesAPicture) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  ASSERT_TRUE(start_room("rm_MainMenu"));
  step();  // the menu's first step applies the stored settings and starts the room again
  eng::instance_create(0, 0, eng::objects().find("obj_MainMenuLoadingScreen"));
  step();
  expect_screen_picture("THRESKED_LOADING_CARD_PICTURE", "thresked_loading_card.png");
  eng::gfx_start(eng::BackendKind::Null);
}

}  // namespace
}  // namespace game::test
