// The game's one blast, which serves both sides: `owner` is the faction that caused it and decides
// whom it spares. It flashes, lights up, throws particles and bangs when on screen, and in the one
// step it lives deals its damage to everything of the kinds below that its mask overlaps.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Structure;
class obj_EnemyStructure;
class obj_Enemy;
class obj_GenericEnemy;
class obj_Player;
class obj_Fish;
class obj_MineableBlock;
class obj_Tree;
class obj_TreeParent;

/// With d the victim's box distance to the blast and R its `damageRad`, a victim takes
/// A(k) = k R / (1 + d) while d < R: k is 1 for the player's structures and units and 2 for every
/// other kind. Overlapping boxes give d = 0, so the full amount.
class obj_EnemyExplosion : public GameObject {
 public:
  double damageRad = 36;  ///< pixels
  double owner = 0;       ///< the faction that caused it
  eng::InstanceId light = eng::noone;

  void create() override;
  /// Takes its light with it.
  void destroy() override;
  static void events(eng::EventTable<obj_EnemyExplosion>& t);

 private:
  void expire() { instance_destroy(); }
  /// A(k) for one victim.
  double amount(const eng::Instance& victim, double k) const;
  /// The player's side (owner 0 spares it): three guarded reductions; friendly units bleed.
  void hit_structure(obj_Structure& victim);
  /// The enemy's buildings (spared unless the owner is 0): three guarded reductions.
  void hit_enemy_structure(obj_EnemyStructure& victim);
  /// Spared by its own side; always bleeds.
  void hit_enemy(obj_Enemy& victim);
  /// Data-driven enemies take the same as the older kinds, so the bombard turret and exploding
  /// shots can hurt them.
  void hit_generic_enemy(obj_GenericEnemy& victim);
  /// A blast of the unit's own side, which leaves it as it is; the collision passes such pairs
  /// by, comparing the blast's owner with the unit's faction.
  static bool own_sides_unit(const obj_EnemyExplosion& self, const obj_GenericEnemy& victim);
  /// Spared by the player's own blasts and during a dodge roll; armour takes 0 to `armor` tenths.
  void hit_commander(obj_Player& victim);
  void hit_fish(obj_Fish& victim);
  void hit_rock(obj_MineableBlock& victim);
  /// The map's placeholder tree and the grown trees lose wood alike.
  void hit_placeholder_tree(obj_Tree& victim);
  void hit_tree(obj_TreeParent& victim);
};

}  // namespace game
