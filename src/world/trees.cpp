// Trees: the placeholder, the tree node, the dead and thick trees, the kinds and the forest.
#include "world/trees.h"

#include <string>

#include "economy/hubs.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "player/projectile.h"
#include "render/building_collapse.h"
#include "render/chunk_registration.h"
#include "render/shadow_layers.h"
#include "world/enemy_grid.h"
#include "world/gathering.h"

namespace game {
namespace {

// The tree node.
constexpr double kWoodBank = 60;
constexpr double kWoodGive = 10;
constexpr double kStandingDepth = -25;
constexpr double kStumpDepth = 1000;    // under the units
constexpr double kStandingShadow = 20;  // pixels
constexpr double kStumpShadow = 5;      // pixels
constexpr double kMaxJitter = 3;        // pixels either way
constexpr double kEmitterReference = 64, kEmitterMax = 192, kEmitterFactor = 50;  // pixels
constexpr double kEmitterGain = 0.5;
constexpr double kHearingDistance = 320;  // pixels from the tree's box to the commander
constexpr double kChips = 10;             // particles per step of a shot passing through
constexpr double kWoodcuttingMode = 2;
// Regrowth, in seconds: 200 to 450, or 5 to 20 near a lumber camp.
constexpr double kRegrowMin = 200, kRegrowSpread = 250;
constexpr double kCampRegrowMin = 5, kCampRegrowSpread = 15;
constexpr double kCampCentre = 48;  // pixels from a camp's position to its point
constexpr double kTreeCentre = 32;  // pixels from a tree's position to its point
// Spreading: one chance in 31 of a seedling 16 to 144 pixels away on each axis.
constexpr double kSpreadRoll = 30, kSpreadHit = 10;
constexpr double kSpreadGap = 16, kSpreadReach = 128;  // pixels

// The thick tree.
constexpr double kThickBankFactor = 1.5;
constexpr double kThickGiveFactor = 2;
constexpr double kThickShadow = 25;                  // pixels
constexpr double kBonusReach = 48;                   // pixels around (x + 32, y + 32)
constexpr double kBonusText = 64, kBonusTextY = 32;  // pixels from the tree's position
constexpr double kBonusPause = 60;                   // steps; its alarm 2 does nothing
constexpr double kTrunkShadow = 5;                   // pixels
constexpr double kTrunkFrame = 2, kSnowTrunkFrame = 1;

// Food of the 003 kinds.
constexpr double kFoodGive = 10;
constexpr double kGrasslandFood = 30, kThickGrasslandFood = 50;

// Biomes.
constexpr double kGrassland = 0, kSnow = 1, kSand = 2;

// Without a controller the biome reads as grassland.
double biome() {
  return eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::biome, kGrassland);
}

// The fallback is noone, so comparing the result with a tree's id is false when there is no
// commander.
eng::InstanceId commanders_target() {
  return eng::get(eng::object_index_of<obj_Player>(), &obj_Player::target,
                  eng::InstanceId{eng::noone});
}

bool exists(eng::ObjectIndex obj) {
  return obj >= 0 && eng::instance_exists(obj);
}

/// `prefix` followed by a whole number from 1 to `last`, looked up by name.
eng::AssetIndex numbered(const std::string& prefix, double last) {
  // Both ends are included: "obj_TreeSnow00" with 2 gives 001 or 002. The prefixes already hold
  // two zeros, so `last` has to stay below 10 for a three-digit name.
  return eng::asset_get_index(prefix + eng::string(eng::irandom_range(1, last)));
}

}  // namespace

// ---- the placeholder ----

void obj_Tree::events(eng::EventTable<obj_Tree>& t) {
  t.alarm(0, &obj_Tree::replace);
}

void obj_Tree::create() {
  alarm[0] = 1;
}

void obj_Tree::room_start() {
  alarm[0] = 0;
  replace();
}

