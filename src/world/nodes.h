// Resource nodes besides trees, rocks and fish: berry bushes and the objective collectables.
#pragma once

#include "world/berry_bush.h"
#include "world/collectables.h"
