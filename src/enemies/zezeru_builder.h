// The Zezeru builder: a Zezeru worker that looks for the nearest Zezeru construction site.
#pragma once

#include "enemies/enemy.h"
#include "engine/ids.h"
#include "engine/motion.h"

namespace game {

/// A data-driven enemy that replaces its parent's Create, Destroy, alarm 0 and step and runs none
/// of them: it arms no timer of its own and never dies of its wounds, ending only when something
/// destroys it. The parent's hits, hover, animation end and drawing still reach it and read the
/// parent's field defaults (no health bar, no battalion), which its Create keeps.
class obj_ZezeruBuilder : public obj_GenericEnemy {
 public:
  enum State { kLooking = 0, kSiteFound = 1 };  ///< its step also names 2 and 3

  eng::MpGridId blockGrid = -1;  ///< a grid over the whole room, nothing marked in it
  double state = kLooking;
  eng::AssetIndex spriteWalk = eng::noone;
  eng::AssetIndex spriteGather = eng::noone;  ///< no event shows it
  eng::AssetIndex spriteDie = eng::noone;     ///< no event shows it

  void create() override;
  /// Frees its grid; nothing else.
  void destroy() override;
  /// Names its four states and does nothing in any of them.
  void step() override {}
  static void events(eng::EventTable<obj_ZezeruBuilder>& t);
  /// Alarm 0: the nearest construction site becomes its target, or one more try a second later.
  void find_site();
};

}  // namespace game
