// The info boxes' buttons: their grid, the common set, the units' guard toggle and the lamps' and
// colour stations' one button.
#include "hud/info_box_buttons.h"

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"

namespace game {

namespace {

constexpr double kLeftBorder = 30, kBottomBorder = 4;

// Callers test the result for null, so the spawn functions do nothing for an id that is not a live
// info box.
obj_SelectedInfoBox* box_of(eng::InstanceId infoBox) {
  return eng::as<obj_SelectedInfoBox>(infoBox);
}

/// The colour and tuning stations' one button.
void spawn_single_special(eng::InstanceId infoBox, const char* title,
                          const std::string& description, const std::string& command) {
  auto* box = box_of(infoBox);
  if (!box) return;
  // Only the special list is renewed here. The button also goes into btnlist, which
  // scr_spawn_common_buttons creates, so that call has to come first; made later, it would wipe
  // the list this button is in.
  scr_renew_info_box_list(box->specialBtnList);
  scr_set_info_box_borders(*box);
  scr_list_info_box_button(*box, box->specialBtnList,
                           scr_make_info_box_button(*box, InfoBoxGrid::Special, 0, 0, command,
                                                    title, description, 0, 0, kHoverPlain));
  scr_toggle_list(box->specialBtnList, 0);
}

}  // namespace

eng::InstanceId scr_make_info_box_button(obj_SelectedInfoBox& box, InfoBoxGrid grid, int column,
                                         int row, const std::string& command,
                                         const std::string& title, const std::string& description,
                                         double goldCost, double woodCost, double hoverType) {
  const eng::AssetIndex face = eng::asset_get_index("spr_BtnSquare");
  const double bw = eng::sprite_get_width(face), bh = eng::sprite_get_height(face);
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  // Common columns count back from the view's right edge, special ones from the panel's left edge.
  // With a 1280 view, 64-pixel buttons, a 400-pixel panel and a border of 30, common column 0 is
  // at 1280 - 128 - 30 = 1122 and special column 0 at 1280 - 400 + 30 = 910. The borders must be
  // set before this runs.
  const double x = grid == InfoBoxGrid::Common ? w - (2 - column) * bw - box.leftBorder
                                               : w - box.width + box.leftBorder + column * bw;
  // Row 0 is the upper of two rows: in a 720 view with 64-pixel buttons and a border of 4 it is at
  // 588, and row 1 at 652.
  const double y = h - (2 - row) * bh - box.bottomBorder;
  const eng::InstanceId button = eng::instance_create<obj_BtnSquare>(x, y);
  auto& b = *eng::as<obj_Btn>(button);
  b.uiControlName = command;
  // The button's master is the box, not the unit or structure the box shows.
  b.master = box.id;
  scr_setup_button_hover(button, title, description, goldCost, woodCost, hoverType);
  // The button is in no list yet; the caller must list it, or the box will not hide it or destroy
  // it.
  return button;
}

void scr_set_info_box_borders(obj_SelectedInfoBox& box) {
  box.leftBorder = kLeftBorder;
  box.bottomBorder = kBottomBorder;
}

void scr_renew_info_box_list(eng::DsId& list) {
  // The old list is wiped before its id is overwritten, so spawning a set again does not leave the
  // earlier buttons behind.
  if (eng::ds_exists(list, eng::ds_type_list)) scr_wipe_list(list);
  list = eng::ds_list_create();
}

// Each button goes into btnlist and into one group list; scr_drop_info_box_button relies on
// searching them all.
void scr_list_info_box_button(obj_SelectedInfoBox& box, eng::DsId list, eng::InstanceId button) {
  eng::ds_list_add(box.btnlist, button);
  eng::ds_list_add(list, button);
}

void scr_hide_unless_shown(const obj_SelectedInfoBox& box, eng::DsId list) {
  if (!box.visible) scr_toggle_list(list, 0);
}

// Makes the button and stores its id but does not list it, which leaves the choice of group list
// to the caller.
eng::InstanceId scr_make_follow_button(obj_SelectedInfoBox& box) {
  box.btnFollow =
      scr_make_info_box_button(box, InfoBoxGrid::Special, 2, 0, "btnFollowStay",
                               "Toggle Guard Mode", "Toggle guard mode or follow mode", 0, 0,
                               kHoverPlain);
  return box.btnFollow;
}

void scr_spawn_common_buttons(eng::InstanceId infoBox, double upgradeGold, double upgradeWood,
                              bool hasSleep, bool hasSetHome, bool hasUpgrade, bool hasDestroy) {
  auto* box = box_of(infoBox);
  if (!box) return;
  scr_renew_info_box_list(box->btnlist);
  scr_renew_info_box_list(box->commonBtnList);
  scr_set_info_box_borders(*box);
  struct Common {
    bool wanted;
    // A pointer to the box's field for this button; the loop stores the new id through it, and the
    // hot keys read the same field.
    eng::InstanceId obj_SelectedInfoBox::*slot;
    const char* command;
    int column, row;
    const char* title;
    std::string description;
    double gold, wood, hoverType;
  };
  // upgradeText is copied while this table is built, so a kind has to set its own text before the
  // call; otherwise the default from create is used.
  const Common buttons[] = {
      {hasSleep, &obj_SelectedInfoBox::btnSleep, "btnSleepStructure", 0, 0, "Toggle Sleep (Z)",
       "Enables or disables the structure", 0, 0, kHoverPlain},
      {hasSetHome, &obj_SelectedInfoBox::btnSetHome, "btnSetHome", 1, 0, "Set home (T)",
       "Sets a default location for workers", 0, 0, kHoverPlain},
      {hasUpgrade, &obj_SelectedInfoBox::btnUpgrade, "btnUpgradeStructure", 0, 1, "Upgrade (U)",
       box->upgradeText, upgradeGold, upgradeWood, kHoverPriced},
      {hasDestroy, &obj_SelectedInfoBox::btnDestroy, "btnDestroyStructure", 1, 1, "Destroy",
       "Destroy the structure (DEL)", 0, 0, kHoverPlain},
  };
  for (const Common& c : buttons) {
    // A button that is not wanted leaves its field as it was, which is noone in a new box.
    if (!c.wanted) continue;
    box->*c.slot = scr_make_info_box_button(*box, InfoBoxGrid::Common, c.column, c.row, c.command,
                                            c.title, c.description, c.gold, c.wood, c.hoverType);
    scr_list_info_box_button(*box, box->commonBtnList, box->*c.slot);
  }
  scr_toggle_list(box->btnlist, 0);
}

void scr_spawn_follow_button(eng::InstanceId infoBox) {
  auto* box = box_of(infoBox);
  // It joins the lists and margins the common buttons left in the box.
  if (!box || !eng::ds_exists(box->btnlist, eng::ds_type_list) ||
      !eng::ds_exists(box->commonBtnList, eng::ds_type_list))
    return;
  // The button stands in the special grid's third column, yet it is listed with the common
  // buttons.
  scr_list_info_box_button(*box, box->commonBtnList, scr_make_follow_button(*box));
  scr_toggle_list(box->btnlist, 0);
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
