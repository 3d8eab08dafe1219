// The five trades of workers.
#include "settlers/trades.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "player/player.h"
#include "player/speed.h"
#include "settlers/danger.h"

namespace game {
namespace {

/// A worker that does not keep its own start speed walks at this on plain ground.
constexpr double kWorkerSpeed = 2;
/// The frame of the working animation at which the tool lands.
constexpr double kStrokeFrame = 6;
constexpr double kChips = 20;
// The burst starts 20 pixels from the settler, turned 45 degrees from its facing, which at angle 0
// is about 14 pixels off on each axis.
constexpr double kChipDistance = 20, kChipTurn = 45;
/// The commander hears tools within this many pixels.
constexpr double kHearing = 320;
constexpr double kMinerSoundPriority = 5;

/// The tool lands: a burst of chips beside it and, near the commander, one of its sounds.
template <class Play>
void tool_lands(SettlerTrade& s, Play&& play) {
  // The test is for the frame itself, not for having passed it. An animation held on frame 6
  // throws chips on each step, and one that jumps over 6 throws none.
  if (!eng::real_eq(s.image_index, kStrokeFrame)) return;
  eng::part_particles_create(global.P_System,
                             s.x + eng::lengthdir_x(kChipDistance, s.image_angle + kChipTurn),
                             s.y + eng::lengthdir_y(kChipDistance, s.image_angle + kChipTurn),
                             global.Particle_TreeCut, kChips);
  play();
}

}  // namespace

// Stores the three sprites only; sprite_index is left alone, so the picture on screen does not
// change here.
void scr_define_worker_art(obj_PlayerNPC& inst, eng::AssetIndex walk, eng::AssetIndex work,
                           eng::AssetIndex die) {
  inst.spriteWalk = walk;
  inst.spriteGather = work;
  inst.spriteDie = die;
}

void SettlerTrade::create() {
  // The parent goes first because its values are the defaults: a null or zero trait below leaves
  // them standing, and the rest overwrite them.
  obj_PlayerNPC::create();
  const TradeTraits& t = traits();
  if (t.resType) resType = t.resType;
  if (t.gatheringRange > 0) gatheringRange = t.gatheringRange;
  // Turns a rate into steps between strokes. At 30 steps a second, the builder's 4 strokes give
  // 7.5 steps.
  if (t.strokesPerSecond > 0) gatherTime = eng::room_speed / t.strokesPerSecond;
  scr_update_healthbar(*this, x, y - sprite_height() / 2, sprite_width(), sprite_height());
  title = t.title;
  desc = t.desc;
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) box->spriteCentered = 1;
  // This is the kind of hub the trade lives in; the particular hub is the instance held in `home`.
  homeObjectIndex = eng::objects().find(t.home);
  // Look 1 on a 1, look 2 on a 0.
  const auto& look = t.looks[eng::irandom(1) > 0.5 ? 0 : 1];
  // All three sprites come from the same row, so a settler keeps one look from walking to dying.
  scr_define_worker_art(*this, eng::asset_get_index(look[0]), eng::asset_get_index(look[1]),
                        eng::asset_get_index(look[2]));
}

// The parent's step runs even while the game is paused; only the trade's own part is held back.
void SettlerTrade::step() {
  obj_PlayerNPC::step();
  if (eng::is_true(global.Paused)) return;
  // Set afresh each step before scr_modify_speed, so nothing left in moveSpeed carries over. A
  // farmer whose moveSpeed was changed to 0.25 is back at 2 on the next step.
  moveSpeed = traits().ownStartSpeed ? startSpeed : kWorkerSpeed;
  scr_modify_speed(*this, true);
  working_effects();
  // Comes last, so nothing in this step uses the settler after its death has been handled.
  scr_npc_death(*this);
}

// The null and the two zeros keep the parent's wood, its range of 16 pixels and its 90 steps
// between strokes.
const TradeTraits& obj_Lumberjack::traits() const {
  static const TradeTraits t{
      "Lumberjack",
      "Cuts down trees",
      nullptr,
      0,
      0,
      "obj_LumberCamp",
      {{"spr_LumberjackWalk01", "spr_LumberjackCut01", "spr_LumberjackDie01"},
       {"spr_LumberjackWalk02", "spr_LumberjackCut02", "spr_LumberjackDie02"}},
      true};
  return t;
}

