// Carets, characters and words found in a string as it is drawn in the current font.
#include "text/string_measure.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 100;

class StringMeasureTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  }
  /// Where caret k of the text stands when it is drawn from kX.
  static double caret_x(const std::string& text, double k) {
    return kX + eng::string_width(eng::string_copy(text, 1, k));
  }
  const std::string text = "Wood";
};

// By the sign of the mode: the caret left of the target, right of it, or the nearer one (the left
// on a tie); left of the text every mode gives 0, past its end the length (its length - 1 for the
// left caret); an empty text gives 0.
TEST_F(StringMeasureTest, ThePositionIsTheCaretLeftRightOrNearestTheTarget) {
  const double c1 = caret_x(text, 1), c2 = caret_x(text, 2), mid = (c1 + c2) / 2;
  ASSERT_GT(c2 - c1, 2);
  const struct {
    const char* where;
    double target;
    double left, nearest, right;
  } cases[] = {{"left of the text", kX - 5, 0, 0, 0},
               {"on the text's left edge", kX, 0, 0, 1},
               {"in the first character", (kX + c1) / 2 - 0.5, 0, 0, 1},
               {"on caret 1", c1, 1, 1, 2},
               {"midway between carets 1 and 2", mid, 1, 1, 2},
               {"just right of midway", mid + 0.25, 1, 2, 2},
               {"right of the text", caret_x(text, 4) + 30, 3, 4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(string_find_position_x(text, kX, c.target, -1), c.left);
    EXPECT_EQ(string_find_position_x(text, kX, c.target, -0.2), c.left) << "the mode's sign";
    EXPECT_EQ(string_find_position_x(text, kX, c.target, 0), c.nearest);
    EXPECT_EQ(string_find_position_x(text, kX, c.target, 1), c.right);
    EXPECT_EQ(string_find_position_x(text, kX, c.target, 7), c.right) << "the mode's sign";
  }
  for (const double mode : {-1.0, 0.0, 1.0})
    EXPECT_EQ(string_find_position_x("", kX, kX + 50, mode), 0);
}

// The character is the one just left of the nearest caret, the first one at the text's left edge.
TEST_F(StringMeasureTest, TheCharacterIsTheOneLeftOfTheNearestCaret) {
  const double c1 = caret_x(text, 1), c2 = caret_x(text, 2);
  const struct {
    const char* where;
    double target;
    const char* character;
  } cases[] = {{"left of the text", kX - 5, "W"},
               {"in the first character's left half", kX + 1, "W"},
               {"in the first character's right half", c1 - 1, "W"},
               {"in the second character's left half", c1 + 1, "W"},
               {"in the second character's right half", c2 - 1, "o"},
               {"right of the text", caret_x(text, 4) + 30, "d"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(string_find_character_x(text, kX, c.target), c.character);
  }
  EXPECT_EQ(string_find_character_x("", kX, kX + 5), "");
}

// The run of the position's kind of character: spaces, letters and digits, or everything else
// (spaces too); positions outside the text are kept to it and carets never leave it.
TEST_F(StringMeasureTest, TheWordEndpointsEncloseTheRunOfThePositionsKindOfCharacter) {
  const struct {
    const char* text;
    double position;
    std::array<double, 2> ends;
  } cases[] = {{"ab   cd", 4, {2, 5}},
               {"ab   cd", 6, {5, 7}},
               {"x, y", 2, {1, 3}},
               {"hello world", 3, {0, 5}},
               {"hello world", 11, {6, 11}},
               {"hello world", 0, {0, 5}},
               {"hello world", -3, {0, 5}},
               {"hello world", 20, {6, 11}},
               {"hello world", 6, {5, 6}},
               {"a!!b", 2, {1, 3}},
               {"n42 x", 1, {0, 3}},
               {"hello world", 0.5, {0, 5}},
               {"", 0, {0, 0}},
               {"", 3, {0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.position);
    EXPECT_EQ(string_find_word_endpoints(c.text, c.position), c.ends);
  }
}

// Strictly inside: a point on any edge is outside, and so is one within the engine's tolerance
// of an edge.
TEST_F(StringMeasureTest, InBoundsIsStrictOnEverySide) {
  const struct {
    double px, py, inside;
  } cases[] = {{5, 5, 1},  {0, 5, 0},  {10, 5, 0},    {5, 0, 0},        {5, 10, 0},
               {-1, 5, 0}, {5, 11, 0}, {1e-12, 5, 0}, {9.999, 9.999, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
    EXPECT_EQ(in_bounds(c.px, c.py, 0, 0, 10, 10), c.inside);
  }
}

}  // namespace
}  // namespace game::test
