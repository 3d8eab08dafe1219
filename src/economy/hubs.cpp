// The resource hubs.
#include "economy/hubs.h"

#include <algorithm>

#include "construction/rubble.h"
#include "construction/structure_light.h"
#include "economy/wharf.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/stock.h"
#include "gui/button.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "hud/text_emitter.h"
#include "player/player.h"

namespace game {

namespace {

// Runs the buildings that house workers and the armory that sells weapons and medkits. A worker
// home's create() first takes the hub's defaults, then set_up() overwrites them with the
// building's own traits and lays out its recruit buttons; upgrade() adds places and lays the slots
// out again. Two alarms light the hub and pay its income, while workerList supplies both the
// member count in the description and the filled slots in the info box. The armory shares only the
// light and the info box helpers: its level sets which goods are offered and the discount on them.
constexpr double kIncomeFrom = 3;  ///< the first level that pays
constexpr double kLightFog = 0.5;
constexpr double kEmitterOffset = 16;
constexpr double kArmoryDiscount = 50;  ///< off every price for each level above the first
constexpr double kArmoryCentre = 48;
constexpr double kMorePlaces = 2;       ///< what a home's upgrade adds
constexpr double kUpgradedReach = 256;  ///< pixels an upgraded lumber camp or wharf reaches
constexpr int kSlotsBeside = 2, kSlotsBelow = 3;  ///< the recruit button's row holds two slots

}  // namespace

void obj_PlayerResourceHub::events(eng::EventTable<obj_PlayerResourceHub>& t) {
  t.alarm(0, &obj_PlayerResourceHub::light_up);
  t.alarm(1, &obj_PlayerResourceHub::pay_income);
}

// Sets defaults that the homes' set_up() then replaces in part, so a derived create() has to call
// this first. What set_up() leaves alone, such as the worker prices and the three places, stays as
// given here.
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
  light = make_structure_light(*this, kLightFog, false);
  alarm[0] = 1;
  // The base create() has to run before this, as infoBox is read here and again by the button
  // calls below.
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox))
    box->upgradeText = "Allows you to recruit 2 extra workers (U)";
  scr_spawn_common_infobox_buttons(*this, infoBox, true, true, true, true);
  buildingBlocker =
      eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3, y + sprite_height());
}

void obj_PlayerResourceHub::light_up() {
  set_structure_light(light, true);
}

// It pays whatever its members and also asleep; a resource other than the three shows the text
// and pays nothing.
void obj_PlayerResourceHub::pay_income() {
  // Among the homes in this file only the mining camp, lumber camp and wharf have a maxLevel of 3
  // and so can get this far; the granary and workshop stop at 2.
  if (level >= kIncomeFrom) {
    textEmitter = eng::instance_create<obj_TextEmitter>(x + kEmitterOffset, y + kEmitterOffset);
    if (auto* t = eng::as<obj_TextEmitter>(textEmitter)) {
      t->resource = resType;
      t->text = eng::string(resGive);
    }
    if (resType == "food" || resType == "wood" || resType == "gold") add_to_stock(resType, resGive);
  }
  // Rearmed whether or not anything was paid, so the rhythm runs from the hub's creation and not
  // from its upgrade: a camp reaching level 3 five seconds after a tick is first paid fifteen
  // seconds later.
  alarm[1] = resRate;
}

void obj_PlayerResourceHub::step() {
  obj_PlayerStructure::step();
  // The list can already be gone here: WorkerHome::step() asks for destruction before it calls
  // this, and destroy() frees the list.
  if (!eng::ds_exists(workerList, eng::ds_type_list)) return;
  // Rebuilt every step so that the member count keeps up with the list. Text put in desc elsewhere
  // lasts only until the next step.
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
  // A barracks' list is its battalion's, which outlives it.
  if (!dynamic_cast<const obj_Barracks*>(this)) eng::ds_list_destroy(workerList);
  if (light != eng::noone) eng::instance_destroy(light);
  // The light and the blocker are instances of their own, held only by id, so they have to be
  // removed here or they would outlive the building.
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
}

// Only the numbers change here; the caller lays out the recruit buttons afterwards so that they
// show the new places, 3 becoming 5.
void obj_PlayerResourceHub::add_level_and_places(double healthFactor) {
  level_up(healthFactor, true);
  maxWorkers += kMorePlaces;
}

void obj_PlayerResourceHub::lay_out_recruit_buttons() {
  scr_spawn_recruit_buttons(*this, infoBox, maxWorkers, recruitBtnIcon, recruitBtnText,
                            recruitBtnControl);
}

