// The missions of chapter 1: the road to the supply depot, Riverwatch, the siege of Roanoke and
// the lab north of the city.
#pragma once

namespace game {

void register_mission_p01m01();  ///< scr_level_rm_P01M01, "A Growing Threat"
void register_mission_p01m02();  ///< scr_level_rm_P01M02, "Riverwatch"
void register_mission_p01m03();  ///< scr_level_rm_P01M03, "The Seige of Roanoke"
void register_mission_p01m04();  ///< scr_level_rm_P01M04, "The Lab"
/// The scripts the chapter's content runs by name: the siege's two bonus finds, the refugees of
/// the farms north of Roanoke and the scripted jeep.
void register_chapter1_event_scripts();

}  // namespace game
