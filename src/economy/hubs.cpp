// The resource hubs.
#include "economy/hubs.h"

#include "construction/rubble.h"
#include "economy/wharf.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "hud/panels.h"
#include "hud/text_emitter.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "settlers/thresk.h"

namespace game {

namespace {

constexpr double kIncomeFrom = 3;  ///< the first level that pays
constexpr double kLightFog = 0.5;
constexpr double kEmitterOffset = 16;

}  // namespace

void obj_PlayerResourceHub::events(eng::EventTable<obj_PlayerResourceHub>& t) {
  t.alarm(0, &obj_PlayerResourceHub::light_up);
  t.alarm(1, &obj_PlayerResourceHub::pay_income);
}

void obj_PlayerResourceHub::create() {
  obj_PlayerStructure::create();
  workerList = eng::ds_list_create();
  maxLevel = 2;
  resRate = eng::room_speed * 20;
  resGive = 30;
  resType = "wood";
  alarm[1] = resRate;
  maxWorkers = 3;
  sleeping = 0;
  targetPriority = 5;
  woodCost = 50;
  goldCost = 25;
  workerGoldCost = 50;
  workerWoodCost = 25;
  upgradeGoldCost = 150;
  upgradeWoodCost = 300;
  trainsUnit = "Soldiers";
  light = eng::instance_create<obj_Light>(x + sprite_width() / 2, y + sprite_height() / 2);
  if (auto* lamp = eng::as<obj_Light>(light)) {
    lamp->fogMod = kLightFog;
    glr_light_set_active(lamp->light, false);
  }
  alarm[0] = 1;
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox))
    box->upgradeText = "Allows you to recruit 2 extra workers (U)";
  buildingBlocker =
      eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3, y + sprite_height());
}

void obj_PlayerResourceHub::light_up() {
  if (const auto* lamp = eng::as<obj_Light>(light)) glr_light_set_active(lamp->light, true);
}

// It pays whatever its members and also asleep; a resource other than the three shows the text
// and pays nothing.
void obj_PlayerResourceHub::pay_income() {
  if (level >= kIncomeFrom) {
    textEmitter = eng::instance_create<obj_TextEmitter>(x + kEmitterOffset, y + kEmitterOffset);
    if (auto* t = eng::as<obj_TextEmitter>(textEmitter)) {
      t->resource = resType;
      t->text = eng::string(resGive);
    }
    if (resType == "food" || resType == "wood" || resType == "gold") add_to_stock(resType, resGive);
  }
  alarm[1] = resRate;
}

void obj_PlayerResourceHub::step() {
  obj_PlayerStructure::step();
  if (!eng::ds_exists(workerList, eng::ds_type_list)) return;
  desc = "Trains " + trainsUnit + " (" + eng::string(eng::ds_list_size(workerList)) + "/" +
         eng::string(maxWorkers) + ")#Cost: " + eng::string(goldCost) + " Gold, " +
         eng::string(woodCost) + " Wood";
  // Against 2, not the last level: a camp at level 2 shows no upgrade line.
  if (level < 2)
    desc += "#Upgrade cost: " + eng::string(upgradeGoldCost) + " Gold, " +
            eng::string(upgradeWoodCost) + " Wood";
}

void obj_PlayerResourceHub::destroy() {
  obj_PlayerStructure::destroy();
  // Stand-in: a barracks' list becomes its battalion's once the soldiers have battalions; until
  // then every hub owns its list.
  eng::ds_list_destroy(workerList);
  if (light != eng::noone) eng::instance_destroy(light);
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

void WorkerHome::set_up(const Traits& t) {
  hasShadow = 1;
  shadSize = t.shadSize;
  maxLevel = t.maxLevel;
  move_snap(32, 32);
  startHealth = hp = t.startHealth;
  image_speed = 0;
  if (t.resType) resType = t.resType;
  trainsUnit = t.trainsUnit;
  title = t.title;
  recruitBtnIcon = eng::asset_get_index(t.recruitBtnIcon);
  recruitBtnText = t.recruitBtnText;
  recruitBtnControl = t.recruitBtnControl;
}

void WorkerHome::step() {
  if (hp <= 0) instance_destroy();
  obj_PlayerResourceHub::step();
}

void obj_Granary::create() {
  obj_PlayerResourceHub::create();
  set_up({"Granary", "farmers", "food", 2, 200, 25, "spr_FarmerWalk02",
          "Recruit a farmer to thresked nearby farms", "btnRecruitFarmer"});
}

void obj_Workshop::create() {
  obj_PlayerResourceHub::create();
  set_up({"Workshop", "builders", nullptr, 2, 200, 25, "spr_BuilderWalk01",
          "Recruit a builder to construct buildings", "btnRecruitBuilder"});
}

void obj_MiningCamp::create() {
  obj_PlayerResourceHub::create();
  set_up({"Mining Camp", "miners", "gold", 3, 75, 20, "spr_MinerWalk01",
          "Recruit a miner to mine through nearby mountains", "btnRecruitMiner"});
}

void obj_LumberCamp::create() {
  obj_PlayerResourceHub::create();
  set_up({"Lumber Camp", "lumberjacks", "wood", 3, 75, 20, "spr_LumberjackWalk01",
          "Recruit a lumberjack to gather wood from nearby trees", "btnRecruitLumberjack"});
  effectRadius = 160;
}

void obj_Wharf::create() {
  obj_PlayerResourceHub::create();
  set_up({"Wharf", "fishermen", "food", 3, 75, 20, "spr_FishermanWalk02",
          "Recruit a fisher to gather fish from a nearby stream", "btnRecruitFisherman"});
  effectRadius = 160;
}

void obj_Wharf::step() {
  obj_PlayerResourceHub::step();
  if (hp <= 0) instance_destroy();
}

void obj_TownHall::create() {
  obj_PlayerStructure::create();
  maxLevel = 2;
  upgradeGoldCost = 200;
  upgradeWoodCost = 500;
  turretList = eng::ds_list_create();
  buildingBlocker =
      eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3, y + sprite_height());
}

void obj_TownHall::destroy() {
  obj_PlayerStructure::destroy();
  eng::ds_list_destroy(turretList);
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

void obj_Armory::create() {
  obj_PlayerStructure::create();
  maxLevel = 3;
  upgradeGoldCost = 500;
  upgradeWoodCost = 500;
}

}  // namespace game
