// Blood puddles: the controllers that stamp decals into a room-sized surface, and the decals.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// What both puddle controllers keep and do: the puddle surface, drawn every frame over the
/// ground, and the decals' growth and stamping (or, without a surface, drawing them directly).
class PuddleLayer : public GameObject {
 public:
  double puddle_on = 0;     ///< 1: decals are stamped into the surface; 0: drawn directly
  double puddle_q = 1;      ///< divisor of the surface against the room, 1 to 10
  double puddle_surf = -1;  ///< the puddle surface, or -1
  /// The part of the surface stamped since it was last wiped (surface pixels; empty while
  /// right <= left): the rest of it is clear and, drawn over the room, would change nothing.
  double stamped_left = 0, stamped_top = 0, stamped_right = 0, stamped_bottom = 0;

  void draw() override;
  void room_end() override;
};

/// The game's puddle layer: one per play room, a surface of a tenth of the room each way.
class obj_PuddleController : public PuddleLayer {
 public:
  void create() override;
};

/// A finer puddle layer (half the room each way) whose Space key wipes every puddle.
class obj_PUDDLE_Control : public PuddleLayer {
 public:
  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_PUDDLE_Control>& t);
  void clear_puddles();  ///< Space
};

/// One blood decal, growing until a controller stamps it at its full size. Never drawn by the
/// engine itself (invisible).
class obj_PUDDLE : public GameObject {
 public:
  double spd = 0.01;   ///< growth rate
  double max_s = 1;    ///< final size, in room scale
  double fade = 0.01;  ///< alpha lost per frame at full size, drawn directly only

  void create() override;
};

/// Sets up `self`'s puddle surface at a divisor of `quality` (clamped to 1..10), coarser on each
/// failed try; with no surface `self` draws its decals directly.
void scr_PUDDLE_Init(PuddleLayer& self, double on, double quality);
/// Scatters max(1, count) decals within `spread` pixels of (x, y), each starting at a random size
/// below |size| (no more than |max size|) and growing to |max size|, tinted `colour`. Reads no
/// instance, so it may run from anywhere.
void scr_PUDDLE_Create(double x, double y, double size, double max_size, double colour,
                       double spread, double speed, double count, double fade);
/// One frame of `self`: grows and stamps every decal (or draws it directly), then draws the
/// surface scaled over the room, or makes a new one when it was lost.
void scr_PUDDLE_Draw(PuddleLayer& self);
/// Wipes `self`'s surface and destroys every decal.
void scr_PUDDLE_Clear(PuddleLayer& self);
/// Frees `self`'s surface (its id is kept).
void scr_PUDDLE_Cleanup(PuddleLayer& self);

}  // namespace game
