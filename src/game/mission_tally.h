// What the game tells the running mission as it goes: the counters its objectives compare and the
// music it asks for. The objective panel holds them; objects below the missions reach them through
// the panel's name, so a room without a panel simply counts nothing.
#pragma once

#include "engine/ids.h"

namespace game {

struct MissionTally {
  eng::AssetIndex musicTheme = eng::noone;  ///< the mission's theme song (a sound asset)
  double loopMusic = 1;  ///< 1: dawn and dusk switch the music and further songs start

  // Counters moved by the game as the mission goes.
  double portalsDestroyed = 0, barracksDestroyed = 0, bannersDestroyed = 0;
  double oxygenTowersDestroyed = 0;
  double piecesCollected = 0;          ///< portal fragments taken in the room
  double defensiveObjectivesLost = 0;  ///< allied huts and refugee tents destroyed
  double buildingsOnPlots = 0;         ///< objective plots holding their building
  // Refugee missions: the groups' refugees created, arrived and killed, and the goal.
  double refugeesSpawned = 0, refugeesSaved = 0, refugeesDied = 0, refugeesNeeded = 0;
  double enemyCount = 0;        ///< data-driven enemies made in the room
  double enemiesDestroyed = 0;  ///< data-driven enemies killed (not those recalled or removed)
};

/// The tally of the earliest active objective panel; nullptr in a room without one.
MissionTally* mission_tally();
/// Adds 1 to `counter` on every active objective panel; nothing in a room without one.
void tally(double MissionTally::*counter);

}  // namespace game
