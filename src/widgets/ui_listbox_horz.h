// The widget kit's horizontal list: one row of items side by side, each with an optional sprite
// and a caption, scrolled sideways by dragging, flicking and the wheel, with glides that end
// exactly (on an item boundary when snapping), and the clicked item reported after a delay.
#pragma once

#include "engine/object.h"
#include "engine/value.h"
#include "widgets/surface_list_base.h"

namespace game {

class ui_listbox_horz : public SurfaceListBase<ListBoxBase> {
 public:
  /// sprites[i]: the sprite shown in item i; anything that names no sprite shows none.
  eng::Value sprites;
  double mouse_pressedx = 0;  ///< pointer x at the press and after each drag step
  double mouse_origx = 0;     ///< pointer x where the gesture began
  double uiItemWidth = 100;
  double uiSpriteIndex = 0;
  double uiSpriteAlign = 1, uiSpriteAlignV = 0;
  double uiSpriteScale = 1;  ///< 0 stretches each sprite over its whole item
  double uiSnapLeft = 0;     ///< 1: a drag comes to rest with an item boundary at the left edge
  double uiLeftMargin = 0;   ///< pixels the row stands right of the box's left edge
  double uiAutoSelect = 0;   ///< 1: every draw selects the first item inside the box

  static void events(eng::EventTable<ui_listbox_horz>& t);

  void create() override;
  /// The items left of and inside the box painted into the surface and every item measured, the
  /// box's part of the surface copied into the room, then the frame, the label and the arrows.
  void draw() override;

 private:
  /// A glide that moves 0.15 of the rest a step and lands exactly on its end.
  static constexpr Glide kGlide{2, 0.15, 0.85, 2, true};

  double pointer_along() const override;
  double box_along() const override;
  double& last_pointer() override { return mouse_pressedx; }
  double& gesture_origin() override { return mouse_origx; }
  const Glide& glide() const override { return kGlide; }
  /// The item under the press point; the selection stays when no item is there.
  void select_at(double origin) override;
  /// With uiSnapLeft, the glide is made to end with an item boundary at the box's left edge.
  void after_flick() override;

  /// The sprite of item i when it names one, else -1.
  double item_sprite(int i) const;
  void paint_item(int i, double left);
  void paint_sprite(double spr, double left);
  /// One item drawn by the draw script (id, item, x, y, height, width, value, selected, sprite)
  /// at surface x `left`; returns the width it tells.
  double run_item_script(int i, double left);
};

}  // namespace game
