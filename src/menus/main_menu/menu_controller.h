// The main menu's controller.
#pragma once

#include <vector>

#include "engine/ds.h"
#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// Stand-in: the main menu's pages, its lists and its buttons come with the main menu; only the
/// campaign progress its lists read and what the chapter buttons switch are kept.
class obj_MenuController : public GameObject {
 public:
  /// "mission_" and a mission room's name to 1 for every mission the campaign has unlocked.
  eng::DsId ds_campaignMap = -1;
  double activeTab = 0;      ///< the page shown: 0 top level, 1 campaign, 2 survival, 3 settings
  double activeChapter = 0;  ///< the chapter whose missions the campaign page shows
  /// The heads of the chapters' mission lists, chapter by chapter.
  std::vector<eng::InstanceId> chapterList;
  /// The chapter buttons, chapter by chapter.
  std::vector<eng::InstanceId> chapterSelectionList;

  void create() override;
  void room_end() override;
};

/// The campaign page of `chapter` (-1 for none): the chapter buttons hide, that chapter's mission
/// list shows and every other chapter's hides, and the campaign page becomes the active one.
// Stand-in: the difficulty row and the back and start buttons it also shows come with the menu's
// pages.
void scr_toggle_campaign_tab(obj_MenuController& self, double chapter);

/// Shows (activates) or hides (deactivates) the menu controller's chapter buttons.
void scr_toggle_campaign_chapter_menu(bool show);

}  // namespace game
