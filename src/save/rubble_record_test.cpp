// The rubble record: each piece comes back where it lay, with its opacity and the time to its next
// fade in place of a new piece's.
#include <limits>
#include <string>

#include "construction/rubble.h"
#include "engine/runtime.h"
#include "save/building_record_test_support.h"

namespace game::test {
namespace {

using RubbleRecordTest = BuildingRecordTest;

TEST_F(RubbleRecordTest, PiecesComeBackWithTheirPlaceOpacityAndFadeTime) {
  round_trip("obj_Rubble", [] {
    eng::instance_create<obj_Rubble>(97, 161);
    auto& half = *eng::as<obj_Rubble>(eng::instance_create<obj_Rubble>(321, 65));
    half.image_alpha = 0.5;
    half.alarm[0] = 250;
    eng::as<obj_Rubble>(eng::instance_create<obj_Rubble>(33, 33))->alarm[0] = -1;
  });
  const std::vector<obj_Rubble*> pieces = all_of<obj_Rubble>();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[1]->x, 320);
  EXPECT_EQ(pieces[1]->y, 64);
  EXPECT_EQ(pieces[1]->image_alpha, 0.5);
  EXPECT_EQ(pieces[1]->alarm[0], 250);
}

TEST_F(RubbleRecordTest, APieceReadFromTheFileTakesItsSavedValuesOverItsCreates) {
  struct Case {
    std::string keys;
    double x, y, alarm, alpha;
  };
  const Case cases[] = {
      {"x0=96\ny0=160\nalarm00=250\nimageAlpha0=0.5\n", 96, 160, 250, 0.5},
      {"x0=96\ny0=160\nalarm00=-1\nimageAlpha0=0.8\n", 96, 160, -1, 0.8},
      // Missing keys give 0: an invisible piece whose alarm is off.
      {"x0=64\ny0=64\n", 64, 64, 0, 0},
      // Longer than any game runs: the engine counts it, cut to what it can hold.
      {"x0=0\ny0=0\nalarm00=1e300\nimageAlpha0=0.5\n", 0, 0, 2147483647, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    start_room(play_room());
    load_kinds(eng::IniFile::parse("[obj_Rubble]\ncount=1\n" + c.keys), {"obj_Rubble"});
    const obj_Rubble& piece = the<obj_Rubble>();
    EXPECT_EQ(piece.x, c.x);
    EXPECT_EQ(piece.y, c.y);
    EXPECT_EQ(piece.alarm[0], c.alarm);
    EXPECT_EQ(piece.image_alpha, c.alpha);
    fresh();
  }
}

TEST_F(RubbleRecordTest, APieceReadAtItsLastTenthGoesAtItsNextFade) {
  start_room(play_room());
  load_kinds(
      eng::IniFile::parse("[obj_Rubble]\ncount=1\nx0=96\ny0=96\nalarm00=2\nimageAlpha0=0.1\n"),
      {"obj_Rubble"});
  step();
  EXPECT_EQ(all_of<obj_Rubble>().size(), 1u);
  step();
  EXPECT_EQ(all_of<obj_Rubble>().size(), 0u);
}

TEST_F(RubbleRecordTest, ASectionOfNoPiecesLeavesNoRubble) {
  start_room(play_room({at("obj_Rubble", 64, 64), at("obj_Rubble", 96, 64)}));
  load_kinds(eng::IniFile::parse("[obj_Rubble]\ncount=0\n"), {"obj_Rubble"});
  EXPECT_EQ(all_of<obj_Rubble>().size(), 0u);
}

}  // namespace
}  // namespace game::test
