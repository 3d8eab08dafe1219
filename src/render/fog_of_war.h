// The fog of war: the controller's grid of fog tiles and the instances that reveal it.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// One per play room, created by the game controller.
class obj_FoWController : public GameObject {
 public:
  /// One cell per 32-pixel square of the room, -1 until something marks it; the sight lines take
  /// a cell holding 1 as opaque and any other value as clear.
  eng::DsId fowGrid = -1;

  void create() override;
  void cleanup() override;
};

/// What an instance that lifts the fog keeps: its radius in fog cells and the cell it last
/// revealed from.
struct FowRevealer {
  double FOW_Radius = 0;
  double FOW_Xprev = 0, FOW_Yprev = 0;
  double FOW_Quad = 0;
};

/// Fog cells are 32 pixels.
inline constexpr double FOW_TSize = 32;

/// Makes `self` a fog revealer.
void scr_FOW_Init_Instance(FowRevealer& self, double radius, double x, double y, double quad);
/// Reveals around (x, y) when its fog cell differs from the last one and remembers the cell. The
/// fog grid comes with the fog controller, so only the cell is kept yet.
void scr_FOW_Update(FowRevealer& self, double x, double y);

}  // namespace game
