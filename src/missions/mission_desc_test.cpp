// Mission descriptions by room name.
#include "missions/mission_desc.h"

#include "engine/ds.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

// Checks the description map from both sides: after an explicit set-up, for its size, a few texts
// and rooms that must have none, and without set-up, where the lookup has to build the map itself.
class MissionDescTest : public GameTest {};

TEST_F(MissionDescTest, EveryMissionAndMapHasItsTextAndOnlyThose) {
  scr_setup_mission_desc();
  EXPECT_EQ(eng::ds_map_size(global.MissionDesc), 32);
  EXPECT_EQ(mission_description("rm_Level_1"), mission_description("rm_P01M01"));
  EXPECT_TRUE(mission_description("rm_Ravine").is_undefined());
  EXPECT_TRUE(mission_description("rm_MainMenu").is_undefined());
  const std::string foothills = *mission_description("rm_Foothills").string_ptr();
  // The last 16 characters are the blank, "Challenge:", another blank and "Easy", which shows that
  // the rating ends the same paragraph.
  EXPECT_EQ(foothills.substr(foothills.size() - 16), " Challenge: Easy");
  const std::string exodus = *mission_description("rm_P02M01").string_ptr();
  EXPECT_NE(exodus.find(".  "), std::string::npos) << "two blanks between its two sentences";
  for (const char* room : {"rm_P01M02", "rm_P03M02", "rm_P05M04", "rm_MagTrailer"}) {
    const eng::Value text = mission_description(room);
    ASSERT_TRUE(text.is_string()) << room;
    EXPECT_EQ(text.string_ptr()->find('\n'), std::string::npos) << room;
  }
}

// Calls no set-up first, so the text can come only from the map that the lookup builds.
TEST_F(MissionDescTest, AMissionStartedWithoutTheMenuStillFindsItsText) {
  EXPECT_TRUE(mission_description("rm_P01M01").is_string());
}

}  // namespace
}  // namespace game::test
