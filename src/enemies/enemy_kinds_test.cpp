// The enemy kinds, their ranks and the difficulty's scaling, as a new enemy comes out of a spawn.
#include "enemies/enemy_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemies/spawning.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "hud/health_bar.h"
#include "soldiers/skill.h"

namespace game::test {
namespace {

// Drives new enemies through scr_spawn_enemy, or ranks bare instances directly, and compares the
// resulting fields with numbers written out in the tests. start_play opens the room on a chosen
// difficulty and has to run before a unit is made; spawn then places a unit in the shared
// battalion, which a test may replace to begin with an empty one. Tests that change the
// controller's rank bounds or the difficulty reset the runtime for each case, so that no unit or
// bound carries over.
class EnemyKindsTest : public GameTest {
 protected:
  /// A play room on the given difficulty.
  void start_play(double difficulty = 1) {
    // Set first, so that whatever runs while the room starts already finds the difficulty.
    global.difficulty = difficulty;
    start_room(play_room());
  }

  // Creates the battalion on first use and again once the old one no longer exists; otherwise
  // successive units join the same one.
  obj_GenericEnemy& spawn(double kind) {
    if (!eng::instance_exists(battalion)) battalion = eng::instance_create<obj_Battalion>(0, 0);
    return *eng::as<obj_GenericEnemy>(scr_spawn_enemy(400, 300, battalion, kind));
  }

  // Names make a failed comparison readable; a negative index has no asset to look up and becomes
  // a dash.
  static std::string sprite_name(eng::AssetIndex s) {
    return s < 0 ? "-" : eng::assets().name(eng::AssetKind::Sprite, s);
  }

