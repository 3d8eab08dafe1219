// Cut-in slot copies, script variables and text colours.
#include "dialogue/textbox_cutins.h"

#include <gtest/gtest.h>

#include "dialogue/textbox_test_support.h"

namespace game::test {
namespace {

class TextboxCutinsTest : public TextboxTest {};

// Gives every per-part entry of a slot's parts values of its own.
void fill_slot(obj_textbox& b, int slot, int parts, double base) {
  // The slot's own fields are set apart from the per-part ones. With base 100 the place is 101,
  // which no part entry repeats.
  b.textbox_cutin_x[slot] = base + 1;
  b.textbox_cutin_flipped[slot] = -1;
  b.textbox_cutin_alpha[slot] = 0.25;
  b.textbox_cutin_parts[slot] = parts;
  for (int p = 0; p < parts; ++p) {
    // Parts start ten apart and there are ten arrays, so no value occurs twice within a slot. With
    // base 100, part 0 holds 110 to 119 and part 1 holds 120 to 129, so an entry copied to the
    // wrong array or part shows up.
    double v = base + 10 * (p + 1);
    for (auto* a : {&b.textbox_cutin_sprite, &b.textbox_cutin_anim_index,
                    &b.textbox_cutin_anim_speed, &b.textbox_cutin_anim_wait,
                    &b.textbox_cutin_anim_subimgs, &b.textbox_cutin_part_x_offset,
                    &b.textbox_cutin_part_y_offset, &b.textbox_cutin_anim,
                    &b.textbox_cutin_anim_loop, &b.textbox_cutin_anim_time_waited})
      (*a)[slot][p] = v++;
  }
}

TEST_F(TextboxCutinsTest, ACopyTakesTheSourcesPartsAndLeavesTheTargetsOthers) {
  obj_textbox* b = plain_box();
  ASSERT_NE(b, nullptr);
  fill_slot(*b, 0, 1, 100);
  // The target starts with more parts than the source, so there are entries beyond the copied
  // count whose survival can be checked.
  fill_slot(*b, 1, 3, 500);
  b->textbox_cutin_draw = {1, 0, 0, 0, 0, 0};
  b->current_cutins = 1;
  // Taken by value before the copy; a reference would follow the change and make the later
  // comparison empty.
  const obj_textbox::PerPart<double> sprites_before = b->textbox_cutin_sprite;
  EXPECT_EQ(textbox_cutin_swap(*b, 0, 1), 1);
  EXPECT_EQ(b->textbox_cutin_x[1], 101);
  EXPECT_EQ(b->textbox_cutin_flipped[1], -1);
  EXPECT_EQ(b->textbox_cutin_alpha[1], 0.25);
  EXPECT_EQ(b->textbox_cutin_parts[1], 1);
  const struct {
    const char* name;
    // A reference, so each row reads the box as it is after the copy. The expected values follow
    // the order in which fill_slot numbers the arrays.
    const obj_textbox::PerPart<double>& a;
    double part0;
  } arrays[] = {
      {"sprite", b->textbox_cutin_sprite, 110},
      {"frame", b->textbox_cutin_anim_index, 111},
      {"speed", b->textbox_cutin_anim_speed, 112},
      {"wait", b->textbox_cutin_anim_wait, 113},
      {"frame count", b->textbox_cutin_anim_subimgs, 114},
      {"x offset", b->textbox_cutin_part_x_offset, 115},
      {"y offset", b->textbox_cutin_part_y_offset, 116},
      {"animating", b->textbox_cutin_anim, 117},
      {"looping", b->textbox_cutin_anim_loop, 118},
      {"held", b->textbox_cutin_anim_time_waited, 119},
  };
  for (const auto& a : arrays) {
    EXPECT_EQ(a.a[1][0], a.part0) << a.name;
    EXPECT_EQ(a.a[0][0], a.part0) << a.name << ": the source stays";
  }
  // The source has one part, so the loop stops after part 0 and these two still hold 520 and 530
  // from the fill with base 500.
  EXPECT_EQ(b->textbox_cutin_sprite[1][1], sprites_before[1][1]) << "part 1 keeps its entry";
  EXPECT_EQ(b->textbox_cutin_sprite[1][2], sprites_before[1][2]) << "part 2 keeps its entry";
  EXPECT_EQ(b->textbox_cutin_draw[0], 1);
  EXPECT_EQ(b->textbox_cutin_draw[1], 0) << "shown flags are not copied";
  EXPECT_EQ(b->current_cutins, 1);
}

TEST_F(TextboxCutinsTest, ACopyOntoItselfOrOutsideTheSlotsChangesNothing) {
  obj_textbox* b = plain_box();
  ASSERT_NE(b, nullptr);
  fill_slot(*b, 2, 2, 300);
  const auto sprites = b->textbox_cutin_sprite;
  const auto xs = b->textbox_cutin_x;
  // The first pair is in range and copies every entry onto itself. The others fail the range
  // check: 6 is the first index past the end, -1 is below the start, and 1e300 is finite but far
  // too large to cast to an index.
  for (const auto& [from, to] : {std::pair{2.0, 2.0}, {2.0, 6.0}, {-1.0, 2.0}, {2.0, 1e300}}) {
    EXPECT_EQ(textbox_cutin_swap(*b, from, to), 1);
    EXPECT_EQ(b->textbox_cutin_sprite, sprites) << from << " -> " << to;
    EXPECT_EQ(b->textbox_cutin_x, xs) << from << " -> " << to;
  }
}

TEST_F(TextboxCutinsTest, TheScriptVariableIsReadAndSetByName) {
  obj_textbox* b = plain_box();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(textbox_var_get(*b, "test_level"), "32");
  const struct {
    const char* name;
    const char* value;
    double result;
    const char* reads;
  } cases[] = {
      {"test_level", "7.5", 1, "7.50"},
      {"test_level", "  12abc", 1, "12"},
      {"test_level", "none", 1, "0"},
      {"test_level", "-3e2", 1, "-300"},
      {"Test_Level", "5", 0, "-300"},
      {"", "5", 0, "-300"},
  };
  // The rows share one box and build on each other, so their order matters. The last two names are
  // refused and must still read the -300 set by the row before them.
  for (const auto& c : cases) {
    EXPECT_EQ(textbox_var_set(*b, c.name, c.value), c.result) << c.name << " = " << c.value;
    EXPECT_EQ(textbox_var_get(*b, "test_level"), c.reads) << c.name << " = " << c.value;
  }
  // Names are compared exactly, so even a trailing space makes one unknown.
  for (const char* unknown : {"", "level", "test_level "})
    EXPECT_EQ(textbox_var_get(*b, unknown), "!ERROR!") << '"' << unknown << '"';
}

TEST_F(TextboxCutinsTest, ColourIdsGiveTheirColoursAndAnyOtherWhite) {
  const obj_textbox* b = plain_box();
  ASSERT_NE(b, nullptr);
  const struct {
    // The id is matched against the box's own colour id fields, so this table also pins those to 0
    // through 4.
    double id, colour;
  } cases[] = {{0, 0},       {1, 255},      {2, 65280},    {3, 16711680}, {4, 8355711},
               {2.5, 16777215}, {-1, 16777215}, {5, 16777215}, {1 + 1e-11, 255}};
  for (const auto& c : cases) EXPECT_EQ(textbox_color_get(*b, c.id), c.colour) << c.id;
}

}  // namespace
}  // namespace game::test
