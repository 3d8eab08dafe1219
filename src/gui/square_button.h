// The square icon buttons of the HUD, large and small: how a face shows its command, and the large
// button.
#pragma once

#include <span>

#include "gui/button.h"

namespace game {

/// How a square face shows a command of its table.
enum class FaceLook {
  Centred,         ///< sprite with its origin at its corner, centred by its own size on the body
  OnCentre,        ///< sprite with its origin at its middle, drawn on the body's middle
  CornerOnCentre,  ///< 32-pixel sprite with its origin at its corner, set on the body's middle
  Stretched,       ///< the whole frame stretched over the body less the face's inset
  Tile,            ///< a 32 x 32 cell of a ground background, on the body's middle
  ShrunkTile,  ///< a 32 x 32 cell of the map's tile set shrunk to 24 pixels, 2 inside the corner
  Caption,     ///< a text on the body's middle, in the face's font and colour
};

/// One command's face: its look, what it draws and where from.
struct FaceRow {
  const char* command;
  FaceLook look;
  /// The sprite, the background (nullptr: the map's ground tile set) or the caption.
  const char* name;
  double frame = 0;
  double left = 0, top = 0;    ///< a tile's cell in its background, pixels
  const char* over = nullptr;  ///< a second Centred sprite drawn over the first
};

/// What the large and the small square buttons share: the body, the glow, the caption style and
/// drawing a command's row. A face reads the game's state on every frame and keeps none of it.
class SquareFace : public obj_Btn {
 public:
  double centre_x() const { return startX + sWidth / 2; }
  double centre_y() const { return startY + sHeight / 2; }

 protected:
  /// The hover frame over the body, pulsing with glowCounter, which then moves on by `step`.
  void draw_glow(double step);
  /// Draws the row of this button's command in `rows`, stretched sprites `inset` pixels inside
  /// the body; false when the command has no row there.
  bool draw_row(std::span<const FaceRow> rows, double inset) const;
};

/// The value of the settings row `row` at (x, y) in the current font: "On" or "Off" for an on/off
/// setting, otherwise the number, in red at its highest. Nothing without a row.
void draw_setting_value(eng::InstanceId row, double x, double y);

/// The square icon button of the HUD: its body in frames 0 to 2 (frame 3 over it while locked), a
/// pulsing glow, the icon, caption or read-out of its command and, over everything, its training
/// queue: the seconds left of the running item in its middle and, with more than one ordered, the
/// count in its top-left corner. The tooltip lies under the face.
class obj_BtnSquare : public SquareFace {
 public:
  void draw_gui() override;

 private:
  void draw_queue() const;
};

}  // namespace game
