// The story intro.
#include "menus/main_menu/story_intro.h"

#include "engine/assets.h"
#include "engine/scripts.h"
#include "game/globals.h"

namespace game {

void obj_StoryIntroController::create() {
  const eng::AssetIndex hook = eng::asset_get_index("scr_StoryIntro_" + global.storyIntroNextRoom);
  if (hook != -1) eng::script_execute(hook);
}

}  // namespace game
