// The build commands: what each chooses to place, where the build panel lists it, how the square
// buttons show it and, for a ground tile, which cell it lays. Prices and sizes live in
// data/buildingCosts.json under the name placed.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "gui/square_button.h"

namespace game {

/// What a build command chooses: a building (or plant) to place, or a ground tile to lay.
enum class BuildMode { Object, Tile };

/// The build panel's categories, in its order; None for a command the panel does not list.
enum class BuildCategory { Military, Economy, Town, None };

/// The large square button's picture of a building.
struct BuildingFace {
  FaceLook look = FaceLook::Stretched;
  const char* sprite = nullptr;
  double frame = 0;
  const char* over = nullptr;  ///< a second Centred sprite over the first
};

/// The small square button's picture of a building, stretched over its body; none without a
/// sprite.
struct SmallBuildingFace {
  const char* sprite = nullptr;
  double frame = 0;
};

/// The 32-pixel cell a ground tile is cut from, and where it is laid.
struct GroundTile {
  bool biome = true;  ///< from the biome's tile set; else always from the grassland's
  double left = 0, top = 0;
  double depth = 0;               ///< the floor or the path layer
  bool small_face = false;  ///< shown, shrunk, on a small square button too
};

/// One build command.
struct BuildCommand {
  const char* command;  ///< the button's command, also its key in the build panel's btnMap
  const char* caption;  ///< the build panel button's caption, its whole tooltip
  BuildCategory category;
  BuildMode mode;
  const char* placed;  ///< the object ("obj_Wall") or tile kind ("tile_Water") it places
  // A row of the table leaves out what its command has none of: an Object command's tile, a
  // Tile command's faces.
  BuildingFace face{};
  SmallBuildingFace small{};
  GroundTile tile{};  ///< a Tile command's
};

/// Every build command: the build panel's categories in the order they fill its grids, then the
/// commands it does not list.
std::span<const BuildCommand> build_commands();
/// The commands of one category, in grid order; none for BuildCategory::None.
std::span<const BuildCommand> build_commands_in(BuildCategory category);
/// The command `command`, or the command that places `placed`; nullptr for none.
const BuildCommand* find_build_command(std::string_view command);
const BuildCommand* find_build_command_placing(std::string_view placed);

/// The name a build command places ("btnBuildWall" gives "obj_Wall"), or "" for a command that
/// places none.
std::string build_mode_of_command(const std::string& command);

/// Gives the large and the small square faces the build commands' pictures.
void add_build_command_faces();

}  // namespace game