  eng::InstanceId battalion = eng::noone;
};

// Times are in steps, 30 to each second of the kind table: the Destroyer's 4.5 and 3.5 seconds are
// 135 and 105 here. The defaults are what a skill holds when its row gives no such number, which
// is why a bulletLife of 75 is expected of blows too.
struct SkillCase {
  double type = -1;  ///< -1: none
  double range = 0, recharge = 0;
  double bulletSpeed = 0, explodes = 0, trails = 0, bulletLife = 75;
  double buffType = 0, buffStrength = 0, life = 0;
};

// States the finished unit, not the row: where the row leaves a number unset, the creation value
// stands here, as with the Biopulser's distMod of 1 and animation speed of 0.5.
struct KindCase {
  double kind;
  const char *title, *desc;
  double faction, unitClass, health, speed, attack, distMod, animationSpeed, imageSpeed;
  const char* sprites[6];
  SkillCase skills[3];
};

// The remaining types appear as bare numbers in the cases: 2 for the Shaman's heal, 3 for the
// Biopulser's pulse, 5 for the Warlord's buffs and 6 for the Shadowstalker's teleport.
constexpr double kMeleeType = 0, kShotType = 1;

TEST_F(EnemyKindsTest, EveryKindComesWithItsNumbersSpritesSideAndSkills) {
  // Normal difficulty and rank 2, so the kind's own numbers stay as the table gives them; an
  // image speed of -1: the row leaves it.
  const KindCase kinds[] = {
      {0, "Demon Shadowstalker", "Assassin capable of teleporting short distances", 1, 1, 20, 4,
       5, 10, 0.5, 0.5,
       {"spr_DemonRangerWalking", "spr_DemonRangerDie", "spr_DemonRangerShootingWalking",
        "spr_DemonRangerShooting", "spr_DemonRangerWalking", nullptr},
       {{kMeleeType, 48, 15}, {6, 1120, 60}, {}}},
      {1, "Demon Caster", "Casts explosive missiles", 1, 1, 100, 2, 25, 0.01, 0.5, -1,
       {"spr_DemonSniperWalking", "spr_DemonSniperDie", "spr_DemonSniperAttack",
        "spr_DemonSniperAttack", nullptr, nullptr},
       {{kShotType, 250, 120, 3, 1, 1}, {}, {}}},
      {2, "Demon Biopulser", "Radiates a dangerous anti-biological pulse", 1, 0, 40, 1, 5, 1, 0.5,
       -1,
       {"spr_DemonBiopulserWalking", "spr_DemonBiopulserDie", "spr_DemonBiopulserAttack",
        "spr_DemonBiopulserAttack", "spr_DemonBiopulserAttack", nullptr},
       {{3, 96, 180}, {kMeleeType, 64, 30}, {}}},
      {4, "Demon Soldier", "Demonic infantry unit", 1, 0, 35, 3, 10, 1, 0.5, 0.5,
       {"spr_DemonSoldierWalking", "spr_DemonSoldierDeath", "spr_DemonSoldierAttack1",
        "spr_DemonSoldierAttack1", "spr_DemonSoldierAttack2", nullptr},
       {{kMeleeType, 64, 15}, {kMeleeType, 54, 60}, {}}},
      {6, "Demon Ranger", "Ranged Demon unit", 1, 1, 20, 3, 7, 1, 0.5, 0.5,
       {"spr_DemonRangerWalking", "spr_DemonRangerDie", "spr_DemonRangerShootingWalking",
        "spr_DemonRangerShooting", nullptr, nullptr},
       {{kShotType, 250, 30 * 1.33333333333333, 8, 0, 0}, {}, {}}},
      {7, "Zezeru Destroyer", "Long-ranged Zezeru heavy damage unit.", 2, 1, 125, 5, 35, 0.001,
       0.75, -1,
       {"spr_ZezeruRanged", "spr_ZezeruRangedDie", "spr_ZezeruRangedShoot",
        "spr_ZezeruRangedShoot", nullptr, nullptr},
       {{kShotType, 600, 135, 12, 0, 1, 105}, {}, {}}},
      {8, "Zezeru Runner", "Axe-wielding Zezeru infantry", 2, 0, 12, 6, 15, 1, 0.75, -1,
       {"spr_ZezeruMeleeWalk", "spr_ZezeruMeleeDeath", "spr_ZezeruMeleeAttack",
        "spr_ZezeruMeleeAttack", nullptr, nullptr},
       {{kMeleeType, 64, 30}, {}, {}}},
      {9, "Zezeru Shaman", "Zezeru Healiing Unit", 2, 2, 10, 5, 5, 1, 0.75, -1,
       {"spr_ZezeruShaman", "spr_ZezeruShamanDie", "spr_ZezeruShaman", "spr_ZezeruShamanHeal",
        nullptr, nullptr},
       {{2, 200, 60}, {}, {}}},
      {10, "Zezeru Gunnar", "Ranged Zezeru infantry", 2, 1, 15, 5, 7, 1, 0.75, -1,
       {"spr_ZezeruRanged", "spr_ZezeruRangedDie", "spr_ZezeruRangedShoot",
        "spr_ZezeruRangedShoot", nullptr, nullptr},
       {{kShotType, 350, 30 * 0.666666666666667, 8, 0, 0}, {}, {}}},
      {11, "Zezeru Warlord",
       "Tough Zezeru leader, capable of enhancing the strength and defense of nearby units.", 2,
       2, 30, 5, 5, 1, 1, -1,
       {"spr_ZezeruWarlordWalk", "spr_ZezeruMeleeDeath", "spr_ZezeruWarlordAttack",
        "spr_ZezeruWarlordAttack", "spr_ZezeruWarlordAttack", "spr_ZezeruWarlordAttack"},
       {{5, 1120, 750, 0, 0, 0, 75, 2, 0.5, 150},
        {5, 1120, 600, 0, 0, 0, 75, 3, 0.66, 150},
        {5, 1120, 900, 0, 0, 0, 75, 1, 0.5, 150}}},
      {15, "Bandit", "Guards a camp", 4, 0, 12, 5, 15, 1, 1, -1,
       {"spr_BanditWalk", "spr_BanditDie", "spr_BanditAttack", "spr_BanditAttack",
        nullptr, nullptr},
       {{kMeleeType, 64, 30}, {}, {}}},
      {16, "Dog", "A hungry dog", 4, 0, 7, 7, 15, 1, 1, -1,
       {"spr_BlackDogRun", "spr_BlackDogDie", "spr_BlackDogBite", "spr_BlackDogBite",
        nullptr, nullptr},
       {{kMeleeType, 32, 30}, {}, {}}},
      {17, "Deep Dweller", "Ancient subterranean creature", 3, 0, 12, 7, 15, 1, 1, -1,
       {"spr_DeepDwellerThrasherWalk", "spr_DeepDwellerThrasherDie",
        "spr_DeepDwellerThrasherAttack1", "spr_DeepDwellerThrasherAttack1", nullptr,
        nullptr},
       {{kMeleeType, 64, 30}, {}, {}}},
  };
  start_play();
  // A sprite the row does not name stays as the enemy's creation made it.
  const auto& blank = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(0, 0));
  // Listed in the same order as the sprites of a case, since the loop below compares by index.
  const eng::AssetIndex fresh[] = {blank.walkingSprite, blank.deathSprite,
                                   blank.walkingSkillSprite0, blank.skillSprite0,
                                   blank.skillSprite1, blank.skillSprite2};
  for (const KindCase& k : kinds) {
    SCOPED_TRACE(k.title);
    const obj_GenericEnemy& e = spawn(k.kind);
    EXPECT_EQ(e.unitType, k.kind);
    EXPECT_EQ(e.title, k.title);
    EXPECT_EQ(e.desc, k.desc);
    EXPECT_EQ(e.faction, k.faction);
    EXPECT_EQ(e.class_, k.unitClass);
    EXPECT_EQ(e.startHealth, k.health);
    EXPECT_EQ(e.hp, k.health);
    EXPECT_EQ(e.startSpeed, k.speed);
    EXPECT_EQ(e.moveSpeed, k.speed);
    EXPECT_EQ(e.attack, k.attack);
    EXPECT_EQ(e.distMod, k.distMod);
    EXPECT_EQ(e.animationImageSpeed, k.animationSpeed);
    if (k.imageSpeed >= 0) {
      EXPECT_EQ(e.image_speed, k.imageSpeed);
    }
    EXPECT_EQ(e.guardModeEnabled, k.kind == 7 ? 1 : 0);
    const eng::AssetIndex sprites[] = {e.walkingSprite, e.deathSprite,  e.walkingSkillSprite0,
                                       e.skillSprite0,  e.skillSprite1, e.skillSprite2};
    // A null name means that the row must have left the sprite alone, so the untouched unit's
    // sprite is expected instead.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(sprite_name(sprites[i]), k.sprites[i] ? k.sprites[i] : sprite_name(fresh[i]))
          << "sprite " << i;
    EXPECT_EQ(e.sprite_index, e.walkingSprite);
    const eng::InstanceId skills[] = {e.skill0, e.skill1, e.skill2};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("skill " + std::to_string(i));
      const SkillCase& want = k.skills[i];
      const auto* s = eng::as<obj_Skill>(skills[i]);
      // Checks both directions: a missing skill and an unexpected one each fail. A mismatch ends
      // the test here, so the next line skips just the slots that are meant to be empty.
      ASSERT_EQ(s != nullptr, want.type >= 0);
      if (!s) continue;
      EXPECT_EQ(s->master, e.id);
      EXPECT_EQ(s->x, e.x);
      EXPECT_EQ(s->type, want.type);
      EXPECT_EQ(s->range, want.range);
      // Compared with a small tolerance, since the Ranger's 40 steps come from multiplying 30 by a
      // rounded decimal.
      EXPECT_DOUBLE_EQ(s->recharge, want.recharge);
      EXPECT_EQ(s->bulletSpeed, want.bulletSpeed);
      EXPECT_EQ(s->explodes, want.explodes);
      EXPECT_EQ(s->trails, want.trails);
      EXPECT_EQ(s->bulletLife, want.bulletLife);
      EXPECT_EQ(s->buffType, want.buffType);
      EXPECT_EQ(s->buffStrength, want.buffStrength);
      EXPECT_EQ(s->life, want.life);
    }
  }
}

