// Preparing a play room for play and freeing what outlives its instances when it ends. Each script
// runs for the game controller (or the map-editor controller, its child) and writes its variables.
#pragma once

namespace game {

class obj_Controller;

/// View 0 at the chosen resolution, following the commander; the GUI layer at the same size.
void scr_setup_view(obj_Controller& self);
/// Sound gain, the drop lists, the GUI command object and game-over buttons, the particles and the
/// ground tiles. Runs after the mission's stage-0 script, so it sees the mission's settings.
void setup_room(obj_Controller& self);
/// Kept for the set-up order; it has nothing to do.
inline void scr_setup_enum() {}
void create_drop_lists(obj_Controller& self);
/// The GUI command object and the two game-over buttons, deactivated until the defeat script.
void create_game_gui(obj_Controller& self);
/// Frees the drop lists, the stock, the building costs, the lighting controller and the particles.
void deconstruct_room(obj_Controller& self);
void destroy_drop_lists(obj_Controller& self);

/// Depth of the repeated ground background, behind everything else.
inline constexpr double kGroundTileDepth = 600000;

}  // namespace game
