// What the info box and the health bar show of their owner, as the owner fills it in.
#pragma once

#include <optional>
#include <string>

#include "engine/ids.h"

namespace game {

/// Filled by GameObject::read_hud; the defaults are what the box shows of an owner without them.
struct HudReadings {
  std::string title = "NULL";
  bool hasHealth = false;  ///< false: no health bar is drawn, and the box shows 0 of 1
  double hp = 0, startHealth = 1;
  bool withXp = false;  ///< the box shows the XP row and the level
  double xp = 0, xpToLevel = 1, level = 1;
  /// A friendly unit's work or foe, which its box frames; empty for every other kind.
  std::optional<eng::InstanceId> unitTarget;
};

}  // namespace game