void obj_Tree::replace() {
  const double b = biome();
  // For a biome outside the three, or a name that is not found, this stays -1 and the placeholder
  // disappears with nothing in its place. Grassland draws from 001 to 007, so kinds 008 and 009
  // never come from here.
  eng::ObjectIndex kind = -1;
  if (eng::real_eq(b, kSnow))
    kind = numbered("obj_TreeSnow00", 2);
  else if (eng::real_eq(b, kGrassland))
    kind = numbered("obj_TreeGrassland00", 7);
  else if (eng::real_eq(b, kSand))
    kind = eng::object_index_of<obj_TreeGrassland005>();
  if (kind >= 0) eng::instance_create(x, y, kind);
  instance_destroy();
}

// ---- the tree node ----

void obj_TreeParent::events(eng::EventTable<obj_TreeParent>& t) {
  // obj_TreeThick binds this same alarm to fall(), so become_stump() can arm it without knowing
  // whether the tree will regrow or vanish.
  t.alarm(0, &obj_TreeParent::regrow);
  t.alarm(1, &obj_TreeParent::spread);
  t.user_event(0, &obj_TreeParent::stroke);
  t.collision<obj_Projectile>(&obj_TreeParent::chips);
}

void obj_TreeParent::create() {
  obj_Shadowable::create();
  hasShadow = 1;
  shadSize = kStandingShadow;
  isThresked = 0;
  image_speed = 0;
  woodBank = kWoodBank;
  woodGive = kWoodGive;
  foodBank = 0;
  foodGive = 0;
  beingThresked = 0;
  canThresk = 1;
  canRegrow = 1;
  isTargeted = 0;
  // The roll is a whole number from 0 to 6, so 0 gives -3 and 6 gives 3. It is made once and added
  // only when drawing; the tree's position does not change.
  xOffset = eng::irandom(2 * kMaxJitter) - kMaxJitter;
  yOffset = eng::irandom(2 * kMaxJitter) - kMaxJitter;

  // The emitter stays where the centre of this first sprite was.
  audioEmitter = eng::audio_emitter_create();
  eng::audio_emitter_position(audioEmitter, x + sprite_width() / 2, y + sprite_height() / 2, 0);
  eng::audio_emitter_falloff(audioEmitter, kEmitterReference, kEmitterMax, kEmitterFactor);
  eng::audio_emitter_gain(audioEmitter, kEmitterGain);

  const double b = biome();
  if (eng::real_eq(b, kSnow)) {
    sprite_index = eng::asset_get_index("spr_TreeSnow");
    // One snow tree in four gets the other sprite, since the roll covers 0 to 3. On sand neither
    // branch applies and the object's own sprite stays.
    if (eng::real_eq(eng::irandom(3), 0)) sprite_index = eng::asset_get_index("spr_TreeSnowAlt");
  } else if (eng::real_eq(b, kGrassland)) {
    sprite_index = numbered("spr_TreeGrassland00", 7);
  }
}

void obj_TreeParent::destroy() {
  eng::instance_create<obj_PSystemBuildingCollapse>(x + sprite_width() / 2,
                                                    y + sprite_height() / 2);
  obj_Shadowable::destroy();
}

void obj_TreeParent::cleanup() {
  eng::audio_emitter_free(audioEmitter);
  audioEmitter = -1;
}

void obj_TreeParent::stroke() {
  if (eng::is_true(scr_distance_to_player_less_than(*this, kHearingDistance)))
    eng::audio_play_sound_on(audioEmitter, sound_asset("sfx_LogSplit"), false, 0);
  // The bank is already lowered here. At 10 wood a stroke a full bank of 60 falls on the sixth; a
  // larger yield may take it below zero, which counts as empty too.
  if (eng::real_le(woodBank, 0)) become_stump();
}