// Keeps a fixed order in specialBtnList: entry 0 is the recruit button and the entries from 1 on
// are the slots. scr_refresh_recruitment_slots() counts on that order. The recruit button is made
// on the first call only, so it keeps the text and prices of that call, while the slots take the
// current ones.
void scr_spawn_recruit_buttons(const obj_PlayerResourceHub& self, eng::InstanceId infoBox,
                               double slotCount, eng::AssetIndex slotIcon,
                               const std::string& recruitDescription,
                               const std::string& recruitCommand) {
  auto* box = eng::as<obj_SelectedInfoBox>(infoBox);
  if (!box) return;
  if (eng::ds_exists(box->specialBtnList, eng::ds_type_list)) {
    // Later calls keep the recruit button and its queue; the slots are laid out again.
    while (eng::ds_list_size(box->specialBtnList) > 1) {
      // Index 1 is read each time because dropping a slot shortens the list and moves the next one
      // up. The loop ends only because the drop also takes the button off the list.
      const auto slot =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(box->specialBtnList, 1).real());
      scr_drop_info_box_button(*box, slot);
    }
  } else {
    scr_set_info_box_borders(*box);
    box->specialBtnList = eng::ds_list_create();
    scr_list_info_box_button(
        *box, box->specialBtnList,
        scr_make_info_box_button(*box, InfoBoxGrid::Special, 0, 0, recruitCommand, "Recruit",
                                 recruitDescription, self.workerGoldCost, self.workerWoodCost,
                                 kHoverPriced));
  }
  auto slot = [&](int column, int row) {
    const eng::InstanceId b = scr_make_info_box_button(
        *box, InfoBoxGrid::Special, column, row, "btnRecruitmentSlot", "Recruitment Slot",
        "Recruit units to fill", self.workerGoldCost, self.workerWoodCost, kHoverPlain);
    // Slots carry the unit's icon in special1; special0, the filled mark, is set by the refresh
    // below.
    eng::as<obj_Btn>(b)->special1 = slotIcon;
    scr_list_info_box_button(*box, box->specialBtnList, b);
  };
  // Two slots go beside the recruit button and up to three in the row below. With slotCount 3 that
  // gives two beside and one below, with 5 two and three; a higher count still lays out five.
  for (int i = 0; i < kSlotsBeside && i < slotCount; ++i) slot(i + 1, 0);
  for (int i = 0; i < kSlotsBelow && i < slotCount - kSlotsBeside; ++i) slot(i, 1);
  // Has to follow the layout, since it walks the list just filled; new slots have not yet been
  // marked from the members.
  scr_refresh_recruitment_slots(box->master);
  scr_hide_unless_shown(*box, box->specialBtnList);
}

// Marks the first slots as filled, one for each member: with two members and three slots, slots 1
// and 2 get 1 and slot 3 gets 0. Call it again whenever workerList changes. An owner that is no
// hub, or has no box or button list, is passed over, and a hub without a worker list counts as
// empty.
void scr_refresh_recruitment_slots(eng::InstanceId owner) {
  const auto* hub = dynamic_cast<const obj_PlayerResourceHub*>(eng::find_instance(owner));
  const auto* box =
      hub ? dynamic_cast<const obj_SelectedInfoBox*>(eng::find_instance(hub->infoBox)) : nullptr;
  if (!box || !eng::ds_exists(box->specialBtnList, eng::ds_type_list)) return;
  const int slots = eng::ds_list_size(box->specialBtnList);
  const int members =
      eng::ds_exists(hub->workerList, eng::ds_type_list) ? eng::ds_list_size(hub->workerList) : 0;
  for (int i = 1; i < slots; ++i) {
    const auto id =
        static_cast<eng::InstanceId>(eng::ds_list_find_value(box->specialBtnList, i).real());
    if (obj_Btn* b = scr_info_box_button(id)) b->special0 = i <= members ? 1 : 0;
  }
}

