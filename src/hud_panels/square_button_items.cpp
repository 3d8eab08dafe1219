// The square button's info-box, purchase and status items.
#include "hud_panels/square_button_items.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/stock.h"
#include "hud_panels/top_panel.h"
#include "player/player.h"

namespace game {

namespace {

constexpr double kCounterGap = 4;      ///< a counter ends this far above the body's lower edge
constexpr double kFlashlightOff = 10;  ///< the top bar's flashIndex with the flashlight off

constexpr FaceRow kItemRows[] = {
    // Every recruit shows the same icon; the trade shows in the slots and the tooltip.
    {"btnRecruitLumberjack", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitMiner", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitFisherman", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitFarmer", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitBuilder", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitSoldier", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitSoldierShield", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRepairStructure", FaceLook::OnCentre, "spr_ActionIcons", 1},
    {"btnDestroyStructure", FaceLook::OnCentre, "spr_ActionIcons", 2},
    {"btnFollowStay", FaceLook::OnCentre, "spr_ActionIcons", 3},
    {"btnSetHome", FaceLook::OnCentre, "spr_ActionIcons", 4},
    {"btnSetTarget", FaceLook::OnCentre, "spr_ActionIcons", 5},
    {"btnUpgradeStructure", FaceLook::OnCentre, "spr_ActionIcons", 6},
    {"btnTransformUnit", FaceLook::OnCentre, "spr_ActionIcons", 6},
    {"btnToggleSettings", FaceLook::OnCentre, "spr_ActionIcons", 7},
    {"btnLightToggleColor", FaceLook::OnCentre, "spr_ActionIcons", 8},
    {"btnTransporterChangeTuning", FaceLook::OnCentre, "spr_ActionIcons", 8},
    {"btnBuyMedkit", FaceLook::OnCentre, "spr_Health", 0},
    {"btnBuyAssault", FaceLook::OnCentre, "spr_AssultRifle", 0},
    {"btnBuyRifle", FaceLook::OnCentre, "spr_Rifle", 0},
    {"btnBuyShotgun", FaceLook::OnCentre, "spr_ShotgunShells", 0},
    {"btnBuyDamageBoost1", FaceLook::OnCentre, "spr_ForgeUpgradeIcons", 0},
    {"btnBuyHitpointsBoost1", FaceLook::OnCentre, "spr_ForgeUpgradeIcons", 1},
    {"btnBuyRegenBoost1", FaceLook::OnCentre, "spr_ForgeUpgradeIcons", 2},
    {"btnBuySpeedBoost1", FaceLook::OnCentre, "spr_ForgeUpgradeIcons", 3},
    {"btnCloseWindow", FaceLook::Caption, "X"},
    {"btnSleepStructure", FaceLook::Caption, "ZZZ"},
};

/// The weapon buttons of the action bar: the weapon's number, its icon and the ammunition it
/// counts (none for the sword and the pistol, which never run out).
struct WeaponRow {
  const char* command;
  double weapon;
  const char* icon;
  const char* ammo;
};
constexpr WeaponRow kWeapons[] = {
    {"btnSwapKnife", 0, "spr_Knife", nullptr},
    {"btnSwapPistol", 1, "spr_Pistol", nullptr},
    {"btnSwapAssault", 2, "spr_AssultRifle", "assaultRifle"},
    {"btnSwapShotgun", 3, "spr_Shotgun", "shotgun"},
    {"btnSwapSniper", 4, "spr_Rifle", "rifle"},
};

double asset(std::string_view name) {
  return static_cast<double>(eng::asset_get_index(name));
}

/// "[n]", a stock or ammunition below 0 (a gun never acquired holds -1) reading 0.
std::string counter(double n) {
  return "[" + eng::string(std::max(n, 0.0)) + "]";
}

/// Counters stand centred on this line, 4 pixels above the body's lower edge in the current font.
double counter_line(const obj_BtnSquare& b) {
  return b.startY + b.sHeight - eng::string_height("hi") / 2 - kCounterGap;
}

void draw_icon(double sprite, double frame, double x, double y, double blend) {
  eng::draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, blend, 1);
}

void draw_medkits(const obj_BtnSquare& b) {
  if (!eng::first<obj_Controller>()) return;
  eng::draw_set_font(asset("fnt_SmallInterface"));
  const double n = stock_amount("medkits");
  draw_icon(asset("spr_Health"), 0, b.centre_x(), b.centre_y(),
            n > 0 ? eng::c_white : eng::c_black);
  eng::draw_text(b.centre_x(), counter_line(b), counter(n));
}

// Black while out of ammunition, yellow while in hand.
void draw_weapon(const obj_BtnSquare& b, const WeaponRow& w) {
  const auto* p = eng::first<obj_Player>();
  if (!p) return;
  eng::draw_set_font(asset("fnt_SmallInterface"));
  const double rounds = w.ammo ? eng::ds_map_find_value(p->weaponMap, w.ammo).real() : 0;
  double blend = w.ammo && !(rounds > 0) ? eng::c_black : eng::c_white;
  if (eng::real_eq(p->weapon, w.weapon)) blend = eng::c_yellow;
  draw_icon(asset(w.icon), 0, b.centre_x(), b.centre_y(), blend);
  eng::draw_text(b.centre_x(), counter_line(b), w.ammo ? counter(rounds) : "[INF]");
}

}  // namespace

std::span<const FaceRow> square_item_rows() {
  return kItemRows;
}

bool draw_square_item_readout(const obj_BtnSquare& b) {
  const std::string& command = b.uiControlName;
  const double cx = b.centre_x(), cy = b.centre_y();
  if (command == "btnRecruitmentSlot") {
    if (eng::is_true(b.special0)) eng::draw_sprite(b.special1, 0, cx, cy);
  } else if (command == "btnToggleFlashlight") {
    if (const auto* top = eng::first<obj_TopPanel>())
      draw_icon(asset("spr_FlashlightIcon"), top->flashIndex - kFlashlightOff, cx, cy,
                eng::c_white);
  } else if (command == "btnGarrison") {
    if (const auto* c = eng::first<obj_Controller>())
      eng::draw_sprite(asset("spr_Garrison"), eng::is_true(c->garrisonNPCs) ? 1 : 0, cx, cy);
  } else if (command == "btnSetting") {
    eng::draw_set_font(asset("fnt_InterfaceLarge"));
    draw_setting_value(b.master, cx, cy);
  } else if (command == "btnUseMedkit") {
    draw_medkits(b);
  } else {
    const auto* w = std::find_if(std::begin(kWeapons), std::end(kWeapons),
                                 [&](const WeaponRow& r) { return command == r.command; });
    if (w == std::end(kWeapons)) return false;
    draw_weapon(b, *w);
  }
  return true;
}

}  // namespace game
