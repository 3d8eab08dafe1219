// The square buttons' HUD items, large and small.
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
#include "game/globals.h"
#include "game/stock.h"
#include "gui/square_button.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/top_panel.h"
#include "player/player.h"

namespace game {

namespace {

// Gives the HUD's square buttons their faces. Two tables, one for each face size, map a button's
// command to a look: a sprite frame, a caption, or a draw function for a face that follows the
// state of play. Such a function is handed the button's face, reads what it needs from the button,
// the globals or the first controller, player, top bar or action bar, and draws straight away,
// keeping nothing between frames. Several of them draw with the font, colour or alignment already
// in force, so the order of the drawing calls matters.
constexpr double kCounterGap = 4;      ///< a counter ends this far above the body's lower edge
// Subtracted from flashIndex to get a frame of spr_FlashlightIcon: 10 gives frame 0, 11 gives
// frame 1. The small button uses flashIndex unshifted, on another sprite.
constexpr double kFlashlightOff = 10;  ///< the top bar's flashIndex with the flashlight off
constexpr double kSmallInset = 2;      ///< a small button's symbol fills its body less this
constexpr double kBarOpenFrame = 7, kBarClosedFrame = 6;  ///< of spr_TabIcons
constexpr double kMedkitFrame = 8;                        ///< of spr_resourceIcons

/// The weapon buttons of the action bar: the weapon's number, its icon and the ammunition it
/// counts (none for the sword and the pistol, which never run out).
struct WeaponRow {
  // Compared with the button's uiControlName, so it must be spelled as in kLargeRows.
  const char* command;
  // Compared with obj_Player::weapon to find the weapon in hand.
  double weapon;
  const char* icon;
  // Key into the player's weaponMap. A null here makes the button read "[INF]" and keeps its icon
  // from turning black.
  const char* ammo;
};
constexpr WeaponRow kWeapons[] = {
    {"btnSwapKnife", 0, "spr_Knife", nullptr},
    {"btnSwapPistol", 1, "spr_Pistol", nullptr},
    {"btnSwapAssault", 2, "spr_AssultRifle", "assaultRifle"},
    {"btnSwapShotgun", 3, "spr_Shotgun", "shotgun"},
    {"btnSwapSniper", 4, "spr_Rifle", "rifle"},
};

// Looks the asset up by name on each call and returns it as the double that the drawing calls here
// are given.
double asset(std::string_view name) {
  return static_cast<double>(eng::asset_get_index(name));
}

/// "[n]", a stock or ammunition below 0 (a gun never acquired holds -1) reading 0.
std::string counter(double n) {
  return "[" + eng::string(std::max(n, 0.0)) + "]";
}

/// Counters stand centred on this line, 4 pixels above the body's lower edge in the current font.
double counter_line(const SquareFace& b) {
  // Measures with the current font, so the font must be set before this is called. On a body 64
  // pixels high at startY 100, with text 20 pixels high, the line is 100 + 64 - 10 - 4 = 150; the
  // text then reaches down to 160, 4 above the edge at 164.
  return b.startY + b.sHeight - eng::string_height("hi") / 2 - kCounterGap;
}

// Draws at natural size, unrotated and opaque. The blend multiplies the sprite's colours: white
// leaves them as they are, black makes a silhouette.
void draw_icon(double sprite, double frame, double x, double y, double blend) {
  eng::draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, blend, 1);
}

// ---- the large button's read-outs ---------------------------------------------------------------

void draw_medkits(const SquareFace& b) {
  if (!eng::first<obj_Controller>()) return;
  eng::draw_set_font(asset("fnt_SmallInterface"));
  // None left draws a black icon over "[0]"; 3 left draws a white one over "[3]".
  const double n = stock_amount("medkits");
  draw_icon(asset("spr_Health"), 0, b.centre_x(), b.centre_y(),
            n > 0 ? eng::c_white : eng::c_black);
  eng::draw_text(b.centre_x(), counter_line(b), counter(n));
}

// Black while out of ammunition, yellow while in hand.
void draw_weapon(const SquareFace& b) {
  // One function serves all five weapon rows of kLargeRows, so the button's command picks the
  // weapon here. A command missing from kWeapons draws nothing.
  const WeaponRow* found =
      std::find_if(std::begin(kWeapons), std::end(kWeapons),
                   [&](const WeaponRow& r) { return b.uiControlName == r.command; });
  if (found == std::end(kWeapons)) return;
  const WeaponRow& w = *found;
  const auto* p = eng::first<obj_Player>();
  if (!p) return;
  eng::draw_set_font(asset("fnt_SmallInterface"));
  // The 0 for a weapon without ammunition is a filler: both the blend and the text test w.ammo
  // before they use rounds.
  const double rounds = w.ammo ? eng::ds_map_find_value(p->weaponMap, w.ammo).real() : 0;
  double blend = w.ammo && !(rounds > 0) ? eng::c_black : eng::c_white;
  // Comes after the ammunition test so that yellow wins: an empty shotgun in hand is yellow over
  // "[0]", and turns black once another weapon is drawn.
  if (eng::real_eq(p->weapon, w.weapon)) blend = eng::c_yellow;
  draw_icon(asset(w.icon), 0, b.centre_x(), b.centre_y(), blend);
  eng::draw_text(b.centre_x(), counter_line(b), w.ammo ? counter(rounds) : "[INF]");
}

// The build panel's toggle reads "<<" while the game is paused.
void draw_build_toggle(const SquareFace& b) {
  eng::draw_text(b.centre_x(), b.centre_y(), eng::is_true(global.Paused) ? "<<" : "Build");
}

void draw_recruitment_slot(const SquareFace& b) {
  // special0 switches the picture on and special1 is its sprite; special1 is not read while
  // special0 is false.
  if (eng::is_true(b.special0)) eng::draw_sprite(b.special1, 0, b.centre_x(), b.centre_y());
}

void draw_flashlight(const SquareFace& b) {
  if (const auto* top = eng::first<obj_TopPanel>())
    draw_icon(asset("spr_FlashlightIcon"), top->flashIndex - kFlashlightOff, b.centre_x(),
              b.centre_y(), eng::c_white);
}

// Frame 1 while garrisonNPCs is set, frame 0 otherwise. The small garrison button has a fixed
// frame in kSmallRows and does not follow this state.
void draw_garrison(const SquareFace& b) {
  if (const auto* c = eng::first<obj_Controller>())
    eng::draw_sprite(asset("spr_Garrison"), eng::is_true(c->garrisonNPCs) ? 1 : 0, b.centre_x(),
                     b.centre_y());
}

// ---- the small button's symbols ----------------------------------------------------------------

/// A sprite frame stretched over the small body less its inset.
void draw_shrunk(const SquareFace& b, const char* sprite, double frame) {
  // The inset comes off both sides: a 32-pixel body gives a 28-pixel symbol starting 2 pixels in.
  eng::draw_sprite_stretched(asset(sprite), frame, b.startX + kSmallInset, b.startY + kSmallInset,
                             b.sWidth - 2 * kSmallInset, b.sHeight - 2 * kSmallInset);
}

/// The log and weapon captions keep the full-size font at any scale.
void draw_fixed_caption(double x, double y, const char* text) {
  // Sets colour and font itself and leaves both set afterwards. The alignment is the caller's, so
  // x means whatever the horizontal alignment in force makes of it.
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(asset("fnt_Interface"));
  eng::draw_text(x, y, text);
}

void draw_log_toggle(const SquareFace& b) {
  draw_fixed_caption(b.startX + b.sprite_width() / 2, b.centre_y(), "Log");
}

void draw_weapon_swap(const SquareFace& b) {
  draw_fixed_caption(b.startX + kSmallInset, b.centre_y(), "WEP");
}

void draw_action_bar_toggle(const SquareFace& b) {
  // The bar counts as open only while its topY is 0. If there is no action bar, the closed frame
  // is drawn.
  const auto* bar = eng::first<obj_ActionPanel>();
  draw_shrunk(b, "spr_TabIcons", bar && eng::real_eq(bar->topY, 0) ? kBarOpenFrame
                                                                     : kBarClosedFrame);
}

void draw_small_flashlight(const SquareFace& b) {
  // flashIndex is itself the frame of spr_resourceIcons here, so kFlashlightOff is not subtracted.
  if (const auto* top = eng::first<obj_TopPanel>())
    draw_shrunk(b, "spr_resourceIcons", top->flashIndex);
}

void draw_small_medkits(const SquareFace& b) {
  const auto* c = eng::first<obj_Controller>();
  if (!c) return;
  const double icons = asset("spr_resourceIcons");
  const double w = eng::sprite_get_width(icons), h = eng::sprite_get_height(icons);
  eng::draw_sprite(icons, kMedkitFrame, b.startX + kSmallInset, b.startY + b.sWidth / 2 - h / 2);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(asset("fnt_Interface"));
  eng::draw_set_valign(eng::fa_middle);
  // The count stands right of the icon and a quarter of the icon's height above the middle: with a
  // 32-pixel body and a 16-pixel icon, 18 pixels across and 12 down. It is the bare figure from
  // the stock, without the brackets or the floor at 0 that counter() gives the large button.
  eng::draw_text(b.startX + kSmallInset + w, b.startY + b.sHeight / 2 - h / 4,
                 eng::string(eng::ds_map_find_value(c->itemMap, "medkits")));
  // The drawing state is global, so the alignment is put back to left and top for whatever is
  // drawn next.
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
}

// Plain rows give command, look, sprite or caption, and frame in that order. Read-out rows name
// their members because they skip the ones between look and readout. A command must match the
// button's uiControlName exactly.
constexpr FaceRow kLargeRows[] = {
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
    {"btnBuildDelete", FaceLook::Caption, "X"},
    {.command = "btnToggleBuild", .look = FaceLook::Readout, .readout = draw_build_toggle},
    {.command = "btnRecruitmentSlot", .look = FaceLook::Readout, .readout = draw_recruitment_slot},
    {.command = "btnToggleFlashlight", .look = FaceLook::Readout, .readout = draw_flashlight},
    {.command = "btnGarrison", .look = FaceLook::Readout, .readout = draw_garrison},
    {.command = "btnUseMedkit", .look = FaceLook::Readout, .readout = draw_medkits},
    {.command = "btnSwapKnife", .look = FaceLook::Readout, .readout = draw_weapon},
    {.command = "btnSwapPistol", .look = FaceLook::Readout, .readout = draw_weapon},
    {.command = "btnSwapAssault", .look = FaceLook::Readout, .readout = draw_weapon},
    {.command = "btnSwapShotgun", .look = FaceLook::Readout, .readout = draw_weapon},
    {.command = "btnSwapSniper", .look = FaceLook::Readout, .readout = draw_weapon},
};

// Kept apart from the large table because one command can look different by size: btnToggleBuild
// is a fixed "<<" here but a live read-out there. A new command needs a row for each size it is
// shown in.
constexpr FaceRow kSmallRows[] = {
    {"btnToggleBuild", FaceLook::Caption, "<<"},
    {"btnToggleObjectives", FaceLook::Caption, "!"},
    {"btnBuildDelete", FaceLook::Caption, "X"},
    {"btnNextConstCategory", FaceLook::Caption, ">"},
    {"btnCloseWindow", FaceLook::Caption, "X"},
    {"btnSkipTutorial", FaceLook::Caption, "X"},
    {"btnGarrison", FaceLook::Stretched, "spr_resourceIcons", 13},
    // The action icons are twice the body's size and reach over its edges.
    {"btnRecruitLumberjack", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitMiner", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitFisherman", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitFarmer", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitBuilder", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnRecruitSoldier", FaceLook::OnCentre, "spr_ActionIcons", 0},
    {"btnDestroyStructure", FaceLook::OnCentre, "spr_ActionIcons", 2},
    {"btnRepairStructure", FaceLook::OnCentre, "spr_ActionIcons", 1},
    {"btnSetTarget", FaceLook::OnCentre, "spr_ActionIcons", 5},
    {"btnFollowStay", FaceLook::OnCentre, "spr_ActionIcons", 3},
    {"btnSetHome", FaceLook::OnCentre, "spr_ActionIcons", 4},
    {.command = "btnToggleLog", .look = FaceLook::Readout, .readout = draw_log_toggle},
    {.command = "btnSwapWeapon", .look = FaceLook::Readout, .readout = draw_weapon_swap},
    {.command = "btnToggleActionPanel", .look = FaceLook::Readout, .readout = draw_action_bar_toggle},
    {.command = "btnToggleFlashlight", .look = FaceLook::Readout, .readout = draw_small_flashlight},
    {.command = "btnUseMedkit", .look = FaceLook::Readout, .readout = draw_small_medkits},
};

}  // namespace

// Both tables are constants that last as long as the program, so their rows stay valid after this
// returns.
void add_square_button_items() {
  add_face_rows(FaceSize::Large, kLargeRows);
  add_face_rows(FaceSize::Small, kSmallRows);
}

}  // namespace game
