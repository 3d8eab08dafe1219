// The campaign order.
#include "missions/campaign_order.h"

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/value.h"
#include "game/globals.h"
#include "missions/campaign_progress.h"

namespace game {

namespace {

// Keeps the play order as a list of room indices in global.Story, finds the current room in it and
// goes to the one after. Lookups go through story(), which builds the list if it does not exist
// yet, so they work in whichever room the program began. The main menu's index is the answer
// wherever no next mission is found.
constexpr eng::AssetIndex kMainMenu = 0;

/// Story as the menu controller made it at the program's start, or made now for a room entered
/// without that start.
eng::DsId story() {
  if (!eng::ds_exists(global.Story, eng::ds_type_list)) scr_setup_story();
  return global.Story;
}

}  // namespace

double scr_setup_story() {
  global.Story = eng::ds_list_create();
  eng::ds_list_add(global.Story, static_cast<double>(eng::asset_get_index(kFirstMission)));
  // kCampaignRooms leaves out the first mission, which is why that one is added separately, ahead
  // of the loop.
  for (const char* room : kCampaignRooms)
    eng::ds_list_add(global.Story, static_cast<double>(eng::asset_get_index(room)));
  return 0;
}

eng::AssetIndex scr_next_mission() {
  const eng::DsId list = story();
  const int at = eng::ds_list_find_index(list, static_cast<double>(eng::room));
  if (at == -1) return kMainMenu;
  // For the last of the 19 rooms at is 18, and 19 < 19 fails, so the list is not read past its
  // end.
  if (at + 1 < eng::ds_list_size(list))
    return static_cast<eng::AssetIndex>(eng::ds_list_find_value(list, at + 1).real());
  return kMainMenu;
}

void scr_continue_campaign() {
  const eng::AssetIndex next = scr_next_mission();
  eng::show_debug_message(eng::string(static_cast<double>(next)));
  // A listed mission whose room does not exist leads to the menu as well.
  eng::room_goto(eng::room_exists(next) ? next : kMainMenu);
}

double scr_StoryIntro_rm_P01M01() {
  eng::instance_create(0, 0, eng::objects().find("obj_MenuPortalParticles"));
  return 0;
}

void register_story_intro_hooks() {
  eng::script_register("scr_StoryIntro_rm_P01M01", [](const std::vector<eng::Value>&) {
    return eng::Value(scr_StoryIntro_rm_P01M01());
  });
}

}  // namespace game
