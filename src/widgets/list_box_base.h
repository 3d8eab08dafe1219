// What the widget kit's lists share: their items and selection, the scroll offset and its
// limits, the gesture that drags the content or clicks an item, the glide after a flick, the
// spring-back past either end, the auto-scroll, the mouse wheel, the report of a click and the
// text that is word-wrapped into items. A list scrolls along one axis; ListBoxBase works on that
// axis alone and its children say which one it is. VerticalListBase is the axis of the lists
// that scroll up and down, with their row height and header row.
#pragma once

#include <string>
#include <string_view>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "widgets/ui_defaults.h"

namespace game {

/// The lines of `text` word-wrapped to `width` pixels in the current font, one item each: every
/// word keeps one trailing space, a line feed or a "#" (not after a backslash) ends a line,
/// carriage returns are dropped, a word wider than `width` stands alone, and a text of fewer
/// than 2 characters gives no item.
eng::Array wrap_into_items(std::string_view text, double width);

/// The row height of a list in the current font at the vertical text scale `yscale`: the height
/// of "XgpT" scaled, plus 5 pixels; never below 1 pixel, whatever the scale.
double list_row_height(double yscale);

class ListBoxBase : public ui_defaults {
 public:
  /// The item values, index 0 first; a value that is no array holds no items.
  eng::Value items;
  double itemindex = -1;  ///< the selected item; -1 none
  /// The content's offset along the axis: 0 at the start, negative when scrolled on, positive
  /// while pulled past the start.
  double drawy = 0;
  double bottomline = 0;  ///< the lowest resting drawy; written by the draw
  double noscroll = 0;    ///< 1 when everything fits; written by the draw
  double mouse_move = 0;  ///< 1 while a press gesture is in progress
  double mouse_time = 0;  ///< get_timer at the press, in microseconds
  double flicked = 0;     ///< the glide; its sign is the direction
  double rubberbanding = 0;
  double bandstep = 0;  ///< pixels per step of the current spring-back
  /// A text that the next step turns into the items (user event 1).
  std::string uiMemo;
  double uiComboID = eng::noone;  ///< a combo box told of every click
  double uiCredits = 0;           ///< 1: the content rolls on by itself
  double uiCustomDrawScript = -1;
  double uiDrawLines = 1;
  double uiDrawSquare = 0;
  double uiDrawHilite = 1;
  double uiScrollArrows = 1;
  double uiScrollColor = 4210752;
  double curArrowPulse = 1;
  double curArrowSpeed = 0.05;

  /// Runs the inherited create, then sets the family's defaults above.
  void create() override;
  /// Starts a gesture (after taking the focus) unless one is in progress.
  void left_pressed() override;
  /// Drags the content one to one with the pointer while it can scroll.
  void left_button() override;
  /// User event 0, whether or not the press began here.
  void left_released() override;
  /// Leaving the box ends a gesture.
  void mouse_leave() override;
  /// One wheel step: a tenth of the box towards the start or the end.
  void mouse_wheel_up() override;
  void mouse_wheel_down() override;

  /// User event 0: the end of a gesture. A press and a release less than 15 pixels apart along
  /// the axis are a click, which selects the item under the press point, reports it, tells the
  /// combo box and plays the click sound; a longer drag flicks the content when it can scroll.
  void end_gesture();
  /// The length of `items`; 0 when it is no array.
  double item_count() const;

 protected:
  /// How a list's content glides after a flick.
  struct Glide {
    double drag_factor;  ///< glide per pixel of the drag
    double share;        ///< part of `flicked` moved in a step
    double keep;         ///< part of `flicked` kept for the next step
    double stop;         ///< the glide ends once |flicked| is at most this
    bool lands;          ///< the rest of `flicked` is moved when the glide ends
  };
  /// The vertical lists' glide: a tenth a step, the rest dropped at 5 pixels.
  static constexpr Glide kVerticalGlide{3, 0.1, 0.9, 5, false};

  /// The step's scrolling, after the items and the rewind: the glide, the auto-scroll, the
  /// spring-back at either end, and the end of a gesture pulled more than a third of the box
  /// past either end.
  void scroll_step();
  /// User event 1's shared part: uiMemo (emptied) word-wrapped in uiFont at the box's width less
  /// 3 pixels becomes the items, and the content goes back to its start.
  void wrap_memo();
  /// The scroll arrows' alpha swings between about 0.3 and 1.
  void pulse_arrows();
  /// Runs user event uiEventNum of the combo box uiComboID, when it exists.
  void notify_combo() const;
  /// Keeps itemindex inside the items: past the last it is the last, and then below 0 it is 0
  /// (so a list of no items selects 0).
  void clamp_selection();

 private:
  /// The pointer's room coordinate along the axis.
  virtual double pointer_along() const = 0;
  /// The box's size along the axis.
  virtual double box_along() const = 0;
  /// The pointer along the axis at the last drag step, and where the gesture began.
  virtual double& last_pointer() = 0;
  virtual double& gesture_origin() = 0;
  virtual const Glide& glide() const { return kVerticalGlide; }
  /// A click's hit test: sets itemindex from the press point (`origin` along the axis); the
  /// clamp to the items follows.
  virtual void select_at(double origin) = 0;
  /// A click's report of the selection to uiEventObject (at once, or later from alarm 0).
  virtual void deliver_selection() = 0;
  /// Runs after a drag has measured its flick (a list that snaps to its items adjusts it).
  virtual void after_flick() {}

  void start_gesture();
  void wheel(double direction);
};

class VerticalListBase : public ListBoxBase {
 public:
  double mouse_pressedy = 0;  ///< pointer y at the press and after each drag step
  double mouse_origy = 0;     ///< pointer y where the gesture began
  double lineheight = 24;     ///< row height in pixels
  double uiDrawHeader = 1;    ///< 1: a header row above the items

  /// Runs the family's create, then sets the defaults above.
  void create() override;

 protected:
  /// The row height of uiFont (the current font) at uiYscale: the height of "XgpT" scaled, plus
  /// 5 pixels; never below 1 pixel, whatever the scale.
  double row_height() const;
  /// Draws item `i` as text in the row whose top-left corner is (left, top), the box's width
  /// and `lineheight` high: the highlight when it is selected, the text cut to fit and aligned
  /// by uiAlign, the marker with uiShowArrows, and the separator under an unselected row.
  void draw_text_row(double i, double left, double top);
  /// The pulsing arrows at the top (items hidden above) and the bottom (items hidden below), while
  /// the list can scroll and uiScrollArrows is 1.
  void draw_scroll_arrows();

 private:
  double pointer_along() const override;
  double box_along() const override;
  double& last_pointer() override { return mouse_pressedy; }
  double& gesture_origin() override { return mouse_origy; }
};

}  // namespace game
