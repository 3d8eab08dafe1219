// The enemy's structures: demon portals and anchors, the Zezeru buildings, enemy towers, walls
// and turrets, and the deep dwellers' tree and growths, each family in a header of its own.
#pragma once

#include "enemy_command/deep_dwellers.h"
#include "enemy_command/demon_buildings.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_building_plot.h"
#include "enemy_command/zezeru_buildings.h"
