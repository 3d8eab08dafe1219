// Sound effects and announcer lines: the one script every effect starts through, the effect
// scripts that pick one of a few recorded variants, the filter that keeps voice barks from talking
// over dialogue, and the announcer's two loss warnings with their cool-downs.
#pragma once

#include <string_view>

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The sound asset of that name; -1, with a debug line, when the manifest has none (playing -1
/// does nothing).
eng::AssetIndex sound_asset(std::string_view name);

/// Starts a sound at priority 0, the lowest; `loops` repeats it until it is stopped. The voice is
/// not kept. Sound off is the master gain at 0, so effects still start while muted.
void scr_play_sound(eng::AssetIndex sound, bool loops);
/// A voice bark: dropped (not queued) while the dialogue clip started last is voiced, or while
/// any voice of the same sound still sounds; otherwise played through scr_play_sound.
void scr_play_sound_if_no_dialog(eng::AssetIndex sound, bool loops);

// Effect scripts: each draws one recorded variant with irandom.
/// A footstep for `walker` at its (x, y): the water step on the floor layer's water tile, else
/// the snow or ordinary steps by the map's biome.
void scr_footsteps_sound(const eng::Instance& walker);
void scr_axe_sound();
void scr_mining_sound();
void scr_building_sound();
void scr_crate_sound();
void scr_demon_death_sound();
/// The Zezeru die without a sound.
void scr_zezeru_death_sound();

// Announcer lines, all through the bark filter.
void scr_play_too_close_to_the_enemy();
void scr_play_cannot_place_that_there();
void scr_play_must_place_on_water();
void scr_play_we_dont_have_the_resources();
/// A lost player building: the warning sounds at the first loss of a series, then stays silent
/// until a whole minute passes with no further loss (every loss restarts the minute).
void scr_play_your_base_is_under_attack();
/// A lost friendly unit: the same as the building warning, with its own cool-down.
void scr_play_your_people_are_dying();

/// Holds the cool-downs of the two loss warnings; one per play room.
class obj_OverlordController : public GameObject {
 public:
  double baseUnderAttackTimer = 0;  ///< steps
  double canPlayBaseUnderAttack = 0;
  double yourPeopleAreDyingTimer = 0;  ///< steps
  double canPlayYourPeopleAreDying = 0;

  void create() override;
  static void events(eng::EventTable<obj_OverlordController>& t);

 private:
  void base_under_attack_ready() { canPlayBaseUnderAttack = 1; }
  void people_are_dying_ready() { canPlayYourPeopleAreDying = 1; }
};

}  // namespace game
