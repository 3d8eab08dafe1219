// The kind table of the player's fighting units, and the scripts that apply and change kinds.
#include "soldiers/soldier_kinds.h"

#include <array>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "hud/selectable.h"
#include "player/player.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"
#include "soldiers/skill.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

// Turns a kind number into a working unit. The table holds one row a kind, and
// scr_specify_psoldier looks the row up by its soldierType, not by its place, so gaps such as 3
// and 5 simply find nothing. It copies the row onto the unit and then derives health, sprite,
// health bar and battalion order from what was copied, so the order of its steps matters.
// scr_transform_soldier takes the same path for a unit already in play, and the count reads back
// the soldierType stored there.
struct KindRow {
  double soldierType;
  const char* title;
  const char* desc;
  double startHealth, startSpeed, attack, defense, accuracy, unitClass;
  const char *walk, *gather, *die, *skill;
  std::array<SkillRow, 2> skills;  ///< skill0, skill1; no kind has a third
  const char* skill1Sprite = nullptr;
};

// The factor 1.33333333333333 is the decimal as written, not four thirds: 40 steps at 30 a second.
constexpr double kRifleRecharge = 1.33333333333333;
// Shared by the rows of kinds 0, 7 and 8, so a change here alters all three. The two zeros leave
// explodes and trails off.
constexpr SkillRow kRifle = shot_skill(250, kRifleRecharge, 9, 0, 0);

// Recharge times are in seconds: 1.0 / 3 becomes 10 steps at 30 a second, and 4 becomes 120. An
// empty SkillRow has a negative type, which means no skill.
constexpr KindRow kKinds[] = {
    {0,
     "Soldier",
     "Basic militia unit",
     125,
     2.4,
     5,
     5,
     5,
     1,
     "spr_PlayerSoldierBody",
     "spr_PlayerSoldierShoot",
     "spr_PlayerSoldierDie",
     "spr_PlayerSoldierShoot",
     {kRifle, {}}},
    {1,
     "Centurion",
     "Decorated melee fighter",
     800,
     2.4,
     15,
     5,
     5,
     0,
     "spr_PlayerSoldierShieldBody",
     "spr_PlayerSoldierShieldShoot",
     "spr_PlayerSoldierShieldDie",
     "spr_PlayerSoldierShieldShoot",
     {plain_skill(7, 120, 0.5), {}}},
    {2,
     "Door Buster",
     "Heavy-damage ranged unit",
     500,
     1.5,
     150,
     5,
     5,
     1,
     "spr_PlayerSoldierSiegeBody",
     "spr_PlayerSoldierSiegeShoot",
     "spr_PlayerSoldierSiegeDie",
     "spr_PlayerSoldierSiegeShoot",
     {shot_skill(600, 4, 3, 1, 1), {}}},
    {4,
     "Sniper",
     "Long-range heavy-damage unit",
     200,
     2.4,
     75,
     5,
     5,
     1,
     "spr_PlayerSoldierSniperBody",
     "spr_PlayerSoldierSniperShoot",
     "spr_PlayerSoldierSniperDie",
     "spr_PlayerSoldierSniperShoot",
     {shot_skill(700, 3, 11, 0, 0), {}}},
    {6,
     "Assault",
     "Close-range fast-shooting unit",
     400,
     2.4,
     5,
     5,
     5,
     1,
     "spr_PlayerSoldierAssaultBody",
     "spr_PlayerSoldierAssaultShoot",
     "spr_PlayerSoldierAssaultDie",
     "spr_PlayerSoldierAssaultShoot",
     {shot_skill(700, 1.0 / 3, 9, 0, 0), {}}},
    {7,
     "Lt. Kestermole",
     "Respected defender of the Western Settlement",
     1000,
     2.4,
     7,
     5,
     5,
     1,
     "spr_KestermoleWalkGun",
     "spr_KestermoleShoot",
     "spr_KestermoleDie",
     "spr_KestermoleShoot",
     {kRifle, melee_skill(48, 0.5)},
     "spr_KestermoleSlash"},
    {8,
     "Lt. Elswerth",
     "Commander of the garrison at Riverwatch",
     1000,
     2.4,
     7,
     5,
     5,
     1,
     "spr_ElswerthWalk",
     "spr_ElswerthShoot",
     "spr_ElswerthWalk",
     "spr_ElswerthShoot",
     {kRifle, {}}},
    {9,
     "Scientist",
     "Another survivor from the attack on the lab",
     1000,
     2.4,
     7,
     5,
     5,
     0,
     "spr_FarmerWalk02",
     "spr_FarmerGather02",
     "spr_FarmerDie02",
     "spr_FarmerGather02",
     {}},
};

