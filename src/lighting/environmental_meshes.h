// The rock's shadows: every block of the map gathered into two shadow meshes, one over the rock
// that stays and one over the mineable rock, rebuilt when a block is mined out.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The size of the box a block adds to the rock meshes, its sprite's full size, stored on the
/// block when it is added. The blocks carry it; the meshes object reaches them by name.
struct ShadowBoxSize {
  double w = 0;
  double h = 0;
};

/// Gathers the rock blocks into two shadow meshes at room start, so thousands of blocks cast
/// shadow as two casters. The game controller makes it; rooms do not place it.
class obj_EnvironmentalMeshes : public GameObject {
 public:
  double mesh_id = -1;              ///< over obj_Block and its kinds, built once per room
  double mesh_id_destroyable = -1;  ///< over obj_MineableBlock and its kinds, rebuilt on request

  void room_start() override;
  /// Every mesh of the library goes with the room.
  void room_end() override;
  static void events(eng::EventTable<obj_EnvironmentalMeshes>& t);
  /// Alarm 0: the rebuild a mined-out block or a finished load asked for; skipped, not put off,
  /// while a save or a load is running.
  void rebuild_requested();
};

/// Builds the mineable rock's mesh anew from the blocks that remain and has every light drop its
/// cached shadows, so the hole shows in the next render. Returns 0.
double scr_regenerate_mesh_destroyable();

}  // namespace game
