// The campaign order: the nineteen mission rooms in play order, the room the continue button
// leads to after a win, and the story intro's per-room hook.
#pragma once

#include "engine/ids.h"

namespace game {

/// Makes the global Story list: the campaign's rooms from rm_P01M01 to rm_P05M04, by room index.
/// Returns 0.
double scr_setup_story();

/// The room after the current one in Story, or rm_MainMenu (0) when the current room is the
/// last mission or no campaign room at all.
eng::AssetIndex scr_next_mission();

/// The continue button's command: the next campaign room, straight in without its story intro,
/// or the main menu when there is none.
void scr_continue_campaign();

/// The first mission's story intro: the portal particles over the intro. Returns 0.
double scr_StoryIntro_rm_P01M01();

/// Registers the story intro hooks by name ("scr_StoryIntro_" and the room the intro leads to).
void register_story_intro_hooks();

}  // namespace game
