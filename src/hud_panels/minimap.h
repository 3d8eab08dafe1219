// The minimap: the whole room in the bottom-left corner of the screen, a picture only.
#pragma once

#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Each 32-pixel cell of the room is a 3 x 3 square on the GUI layer. The structures (the units
/// left out) are coloured by their health into a cached image, rebuilt every 2 seconds; the
/// commander (white) and the player's units (grey) are sampled five times a second and drawn over
/// it every frame. Nothing shows before the first rebuild, half a second into the room, nor while
/// the controller hides the HUD.
class obj_Minimap : public GameObject {
 public:
  /// A room cell by column and row.
  struct Cell {
    double column = 0, row = 0;
  };

  double startX = 0, startY = 0;      ///< GUI pixels of the map's top-left corner
  double mapWidth = 0;                ///< cell columns: ceil(room width / 32)
  double mapHeight = 0;               ///< cell rows
  double mapScale = 3;                ///< GUI pixels per cell
  eng::DsId minimapGrid = -1;         ///< a cell's health class (0 red to 3 green), -1 none; owned
  double minimapSurface = -1;         ///< the cached image of the grid; owned
  double hasGenerated = 0;            ///< 1 once the grid was built; nothing is drawn before
  double regenerateMap = 0;           ///< 1 when the grid changed since the image was drawn
  double playerX = 0, playerY = 0;    ///< the commander's cell
  std::vector<Cell> workerCoordList;  ///< each unit's cell, in creation order

  void create() override;
  void draw_gui() override;
  /// Releases the grid and the image.
  void room_end() override;
  static void events(eng::EventTable<obj_Minimap>& t);
  /// Alarm 0: every structure's health class into the grid, then again in 2 seconds.
  void rebuild_grid();
  /// Alarm 1: the commander's and the units' cells, then again in a fifth of a second.
  void refresh_markers();

 private:
  /// Draws the grid into a new image, or leaves none when no image can be made.
  void redraw_image();
  bool m_commanderSeen = false;  ///< whether the last refresh found the commander
};

}  // namespace game
