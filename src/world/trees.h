// Trees: the placeholder that maps place, the tree node every tree kind derives from (its wood
// bank, strokes, stump and regrowth), the dead and thick trees with the thick tree's trunk
// blocker, the grassland and snow kinds, and the forest trees that join up into dense forest.
#pragma once

#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_Projectile;

/// The tree that maps place: at room start (or one step after it is made in play) it becomes a
/// tree kind of the map's biome and destroys itself.
class obj_Tree : public GameObject {
 public:
  double woodBank = 0;  ///< only explosions and the deep dwellers' pulse lower it

  void create() override;
  /// A placed tree is replaced during the room-start pass.
  void room_start() override;
  static void events(eng::EventTable<obj_Tree>& t);
  void replace();  ///< alarm 0
};

/// The parent of every tree kind and the model of the resource-node protocol. Frame 0 of a tree
/// sprite is the standing tree, frame 1 the stump. Not a barrier: it blocks neither movement nor
/// sight (the thick tree adds a trunk blocker).
class obj_TreeParent : public obj_Shadowable, public NodeFlags {
 public:
  double woodBank = 60;  ///< wood left; a stroke takes its yield from it
  double woodGive = 10;  ///< wood of one stroke before the gatherer's gatherMod
  double foodBank = 0;   ///< food left; only some kinds hold any, and it never comes back
  double foodGive = 0;
  double xOffset = 0, yOffset = 0;        ///< drawing jitter, whole pixels from -3 to 3
  eng::AudioEmitterId audioEmitter = -1;  ///< the chopping sound plays here

  /// The node's values, the jitter, the emitter at the sprite's centre and a sprite for the
  /// biome; a kind that sets its own sprite does so after calling this.
  void create() override;
  /// A dust burst, then obj_Shadowable's Destroy.
  void destroy() override;
  /// The emitter goes with the tree, also when the room ends.
  void cleanup() override;
  /// Within the view grown by 96 pixels: the shadow follows the stump state and the frame is
  /// drawn at the jittered position; elsewhere nothing.
  void draw() override;
  /// The commander's order: a stump in reach is removed, a free standing tree in reach is worked.
  void right_released() override;
  /// Demolish mode removes the tree.
  void left_released() override;
  static void events(eng::EventTable<obj_TreeParent>& t);

  void regrow();  ///< alarm 0
  void spread();  ///< alarm 1: nothing arms it; may plant a placeholder tree nearby
  void stroke();  ///< user event 0: after a stroke was paid and the bank lowered
  void chips(obj_Projectile& shot);

 private:
  void become_stump();
};

/// A tree node that shows a bare snow-tree sprite in every biome.
class obj_DeadTree : public obj_TreeParent {
 public:
  void create() override;
};

/// A large tree: a bigger bank and yield, a trunk blocker and an enemy-grid mark, a one-off bonus
/// to the colony while it is worked near the commander, and no regrowth: its stump is removed when
/// the regrowth time is over.
class obj_TreeThick : public obj_TreeParent {
 public:
  eng::InstanceId boundingBox = eng::noone;  ///< the trunk blocker, destroyed with the tree
  double modWoodGive = 0;                    ///< the bonus paid
  eng::InstanceId textEmitter = eng::noone;  ///< the bonus's floating text
  double isWall = 0;                         ///< 0: its enemy-grid mark blocks every battalion

  void create() override;
  /// The bonus, at most once in the tree's life (its alarm 2 does not give canThresk back).
  void step() override;
  /// The tree node's Destroy, then its enemy-grid cell opens and its trunk blocker goes.
  void destroy() override;
  /// The tree node's drawing, the shadow switch in or out of view, then the sprite once more.
  void draw() override;
  static void events(eng::EventTable<obj_TreeThick>& t);
  void fall() { instance_destroy(); }  ///< alarm 0: the stump's time is over
};

/// The thick tree's invisible trunk: a rock block under it that blocks movement and sight.
class obj_TreeThickBottom : public obj_Block {
 public:
  void create() override;
};

/// The grassland and snow kinds: each keeps its own object's sprite whatever the biome.
class OwnSpriteTree : public obj_TreeParent {
 public:
  eng::AssetIndex thisSprite = -1;  ///< the object's sprite, put back after the tree's Create
  void create() override;
};

class obj_TreeGrassland001 : public OwnSpriteTree {};
class obj_TreeGrassland002 : public OwnSpriteTree {};
/// Also pays food with its first strokes.
class obj_TreeGrassland003 : public OwnSpriteTree {
 public:
  void create() override;
};
class obj_TreeGrassland004 : public OwnSpriteTree {};
class obj_TreeGrassland005 : public OwnSpriteTree {};
class obj_TreeGrassland006 : public OwnSpriteTree {};
class obj_TreeGrassland007 : public OwnSpriteTree {};
class obj_TreeGrassland008 : public OwnSpriteTree {};
class obj_TreeGrassland009 : public OwnSpriteTree {};
class obj_TreeSnow001 : public OwnSpriteTree {};
class obj_TreeSnow002 : public OwnSpriteTree {};

/// The thick grassland kinds: in play each shows the 64-pixel grassland tree sprite of its own
/// number (its object's sprite is only the editor's).
class ThickGrasslandTree : public obj_TreeThick {
 public:
  void create() override;
};

class obj_TreeThickGrassland001 : public ThickGrasslandTree {};
class obj_TreeThickGrassland002 : public ThickGrasslandTree {};
/// Also pays food with its first strokes.
class obj_TreeThickGrassland003 : public ThickGrasslandTree {
 public:
  void create() override;
};
class obj_TreeThickGrassland004 : public ThickGrasslandTree {};
class obj_TreeThickGrassland005 : public ThickGrasslandTree {};
class obj_TreeThickGrassland006 : public ThickGrasslandTree {};
class obj_TreeThickGrassland007 : public ThickGrasslandTree {};
class obj_TreeThickGrassland008 : public ThickGrasslandTree {};
class obj_TreeThickGrassland009 : public ThickGrasslandTree {};

/// A thick tree laid out on the 32-pixel grid with others to form dense forest: it picks the frame
/// of the forest sprite that joins it to its thick neighbours, once, at creation, and keeps the
/// forest layer (where a room has one) told whether it stands.
class ForestTree : public obj_TreeThick {
 public:
  double lastThreksedState = 0;  ///< isThresked as it stood at this frame's begin step

  void create() override;
  void begin_step() override;
  void end_step() override;
  /// Only its own sprite: its shadow switch stays on after felling.
  void draw() override;
};

class obj_TreeGrasslandForest001 : public ForestTree {
 public:
  void destroy() override;
};

/// Looks and counts like a forest tree, but has no trunk blocker: units walk and see through it,
/// while enemy battalions still plan around its cell, even after it is gone.
class obj_TreeFakeGrasslandForest001 : public ForestTree {
 public:
  void create() override;
  /// Out of the forest and shadow layers; no dust burst, and its enemy-grid mark stays.
  void destroy() override;
};

/// The forest frame for a tree whose cell has its top-left corner at (x, y), 0 to 15, from which
/// of the four neighbouring cells hold a thick tree (any obj_TreeThick, by bounding box).
double scr_choose_sprite_for_forest_tree(double x, double y);

}  // namespace game
