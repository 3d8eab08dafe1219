// Notes and signs: reading from near enough, the pane's text and picture, and the texts a room
// gives a placed sign.
#include "world/notes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets.h"
#include "engine/runtime.h"
#include "missions/tutorial_pane.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kNoteX = 640, kNoteY = 640;

class NoteTest : public GameTest {
 protected:
  /// The commander level with the note, his box `gap` pixels from its box.
  static void stand_at_gap(const obj_Note& note, double gap) {
    obj_Player& p = me();
    p.y = note.y;
    p.x = p.x - (gap - p.distance_to_object(note.id));
    ASSERT_EQ(p.distance_to_object(note.id), gap);
  }
  static std::vector<obj_TutorialPane*> panes() { return all_of<obj_TutorialPane>(); }
};

TEST_F(NoteTest, ARightClickWithinNinetySixPixelsOpensAPaneEachTime) {
  start_commander(100, kNoteY, {at("obj_Note", kNoteX, kNoteY)});
  obj_Note& note = the<obj_Note>();
  note.header = "Mines";
  note.message = "Gold lies south.";
  note.sprite = eng::asset_get_index("spr_Note");
  stand_at_gap(note, 95);
  right_click(note.id);
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes()[0]->text, "Mines Gold lies south.");
  EXPECT_EQ(panes()[0]->image, note.sprite);
  EXPECT_EQ(panes()[0]->fadeOutAfter, 300);
  EXPECT_EQ(panes()[0]->alarm[2], 1);  // no delay: it comes up at the next step
  EXPECT_FALSE(playing("sfx_TooFar"));
  right_click(note.id);
  EXPECT_EQ(panes().size(), 2u) << "every reading opens a pane";

  stand_at_gap(note, 96);
  right_click(note.id);
  EXPECT_EQ(panes().size(), 2u);
  EXPECT_TRUE(playing("sfx_TooFar"));
}

TEST_F(NoteTest, ANoteWithoutTextsShowsASingleSpaceAndNoPicture) {
  start_commander(kNoteX - 40, kNoteY, {at("obj_Note", kNoteX, kNoteY)});
  const obj_Note& note = the<obj_Note>();
  EXPECT_EQ(note.tooltip, "A sign");
  EXPECT_EQ(note.shadSize, 5);
  EXPECT_EQ(note.hasShadow, 1);
  right_click(note.id);
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes()[0]->text, " ");
  EXPECT_EQ(panes()[0]->image, eng::noone);
}

TEST_F(NoteTest, APlacedSignTakesItsTextsFromTheRoom) {
  eng::PlacedInstance sign = at("obj_WoodenSign", kNoteX, kNoteY);
  sign.fields.emplace_back("tooltip", eng::Value("SOUTH to mines"));
  sign.fields.emplace_back("header", eng::Value("Mines"));
  start_commander(kNoteX - 40, kNoteY, {sign});
  const obj_WoodenSign& s = the<obj_WoodenSign>();
  EXPECT_EQ(s.tooltip, "SOUTH to mines");
  EXPECT_EQ(s.shadSize, 15);
  right_click(s.id);
  ASSERT_EQ(panes().size(), 1u);
  EXPECT_EQ(panes()[0]->text, "Mines ");
  // The sign's box is its 32-pixel mask at its position, not its wider picture.
  EXPECT_EQ(s.bbox_left(), kNoteX);
  EXPECT_EQ(s.bbox_right(), kNoteX + 31);
}

}  // namespace
}  // namespace game::test
