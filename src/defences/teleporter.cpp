// The teleporter.
#include "defences/teleporter.h"

#include <string>

#include "construction/rubble.h"
#include "construction/structure_light.h"
#include "defences/transporters.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "player/health.h"
#include "player/player.h"

namespace game {
namespace {

// Builds the colour network's teleporter and carries the commander from it to its partner. create
// leaves it unpaired and its light off until alarm 0 runs light_up. The tuning functions write
// connection; right_released only reads it. destroy also takes down the light and the blocker,
// which are instances of their own.
constexpr double kMiddle = 48;  ///< half a teleporter's or transporter's 96 pixels
constexpr double kReach = 96;   ///< the commander must stand closer to its middle than this
constexpr double kTeleportParticles = 5;

}  // namespace

void obj_Teleporter::create() {
  obj_PlayerStructure::create();
  // Colour index 0 is set below without joining red's list, so the first tuning has no list to
  // leave and joins colour 1.
  connection = eng::noone;
  ensure_transporter_controller();
  // The frame shows the colour, so the picture must not animate by itself.
  image_speed = 0;
  hasShadow = 1;
  shadSize = 15;
  colorIndex = 0;
  targetPriority = 7;
  maxLevel = 2;
  light = make_structure_light(*this, 0.5, false);
  alarm[0] = 1;
  startHealth = 150;
  hp = startHealth;
  // Snapped before the health bar and the blocker are placed, as both are positioned from x and y.
  move_snap(32, 32);
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  upgradeGoldCost = 500;
  upgradeWoodCost = 500;
  title = "Teleporter";
  desc = "If the player's teleport tool is charged, they will teleport here when in danger.#"
         "Upgrade Cost: " +
         eng::string(upgradeWoodCost) + " wood";
  eng::set(infoBox, &obj_SelectedInfoBox::upgradeText,
           std::string("Recharges teleport tool more quickly (U)"));
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
  scr_spawn_change_tuning_buttons(infoBox, "Change the color this portal connects to",
                                  "btnTransporterChangeTuning");
  // The cell just below it, a third of the way in, is kept free.
  buildingBlocker = eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3,
                                                              y + sprite_height());
}

void obj_Teleporter::light_up() {
  set_structure_light(light, true);
}

void obj_Teleporter::step() {
  obj_PlayerStructure::step();
  if (hp <= 0) instance_destroy();
}

void obj_Teleporter::destroy() {
  obj_PlayerStructure::destroy();
  remove_structure_light(light);
  if (eng::instance_exists(buildingBlocker)) eng::instance_destroy(buildingBlocker);
}

void obj_Teleporter::right_released() {
  auto* p = eng::first<obj_Player>();
  // At 95 pixels from the middle he travels, at exactly 96 he does not.
  if (!p || eng::point_distance(p->x, p->y, x + kMiddle, y + kMiddle) >= kReach) return;
  // Null without a partner and also after the partner was destroyed; he then stays where he is.
  const auto* to = eng::as<eng::Instance>(connection);
  if (!to) return;
  // Drawn before the move, while p still holds the place he leaves.
  eng::part_particles_create(global.P_System, p->x, p->y, global.Part_Teleport,
                             kTeleportParticles);
  p->x = to->x + kMiddle;
  p->y = to->y + kMiddle;
  eng::part_particles_create(global.P_System, p->x, p->y, global.Part_Teleport,
                             kTeleportParticles);
  scr_player_walk_out(*p);
}

void obj_Teleporter::upgrade() {
  level_up(2, false);
  // The price leaves the text here, as level 2 is the last.
  if (!eng::real_eq(level, 2)) return;
  sprite_index = eng::asset_get_index("spr_TeleporterUpgraded");
  desc =
      "If the player's teleport tool is charged, they will teleport here when in danger.  "
      "Teleport tool recharges faster.";
}

}  // namespace game
