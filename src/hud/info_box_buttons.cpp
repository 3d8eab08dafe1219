// The info boxes' buttons: their grid, the common set, the units' guard toggle, the recruit button
// with its slots, and the special buttons of the armory, the forge, the lamps, the colour stations
// and the soldiers' upgrades.
#include "hud/info_box_buttons.h"

#include <algorithm>

#include "economy/forge.h"
#include "economy/hubs.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "hud/recruitment_slots.h"
#include "player/player.h"

namespace game {

namespace {

constexpr double kLeftBorder = 30, kBottomBorder = 4;
constexpr int kSlotsBeside = 2, kSlotsBelow = 3;  ///< the recruit button's row holds two slots
constexpr double kArmoryDiscount = 50;            ///< off every price for each level above 1
constexpr double kHoverPlain = 0, kHoverPriced = 2;

obj_SelectedInfoBox* box_of(eng::InstanceId infoBox) {
  return eng::as<obj_SelectedInfoBox>(infoBox);
}

void set_borders(obj_SelectedInfoBox& box) {
  box.leftBorder = kLeftBorder;
  box.bottomBorder = kBottomBorder;
}

/// Destroys the list's buttons and the list, and makes a new one.
void renew(eng::DsId& list) {
  if (eng::ds_exists(list, eng::ds_type_list)) scr_wipe_list(list);
  list = eng::ds_list_create();
}

void add(obj_SelectedInfoBox& box, eng::DsId list, eng::InstanceId button) {
  eng::ds_list_add(box.btnlist, button);
  eng::ds_list_add(list, button);
}

void hide_unless_shown(const obj_SelectedInfoBox& box, eng::DsId list) {
  if (!box.visible) scr_toggle_list(list, 0);
}

/// The colour and tuning stations' one button.
void spawn_single_special(eng::InstanceId infoBox, const char* title,
                          const std::string& description, const std::string& command) {
  auto* box = box_of(infoBox);
  if (!box) return;
  renew(box->specialBtnList);
  set_borders(*box);
  add(*box, box->specialBtnList,
      scr_make_info_box_button(*box, InfoBoxGrid::Special, 0, 0, command, title, description, 0, 0,
                               kHoverPlain));
  scr_toggle_list(box->specialBtnList, 0);
}

/// The guard toggle of soldiers and heroes, in the special grid's upper row at its third column.
eng::InstanceId make_follow_button(obj_SelectedInfoBox& box) {
  box.btnFollow =
      scr_make_info_box_button(box, InfoBoxGrid::Special, 2, 0, "btnFollowStay",
                               "Toggle Guard Mode", "Toggle guard mode or follow mode", 0, 0,
                               kHoverPlain);
  return box.btnFollow;
}

}  // namespace

eng::InstanceId scr_make_info_box_button(obj_SelectedInfoBox& box, InfoBoxGrid grid, int column,
                                         int row, const std::string& command,
                                         const std::string& title, const std::string& description,
                                         double goldCost, double woodCost, double hoverType) {
  const eng::AssetIndex face = eng::asset_get_index("spr_BtnSquare");
  const double bw = eng::sprite_get_width(face), bh = eng::sprite_get_height(face);
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  const double x = grid == InfoBoxGrid::Common ? w - (2 - column) * bw - box.leftBorder
                                               : w - box.width + box.leftBorder + column * bw;
  const double y = h - (2 - row) * bh - box.bottomBorder;
  const eng::InstanceId button = eng::instance_create<obj_BtnSquare>(x, y);
  auto& b = *eng::as<obj_Btn>(button);
  b.uiControlName = command;
  b.master = box.id;
  scr_setup_button_hover(button, title, description, goldCost, woodCost, hoverType);
  return button;
}

void scr_spawn_common_infobox_buttons(const obj_Structure& self, eng::InstanceId infoBox,
                                      bool hasSleep, bool hasSetHome, bool hasUpgrade,
                                      bool hasDestroy) {
  auto* box = box_of(infoBox);
  if (!box) return;
  renew(box->btnlist);
  renew(box->commonBtnList);
  set_borders(*box);
  struct Common {
    bool wanted;
    eng::InstanceId obj_SelectedInfoBox::*slot;
    const char* command;
    int column, row;
    const char* title;
    std::string description;
    double gold, wood, hoverType;
  };
  const Common buttons[] = {
      {hasSleep, &obj_SelectedInfoBox::btnSleep, "btnSleepStructure", 0, 0, "Toggle Sleep (Z)",
       "Enables or disables the structure", 0, 0, kHoverPlain},
      {hasSetHome, &obj_SelectedInfoBox::btnSetHome, "btnSetHome", 1, 0, "Set home (T)",
       "Sets a default location for workers", 0, 0, kHoverPlain},
      {hasUpgrade, &obj_SelectedInfoBox::btnUpgrade, "btnUpgradeStructure", 0, 1, "Upgrade (U)",
       box->upgradeText, self.upgradeGoldCost, self.upgradeWoodCost, kHoverPriced},
      {hasDestroy, &obj_SelectedInfoBox::btnDestroy, "btnDestroyStructure", 1, 1, "Destroy",
       "Destroy the structure (DEL)", 0, 0, kHoverPlain},
  };
  for (const Common& c : buttons) {
    if (!c.wanted) continue;
    box->*c.slot = scr_make_info_box_button(*box, InfoBoxGrid::Common, c.column, c.row, c.command,
                                            c.title, c.description, c.gold, c.wood, c.hoverType);
    add(*box, box->commonBtnList, box->*c.slot);
  }
  scr_toggle_list(box->btnlist, 0);
}

void scr_spawn_recruit_buttons(const obj_PlayerResourceHub& self, eng::InstanceId infoBox,
                               double slotCount, eng::AssetIndex slotIcon,
                               const std::string& recruitDescription,
                               const std::string& recruitCommand) {
  auto* box = box_of(infoBox);
  if (!box) return;
  if (eng::ds_exists(box->specialBtnList, eng::ds_type_list)) {
    // Later calls keep the recruit button and its queue; the slots are laid out again.
    while (eng::ds_list_size(box->specialBtnList) > 1) {
      const auto slot =
          static_cast<eng::InstanceId>(eng::ds_list_find_value(box->specialBtnList, 1).real());
      scr_drop_info_box_button(*box, slot);
    }
  } else {
    set_borders(*box);
    box->specialBtnList = eng::ds_list_create();
    add(*box, box->specialBtnList,
        scr_make_info_box_button(*box, InfoBoxGrid::Special, 0, 0, recruitCommand, "Recruit",
                                 recruitDescription, self.workerGoldCost, self.workerWoodCost,
                                 kHoverPriced));
  }
  auto slot = [&](int column, int row) {
    const eng::InstanceId b = scr_make_info_box_button(
        *box, InfoBoxGrid::Special, column, row, "btnRecruitmentSlot", "Recruitment Slot",
        "Recruit units to fill", self.workerGoldCost, self.workerWoodCost, kHoverPlain);
    eng::as<obj_Btn>(b)->special1 = slotIcon;
    add(*box, box->specialBtnList, b);
  };
  for (int i = 0; i < kSlotsBeside && i < slotCount; ++i) slot(i + 1, 0);
  for (int i = 0; i < kSlotsBelow && i < slotCount - kSlotsBeside; ++i) slot(i, 1);
  scr_refresh_recruitment_slots(box->master);
  hide_unless_shown(*box, box->specialBtnList);
}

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

void scr_spawn_follow_button(eng::InstanceId infoBox) {
  auto* box = box_of(infoBox);
  // It joins the lists and margins the common buttons left in the box.
  if (!box || !eng::ds_exists(box->btnlist, eng::ds_type_list) ||
      !eng::ds_exists(box->commonBtnList, eng::ds_type_list))
    return;
  add(*box, box->commonBtnList, make_follow_button(*box));
  scr_toggle_list(box->btnlist, 0);
}

void scr_spawn_soldier_upgrade_buttons(const obj_Structure& self, eng::InstanceId infoBox) {
  auto* box = box_of(infoBox);
  if (!box) return;
  renew(box->specialBtnList);
  set_borders(*box);
  const eng::InstanceId follow = make_follow_button(*box);
  struct Transform {
    eng::InstanceId obj_SelectedInfoBox::*slot;
    double kind;
    int column, row;
    const char* title;
    const char* description;
  };
  constexpr Transform kTransforms[] = {
      {&obj_SelectedInfoBox::btnUpgradeMelee, 1, 0, 0, "Upgrade to Centurian",
       "Transform the soldier into a heavily-armored defensive unit"},
      {&obj_SelectedInfoBox::btnUpgradeSiege, 2, 0, 1, "Upgrade to Door-Breaker",
       "Transform the soldier into a heavy-hitting seige unit"},
      {&obj_SelectedInfoBox::btnUpgradeSniper, 4, 1, 1, "Upgrade to Sniper",
       "Transform the soldier into a long-range sniper"},
      {&obj_SelectedInfoBox::btnUpgradeAssaultSoldier, 6, 2, 1, "Upgrade to Assault Soldier",
       "Transform the soldier into a fast-shooting assault unit"},
  };
  for (const Transform& t : kTransforms) {
    box->*t.slot = scr_make_info_box_button(*box, InfoBoxGrid::Special, t.column, t.row,
                                            "btnTransformUnit", t.title, t.description,
                                            self.upgradeGoldCost, self.upgradeWoodCost,
                                            kHoverPriced);
    eng::as<obj_Btn>(box->*t.slot)->transformType = t.kind;
    add(*box, box->specialBtnList, box->*t.slot);
  }
  add(*box, box->specialBtnList, follow);  // listed after the transforms
  scr_toggle_list(box->specialBtnList, 0);
}

void scr_spawn_armory_buttons(const obj_Armory& self, eng::InstanceId infoBox, double level) {
  auto* box = box_of(infoBox);
  if (!box) return;
  renew(box->specialBtnList);
  box->level = level;
  box->subtractBy = kArmoryDiscount * (level - 1);
  set_borders(*box);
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
    add(*box, box->specialBtnList, box->*g.slot);
  }
  hide_unless_shown(*box, box->specialBtnList);
}