void obj_TreeParent::become_stump() {
  depth = kStumpDepth;
  image_index = 1;
  beingThresked = 0;
  // The target is compared here and again below, so a tree felled by someone else does not
  // interrupt a commander who is working on another target.
  if (commanders_target() == id) set_player_mode(0);
  // The stump holds a full bank at once, ready for its regrowth.
  woodBank = kWoodBank;
  isTargeted = 0;
  shadSize = kStumpShadow;
  // The shadow entry made at the standing size has to leave the chunk before alarm 11 brings it
  // back smaller.
  scr_remove_from_chunk(id, 0);
  alarm[11] = 1;  // the shadow comes back at the stump's size
  if (commanders_target() == id) scr_player_stop_gathering();
  isThresked = 1;

  // With canRegrow off no alarm is armed, so the stump stays until something removes it.
  if (!eng::is_true(canRegrow)) return;
  // The alarm counts steps. In a room of 30 steps a second this gives 6000 to 13500, and the camp
  // draw below replaces it with 150 to 600.
  alarm[0] =
      eng::round(eng::random(kRegrowSpread * eng::room_speed)) + kRegrowMin * eng::room_speed;
  // Every camp in reach draws anew; the last one in instance order stands.
  eng::each<obj_LumberCamp>([&](obj_LumberCamp& camp) {
    // The distance runs between the two centre points and the edge counts as inside. A camp at (0,
    // 0) and a tree at (100, 16) compare (48, 48) with (132, 48), so a radius of 84 just reaches.
    if (eng::real_le(eng::point_distance(camp.x + kCampCentre, camp.y + kCampCentre,
                                         x + kTreeCentre, y + kTreeCentre),
                     camp.effectRadius))
      alarm[0] = eng::round(eng::random(kCampRegrowSpread * eng::room_speed)) +
                 kCampRegrowMin * eng::room_speed;
  });
}

// The wood bank is not touched because become_stump() refilled it already. Food is not refilled,
// so a regrown tree has only what was left of it.
void obj_TreeParent::regrow() {
  isThresked = 0;
  image_index = 0;
  depth = kStandingDepth;
  hasShadow = 1;
  shadSize = kStandingShadow;
  scr_add_to_chunk(id, 0);
}

void obj_TreeParent::spread() {
  if (!eng::real_eq(eng::round(eng::random(kSpreadRoll)), kSpreadHit)) return;
  const double up_or_down = eng::round(eng::random(1));
  const double left_or_right = eng::round(eng::random(1));
  // Side 0 gives a positive offset and side 1 a negative one. A reach of 50 becomes 66 or -66, so
  // on each axis the seedling is at least 16 pixels away from this tree's position.
  auto offset = [](double side) {
    const double reach = eng::round(eng::random(kSpreadReach));
    return eng::real_eq(side, 0) ? reach + kSpreadGap : -kSpreadGap - reach;
  };
  const double spawn_y = offset(up_or_down);
  const double spawn_x = offset(left_or_right);
  eng::instance_create<obj_Tree>(x + spawn_x, y + spawn_y);
}

void obj_TreeParent::chips(obj_Projectile& shot) {
  // A stump gives off no chips. The shot itself is left unchanged and flies on, so the burst
  // repeats at its new place in each step that it overlaps the tree.
  if (!eng::is_true(isThresked))
    eng::part_particles_create(global.P_System_Envir, shot.x, shot.y, global.Particle_TreeCut,
                               kChips);
}

void obj_TreeParent::right_released() {
  // Reach is tested first, so a distant stump is not removed. A standing tree that is already
  // being worked ignores the click without a sound.
  if (!eng::is_true(scr_player_in_range_to_thresk(id))) {
    scr_player_is_too_far();
  } else if (eng::is_true(isThresked)) {
    instance_destroy();
  } else if (!eng::is_true(beingThresked)) {
    scr_set_player_resource_target(id, eng::asset_get_index("spr_PlayerWoodcutting"),
                                   kWoodcuttingMode);
  }
}

void obj_TreeParent::left_released() {
  if (eng::is_true(eng::get(eng::object_index_of<obj_Player>(), &obj_Player::buildDelete, 0.0)))
    instance_destroy();
}

void obj_TreeParent::draw() {
  // Out of view the shadow switch is not updated either; it keeps its last value until the tree is
  // seen again.
  if (!eng::is_true(in_view(*this))) return;
  hasShadow = eng::is_true(isThresked) ? 0 : 1;
  eng::draw_sprite(sprite_index, image_index, x + xOffset, y + yOffset);
}

