// Blocking map objects: the shadow-casting root of every map object, the targetable enemies'
// parent, the barrier parent of everything that blocks and can be targeted, the sight blockers,
// and the rock walls with their blocks.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "hud/info_box_owner.h"
#include "lighting/environmental_meshes.h"
#include "render/shadow_caster.h"
#include "world/node_flags.h"

namespace game {

/// The root of every map object that casts a cached ground shadow. It enters the shadow chunks one
/// step after its creation (alarm 11) and leaves them when destroyed. A child that overrides
/// Create or Destroy calls this class's handler, or its shadow is never registered or removed.
class obj_Shadowable : public GameObject, public ShadowCaster {
 public:
  /// Shadow defaults and alarm 11 one step ahead; a child sets its own hasShadow and shadSize after
  /// calling it, so the registration sees the child's values.
  void create() override;
  /// Out of the shadow chunks; every static light of the room rebuilds its shadows.
  void destroy() override;
  static void events(eng::EventTable<obj_Shadowable>& t);
  /// Alarm 11: into the shadow chunks while hasShadow is set. Not re-armed here; a child that
  /// changes its shadow arms alarm 11 again.
  void register_shadow();
};

/// The data-driven enemy, the deep dwellers and the wildlife. Their full health is each kind's
/// own.
class obj_EnemyTargetable : public obj_Shadowable, public InfoBoxOwner {
 public:
  double hp = 1;
  double faction = 1;

  double* hit_points() override { return &hp; }
  double side() const override { return faction; }
  /// Its hit points against the kind's full health, only when that is above 0; no title.
  void read_hud(HudReadings& readings) const override;
};

/// Everything that blocks and can be targeted: structures of either side, every friendly unit,
/// rock walls, props, crates, sources and deep water. A barrier that is not a friendly unit blocks
/// its cells in the player soldiers' path grid from Create to Destroy.
class obj_Barrier : public obj_Shadowable, public virtual NodeClaim {
 public:
  double originAtCenter = 0;  ///< 1 when the position is the sprite's centre, 0 its top-left
  double hp = 1;
  double startHealth = 1;  ///< full hit points; repair brings hp back towards it
  double targetedBy = 0;   ///< enemy units that have it as their target

  /// Barrier defaults, the soldier-grid mark, then obj_Shadowable's Create last.
  void create() override;
  /// obj_Shadowable's Destroy, then the soldier-grid cells under the sprite are cleared; walking
  /// units took none and clear none.
  void destroy() override;

  double* hit_points() override { return &hp; }
  double full_health() const override { return startHealth; }
  double centred_origin() const override { return originAtCenter; }
  /// Its hit points against startHealth; no title.
  void read_hud(HudReadings& readings) const override;
};

/// A barrier that blocks sight: the fog-of-war cell of its position holds 1 while it stands and 0
/// afterwards (only that one cell, whatever the sprite's size).
class obj_FoWWallParent : public obj_Barrier {
 public:
  eng::DsId fowGrid = -1;  ///< the fog controller's grid, copied at Create

  void create() override;
  void destroy() override;

 private:
  void mark_sight(double value);
};

/// The map's rock wall: it blocks movement and sight, and every projectile that touches one
/// bursts and is destroyed. One step after its creation (alarm 0) a wall standing on another
/// wall's cell removes itself; the one that stays marks its sight and soldier-grid cells again
/// (the duplicate's Destroy cleared them), makes its occluder and closes its cell in the enemy
/// path grids, which its Destroy undoes. A child that overrides Create or Destroy calls
/// this class's handler.
class obj_RockWall : public obj_FoWWallParent {
 public:
  double created = 0;             ///< 1 once the first-step registration has run
  double occlusion = eng::noone;  ///< the wall's occluder; noone before it has one
  double isWall = 0;              ///< 0: no player wall, enemies that attack walls go round

  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_RockWall>& t);
  /// Alarm 0: the duplicate test, then the occluder and the enemy-grid mark.
  void register_wall();
};

/// One 32-pixel cell of mountain rock, drawn with one random frame of four; its shadow is the
/// mountain shadow, drawn from the chunk layers' caches, and it is listed in the mountain chunks.
class obj_Block : public obj_RockWall, public ShadowBoxSize {
 public:
  void create() override;
  /// Itself, only while near the view.
  void draw() override;
  static void events(eng::EventTable<obj_Block>& t);
  /// Alarm 11: the shadow chunks, then the mountain chunks.
  void register_chunks();
};

/// The spaceship hull: a block with a shorter shadow.
class obj_BlockShip : public obj_Block {
 public:
  void create() override;
};

/// An invisible blocker: it blocks like a block but casts no drawn shadow and draws nothing.
class obj_InvisibleBlock : public obj_Block {
 public:
  void create() override;
  void draw() override {}
};

/// A cliff edge: a barrier that closes its enemy-grid cell from its Create, without the rock
/// wall's sight blocking, occluder or duplicate test. Its Destroy only reopens that cell.
class obj_Cliff : public obj_Barrier {
 public:
  double isWall = 0;

  void create() override;
  void destroy() override;
  void draw() override;
};

/// A decorative base tile beside rock; it blocks nothing and registers nowhere.
class obj_BlockBase : public GameObject {
 public:
  void create() override;
};

}  // namespace game
