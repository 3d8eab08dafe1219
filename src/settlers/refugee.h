// Refugees: civilians walking from a road to their gathering point, counted as saved or dead.
#pragma once

#include "settlers/player_npc.h"

namespace game {

/// A friendly unit that does no work and does not count in the population: it walks to the
/// gathering point nearest to where it appeared, planning its route three times a second, and
/// is removed there.
class obj_Refugee : public obj_PlayerNPC {
 public:
  double pathfindingRate = 10;  ///< steps between route plannings (alarm 3)
  double hasBeenSaved = 0;      ///< 1 once counted as arrived

  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_Refugee>& t);
  void plan_route();  ///< alarm 3
};

/// Announces a refugee group on one of the roads (its spawner by index; the first when the index
/// is past the last) and makes three refugees there, or with `spawnRefugees` false sends a
/// Zezeru battalion down that road. Nothing without a spawner. Returns 0.
double scr_spawn_refugee(double spawnerIndex, bool spawnRefugees);

}  // namespace game
