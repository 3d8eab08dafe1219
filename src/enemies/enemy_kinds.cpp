// The enemy kind table, the common finish of every new enemy, and the seven ranks.
#include "enemies/enemy_kinds.h"

#include <array>
#include <cmath>
#include <optional>

#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "hud/selectable.h"
#include "soldiers/skill.h"

namespace game {
namespace {

using Opt = std::optional<double>;

/// A row of the table; an unset value or a null sprite is left as the enemy's creation made it.
struct KindRow {
  // Compared with the whole part of the requested kind, so the numbers need be neither dense nor
  // in order; 3, 5, 13 and 14 have no row.
  double unitType;
  const char* title;  ///< null: the kind has no identity (title, desc, side, class) of its own
  const char* desc;
  // Both are copied under the same test as the title, so the zeros in row 12 reach no enemy.
  double faction, unitClass;
  Opt startHealth, startSpeed, attack, distMod, animationImageSpeed, imageSpeed;
  double guardModeEnabled;
  std::array<const char*, 6> sprites;  ///< walking, death, walking skill 0, skills 0 to 2
  std::array<SkillRow, 3> skills;
};

// The two odd multipliers are the decimals as the game has always written them, not the exact
// four thirds and two thirds.
constexpr double kRangerRecharge = 1.33333333333333;
constexpr double kGunnarRecharge = 0.666666666666667;

// The numbers are those of a rank 2 unit on Normal; rank and difficulty scale them afterwards.
// Recharges and buff lives are in seconds and arrive in the skill as 30 steps each:
// melee_skill(48, 0.5) recharges in 15 steps. An empty brace is not a 0, since it leaves the
// creation value standing.
const KindRow kKinds[] = {
    {0, "Demon Shadowstalker", "Assassin capable of teleporting short distances", 1, 1,
     20, 4, 5, 10, {}, 0.5, 0,
     {"spr_DemonRangerWalking", "spr_DemonRangerDie", "spr_DemonRangerShootingWalking",
      "spr_DemonRangerShooting", "spr_DemonRangerWalking", nullptr},
     {melee_skill(48, 0.5), plain_skill(obj_Skill::kTeleport, 1120, 2), {}}},
    {1, "Demon Caster", "Casts explosive missiles", 1, 1,
     100, 2, 25, 0.01, {}, {}, 0,
     {"spr_DemonSniperWalking", "spr_DemonSniperDie", "spr_DemonSniperAttack",
      "spr_DemonSniperAttack", nullptr, nullptr},
     {shot_skill(250, 4, 3, 1, 1), {}, {}}},
    {2, "Demon Biopulser", "Radiates a dangerous anti-biological pulse", 1, 0,
     40, 1, 5, {}, {}, {}, 0,
     {"spr_DemonBiopulserWalking", "spr_DemonBiopulserDie", "spr_DemonBiopulserAttack",
      "spr_DemonBiopulserAttack", "spr_DemonBiopulserAttack", nullptr},
     {plain_skill(obj_Skill::kPulse, 96, 6), melee_skill(64, 1), {}}},
    {4, "Demon Soldier", "Demonic infantry unit", 1, 0,
     35, 3, 10, {}, {}, 0.5, 0,
     {"spr_DemonSoldierWalking", "spr_DemonSoldierDeath", "spr_DemonSoldierAttack1",
      "spr_DemonSoldierAttack1", "spr_DemonSoldierAttack2", nullptr},
     {melee_skill(64, 0.5), melee_skill(54, 2), {}}},
    {6, "Demon Ranger", "Ranged Demon unit", 1, 1,
     20, 3, 7, {}, {}, 0.5, 0,
     {"spr_DemonRangerWalking", "spr_DemonRangerDie", "spr_DemonRangerShootingWalking",
      "spr_DemonRangerShooting", nullptr, nullptr},
     {shot_skill(250, kRangerRecharge, 8, 0, 0), {}, {}}},
    {7, "Zezeru Destroyer", "Long-ranged Zezeru heavy damage unit.", 2, 1,
     125, 5, 35, 0.001, 0.75, {}, 1,
     {"spr_ZezeruRanged", "spr_ZezeruRangedDie", "spr_ZezeruRangedShoot", "spr_ZezeruRangedShoot",
      nullptr, nullptr},
     {shot_skill(600, 4.5, 12, 0, 1, 3.5), {}, {}}},
    {8, "Zezeru Runner", "Axe-wielding Zezeru infantry", 2, 0,
     12, 6, 15, {}, 0.75, {}, 0,
     {"spr_ZezeruMeleeWalk", "spr_ZezeruMeleeDeath", "spr_ZezeruMeleeAttack",
      "spr_ZezeruMeleeAttack", nullptr, nullptr},
     {melee_skill(64, 1), {}, {}}},
    {9, "Zezeru Shaman", "Zezeru Healiing Unit", 2, 2,
     10, 5, 5, {}, 0.75, {}, 0,
     {"spr_ZezeruShaman", "spr_ZezeruShamanDie", "spr_ZezeruShaman", "spr_ZezeruShamanHeal",
      nullptr, nullptr},
     {plain_skill(obj_Skill::kHeal, 200, 2), {}, {}}},
    {10, "Zezeru Gunnar", "Ranged Zezeru infantry", 2, 1,
     15, 5, 7, {}, 0.75, {}, 0,
     {"spr_ZezeruRanged", "spr_ZezeruRangedDie", "spr_ZezeruRangedShoot", "spr_ZezeruRangedShoot",
      nullptr, nullptr},
     {shot_skill(350, kGunnarRecharge, 8, 0, 0), {}, {}}},
    {11, "Zezeru Warlord",
     "Tough Zezeru leader, capable of enhancing the strength and defense of nearby units.", 2, 2,
     30, 5, 5, {}, 1, {}, 0,
     {"spr_ZezeruWarlordWalk", "spr_ZezeruMeleeDeath", "spr_ZezeruWarlordAttack",
      "spr_ZezeruWarlordAttack", "spr_ZezeruWarlordAttack", "spr_ZezeruWarlordAttack"},
     {buff_skill(1120, 25, 2, 0.5, 5), buff_skill(1120, 20, 3, 0.66, 5),
      buff_skill(1120, 30, 1, 0.5, 5)}},
    {12, nullptr, nullptr, 0, 0, {}, {}, {}, 10, {}, {}, 0, {}, {}},
    {15, "Bandit", "Guards a camp", 4, 0,
     12, 5, 15, {}, 1, {}, 0,
     {"spr_BanditWalk", "spr_BanditDie", "spr_BanditAttack", "spr_BanditAttack", nullptr, nullptr},
     {melee_skill(64, 1), {}, {}}},
    {16, "Dog", "A hungry dog", 4, 0,
     7, 7, 15, {}, 1, {}, 0,
     {"spr_BlackDogRun", "spr_BlackDogDie", "spr_BlackDogBite", "spr_BlackDogBite", nullptr,
      nullptr},
     {melee_skill(32, 1), {}, {}}},
    {17, "Deep Dweller", "Ancient subterranean creature", 3, 0,
     12, 7, 15, {}, 1, {}, 0,
     {"spr_DeepDwellerThrasherWalk", "spr_DeepDwellerThrasherDie",
      "spr_DeepDwellerThrasherAttack1", "spr_DeepDwellerThrasherAttack1", nullptr, nullptr},
     {melee_skill(64, 1), {}, {}}},
};

/// The row of a kind number by its whole part; null for the numbers without one.
const KindRow* kind_row(double unitType) {
  // Truncation goes toward zero: 8.7 finds row 8, and -0.5 finds row 0.
  const double kind = std::trunc(unitType);
  for (const KindRow& k : kKinds)
    if (eng::real_eq(k.unitType, kind)) return &k;
  return nullptr;
}

// Expects a newly created enemy, because whatever the row leaves unset keeps the value it finds.
// Kind 12, for instance, changes distMod and nothing else.
void apply_row(obj_GenericEnemy& e, const KindRow& k) {
  if (k.startHealth) e.hp = e.startHealth = *k.startHealth;
  if (k.startSpeed) e.moveSpeed = e.startSpeed = *k.startSpeed;
  if (k.attack) e.attack = *k.attack;
  if (k.distMod) e.distMod = *k.distMod;
  if (k.animationImageSpeed) e.animationImageSpeed = *k.animationImageSpeed;
  if (k.guardModeEnabled > 0) e.guardModeEnabled = k.guardModeEnabled;
  // Must list the fields in the order of KindRow::sprites, since the loop pairs them by index;
  // swapping two would make a unit walk in its death sprite.
  eng::AssetIndex* sprites[] = {&e.walkingSprite, &e.deathSprite,  &e.walkingSkillSprite0,
                                &e.skillSprite0,  &e.skillSprite1, &e.skillSprite2};
  for (std::size_t i = 0; i < k.sprites.size(); ++i)
    if (k.sprites[i]) *sprites[i] = eng::asset_get_index(k.sprites[i]);
  eng::InstanceId* skills[] = {&e.skill0, &e.skill1, &e.skill2};
  // An empty skill slot has a negative type; skipping it makes no skill object and leaves the
  // enemy's field as it was.
  for (std::size_t i = 0; i < k.skills.size(); ++i)
    if (k.skills[i].type >= 0) *skills[i] = make_skill(e, k.skills[i]);
  if (k.title) {
    e.faction = k.faction;
    e.class_ = k.unitClass;
    e.title = k.title;
    e.desc = k.desc;
  }
  if (k.imageSpeed) e.image_speed = *k.imageSpeed;
}

/// The Zezeru shield: a steady base and a flickering top (one particle every other step on
/// average) around the unit; the enemy carries the regions along as it walks.
void start_shield(obj_GenericEnemy& e) {
  const int ps = global.P_System;
  e.shieldBaseEmitter = eng::part_emitter_create(ps);
  e.shieldTopEmitter = eng::part_emitter_create(ps);
  // Both regions centre two pixels above the unit's position: the base is 10 by 10 pixels, from y
  // - 7 to y + 3, and the top 16 by 16, from y - 10 to y + 6.
  eng::part_emitter_region(ps, e.shieldBaseEmitter, e.x - 5, e.x + 5, e.y - 7, e.y + 3,
                           eng::ps_shape_rectangle, eng::ps_distr_linear);
  eng::part_emitter_stream(ps, e.shieldBaseEmitter, global.Part_ZezeruShieldBase, 1);
  eng::part_emitter_region(ps, e.shieldTopEmitter, e.x - 8, e.x + 8, e.y - 10, e.y + 6,
                           eng::ps_shape_rectangle, eng::ps_distr_linear);
  eng::part_emitter_stream(ps, e.shieldTopEmitter, global.Part_ZezeruShieldTop, -2);
}

/// The maximum is applied first, so a minimum above the maximum wins.
void clamp_rank(obj_GenericEnemy& e) {
  // The fallbacks, 100 and -1, serve when there is no controller and leave ranks 0 to 6 alone. The
  // loops move in whole steps: a minimum of 4 with a maximum of 1 takes rank 2 down to 1, then up
  // to 4.
  const eng::ObjectIndex controller = eng::object_index_of<obj_Controller>();
  const double maxRank = eng::get(controller, &obj_Controller::maxEnemyRank, 100.0);
  const double minRank = eng::get(controller, &obj_Controller::minEnemyRank, -1.0);
  while (e.unitRank > maxRank) e.unitRank -= 1;
  while (e.unitRank < minRank) e.unitRank += 1;
}

struct Rank {
  const char* prefix;
  double statModifier;
};
// The position is the rank, so the order matters, and the range check in scr_set_unit_rank must
// match the length.
constexpr Rank kRanks[] = {{"Trivial ", 0.2}, {"Novice ", 0.75}, {"", 1},       {"Powerful ", 1.5},
                           {"Veteran ", 2},   {"Elite ", 3},     {"Commander ", 5}};

}  // namespace

// The order of steps matters. The row supplies the walking sprite from which the health bar is
// measured and the guard mode that decides on the shield, and the rank must scale before the
// difficulty rounds up. A soldier's attack of 10 at rank 1 on Easy becomes 7.5, then 5; the other
// way round it would become 7, then 5.25.
double scr_specify_enemy(eng::InstanceId enemy, double unitType) {
  auto* e = eng::as<obj_GenericEnemy>(enemy);
  if (!e) return 0;
  e->unitType = unitType;
  if (const KindRow* k = kind_row(unitType)) apply_row(*e, *k);
  e->sprite_index = e->walkingSprite;
  scr_update_healthbar(*e, e->x, e->y - e->sprite_height() / 2, e->sprite_width(),
                       e->sprite_height());
  if (e->guardModeEnabled > 0.5) start_shield(*e);
  clamp_rank(*e);
  // Rank 2 has factor 1 and no prefix, so the skipped call could at most round health and gold.
  if (eng::real_ne(e->unitRank, 2)) scr_set_unit_rank(e->id, e->unitRank);
  e->startHealth = scr_modify_based_on_difficulty(e->startHealth);
  e->hp = e->startHealth;
  e->attack = scr_modify_based_on_difficulty(e->attack);
  return 0;
}

// Calls add up: the factor multiplies the numbers as they stand, and the prefix goes before the
// present title. Rank 3 followed by rank 4 gives three times the health and a title beginning
// "Veteran Powerful".
double scr_set_unit_rank(eng::InstanceId enemy, double rank) {
  auto* e = eng::as<obj_GenericEnemy>(enemy);
  if (!e) return 0;
  const double whole = std::trunc(rank);
  // Keeps the index inside kRanks. For other ranks the factor already held is applied, which is 1
  // for a new unit, so rank 7 is stored and the title stays.
  if (whole >= 0 && whole <= 6) {
    const Rank& r = kRanks[static_cast<int>(whole)];
    e->title = r.prefix + e->title;
    e->statModifier = r.statModifier;
  }
  e->unitRank = rank;
  // Halves round to the even neighbour: 30 health at rank 1 is 22.5, which becomes 22. hp is then
  // filled, so ranking a hurt unit also heals it.
  e->startHealth = eng::round(e->startHealth * e->statModifier);
  e->hp = e->startHealth;
  // Left unrounded: attack 7 at rank 1 stays 5.25 unless a difficulty other than Normal later
  // rounds it up.
  e->attack *= e->statModifier;
  e->goldGive = eng::round(e->goldGive * e->statModifier);
  return 0;
}

}  // namespace game