void scr_spawn_forge_buttons(eng::InstanceId infoBox) {
  auto* box = box_of(infoBox);
  if (!box) return;
  renew(box->specialBtnList);
  set_borders(*box);
  const auto* upgrades = eng::first<obj_PlayerUpgradesController>();
  struct Cell {
    int column, row;
  };
  constexpr Cell kCells[] = {{0, 0}, {0, 1}, {1, 1}, {2, 1}};
  const auto boosts = forge_boosts();
  for (std::size_t i = 0; i < boosts.size() && i < std::size(kCells); ++i) {
    const ForgeBoost& b = boosts[i];
    if (upgrades && eng::is_true(upgrades->*b.flag)) continue;
    box->*b.button =
        scr_make_info_box_button(*box, InfoBoxGrid::Special, kCells[i].column, kCells[i].row,
                                 b.command, b.title, b.text, kForgeBoostGold, 0, kHoverPriced);
    add(*box, box->specialBtnList, box->*b.button);
  }
  hide_unless_shown(*box, box->specialBtnList);
}

void scr_spawn_color_change_buttons(eng::InstanceId infoBox, const std::string& description,
                                    const std::string& command) {
  spawn_single_special(infoBox, "Change Color", description, command);
}

void scr_spawn_change_tuning_buttons(eng::InstanceId infoBox, const std::string& description,
                                     const std::string& command) {
  spawn_single_special(infoBox, "Change Tuning", description, command);
}

}  // namespace game
