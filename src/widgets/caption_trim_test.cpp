// Captions cut to their control's width: the quick cut of a one-line caption and the cut of a
// caption of several lines give what cutting one character at a time from the end gives.
#include "widgets/caption_trim.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/game_test_support.h"

namespace game {
namespace {

using CaptionTrimTest = test::GameTest;

/// The caption shortened from its end while it and one "X" are too wide, stopping once fewer
/// than `keep` characters are left.
std::string one_at_a_time(std::string caption, double xscale, double width, int keep) {
  while (eng::real_gt(eng::string_width(caption + "X") * xscale, width)) {
    caption = eng::string_delete(caption, eng::string_length(caption), 1);
    if (eng::string_length(caption) < keep) break;
  }
  return caption;
}

// A caption of two lines is as wide as its wider line: one whose first line fits with no "X"
// after it fits whole, however wide its first line and one "X" would be.
TEST_F(CaptionTrimTest, ACaptionOfTwoLinesThatFitsKeepsBothLines) {
  const double first = eng::string_width("WWWWWWWW");
  ASSERT_LT(eng::string_width("BX"), first);
  for (const char* caption : {"WWWWWWWW#B", "WWWWWWWW\nB", "WWWWWWWW\rB", "WWWWWWWW\r\nB"}) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(cut_caption(caption, 1, first), caption);
    EXPECT_EQ(cut_caption(caption, 2, 2 * first), caption);
  }
}

TEST_F(CaptionTrimTest, EveryCaptionIsCutAsCuttingOneCharacterAtATimeCutsIt) {
  const char* captions[] = {"",
                            "W",
                            "Build a wall",
                            "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiWWWWWWWW",
                            "WWWWWWWW#B",
                            "B#WWWWWWWWWWWW",
                            "WW#BBBBBBBBBBBBBBBB",
                            "Stone#Wood#Gold and more gold",
                            "first\nsecond line, longer",
                            "line\r\nnext one after it",
                            "50\\# off the price of a wall"};
  for (const char* caption : captions)
    for (double width : {0.0, 12.0, 40.0, 80.0, 125.0, 200.0, 1000.0})
      for (double xscale : {1.0, 1.5})
        for (int keep : {2, 3}) {
          SCOPED_TRACE(testing::Message() << '"' << caption << "\" in " << width << " px at scale "
                                          << xscale << ", keeping " << keep);
          EXPECT_EQ(cut_caption(caption, xscale, width, keep),
                    one_at_a_time(caption, xscale, width, keep));
        }
}

}  // namespace
}  // namespace game