// ---- dead and thick trees ----

void obj_DeadTree::create() {
  obj_TreeParent::create();
  // This has to follow the parent's Create, which picks a sprite by biome. The roll covers 0 to 2,
  // so "spr_TreeSnow" comes up one time in three.
  sprite_index =
      eng::asset_get_index(eng::real_eq(eng::irandom(2), 0) ? "spr_TreeSnow" : "spr_TreeSnowAlt");
}

void obj_TreeThick::events(eng::EventTable<obj_TreeThick>& t) {
  t.alarm(0, &obj_TreeThick::fall);
}

void obj_TreeThick::create() {
  obj_TreeParent::create();
  boundingBox = eng::instance_create<obj_TreeThickBottom>(x, y);
  // Both factors scale what the parent's Create has just set, so they must come after it: the bank
  // becomes 90 and a stroke 20.
  woodBank *= kThickBankFactor;
  woodGive *= kThickGiveFactor;
  shadSize = kThickShadow;
  // Without the jitter the crown is drawn exactly over the trunk blocker at (x, y), and forest
  // frames meet their neighbours without gaps.
  xOffset = 0;
  yOffset = 0;
  scr_modify_enemy_grid(*this, x, y, 1);
}

void obj_TreeThick::step() {
  if (eng::is_true(global.Paused) || eng::is_true(isThresked)) return;
  if (eng::collision_circle(x + kTreeCentre, y + kTreeCentre, kBonusReach,
                            eng::object_index_of<obj_Player>(), false, false) == eng::noone)
    return;
  // It is enough that the tree is being worked while the commander stands inside the circle; he
  // need not be the one working it. canThresk, cleared below, is what stops a second bonus.
  if (!eng::is_true(beingThresked) || !eng::is_true(canThresk)) return;
  const double gather_mod =
      eng::get(eng::object_index_of<obj_Player>(), &obj_Player::gatherMod, 1.0);
  // The gatherer's factor is applied before rounding: 1.25 times 20 pays 25.
  modWoodGive = eng::round(gather_mod * woodGive);
  textEmitter = eng::instance_create<obj_TextEmitter>(x + kBonusText, y + kBonusTextY);
  if (auto* text = eng::as<obj_TextEmitter>(textEmitter)) {
    text->resource = "wood";
    text->text = eng::string(modWoodGive);
  }
  scr_play_sound(sound_asset("sfx_LogSplit"), false);
  const eng::DsId stock =
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
  eng::ds_map_set(stock, "wood", eng::ds_map_find_value(stock, "wood").real() + modWoodGive);
  // The bonus comes out of the tree's own bank, 90 to 70 at a factor of 1. Should this empty it,
  // the tree still stands until the next stroke() finds the bank at or below zero.
  woodBank -= modWoodGive;
  canThresk = 0;
  alarm[2] = kBonusPause;
}

void obj_TreeThick::destroy() {
  obj_TreeParent::destroy();
  scr_modify_enemy_grid(*this, x, y, 0);
  // The trunk is a separate instance and may already be gone, so it is looked up before it is
  // destroyed.
  if (eng::instance_exists(boundingBox)) eng::instance_destroy(boundingBox);
}

void obj_TreeThick::draw() {
  obj_TreeParent::draw();
  if (eng::is_true(isThresked)) {
    if (eng::is_true(hasShadow)) hasShadow = 0;
  } else {
    hasShadow = 1;
  }
  draw_self();
}

void obj_TreeThickBottom::create() {
  obj_Block::create();
  hasShadow = 1;
  shadSize = kTrunkShadow;
  image_index = kTrunkFrame;
  image_speed = 0;
  if (eng::real_eq(biome(), kSnow)) image_index = kSnowTrunkFrame;
}

// ---- the kinds ----

void OwnSpriteTree::create() {
  // The sprite has to be saved before the parent's Create, which overwrites it in snow and
  // grassland.
  thisSprite = sprite_index;
  obj_TreeParent::create();
  sprite_index = thisSprite;
}

