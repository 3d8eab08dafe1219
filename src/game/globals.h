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
  eng::DsId MissionDesc = -1;  ///< room name to mission description
  eng::DsId Story = -1;        ///< the campaign's rooms in play order (a list of room indices)
  std::string loadgameName;
  std::string storyIntroNextRoom;

  // The rich-text library's settings, made by ts_init at game start: its four switches (reals,
  // set above 0.5), the keyword pairs, the named constants and the user tags.
  double ts_usertag_use = 0;
  double ts_j = 0;
  double ts_ww = 0;
  double ts_symb_effects = 0;
  eng::DsId ts_flist = -1;     ///< keyword, replacement, keyword, replacement ...
  eng::DsId ts_varmap = -1;    ///< constant name to its value as text
  eng::DsId ts_usertags = -1;  ///< lists of [name, field count, terminator, script]

  // Cheat switches of the debug console.
  double instantBuild = 0;
  double instantFarm = 0;
  double whipTheFish = 0;

  // The chosen screen resolution (the settings panel applies it).
  double r_width = 1920;
  double r_height = 1080;

  // Particle systems and types, made anew by every play room's set-up (scr_setup_particles).
  int P_System = -1;        ///< over the units and structures
  int P_System_Envir = -1;  ///< on the ground, under the instances
  int Particle1 = -1, Particle_Blood = -1, Part_muzzle = -1, Particle_Explosion = -1,
      Particle_Ripples = -1, Particle_TreeCut = -1, Particle_Mining = -1, Particle_Spawner = -1,
      Black_Hole = -1, Part_EnemyOrb = -1, Part_Flame = -1, Part_Rubble = -1, Part_Sparks = -1,
      Part_Teleport = -1, Part_Fire = -1, Part_Smoke = -1, Part_Steam = -1, Part_Heal = -1,
      Part_ZezeruHeal = -1, Part_DemonRecall = -1, Part_ZezeruShieldBase = -1,
      Part_ZezeruShieldTop = -1;
  // The latest building collapse's system, types and emitters; every new collapse overwrites them.
  int ps = -1;
  int pt_Dust_copy = -1, pt_RockEffect = -1;
  int pe_Dust_copy = -1, pe_Effect2 = -1;
};

inline Globals global;

/// Back to the values a fresh program starts with (tests).
inline void reset_globals() {
  global = Globals{};
}

}  // namespace game
