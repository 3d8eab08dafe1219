// The spot of a friendly fighting unit (a soldier, a hero, the scientist) and whether it follows
// the commander, with the formation fields its battalion's moves leave on it.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

struct Follower {
  double follow = 0;              ///< 1 while it is in the commander's followers
  std::string stance = "Follow";  ///< "Follow" or "Guard", kept from `follow` by its step
  double homeX = 0, homeY = 0;    ///< the spot it walks back to; only the spot steers it
  // Left by the last formation move on every unit but the leader.
  eng::AssetIndex leaderPath = eng::noone;
  double dirMod = 0;      ///< -90 or +90: the side of the leader's path it stands on
  double pathLength = 0;  ///< pixels
  double pathPos = 0;     ///< along the leader's path, 0 to 1
};

}  // namespace game
