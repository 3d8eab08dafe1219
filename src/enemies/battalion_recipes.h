// Battalion recipes: demon, Zezeru and deep-dweller battalions raised at a point, and the Zezeru
// invasions from their huts.
#pragma once

#include "engine/ids.h"

namespace game {

/// A demon battalion at (x, y), its make-up drawn from the current `Level` unless `batChoice`
/// names one; returns it (callers keep it in their `newBat`).
eng::InstanceId scr_create_demon_battalion(double x, double y, double batChoice = -1);
/// A Zezeru battalion at (x, y); returns it.
eng::InstanceId scr_create_zezeru_battalion(double x, double y, double batChoice = -1,
                                            bool attacking = false,
                                            bool forceDifficultSpawn = false);
/// A deep-dweller battalion at (x, y); returns it.
eng::InstanceId scr_create_deep_dweller_battalion(double x, double y, double batChoice = -1);
/// A battalion from every Zezeru hut.
void scr_spawn_zezeru();
/// The Zezeru controller's first attack, `delay` steps from now.
void scr_schedule_first_zezeru_attack(double delay);

}  // namespace game