void obj_Lumberjack::working_effects() {
  // Gathering alone is not enough: the working sprite must be showing, or frame 6 of the walk
  // would throw chips too.
  if (!(gathering > 0) || sprite_index != spriteGather || target == eng::noone) return;
  const eng::Instance* t = eng::find_active(target);
  if (!t) return;
  // A tree is 64 pixels across; the axe swings at its middle.
  image_angle = eng::point_direction(x, y, t->x + 32, t->y + 32);
  tool_lands(*this, [&] {
    // Drawn before the hearing test, so the random sequence advances the same whether or not the
    // commander is near.
    const bool first = eng::irandom(1) > 0.5;
    if (eng::is_true(scr_distance_to_player_less_than(*this, kHearing)))
      scr_play_sound(sound_asset(first ? "sfx_AxeChop1" : "sfx_AxeChop2"), false);
  });
}

const TradeTraits& obj_Fisherman::traits() const {
  static const TradeTraits t{"Fisher",
                             "Collects fish",
                             "food",
                             48,
                             0,
                             "obj_Wharf",
                             {{"spr_FishermanWalk01", "spr_FishermanCast01", "spr_FishermanDie01"},
                              {"spr_FishermanWalk02", "spr_FishermanCast02", "spr_FishermanDie02"}},
                             true};
  return t;
}

// Without the cheat, the cast plays through once and then freezes. The speed stays 0 until other
// code sets it again.
void obj_Fisherman::animation_end() {
  if (sprite_index != spriteGather || global.whipTheFish > 0.5) return;
  image_speed = 0;
  // Frames count from 0, so the last of 8 is frame 7.
  image_index = image_number() - 1;
}

const TradeTraits& obj_Farmer::traits() const {
  static const TradeTraits t{"Farmer",
                             "Collects crops from farms",
                             "food",
                             64,
                             0,
                             "obj_Granary",
                             {{"spr_FarmerWalk01", "spr_FarmerGather01", "spr_FarmerDie01"},
                              {"spr_FarmerWalk02", "spr_FarmerGather02", "spr_FarmerDie02"}},
                             false};
  return t;
}

// The null keeps the parent's wood. A stroke takes gatherTime off a plot and then waits as long,
// so the work done averages one unit a step however many strokes a second are set here.
const TradeTraits& obj_Builder::traits() const {
  static const TradeTraits t{"Builder",
                             "Builds and repairs structures",
                             nullptr,
                             32,
                             4,
                             "obj_Workshop",
                             {{"spr_BuilderWalk01", "spr_BuilderBuild01", "spr_BuilderDie01"},
                              {"spr_BuilderWalk02", "spr_BuilderBuild02", "spr_BuilderDie02"}},
                             false};
  return t;
}

const TradeTraits& obj_Miner::traits() const {
  static const TradeTraits t{"Miner",
                             "Mines through stone, collecting gold along the way",
                             "gold",
                             32,
                             0,
                             "obj_MiningCamp",
                             {{"spr_MinerWalk01", "spr_MinerCut01", "spr_MinerDie01"},
                              {"spr_MinerWalk02", "spr_MinerCut02", "spr_MinerDie02"}},
                             true};
  return t;
}

void obj_Miner::working_effects() {
  // Unlike the lumberjack's, this does not look at the sprite, so a miner turns to its target and
  // can throw chips whenever it is gathering.
  if (!(gathering > 0)) return;
  const eng::Instance* t = eng::find_active(target);
  if (!t) return;
  image_angle = eng::point_direction(x, y, t->x + 16, t->y + 16);
  tool_lands(*this, [&] {
    // irandom includes its upper bound, so this gives 0, 1 or 2, one for each sound. The bound and
    // the array must change together.
    const double pick = eng::irandom(2);
    static const char* const kSounds[] = {"sfx_Mining001", "sfx_Mining002", "sfx_Mining003"};
    if (eng::is_true(scr_distance_to_player_less_than(*this, kHearing)))
      eng::audio_play_sound_on(audioEmitter, sound_asset(kSounds[static_cast<int>(pick)]), false,
                               kMinerSoundPriority);
  });
}

}  // namespace game
