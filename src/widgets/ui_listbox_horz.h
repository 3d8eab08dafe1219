// The widget kit's horizontal list: one row of items side by side, each with an optional sprite
// and a caption, scrolled sideways by dragging, flicking and the wheel, with glides that end
// exactly (on an item boundary when snapping), and the clicked item reported after a delay.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_listbox_horz : public ui_defaults {
 public:
  eng::Value items;
  /// sprites[i]: the sprite shown in item i; anything that names no sprite shows none.
  eng::Value sprites;
  /// Entry i: the content x of item i's right edge, as the last draw measured it.
  eng::Value itemspos;
  double itemindex = -1;
  double CurSurface = -1;  ///< the list's own surface; -1 none
  double uiItemWidth = 100;
  // Stand-in: the list family's scroll model
  double drawy = 0, bottomline = 0, noscroll = 0;
  double uiComboID = eng::noone;
  std::string uiMemo;
  double uiSpriteIndex = 0;
  double uiSpriteAlign = 1, uiSpriteAlignV = 0;
  double uiSpriteScale = 1;  ///< 0 stretches each sprite over its whole item
  double uiDelayEvent = 1;   ///< steps from a click to its report
  double uiMoveToTop = 0;    ///< 1: the next step scrolls back to item 0
  double uiSnapLeft = 0;     ///< 1: a drag comes to rest with an item boundary at the left edge
  double uiLeftMargin = 0;   ///< pixels the row stands right of the box's left edge
  double uiAutoSelect = 0;   ///< 1: every draw selects the first item inside the box
  /// A script (id, item, x, y, height, width, value, selected, sprite) that draws an item into
  /// the surface and returns its width; -1 for the built-in items.
  double uiCustomDrawScript = -1;
  double uiDrawLines = 1;
  double uiDrawHilite = 1;
  double uiDrawSquare = 1;
  double uiScrollArrows = 1;
  double uiScrollColor = 4210752;
  double curArrowPulse = 1;
  double curArrowSpeed = 0.05;

  static void events(eng::EventTable<ui_listbox_horz>& t);

  void create() override;
  void destroy() override;
  void room_end() override;
  void step() override;
  void draw() override;

  /// Alarm 0: the selection reported to the instances of uiEventObject.
  void report();

 private:
  /// The sprite of item i when it names one, else -1.
  double item_sprite(int i) const;
  void paint_item(int i, double left);
  void paint_sprite(double spr, double left);
  /// One item drawn (or, at alpha 0, measured) by the draw script at surface x `left`; returns
  /// the width it tells.
  double run_item_script(int i, double left);
};

}  // namespace game
