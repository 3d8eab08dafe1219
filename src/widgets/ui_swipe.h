// The widget kit's swipe detector: a quick drag with the left button anywhere in the room, told
// apart as a swipe left, right, up or down and reported to a chosen object. It has no sprite and
// draws nothing; its position plays no part.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Every release of the left button is judged against the last press: a drag of at least
/// uiSwipeLength x room_width in either direction within 400 ms is a swipe. A swipe sets one of
/// the four flags and runs user event uiEventNum of every instance of uiEventObject, with the
/// detector as `other`.
class ui_swipe : public GameObject {
 public:
  // At most one is 1, and only after the last release was judged a swipe that way.
  double SwipedLeft = 0, SwipedRight = 0, SwipedUp = 0, SwipedDown = 0;
  double uiSwipeLength = 0.15;  ///< the shortest swipe, as a fraction of the room's width
  double mouse_origx = 0, mouse_origy = 0;  ///< room pixels at the last press
  double mouse_time = 0;                    ///< get_timer at the last press, microseconds
  std::string uiControlName;                ///< how the told object recognises this detector
  /// The object whose instances are told; noone (or an instance id, which names no object):
  /// nobody.
  double uiEventObject = eng::noone;
  double uiEventNum = 0;

  /// Judges the drag and reports a swipe.
  void global_left_released() override;
  /// Records where and when the drag starts.
  void global_left_pressed() override;

 private:
  void report() const;
};

}  // namespace game
