// Laying ground tiles bought in build mode: ground, water, roads and boost paths.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

/// Lays the tile of kind `name` ("tile_Water", "tile_DirtRoad" ...) on the cell under the mouse,
/// paid at once from the stock. The cell is cleared first (its water overlay, a fish on it, up to
/// two floor tiles and its path tile), so "tile_Grass", which adds nothing, is the clearing tool.
/// Refused, and told, when the stock falls short or a barrier lies under the mouse.
void scr_build_tile_from_json(const std::string& name);

/// The background a tile kind is cut from: the biome's tile set (the controller's `tileset`), or
/// the grassland's for the three boost paths.
eng::AssetIndex tile_kind_background(const std::string& name);
/// The corner of the kind's 32-pixel part in its background; false for a name of no tile kind.
bool tile_kind_part(const std::string& name, double& left, double& top);

}  // namespace game
