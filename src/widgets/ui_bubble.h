// The speech bubble: a short text in a box with one corner on the spot it points at (its anchor,
// xstart and ystart), in one of four quadrants around it. The box is a rounded rectangle with a
// drop shadow, a script's drawing, or a bubble sprite mirrored so that its corner lies on the
// anchor. A child label draws the text. The bubble grows in height to fit its text, closes after
// a reading time that grows with the text's length or when clicked, and then fades out or pops
// down and destroys itself and its label.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_label;

class ui_bubble : public ui_defaults {
 public:
  std::string last_st;                 ///< the text on show
  double curLB = eng::noone;           ///< the label that draws the text
  double uiBubbleSprite = eng::noone;  ///< drawn as the box; noone: rounded rectangles
  double uiSpriteIndex = 0;
  double uiBubblePos = 0;  ///< 0 above right, 1 below right, 2 below left, 3 above left
  double uiTextPosX = 10, uiTextPosY = 10;
  double uiTextWidth = 0, uiTextHeight = 0;
  double xratio = 1, yratio = 1;
  double uiAutoSize = 1;  ///< each layout gives the box the width uiBubbleWidth
  double uiBubbleWidth = 32;
  double uiBubbleMin = 50;  ///< smallest text-area height of a box that grows
  double uiAutoDestroy = 1;
  double uiCloseFactor = 1;  ///< steps of reading time per character
  double uiKillPress = 1;    ///< a left release over the bubble closes it
  double uiFadeOnKill = 1;   ///< closing fades out (1) or pops down (0)
  double alpha_destroy = 0;  ///< closing was asked for
  double uiBackColor2 = 0;   ///< the shadow
  double drawX = 0, drawY = 0;
  double curZoomFactor = 1, curAlpha = 1, curRot = 0;

  static void events(eng::EventTable<ui_bubble>& t);

  void create() override;
  /// Takes the label and the easing controllers with it.
  void destroy() override;
  void room_end() override;
  void step() override;
  void left_released() override;
  void draw() override;

  /// User event 0: the new text handed to the label, wrapped, the box grown to fit it, the label
  /// placed in the quadrant and the reading time started.
  void layout();
  /// User event 1: fade out or pop down, then the bubble goes.
  void close();
  /// User event 2: where the text goes in the box.
  void text_area();

 private:
  ui_label* label() const;
  /// uiBubbleSprite when it names a sprite, else noone.
  eng::AssetIndex bubble_sprite() const;
  void destroy_label();
  void place_label(ui_label& l, double half);
  void draw_rect_box(double zx, double zy, double zoom);
  void draw_sprite_box(eng::AssetIndex s, double zx, double zy, double zoom);
};

}  // namespace game