// Expects a list that exists and that does not shrink as its instances go, or the index would skip
// entries. The caller's id is set to -1 so that it does not go on naming a freed list.
void destroy_listed_instances(eng::DsId& list) {
  for (int i = 0; i < eng::ds_list_size(list); ++i)
    eng::instance_destroy(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
  eng::ds_list_destroy(list);
  list = -1;
}

// Called from a home's create(), after the hub's. The recruit buttons come last because they are
// built from the icon, text and command stored just above.
void WorkerHome::set_up(const Traits& t) {
  hasShadow = 1;
  shadSize = t.shadSize;
  maxLevel = t.maxLevel;
  move_snap(32, 32);
  startHealth = hp = t.startHealth;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  image_speed = 0;
  // A null resType keeps the hub's "wood", as the workshop does.
  if (t.resType) resType = t.resType;
  trainsUnit = t.trainsUnit;
  title = t.title;
  recruitBtnIcon = eng::asset_get_index(t.recruitBtnIcon);
  recruitBtnText = t.recruitBtnText;
  recruitBtnControl = t.recruitBtnControl;
  recruitUnit = t.recruitUnit;
  lay_out_recruit_buttons();
}

// The health check comes before the hub's step, which therefore has to cope with a home already
// torn down.
void WorkerHome::step() {
  if (hp <= 0) instance_destroy();
  obj_PlayerResourceHub::step();
}

// Places are added before the buttons are laid out, since the layout reads maxWorkers.
void WorkerHome::upgrade() {
  add_level_and_places(1.5);
  // One id is tried against both types, and a home is at most one of them; this relies on eng::set
  // passing over an instance of another type. The reach goes from 160 to 256 pixels at the first
  // upgrade and stays there at the next.
  eng::set(id, &obj_LumberCamp::effectRadius, kUpgradedReach);
  eng::set(id, &obj_Wharf::effectRadius, kUpgradedReach);
  // Each level has its own frame; image_speed is 0, so the frame stays until the next upgrade.
  image_index = image_index + 1;
  lay_out_recruit_buttons();
}

void obj_Granary::create() {
  obj_PlayerResourceHub::create();
  set_up({"Granary", "farmers", "food", 2, 200, 25, "spr_FarmerWalk02",
          "Recruit a farmer to thresked nearby farms", "btnRecruitFarmer", "obj_Farmer"});
}

void obj_Workshop::create() {
  obj_PlayerResourceHub::create();
  set_up({"Workshop", "builders", nullptr, 2, 200, 25, "spr_BuilderWalk01",
          "Recruit a builder to construct buildings", "btnRecruitBuilder", "obj_Builder"});
}

void obj_MiningCamp::create() {
  obj_PlayerResourceHub::create();
  set_up({"Mining Camp", "miners", "gold", 3, 75, 20, "spr_MinerWalk01",
          "Recruit a miner to mine through nearby mountains", "btnRecruitMiner", "obj_Miner"});
}

void obj_LumberCamp::create() {
  obj_PlayerResourceHub::create();
  set_up({"Lumber Camp", "lumberjacks", "wood", 3, 75, 20, "spr_LumberjackWalk01",
          "Recruit a lumberjack to gather wood from nearby trees", "btnRecruitLumberjack",
          "obj_Lumberjack"});
  // Five 32-pixel cells, until upgrade() widens it.
  effectRadius = 160;
}

void obj_Wharf::create() {
  obj_PlayerResourceHub::create();
  set_up({"Wharf", "fishermen", "food", 3, 75, 20, "spr_FishermanWalk02",
          "Recruit a fisher to gather fish from a nearby stream", "btnRecruitFisherman",
          "obj_Fisherman"});
  effectRadius = 160;
}

// Calls the hub's step directly and checks health last, so a dying wharf still rebuilds its
// description once, unlike a home that uses WorkerHome::step().
void obj_Wharf::step() {
  obj_PlayerResourceHub::step();
  if (hp <= 0) instance_destroy();
}

void obj_Armory::events(eng::EventTable<obj_Armory>& t) {
  t.alarm(0, &obj_Armory::light_up);
}

void obj_Armory::create() {
  obj_PlayerStructure::create();
  hasShadow = 1;
  shadSize = 15;
  move_snap(32, 32);
  maxLevel = 3;
  light = make_structure_light(*this, kLightFog, false);
  alarm[0] = 1;
  startHealth = hp = 300;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  image_speed = 0;
  title = "Armory";
  desc = "Sells weapons and medkits";
  upgradeGoldCost = 500;
  upgradeWoodCost = 500;
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox))
    box->upgradeText = "Provides access to more weapons, weapons become cheaper (U)";
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
  scr_spawn_armory_buttons(*this, infoBox, level);
}

// level_up() has to come first, because the goods and the discount are worked out from the new
// level.
void obj_Armory::upgrade() {
  level_up(2, true);
  image_index = image_index + 1;
  scr_spawn_armory_buttons(*this, infoBox, level);
}

void obj_Armory::light_up() {
  set_structure_light(light, true);
}

void obj_Armory::step() {
  obj_PlayerStructure::step();
  if (hp <= 0) instance_destroy();
}

void obj_Armory::destroy() {
  if (light != eng::noone) eng::instance_destroy(light);
  obj_PlayerStructure::destroy();
}