// Covers three sorts of number: gaps between rows (3, 5, 13, 14), values beyond either end (18,
// -4), and 12, whose row sets nothing but the weight of distance.
TEST_F(EnemyKindsTest, NumbersWithoutARowKeepTheCreationValuesAndGetNoSkills) {
  start_play();
  const auto& fresh = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(0, 0));
  for (double kind : {3.0, 5.0, 12.0, 13.0, 14.0, 18.0, -4.0}) {
    SCOPED_TRACE(kind);
    const obj_GenericEnemy& e = spawn(kind);
    EXPECT_EQ(e.unitType, kind);
    EXPECT_EQ(e.title, "Demon Soldier");
    EXPECT_EQ(e.startHealth, 15);
    EXPECT_EQ(e.hp, 15);
    EXPECT_EQ(e.attack, fresh.attack);
    EXPECT_EQ(e.faction, 1);
    EXPECT_EQ(e.distMod, kind == 12 ? 10 : 1);  // kind 12 only weighs distance more
    EXPECT_EQ(e.skill0, eng::noone);
    EXPECT_EQ(e.skill1, eng::noone);
    EXPECT_EQ(e.skill2, eng::noone);
    EXPECT_EQ(e.battalion, battalion);
  }
}

// Rounding instead of truncating would find row 9, the Shaman. The number itself is stored with
// its fraction.
TEST_F(EnemyKindsTest, AKindNumberSelectsItsRowByItsWholePart) {
  start_play();
  const obj_GenericEnemy& e = spawn(8.7);
  EXPECT_EQ(e.unitType, 8.7);
  EXPECT_EQ(e.title, "Zezeru Runner");
}

