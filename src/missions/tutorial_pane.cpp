// Tutorial panes.
#include "missions/tutorial_pane.h"

#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {

void obj_TutorialPane::create() {
  startX = x;
  startY = y;
  text = "null";
  image = eng::noone;
  borderSize = 15;
  width = 500;
  height = 250;
  fadeOutAfter = 4 * eng::room_speed;
  changeRate = 10 / eng::room_speed;
  alarm[2] = eng::room_speed / 2;
}

double scr_spawn_tutorial_pane(const std::string& text, eng::AssetIndex image, double fadeOutAfter,
                               double delay) {
  const eng::AssetIndex panel = eng::asset_get_index("spr_TutorialPanel");
  const eng::InstanceId id = eng::instance_create<obj_TutorialPane>(
      eng::view_wview[0] / 2 - eng::sprite_get_width(panel) / 2.0,
      eng::view_hview[0] / 2 - eng::sprite_get_height(panel) / 2.0);
  auto* pane = eng::as<obj_TutorialPane>(id);
  if (!pane) return 0;
  pane->image = image;
  pane->text = text;
  pane->image_speed = 2 / eng::room_speed;  // two frames a second at any room speed
  if (fadeOutAfter >= 0) pane->fadeOutAfter = fadeOutAfter;
  if (delay >= 0) pane->alarm[2] = delay;
  return 0;
}

}  // namespace game