// Unlike the recruit buttons, the whole list is renewed on each call, so every button is made
// afresh with the prices of the given level.
void scr_spawn_armory_buttons(const obj_Armory& self, eng::InstanceId infoBox, double level) {
  auto* box = eng::as<obj_SelectedInfoBox>(infoBox);
  if (!box) return;
  scr_renew_info_box_list(box->specialBtnList);
  box->level = level;
  // Nothing off at level 1, 50 at level 2 and 100 at level 3.
  box->subtractBy = kArmoryDiscount * (level - 1);
  scr_set_info_box_borders(*box);
  const double off = box->subtractBy;
  struct Goods {
    bool offered;
    eng::InstanceId obj_SelectedInfoBox::*slot;
    const char* command;
    int column, row;
    const char* title;
    const char* description;
    double gold, wood;
  };
  // The sniper rifle and the shotgun are offered from level 2 on.
  const bool more = level > 1;
  const Goods goods[] = {
      {true, &obj_SelectedInfoBox::btnBuyMedkit, "btnBuyMedkit", 0, 0, "Medkit",
       "Purchase an extra medkit", self.medkitBaseGoldCost - off, self.medkitBaseWoodCost - off},
      {true, &obj_SelectedInfoBox::btnBuyAssault, "btnBuyAssault", 0, 1, "Assault Rifle",
       "Purchase assault rifle ammo", self.arBaseGoldCost - off, self.arBaseWoodCost},
      {more, &obj_SelectedInfoBox::btnBuyRifle, "btnBuyRifle", 1, 1, "Sniper Rifle",
       "Purchase sniper rifle ammo", self.sniperBaseGoldCost - off, self.sniperBaseWoodCost},
      {more, &obj_SelectedInfoBox::btnBuyShotgun, "btnBuyShotgun", 2, 1, "Shotgun",
       "Purchase shotgun ammo", self.shotgunBaseGoldCost - off, self.shotgunBaseWoodCost},
  };
  for (const Goods& g : goods) {
    if (!g.offered) continue;
    box->*g.slot = scr_make_info_box_button(*box, InfoBoxGrid::Special, g.column, g.row, g.command,
                                            g.title, g.description, g.gold, g.wood, kHoverPriced);
    scr_list_info_box_button(*box, box->specialBtnList, box->*g.slot);
  }
  scr_hide_unless_shown(*box, box->specialBtnList);
}

// Sells one lot of the item numbered 0, 2, 3 or 4; any other number, or an id that is no armory,
// does nothing.
void scr_buy_from_armory(eng::InstanceId armory, double item) {
  const auto* a = eng::as<obj_Armory>(armory);
  if (!a) return;
  struct Goods {
    double item, gold, wood;
    eng::DsId map;
    const char* key;
    double quantity;
  };
  // With no commander or no controller the map id falls back to -1, which the ds_exists test below
  // turns away.
  const eng::DsId weapons = eng::get(eng::object_index_of<obj_Player>(), &obj_Player::weaponMap,
                                     eng::DsId{-1});
  const eng::DsId items = eng::get(eng::object_index_of<obj_Controller>(),
                                   &obj_Controller::itemMap, eng::DsId{-1});
  const Goods goods[] = {
      {0, a->medkitBaseGoldCost, a->medkitBaseWoodCost, items, "medkits", 1},
      {2, a->arBaseGoldCost, a->arBaseWoodCost, weapons, "assaultRifle", a->arQuantity},
      {3, a->shotgunBaseGoldCost, a->shotgunBaseWoodCost, weapons, "shotgun", a->shotgunQuantity},
      {4, a->sniperBaseGoldCost, a->sniperBaseWoodCost, weapons, "rifle", a->sniperQuantity},
  };
  const double discount = kArmoryDiscount * (a->level - 1);
  for (const Goods& g : goods) {
    if (!eng::real_eq(item, g.item)) continue;
    // Held at zero: a price of 40 with 100 off would otherwise become -60, and taking that from
    // the stock would add to it.
    const double gold = std::max(0.0, g.gold - discount), wood = std::max(0.0, g.wood - discount);
    // Both resources are checked before anything changes, so a purchase the stock cannot cover
    // leaves goods and stock as they were.
    if (!stock_covers("gold", gold) || !stock_covers("wood", wood)) return;
    if (eng::ds_exists(g.map, eng::ds_type_map)) {
      const eng::Value held = eng::ds_map_find_value(g.map, g.key);
      // An item not yet in the map counts as 0, so the first purchase stores just its quantity.
      eng::ds_map_replace(g.map, g.key, (held.is_real() ? held.real() : 0) + g.quantity);
    }
    stock_take("wood", wood);
    stock_take("gold", gold);
    scr_cost_emitter(a->x + kArmoryCentre, a->y + kArmoryCentre, gold, wood, 0);
    return;
  }
}

}  // namespace game
