// The barracks: the soldiers' home, its battalion and its roof turret.
#include "economy/hubs.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "soldiers/soldiers.h"

namespace game {

namespace {
// The same prices are written out in the description text in create(), so a change here needs one
// there too.
constexpr double kSoldierGold = 150, kSoldierWood = 150;
constexpr double kStartHealth = 75;
}  // namespace

// The base create comes first, as the list replaced below and the info box are already in place by
// then. Snapping precedes everything placed by x and y: a barracks put at (805, 810) moves to
// (800, 800).
void obj_Barracks::create() {
  obj_PlayerResourceHub::create();
  hasShadow = 1;
  shadSize = 15;
  move_snap(32, 32);
  targetPriority = 5;
  battalion = eng::instance_create<obj_PlayerSoldierBattalion>(x, y);
  auto* group = eng::as<obj_PlayerSoldierBattalion>(battalion);
  if (group) group->barracks = id;
  // The hub's own list is freed before its id is overwritten, or it would leak. From here on
  // workerList and the battalion's unitList are one list, so a soldier joining the battalion also
  // counts as a worker.
  eng::ds_list_destroy(workerList);
  workerList = group ? group->unitList : eng::DsId{-1};
  workerGoldCost = kSoldierGold;
  workerWoodCost = kSoldierWood;
  trainsUnit = "soldiers";
  alarm[0] = 1;
  startHealth = hp = kStartHealth;
  image_speed = 0;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  turretList = eng::ds_list_create();
  title = "Barracks";
  desc = "Trains soldiers(0/3)#Cost: 150 gold, 150 wood";
  upgradeGoldCost = 300;
  upgradeWoodCost = 600;
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox))
    box->upgradeText = "Allows you to recruit 2 extra workers, adds turret (U)";
  scr_spawn_common_infobox_buttons(*this, infoBox, true, true, true, true);
  recruitBtnIcon = eng::asset_get_index("spr_PlayerSoldierBody");
  recruitBtnText = "Recruit basic soldier";
  recruitBtnControl = "btnRecruitSoldier";
  scr_spawn_recruit_buttons(*this, infoBox, maxWorkers, recruitBtnIcon, recruitBtnText,
                            recruitBtnControl);
  // The turret is the soldiers' object, found by name (a game without it registered makes none);
  // the upgrade wakes it.
  const eng::ObjectIndex kind = eng::objects().find("obj_BarracksTurret");
  if (eng::object_exists(kind)) {
    // For a 96 by 96 sprite at (800, 800) this gives 800 + 48 and 800 + 32 + 16, so (848, 848).
    turret = eng::instance_create(x + sprite_width() / 2, y + sprite_height() / 3 + 16, kind);
    eng::ds_list_add(turretList, turret);
    // Asleep, it is left out of instance counts, but its id stays in turret and turretList for
    // waking or destroying it later.
    eng::instance_deactivate_object(turret);
  }
}

void obj_Barracks::step() {
  obj_PlayerResourceHub::step();
  if (hp <= 0) instance_destroy();
}

// Only the turret is removed here; the battalion, its list and its soldiers outlive the building.
void obj_Barracks::destroy() {
  obj_PlayerResourceHub::destroy();
  destroy_listed_instances(turretList);
}

}  // namespace game
