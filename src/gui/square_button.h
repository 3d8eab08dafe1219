// The square icon buttons of the HUD, large and small: how a face shows its command, and the large
// button.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/ids.h"
#include "gui/button.h"

namespace game {

class SquareFace;

/// A read-out that the command's host draws on a face, from the game's state of the moment.
using FaceReadout = void (*)(const SquareFace& face);

/// How a square face shows a command of its table.
enum class FaceLook {
  Centred,         ///< sprite with its origin at its corner, centred by its own size on the body
  OnCentre,        ///< sprite with its origin at its middle, drawn on the body's middle
  CornerOnCentre,  ///< 32-pixel sprite with its origin at its corner, set on the body's middle
  Stretched,       ///< the whole frame stretched over the body less the face's inset
  Tile,            ///< a 32 x 32 cell of a ground background, on the body's middle
  ShrunkTile,  ///< a 32 x 32 cell of the map's tile set shrunk to 24 pixels, 2 inside the corner
  Caption,     ///< a text on the body's middle, in the face's font and colour
  Readout,     ///< drawn by the row's `readout`, in the face's caption style
};

/// One command's face: its look, what it draws and where from.
struct FaceRow {
  const char* command;
  FaceLook look;
  /// The sprite, the background (nullptr: the map's ground tile set) or the caption.
  const char* name = nullptr;
  double frame = 0;
  double left = 0, top = 0;      ///< a tile's cell in its background, pixels
  const char* over = nullptr;    ///< a second Centred sprite drawn over the first
  FaceReadout readout = nullptr;  ///< a Readout row's drawing
};

/// The large (obj_BtnSquare) and the small (obj_BtnSquareSmall) square face.
enum class FaceSize { Large, Small };

/// Adds a host's rows to a face's: a button of that face shows the row of its command. The rows
/// live as long as the program; adding the same rows again changes nothing.
void add_face_rows(FaceSize size, std::span<const FaceRow> rows);
/// The row of `command` among a face's rows, in the order the hosts added them; nullptr for none.
const FaceRow* find_face_row(FaceSize size, std::string_view command);
/// Every table of rows a face has been given, in the order they were added.
std::span<const std::span<const FaceRow>> face_row_tables(FaceSize size);

/// What a training queue shows over its button: the seconds left of the running item and the
/// number of items ordered.
struct QueueCountdown {
  double seconds;
  double count;
};
/// The countdown of the queue `queue`; nothing while it is missing or idle.
using QueueCountdownOf = std::optional<QueueCountdown> (*)(eng::InstanceId queue);
/// Installed by the training queues' owner; without it no button shows a queue.
void set_queue_countdown(QueueCountdownOf countdown);

/// What the large and the small square buttons share: the body, the glow, the caption style and
/// drawing a command's row. A face reads the game's state on every frame and keeps none of it.
class SquareFace : public obj_Btn {
 public:
  double centre_x() const { return startX + sWidth / 2; }
  double centre_y() const { return startY + sHeight / 2; }

 protected:
  /// The hover frame over the body, pulsing with glowCounter, which then moves on by `step`.
  void draw_glow(double step);
  /// Draws the row of this button's command among the face's rows, stretched sprites `inset`
  /// pixels inside the body; false when the command has no row there.
  bool draw_row(FaceSize size, double inset) const;
};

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
