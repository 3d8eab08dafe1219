// The missions of chapter 5: aboard the demon ship through its halls and its garden, the last
// stand until its oxygen runs out, and the epilogue back on the ground.
#pragma once

namespace game {

void register_mission_p05m01();  ///< scr_level_rm_P05M01, "The Belly of the Beast"
void register_mission_p05m02();  ///< scr_level_rm_P05M02, "Garden of the Gods"
void register_mission_p05m03();  ///< scr_level_rm_P05M03, "The End"
void register_mission_p05m04();  ///< scr_level_rm_P05M04, "Epilogue"

}  // namespace game
