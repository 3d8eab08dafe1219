// The missions of chapter 2: the exodus from the cave, the guarded pass, the portal's pieces and
// the stand at the monastery.
#pragma once

namespace game {

void register_mission_p02m01();  ///< scr_level_rm_P02M01, "Exodus"
void register_mission_p02m01_old();  ///< scr_level_rm_P02M01_old, "Into The Mountains"
void register_mission_p02m02();  ///< scr_level_rm_P02M02, "The Guarded Pass"
void register_mission_p02m03();  ///< scr_level_rm_P02M03, "A Way Home"
void register_mission_p02m04();  ///< scr_level_rm_P02M04, "Aurawatch Monastery"

}  // namespace game