void obj_TreeGrassland003::create() {
  OwnSpriteTree::create();
  // Food is set after the parent's Create because that clears it. 30 at 10 a time lasts for three
  // payouts.
  foodBank = kGrasslandFood;
  foodGive = kFoodGive;
}

void ThickGrasslandTree::create() {
  obj_TreeThick::create();
  // "obj_TreeThickGrassland006" shows "spr_TreeGrassland006".
  const std::string name = eng::object_get_name(object_index);
  // The last three characters of the object's name pick the sprite, so a new kind needs a name
  // ending in the number of an existing sprite. It follows Create to replace the random choice
  // made there.
  sprite_index = eng::asset_get_index("spr_TreeGrassland" + name.substr(name.size() - 3));
}

void obj_TreeThickGrassland003::create() {
  ThickGrasslandTree::create();
  foodBank = kThickGrasslandFood;
  foodGive = kFoodGive;
}

// ---- the forest ----

double scr_choose_sprite_for_forest_tree(double x, double y) {
  // By the sum of the neighbours' values: above 1, left 2, right 4, below 8.
  static constexpr double kFrames[16] = {15, 12, 11, 8, 10, 6, 13, 7, 9, 14, 2, 5, 0, 3, 1, 4};
  struct Probe {
    double dx, dy;
    int value;
  };
  // Each probe is this tree's corner moved by one cell. The values are powers of two, so every mix
  // of neighbours has its own sum: above and left give 3 and frame 8, none gives frame 15, all
  // four give 15 and frame 4.
  static constexpr Probe kProbes[] = {{0, -32, 1}, {-32, 0, 2}, {32, 0, 4}, {0, 32, 8}};
  int sum = 0;
  for (const Probe& p : kProbes) {
    // A cell counts once however many thick trees cover it, which keeps the sum within the table's
    // 16 entries.
    if (eng::collision_point(x + p.dx, y + p.dy, eng::object_index_of<obj_TreeThick>(), false,
                             false) != eng::noone)
      sum += p.value;
  }
  return kFrames[sum];
}

void ForestTree::create() {
  obj_TreeThick::create();
  sprite_index = eng::asset_get_index("spr_TreeGrasslandForest001");
  lastThreksedState = isThresked;
  // Neighbours that appear or disappear later do not cause a new choice.
  image_index = scr_choose_sprite_for_forest_tree(x, y);
  if (exists(eng::object_index_of<obj_ForestLayer>())) scr_add_to_chunk_forest(id, 0);
}

void ForestTree::begin_step() {
  // The state is recorded before the step's events and compared in end_step(), so a felling in
  // between reaches the forest layer exactly once. A change made after end_step() would be
  // overwritten here and go unnoticed.
  lastThreksedState = isThresked;
}

void ForestTree::end_step() {
  if (eng::real_eq(lastThreksedState, isThresked)) return;
  if (!exists(eng::object_index_of<obj_ForestLayer>())) return;
  if (eng::is_true(isThresked))
    scr_remove_from_chunk_forest(id, 0);
  else
    scr_add_to_chunk_forest(id, 0);
}

void ForestTree::draw() {
  draw_self();
}

void obj_TreeGrasslandForest001::destroy() {
  obj_TreeThick::destroy();
  // A tree destroyed while standing never shows end_step() a change of state, so it has to leave
  // the forest layer here.
  if (exists(eng::object_index_of<obj_ForestLayer>())) scr_remove_from_chunk_forest(id, 0);
}

void obj_TreeFakeGrasslandForest001::create() {
  ForestTree::create();
  // Before its first step: it never becomes an occluder or an enemy-grid obstacle, and it clears
  // the sight and soldier-grid cells it marked.
  eng::instance_destroy(boundingBox);
}

void obj_TreeFakeGrasslandForest001::destroy() {
  scr_remove_from_chunk_forest(id, 0);
  // Skipping the tree's Destroy would leave its id in the shadow chunks.
  obj_Shadowable::destroy();
}

}  // namespace game
