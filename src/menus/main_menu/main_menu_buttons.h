// The main menu's text buttons: the column's commands and the campaign page's chapters.
#pragma once

#include <string>

#include "engine/ds.h"
#include "gui/button.h"

namespace game {

/// A text button of the main menu's column ("Tutorial" to "Exit", and the sub-pages' "Back"). It
/// draws only its caption, centred in its box in the large interface font: plain white at rest,
/// outlined aqua under the pointer and teal while held. Otherwise it is a plain button: its
/// release hands its command to the command object.
class obj_BtnMainMenu : public obj_Btn {
 public:
  void draw_gui() override;
};

/// The caption of a column command; "" for any other.
std::string main_menu_caption(const std::string& command);

/// A chapter button of the campaign page, "Chapter " and `purpose` + 1. It switches the page
/// itself: its left release has the menu controller show that chapter's missions in place of the
/// chapter buttons, and sends no command. While `locked` (the chapter is not reached) it is dark
/// grey and the left button and the pointer pass it by; the right button still reaches it.
class obj_BtnChapterSelect : public obj_Btn {
 public:
  double purpose = 0;  ///< the chapter, 0 to 4
  double locked = 0;
  /// The highest chapter that reacts; any later one is greyed out and passed by.
  double maxAllowedValue = 4;

  void create() override;
  void mouse_enter() override;
  void mouse_leave() override;
  void left_pressed() override;
  void left_released() override;
  void draw_gui() override;

 private:
  bool reacts() const;
  bool allowed() const;
};

/// 1 while `chapter` (0 to 4) is not reached: the campaign progress holds anything but exactly 1
/// under the chapter's first mission ("mission_rm_P02M01" for chapter 1). The first chapter is
/// always reached.
double chapter_unreached(double chapter, eng::DsId progress);

}  // namespace game
