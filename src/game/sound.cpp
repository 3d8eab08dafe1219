// Sound effects, the bark filter, announcer lines and the announcer's cool-down holder.
#include "game/sound.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/dialog_voice.h"
#include "game/layer_depths.h"

namespace game {
namespace {

// The floor layer's water tile is cut from (32, 0) of the tile set.
constexpr double kWaterTileLeft = 32;
constexpr double kWaterTileTop = 0;
constexpr double kBiomeSnow = 1;

// A loss warning may sound again this long after the last loss of its kind (seconds).
constexpr double kWarningCooldownSeconds = 60;

/// Plays one of the named variants, drawn with irandom.
void play_variant(std::initializer_list<std::string_view> names) {
  // The size less one is the highest index: three names give irandom(2), a pick of 0, 1 or 2. The
  // list must therefore hold at least one name.
  const int pick = static_cast<int>(eng::irandom(static_cast<double>(names.size()) - 1));
  scr_play_sound(sound_asset(names.begin()[pick]), false);
}

/// Offers a warning to the bark filter once per cool-down; every call restarts the cool-down.
void warn_with_cooldown(double obj_OverlordController::*flag, double obj_OverlordController::*timer,
                        int alarm, std::string_view sound) {
  // The flag and the alarm live on the controller instance, so in a room without one a loss makes
  // no sound and starts no cool-down.
  eng::each<obj_OverlordController>([&](obj_OverlordController& overlord) {
    if (eng::is_true(overlord.*flag)) {
      scr_play_sound_if_no_dialog(sound_asset(sound), false);
      // Cleared even when the bark filter dropped the line: a warning lost to dialogue is spent
      // and does not come back before the cool-down ends.
      overlord.*flag = 0;
    }
    // Set outside the test above, so a silent loss restarts the wait too. At 30 steps a second the
    // timer is 1800: losses at steps 0 and 1500 make the warning ready at step 3300, not 1800.
    overlord.alarm[alarm] = overlord.*timer;
  });
}

}  // namespace

// Returns the negative index as it is after the debug line, so callers can pass the result
// straight on to the play functions.
eng::AssetIndex sound_asset(std::string_view name) {
  const eng::AssetIndex index = eng::assets().find(eng::AssetKind::Sound, name);
  if (index < 0) eng::show_debug_message("No sound named " + std::string(name));
  return index;
}

void scr_play_sound(eng::AssetIndex sound, bool loops) {
  eng::audio_play_sound(sound, 0, loops);
}

void scr_play_sound_if_no_dialog(eng::AssetIndex sound, bool loops) {
  const eng::AssetIndex clip = dialog_clip();
  // The dialogue clip may be known but already finished, so it blocks a bark only while a voice of
  // it still sounds.
  if (clip != eng::noone && eng::audio_is_playing(clip)) return;
  if (eng::audio_is_playing(sound)) return;
  scr_play_sound(sound, loops);
}

void scr_footsteps_sound(const eng::Instance& walker) {
  // Without a floor tile both stay 0, which does not match the water tile's (32, 0), so bare
  // ground goes on to the biome test.
  double left = 0;
  double top = 0;
  const auto tile = eng::tile_layer_find(kFloorLayerDepth, walker.x, walker.y);
  if (eng::tile_exists(tile)) {
    left = eng::tile_get_left(tile);
    top = eng::tile_get_top(tile);
  }
  // Both coordinates must match: a tile cut from (32, 32) shares the left edge but is ordinary
  // ground. Water is tested before the biome, so it gives the water step on a snow map too.
  if (eng::real_eq(left, kWaterTileLeft) && eng::real_eq(top, kWaterTileTop)) {
    scr_play_sound(sound_asset("sfx_FootStepWater"), false);
    return;
  }
  const double biome = eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::biome);
  // Compares the whole part, so a biome of 1.7 still counts as snow.
  if (std::trunc(biome) == kBiomeSnow) {
    play_variant({"sfx_FootStepSnow001", "sfx_FootStepSnow002", "sfx_FootStepSnow003"});
  } else {
    play_variant({"sfx_FootStep001", "sfx_FootStep002", "sfx_FootStep003"});
  }
}

void scr_axe_sound() {
  play_variant({"sfx_AxeChop1", "sfx_AxeChop2"});
}

void scr_mining_sound() {
  play_variant({"sfx_Mining001", "sfx_Mining002", "sfx_Mining003"});
}

void scr_building_sound() {
  scr_play_sound(sound_asset("sfx_Build"), false);
}

void scr_crate_sound() {
  play_variant({"sfx_crate001", "sfx_crate002", "sfx_crate003"});
}

void scr_demon_death_sound() {
  play_variant({"sfx_DemonDeath001", "sfx_DemonDeath002", "sfx_DemonDeath003"});
}

void scr_zezeru_death_sound() {}

void scr_play_too_close_to_the_enemy() {
  scr_play_sound_if_no_dialog(sound_asset("sfx_OverlordTooCloseToTheEnemy"), false);
}

void scr_play_cannot_place_that_there() {
  scr_play_sound_if_no_dialog(sound_asset("sfx_OverlordYouCannotPlaceThatThere"), false);
}

void scr_play_must_place_on_water() {
  scr_play_sound_if_no_dialog(sound_asset("sfx_OverlordMustPlaceOnWater"), false);
}

void scr_play_we_dont_have_the_resources() {
  scr_play_sound_if_no_dialog(sound_asset("sfx_OverlordWeDontHaveTheResources"), false);
}

void scr_play_your_base_is_under_attack() {
  // The alarm number given here and in the warning below must be the one whose handler in events()
  // raises the same flag again: 0 for buildings, 1 for people.
  warn_with_cooldown(&obj_OverlordController::canPlayBaseUnderAttack,
                     &obj_OverlordController::baseUnderAttackTimer, 0,
                     "sfx_OverlordBaseIsUnderAttack");
}

void scr_play_your_people_are_dying() {
  warn_with_cooldown(&obj_OverlordController::canPlayYourPeopleAreDying,
                     &obj_OverlordController::yourPeopleAreDyingTimer, 1,
                     "sfx_OverlordPeopleAreDying");
}

void obj_OverlordController::create() {
  // The wait is kept in steps, worked out from the room speed when the controller is created. The
  // flags start at 1, so the first loss in a room is announced without a wait.
  baseUnderAttackTimer = eng::room_speed * kWarningCooldownSeconds;
  canPlayBaseUnderAttack = 1;
  yourPeopleAreDyingTimer = eng::room_speed * kWarningCooldownSeconds;
  canPlayYourPeopleAreDying = 1;
}

void obj_OverlordController::events(eng::EventTable<obj_OverlordController>& t) {
  t.alarm(0, &obj_OverlordController::base_under_attack_ready);
  t.alarm(1, &obj_OverlordController::people_are_dying_ready);
}

}  // namespace game
