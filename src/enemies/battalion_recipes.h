// Battalion recipes: demon, Zezeru and deep-dweller battalions raised at a point, and the Zezeru
// invasions from their huts.
#pragma once

#include <optional>

#include "engine/ids.h"

namespace game {

/// What the Zezeru controller (enemy_command/) tells the battalions it has not made yet; a new
/// Zezeru battalion reads it from the controller found by name.
struct ZezeruBattalionOrders {
  double newBattalionsAttack = 0;  ///< 1: every new Zezeru battalion attacks at once
};

/// A demon battalion with every member at (x, y), attacking from the start. Its make-up is
/// recipe `batChoice` (its whole part) when one is given, else a random one of 0 to 9; an unknown
/// recipe leaves it empty, and recipe 6 before the second dawn gives recipe 0 instead. Returns
/// the battalion that holds the units (callers keep it as their `newBat`).
eng::InstanceId scr_create_demon_battalion(double x, double y,
                                           std::optional<double> batChoice = std::nullopt);
/// A Zezeru battalion at (x, y): recipe `batChoice`, or a random one of 0 to 6 for -1 or noone.
/// It attacks from the start when `attacking` or the Zezeru controller's `newBattalionsAttack`
/// says so, else it stays idle. Recipes 4 and 5 wait for the fifth and seventh dawn unless
/// `forceDifficultSpawn`; before then a recipe-0 battalion, attacking or idle as the first would
/// have been, is raised instead and returned. Returns the battalion that holds the units.
eng::InstanceId scr_create_zezeru_battalion(double x, double y, double batChoice = -1,
                                            bool attacking = false,
                                            bool forceDifficultSpawn = false);
/// A deep-dweller battalion at (x, y), attacking: three deep dwellers for recipe 0 (the default),
/// none for any other. Returns it.
eng::InstanceId scr_create_deep_dweller_battalion(double x, double y, double batChoice = 0);
/// A random Zezeru battalion from every Zezeru hut, at the middle of its bottom edge.
void scr_spawn_zezeru();
/// The Zezeru controller sends its first attack `delay` steps from now; nothing without one.
void scr_schedule_first_zezeru_attack(double delay);

}  // namespace game