TEST_F(EnemyKindsTest, OnlyTheDestroyerRaisesItsShieldAroundItself) {
  start_play();
  // These are the kinds with a title in the table; of them, kind 7 alone sets guard mode.
  for (double kind : {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 15, 16, 17}) {
    const obj_GenericEnemy& e = spawn(kind);
    const bool shielded = kind == 7;
    EXPECT_EQ(eng::part_emitter_exists(global.P_System, e.shieldBaseEmitter), shielded) << kind;
    EXPECT_EQ(eng::part_emitter_exists(global.P_System, e.shieldTopEmitter), shielded) << kind;
  }
}

// The turrets and searchlights find the nearest enemy by looking round themselves, which holds
// while every enemy's position lies inside its own box, whatever sprite it shows and however it
// is turned.
TEST_F(EnemyKindsTest, EveryKindStandsInsideItsOwnBoxWithEachOfItsSprites) {
  start_play();
  for (double kind : {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 15, 16, 17}) {
    obj_GenericEnemy& e = spawn(kind);
    for (eng::AssetIndex sprite : {e.walkingSprite, e.deathSprite, e.walkingSkillSprite0,
                                   e.skillSprite0, e.skillSprite1, e.skillSprite2}) {
      // The box follows from the sprite and angle set on the instance, so each pair is tried
      // without stepping the game.
      e.sprite_index = sprite;
      for (double angle : {0, 30, 90, 135, 200, 315}) {
        e.image_angle = angle;
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << sprite_name(sprite)
                                        << ", turned " << angle);
        // Each side has one pixel of slack: a unit at x = 400 passes with a left edge of up to
        // 401.
        EXPECT_LE(e.bbox_left() - 1, e.x);
        EXPECT_GE(e.bbox_right() + 1, e.x);
        EXPECT_LE(e.bbox_top() - 1, e.y);
        EXPECT_GE(e.bbox_bottom() + 1, e.y);
      }
    }
  }
}

TEST_F(EnemyKindsTest, TheShadowstalkerWalksAndDiesLikeARangerButAloneTeleports) {
  start_play();
  const obj_GenericEnemy& stalker = spawn(0);
  const obj_GenericEnemy& ranger = spawn(6);
  EXPECT_EQ(stalker.walkingSprite, ranger.walkingSprite);
  EXPECT_EQ(stalker.deathSprite, ranger.deathSprite);
  // The second slot tells the two apart here: kind 0 fills it with a teleport, kind 6 leaves it
  // empty.
  EXPECT_EQ(eng::get(stalker.skill1, &obj_Skill::type), obj_Skill::kTeleport);
  EXPECT_EQ(ranger.skill1, eng::noone);
}