// Returns nullptr for a number without a row, and the caller then leaves the unit's numbers, looks
// and texts as they were.
const KindRow* kind_row(double soldierType) {
  for (const KindRow& k : kKinds)
    if (eng::real_eq(k.soldierType, soldierType)) return &k;
  return nullptr;
}

}  // namespace

void scr_specify_psoldier(eng::InstanceId soldier, double soldierType) {
  auto* u = eng::as<obj_PlayerNPC>(soldier);
  auto* kind = eng::as<SoldierKind>(soldier);
  if (!u || !kind) return;
  eng::with(soldier, [&](eng::Instance&) {
    // The fields keep the old ids; each kind overwrites those of the skills it makes.
    destroy_skills(*u);
    // Stored before the lookup and whatever its result: an Assault given 3 holds soldierType 3 but
    // is still titled "Assault".
    kind->soldierType = soldierType;
    if (const KindRow* k = kind_row(soldierType)) {
      u->startHealth = k->startHealth;
      u->startSpeed = k->startSpeed;
      u->attack = k->attack;
      u->defense = k->defense;
      u->accuracy = k->accuracy;
      u->class_ = k->unitClass;
      // An empty row makes nothing and leaves the field untouched.
      if (k->skills[0].type >= 0) u->skill0 = make_skill(*u, k->skills[0]);
      if (k->skills[1].type >= 0) u->skill1 = make_skill(*u, k->skills[1]);
      u->spriteWalk = eng::asset_get_index(k->walk);
      u->spriteGather = eng::asset_get_index(k->gather);
      u->spriteDie = eng::asset_get_index(k->die);
      kind->skillSprite0 = kind->walkingSkillSprite0 = eng::asset_get_index(k->skill);
      // Only kind 7 names a second sprite; for the others both fields keep their values.
      if (k->skill1Sprite)
        kind->skillSprite1 = kind->walkingSkillsSprite1 = eng::asset_get_index(k->skill1Sprite);
      u->title = k->title;
      u->desc = k->desc;
    }
    // Must come before the health bar is placed, since its position and size are taken from the
    // current sprite.
    u->sprite_index = u->spriteWalk;
    // Runs after the row has set startHealth and before hp copies it, so both get the boost: 125 *
    // 1.5 = 187.5, rounded to 188.
    if (eng::get(eng::object_index_of<obj_PlayerUpgradesController>(),
                 &obj_PlayerUpgradesController::hasHitpointBoost1) > 0.5)
      u->startHealth = eng::round(u->startHealth * 1.5);
    u->hp = u->startHealth;
    u->moveSpeed = u->startSpeed;
    scr_update_healthbar(*u, u->x, u->y - u->sprite_height() / 2, u->sprite_width(),
                         u->sprite_height());
    // The unit's class_ may just have changed, and the order depends on it: class 0 stands ahead
    // of class 1.
    scr_sort_battalion(u->battalion);
  });
}

// Skills are made anew rather than carried over, so a recharge still running on an old skill ends
// with it.
void scr_transform_soldier(eng::InstanceId soldier, double soldierType) {
  auto* u = eng::as<obj_PlayerNPC>(soldier);
  if (!u) return;
  destroy_skills(*u);
  scr_specify_psoldier(soldier, soldierType);
  if (u->battalion != eng::noone) scr_sort_battalion(u->battalion);
}

// Any soldierType other than 0 counts, even one without a row. Three Snipers, one Assault and one
// basic soldier give 4.
double count_upgraded_soldiers() {
  double count = 0;
  eng::each<obj_PlayerSoldier>([&](const obj_PlayerSoldier& s) {
    if (!eng::real_eq(s.soldierType, 0)) count += 1;
  });
  return count;
}

}  // namespace game
