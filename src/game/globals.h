// The game's global variables, reached as `global.Name` as the game names them.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/value.h"

namespace game {

struct Globals {
  // Per game (reset by the game controller's Create in every play room).
  double Health = 100;
  double Day = 1;
  double Level = 0;
  double BigRes = 0;
  double DayLength = 5400;
  double Paused = 0;
  double Famine = 0;

  // Program-wide.
  double difficulty = 1;
  double campaignTab = 0;
  eng::DsId buildingCosts = -1;
  std::string loadgameName;
  std::string storyIntroNextRoom;

  // Cheat switches of the debug console.
  double instantBuild = 0;
  double instantFarm = 0;
  double whipTheFish = 0;
};

inline Globals global;

/// Back to the values a fresh program starts with (tests).
inline void reset_globals() { global = Globals{}; }

}  // namespace game