TEST_F(EnemyKindsTest, ASpawnedUnitJoinsItsBattalionByTheClassOfItsKind) {
  // Every join sorts the whole battalion by combat class, so a unit that took its kind only after
  // joining would show out of place while it is the newest: the newest here is never melee.
  struct Case {
    std::vector<double> kinds;  ///< spawned in this order
    std::vector<int> order;     ///< the battalion afterwards, as indices into `kinds`
  };
  const Case cases[] = {
      {{4, 6, 9}, {0, 1, 2}},  // a soldier, a ranger, a shaman
      {{6, 9}, {0, 1}},        // the shaman goes behind the ranger
      {{9, 6}, {1, 0}},        // the ranger goes before the shaman
  };
  start_play();
  for (const Case& c : cases) {
    // Replaced for each case, because spawn would go on filling the old battalion and its units
    // would appear in the list.
    battalion = eng::instance_create<obj_Battalion>(0, 0);
    std::vector<eng::InstanceId> units;
    for (double kind : c.kinds) units.push_back(spawn(kind).id);
    std::vector<eng::InstanceId> want;
    // Turns positions into ids: order {1, 0} for kinds {9, 6} expects the second unit spawned, the
    // ranger, at the front.
    for (int i : c.order) want.push_back(units[static_cast<std::size_t>(i)]);
    const eng::DsId list = eng::get(battalion, &obj_Battalion::unitList, eng::DsId{-1});
    std::vector<eng::InstanceId> order;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      order.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    EXPECT_EQ(order, want) << "kinds " << testing::PrintToString(c.kinds);
  }
}

TEST_F(EnemyKindsTest, TheHealthBarSitsHalfTheWalkingSpriteAboveTheUnit) {
  start_play();
  obj_GenericEnemy& e = spawn(4);
  ASSERT_NE(eng::as<obj_HealthBar>(e.healthBar), nullptr) << "its create makes the bar";
  const auto& bar = *eng::as<obj_HealthBar>(e.healthBar);
  EXPECT_EQ(bar.master, e.id);
  EXPECT_EQ(bar.xx, 0);
  // The bar holds an offset from its unit, although scr_update_healthbar is given the absolute y -
  // height / 2. Measuring after the spawn works because the unit still shows its walking sprite.
  EXPECT_EQ(bar.yy, -e.sprite_height() / 2);
  EXPECT_EQ(bar.width, e.sprite_width());
}

// ---- ranks ----

TEST_F(EnemyKindsTest, EachRankPrefixesTheTitleAndScalesHealthAttackAndGold) {
  // Holds the values expected after one scr_set_unit_rank call. Gold at rank 0 is 6 * 0.2 = 1.2,
  // rounded to 1, while attack keeps its fraction.
  struct Case {
    double rank;
    const char* title;
    double statModifier, health, attack, gold;
  };
  // From 30 health, attack 7 and 6 gold; a half rounds to the even neighbour.
  const Case ranks[] = {
      {0, "Trivial Demon Soldier", 0.2, 6, 7 * 0.2, 1},
      {1, "Novice Demon Soldier", 0.75, 22, 5.25, 4},
      {2, "Demon Soldier", 1, 30, 7, 6},
      {3, "Powerful Demon Soldier", 1.5, 45, 10.5, 9},
      {4, "Veteran Demon Soldier", 2, 60, 14, 12},
      {5, "Elite Demon Soldier", 3, 90, 21, 18},
      {6, "Commander Demon Soldier", 5, 150, 35, 30},
      // Outside the seven: the rank is kept, the title and the factor of a new unit stay.
      {7, "Demon Soldier", 1, 30, 7, 6},
      {-1, "Demon Soldier", 1, 30, 7, 6},
  };
  start_play();
  for (const Case& c : ranks) {
    SCOPED_TRACE(c.rank);
    // A new unit for each rank, since factors would multiply and prefixes pile up on one already
    // ranked.
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(0, 0));
    e.title = "Demon Soldier";
    e.startHealth = 30;
    // Set far below the maximum, to show that ranking fills hp up.
    e.hp = 1;
    e.attack = 7;
    e.goldGive = 6;
    scr_set_unit_rank(e.id, c.rank);
    EXPECT_EQ(e.unitRank, c.rank);
    EXPECT_EQ(e.title, c.title);
    EXPECT_EQ(e.statModifier, c.statModifier);
    EXPECT_EQ(e.startHealth, c.health);
    EXPECT_EQ(e.hp, c.health);
    EXPECT_DOUBLE_EQ(e.attack, c.attack);
    EXPECT_EQ(e.goldGive, c.gold);
  }
}

// The products are 4.5, 7.5 and 7.5: the first goes down to 4 and the others up to 8, which
// neither rounding halves up nor dropping the fraction would give.
TEST_F(EnemyKindsTest, GoldRoundsHalvesToTheEvenNeighbour) {
  start_play();
  const struct {
    double gold, rank, expected;
  } cases[] = {{6, 1, 4}, {5, 3, 8}, {10, 1, 8}};
  for (const auto& c : cases) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(0, 0));
    e.goldGive = c.gold;
    scr_set_unit_rank(e.id, c.rank);
    EXPECT_EQ(e.goldGive, c.expected) << c.gold << " at rank " << c.rank;
  }
}

