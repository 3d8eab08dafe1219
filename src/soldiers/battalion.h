// The player's soldier battalions: one per barracks, its units listed with the leader first.
#pragma once

#include "enemies/battalion_membership.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/combatant.h"
#include "game/game_object.h"

namespace game {

class obj_PlayerNPC;

/// The soldiers of one barracks. It stands on its leader and moves its units in formation: the
/// leader to the ordered point, the others in two files 20 pixels beside the leader's path, 60
/// pixels short of its end. One left without a barracks takes over any barracks whose battalion
/// is empty, and goes when it is empty itself.
class obj_PlayerSoldierBattalion : public GameObject, public BattalionFields {
 public:
  double dir = 0;  ///< the reverse of the leader's heading at the last move
  eng::AssetIndex leaderPath = eng::noone;  ///< the leader's path of the last move

  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_PlayerSoldierBattalion>& t);

 private:
  void tick();  ///< alarm 0, every second
};

/// Moves the battalion's units in formation to (x, y); an empty battalion is destroyed instead.
/// Returns 0.
double scr_move_player_soldier_battalion(eng::InstanceId battalion, double x, double y);
/// Switches following the commander on or off for `self`, or for every unit of its battalion
/// when it has one (which may list a unit with the commander twice). Returns 0.
double scr_follow_player(obj_PlayerNPC& self, double on);
/// Follows when `self` guards, guards when it follows. Returns 0.
double scr_soldier_toggle_follow(obj_PlayerNPC& self);

}  // namespace game
