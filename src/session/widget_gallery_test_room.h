// The widget test map (data/rooms/test/rm_WidgetGallery.json): one object makes a screen of every
// widget of the kit (a panel holding labels and a score label, an image, buttons, a dialog with
// its buttons, check box and edit boxes, a speech bubble, text running on a path and typed in a
// line, and a swipe detector) and is the receiver of their reports, which it writes to the run's
// summary as `widget.<name> = ...`. Its "Controls" button opens the second screen in its place.
#pragma once

#include <map>
#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_WidgetGalleryTest : public GameObject {
 public:
  static void events(eng::EventTable<obj_WidgetGalleryTest>& t);

  void create() override;
  /// Notes what the widgets that report nothing show, and the bubble's end.
  void step() override;
  void cleanup() override;

  eng::InstanceId panel = eng::noone, score = eng::noone, image = eng::noone,
                  dialog = eng::noone, bubble = eng::noone, swipeLabel = eng::noone,
                  focusLabel = eng::noone;
  eng::AssetIndex textPath = -1;
  std::map<std::string, double> clicks;  ///< by the widget's uiControlName
  double swipes = 0, bubbles = 0;

 private:
  /// User event 0: the dialog's answer (other: the dialog).
  void dialog_answered();
  /// User event 1: a button's or the image's click (other: the widget).
  void widget_clicked();
  /// User event 2: a swipe (other: the detector).
  void swiped();
  void say_hello();
  /// Swaps this screen for the screen of input controls and lists.
  void open_controls();
};

void register_widget_gallery_test_room();

}  // namespace game
