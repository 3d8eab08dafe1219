// The info box of a selectable instance: the panel at the bottom right of the view with its
// owner's name, hit points and (for units) experience, the frame around the selected owner, and
// the action buttons the info-box scripts give it.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Held in its owner's infoBox, hidden until the owner is selected. It owns every button in its
/// lists and destroys them with itself; Z, U, T and Delete press its sleep, upgrade, set-home and
/// destroy buttons while it is shown.
class obj_SelectedInfoBox : public GameObject {
 public:
  eng::InstanceId master = eng::noone;    ///< the unit or structure it shows
  double width = 0, height = 0;           ///< the panel's size, pixels
  eng::DsId btnlist = eng::noone;         ///< every button it owns, or noone
  eng::DsId commonBtnList = eng::noone;   ///< the sleep, set-home, upgrade and destroy buttons
  eng::DsId specialBtnList = eng::noone;  ///< its kind's own buttons, or noone
  /// The common buttons the hot keys press, noone where the owner has none.
  eng::InstanceId btnSleep = eng::noone, btnSetHome = eng::noone, btnUpgrade = eng::noone,
                  btnDestroy = eng::noone;
  std::string upgradeText;                  ///< the upgrade button's tooltip line, set by the kind
  double spriteCentered = 0;                ///< 1 when the owner's sprite is drawn about its middle
  double leftBorder = 0, bottomBorder = 0;  ///< the buttons' margins, pixels
  /// An armory's: its level, the discount on its prices, and its purchase buttons.
  double level = 0, subtractBy = 0;
  eng::InstanceId btnBuyMedkit = eng::noone, btnBuyAssault = eng::noone, btnBuyRifle = eng::noone,
                  btnBuyShotgun = eng::noone;
  /// A forge's buttons, one per upgrade not yet bought, or noone.
  eng::InstanceId btnDamageBoost1 = eng::noone, btnHitpointsBoost1 = eng::noone,
                  btnSpeedBoost1 = eng::noone, btnRegenBoost1 = eng::noone;
  /// A soldier's or hero's guard toggle, and a soldier's four transforms.
  eng::InstanceId btnFollow = eng::noone;
  eng::InstanceId btnUpgradeMelee = eng::noone, btnUpgradeSiege = eng::noone,
                  btnUpgradeSniper = eng::noone, btnUpgradeAssaultSoldier = eng::noone;
  /// What the world drawing frames: the owner, or its whole battalion; held only while it draws.
  eng::DsId listOfSelectedObjects = eng::noone;
  eng::InstanceId maTarget = eng::noone;  ///< the owner's target, while the world drawing runs

  static void events(eng::EventTable<obj_SelectedInfoBox>& t);
  void create() override;
  /// Its buttons and lists go with it, and the selection when its owner was selected.
  void destroy() override;
  /// The frame around the owner (yellow) and its battalion (blue), and round a friendly unit's
  /// target.
  void draw() override;
  void draw_gui() override;  ///< the panel

 private:
  template <eng::InstanceId obj_SelectedInfoBox::*Button>
  void press();
};

class obj_Btn;

/// The button of an info box, shown or hidden (a hidden box's buttons are deactivated), or
/// nullptr when it is gone.
obj_Btn* scr_info_box_button(eng::InstanceId button);

/// Takes `button` out of every list of its info box and destroys it.
void scr_drop_info_box_button(obj_SelectedInfoBox& box, eng::InstanceId button);

}  // namespace game
