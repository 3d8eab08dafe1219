#include "widgets/ui_image.h"

namespace game {

void ui_image::create() {
  ui_button_ani::create();
  uiSprite = uiButtonSprite;
  uiHoverMode = 0;
  uiSpriteScale = 0;
  uiDrawBackColor = 0;
}

void ui_image::draw() {
  // A held mouse button never shows the pressed look; a toggle or group state still does.
  drawpress = 0;
  uiButtonSprite = uiSprite;
  ui_button_ani::draw();
}

}  // namespace game
