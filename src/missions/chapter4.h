// The missions of chapter 4, in the desert: the stand by the refugee tents, the Zezeru camps at
// the oasis and the rebuilding of the city's ascension portal.
#pragma once

namespace game {

void register_mission_p04m01();  ///< scr_level_rm_P04M01, "The Desert"
void register_mission_p04m02();  ///< scr_level_rm_P04M02, "The Oasis"
void register_mission_p04m03();  ///< scr_level_rm_P04M03, "The Ascension"

}  // namespace game
