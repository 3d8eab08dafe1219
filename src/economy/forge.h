// The forge and the four upgrades bought there through its info box's buttons, each once for every
// human of the colony.
#pragma once

#include <span>
#include <string>

#include "construction/structure.h"
#include "engine/object.h"

namespace game {

class obj_PlayerUpgradesController;
class obj_SelectedInfoBox;

/// Offers a button for each upgrade not yet bought; the first completed purchase of an upgrade
/// takes its button, and the queue behind it, off every forge.
class obj_Forge : public obj_PlayerStructure {
 public:
  void create() override;
  void step() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Forge>& t);
  void light_up();  ///< alarm 0
};

/// One of the forge's four upgrades: its command, its flag, the info box's button for it, the
/// button's tooltip and what buying it does.
inline constexpr double kForgeBoostGold = 500;  ///< each upgrade's price; none costs wood

struct ForgeBoost {
  const char* command;
  double obj_PlayerUpgradesController::*flag;
  eng::InstanceId obj_SelectedInfoBox::*button;
  const char* title;
  const char* text;
  double (*apply)();
};
/// Damage, hit points, speed and regeneration, in the order of their buttons.
std::span<const ForgeBoost> forge_boosts();

/// One purchase button for each of the forge's upgrades not bought yet, 500 gold each. Rebuilt
/// while the box is shown, they stay shown.
void scr_spawn_forge_buttons(eng::InstanceId infoBox);

/// Each sets its upgrade's flag and takes its button off every forge; -1 when a forge on the way
/// had no button for it (the forges after it keep theirs), else 0. The hit points' upgrade first
/// raises every settler's and soldier's full health and the commander's by a quarter and heals
/// them all to it.
double scr_apply_damage_upgrade();
double scr_apply_hitpoints_upgrade();
double scr_apply_speed_upgrade();
double scr_apply_regen_upgrade();

/// The four purchase commands: one upgrade ordered in the button's queue for 500 gold (two
/// minutes, five at most) and applied when it comes due. False for any other command.
bool scr_forge_command(const std::string& command, eng::InstanceId control);

}  // namespace game
