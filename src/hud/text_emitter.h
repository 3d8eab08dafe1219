// Floating text (resource gains and costs, damage popups).
#pragma once

#include <string>

#include "engine/colour.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// A notice floating in the world where something happened: it drifts a pixel up and to the
/// right every step the game runs, fades over 15 steps from its 30th and is gone after 45. Its
/// creator sets `text` and, as wanted, `resource` (the icon's key word) and `color`; the top-left
/// corner of the icon is at the instance's position, the text beside it.
class obj_TextEmitter : public GameObject {
 public:
  std::string text = "null";
  std::string resource = "none";  ///< "food", "gold", "wood", "population", "health" or "xp"
  double resourceIndex = -1;      ///< frame of spr_resourceIcons drawn; -1 draws none
  double color = eng::c_white;
  double alpha = 1;  ///< of the icon and the text; falls below 0 when fading goes on paused
  double fade = 0;   ///< 1 once fading has begun

  void create() override;
  void step() override;
  void draw() override;
  static void events(eng::EventTable<obj_TextEmitter>& t);
  void start_fading() { fade = 1; }
  void vanish() { instance_destroy(); }
};

/// A floating text at (x, y) showing `amount` with the icon of `resource`; its id.
eng::InstanceId floating_resource_text(double x, double y, const std::string& resource,
                                       double amount);

/// For each amount above 0, in the order gold, wood, food: a red "-amount" text at (x, y), each
/// next one 20 pixels lower. Returns 0.
double scr_cost_emitter(double x, double y, double gold, double wood, double food);

}  // namespace game