TEST_F(EnemyKindsTest, TheControllersBoundsDecideANewUnitsRank) {
  struct Case {
    double minRank, maxRank, rank;
    const char* title;
  };
  // A new unit begins at rank 2. The first pair leaves it there, a maximum of 1 lowers it to 1,
  // the pair {4, 1} takes it down to 1 and back up to 4, and a minimum of 6 raises it to 6.
  const Case cases[] = {
      {-1, 100, 2, "Demon Soldier"},
      {-1, 1, 1, "Novice Demon Soldier"},
      {4, 1, 4, "Veteran Demon Soldier"},  // the minimum is applied last and wins
      {6, 100, 6, "Commander Demon Soldier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Gives each case its own controller, with no bounds left from the last.
    eng::reset_runtime();
    start_play();
    auto* controller = eng::first<obj_Controller>();
    ASSERT_NE(controller, nullptr);
    controller->minEnemyRank = c.minRank;
    controller->maxEnemyRank = c.maxRank;
    const obj_GenericEnemy& e = spawn(4);
    EXPECT_EQ(e.unitRank, c.rank);
    EXPECT_EQ(e.title, c.title);
  }
}

// ---- difficulty ----

TEST_F(EnemyKindsTest, TheDifficultyScalesTheRankedHealthAndAttack) {
  // A maxRank of 1 pulls the unit from rank 2 to 1 and so brings in the factor 0.75; 100 leaves
  // the kind's own numbers to the difficulty alone.
  struct Case {
    double difficulty, kind, maxRank, health, attack;
  };
  // The first line puts the soldier's 35 health and 10 attack through the four difficulties: two
  // thirds is 23.33 and 6.67, rounded up to 24 and 7, and one and a half times 35 is 52.5, rounded
  // up to 53.
  const Case cases[] = {
      {0, 4, 100, 24, 7},  {1, 4, 100, 35, 10}, {2, 4, 100, 53, 15}, {3, 4, 100, 70, 20},
      {0, 4, 1, 18, 5},     // round(26.25) = 26, then ceil(17.33); attack 7.5, then ceil(5)
      {1, 6, 1, 15, 5.25},  // Normal keeps a fractional attack
      {0, 6, 1, 10, 4},     // ceil(3.5)
      {2, 11, 1, 33, 6},    // 22.5 rounds to 22, then ceil(33); attack ceil(5.625)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " kind " +
                 std::to_string(c.kind) + " max rank " + std::to_string(c.maxRank));
    // The same draws on Normal and on the case's difficulty, so the bounty can be compared.
    const auto spawn_on = [&](double difficulty) -> const obj_GenericEnemy& {
      eng::reset_runtime();
      // Seeded before the room starts, so that draws made by the room and by the spawn alike
      // repeat.
      eng::random_set_seed(7);
      battalion = eng::noone;
      start_play(difficulty);
      eng::first<obj_Controller>()->maxEnemyRank = c.maxRank;
      return spawn(c.kind);
    };
    // Copied as a number, because the next spawn_on resets the runtime and the unit returned here
    // is gone.
    const double normal_gold = spawn_on(1).goldGive;
    const obj_GenericEnemy& e = spawn_on(c.difficulty);
    EXPECT_EQ(e.startHealth, c.health);
    EXPECT_EQ(e.hp, c.health);
    EXPECT_EQ(e.attack, c.attack);
    EXPECT_EQ(e.goldGive, normal_gold) << "the bounty does not follow the difficulty";
  }
}

TEST_F(EnemyKindsTest, ANameThatIsNoEnemyIsLeftAlone) {
  start_play();
  // A live instance of the wrong type, tried beside noone, which names no instance.
  const eng::InstanceId skill = eng::instance_create<obj_Skill>(0, 0);
  EXPECT_EQ(scr_specify_enemy(skill, 4), 0);
  EXPECT_EQ(scr_specify_enemy(eng::noone, 4), 0);
  EXPECT_EQ(scr_set_unit_rank(eng::noone, 4), 0);
  // Still the one made above; kind 4 would have added two.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Skill>()), 1);
}

}  // namespace
}  // namespace game::test
