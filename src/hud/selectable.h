// What a selectable instance carries for the HUD: its info-box defaults and its health bar's
// place over it.
#pragma once

#include "engine/ids.h"
#include "engine/runtime.h"
#include "hud/health_bar.h"

namespace game {

/// The selectable defaults on `self`: title and desc "NULL", no sprite, frame 0, no buttons.
template <class Selectable>
void scr_init_selectable(Selectable& self) {
  self.title = "NULL";
  self.sprite = eng::noone;
  self.image_index = 0;
  self.desc = "NULL";
  self.buttonList = eng::noone;
}

/// `self`'s health bar follows it: master, offsets from its position, width and height.
template <class Owner>
void scr_update_healthbar(Owner& self, double x, double y, double width, double height) {
  auto* bar = eng::as<obj_HealthBar>(self.healthBar);
  if (!bar) return;
  bar->master = self.id;
  bar->xx = x - self.x;
  bar->yy = y - self.y;
  bar->width = width;
  bar->height = height;
}

}  // namespace game
