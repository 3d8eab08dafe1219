// The small square button's face: body, glow and the symbol of its command.
#include "gui/small_square_button.h"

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
#include "gui/hud_faces.h"
#include "hud/info_box.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/top_panel.h"

namespace game {

namespace {

constexpr double kBodyAlpha = 0.66;
constexpr double kGlowStep = 1;
constexpr double kSymbolInset = 2;  ///< a shrunk sprite fills the body less this on every side
constexpr double kBarOpenFrame = 7, kBarClosedFrame = 6;  ///< of spr_TabIcons
constexpr double kMedkitFrame = 8;                        ///< of spr_resourceIcons

constexpr FaceRow kSmallRows[] = {
    {"btnToggleBuild", FaceLook::Caption, "<<"},
    {"btnToggleObjectives", FaceLook::Caption, "!"},
    {"btnBuildDelete", FaceLook::Caption, "X"},
    {"btnBuildWall", FaceLook::Stretched, "spr_Wall", 0},
    {"btnBuildTurret", FaceLook::Stretched, "spr_Tower", 0},
    {"btnBuildSLight", FaceLook::Stretched, "spr_SmallLight", 0},
    {"btnBuildLLight", FaceLook::Stretched, "spr_StreetLamp", 0},
    {"btnBuildBarrel", FaceLook::Stretched, "spr_Barrel", 0},
    {"btnBuildPortalDisabler", FaceLook::Stretched, "spr_PortalDisabler", 0},
    {"btnBuildGrass", FaceLook::ShrunkTile, nullptr, 0, 0, 0},
    {"btnBuildWater", FaceLook::ShrunkTile, nullptr, 0, 32, 0},
    {"btnBuildDirt", FaceLook::ShrunkTile, nullptr, 0, 64, 0},
    {"btnBuildBlueFlowers", FaceLook::ShrunkTile, nullptr, 0, 0, 32},
    {"btnBuildRedFlowers", FaceLook::ShrunkTile, nullptr, 0, 32, 32},
    {"btnBuildRocks", FaceLook::ShrunkTile, nullptr, 0, 64, 32},
    {"btnBuildStone", FaceLook::ShrunkTile, nullptr, 0, 0, 64},
    {"btnBuildDirtRoad", FaceLook::ShrunkTile, nullptr, 0, 32, 64},
    {"btnBuildStoneRoad", FaceLook::ShrunkTile, nullptr, 0, 64, 64},
    {"btnBuildRoughGrass", FaceLook::ShrunkTile, nullptr, 0, 64, 96},
    {"btnBuildFarmland", FaceLook::ShrunkTile, nullptr, 0, 64, 128},
    {"btnBuildMill", FaceLook::Stretched, "spr_StrucIcons", 5},
    {"btnBuildMine", FaceLook::Stretched, "spr_StrucIcons", 6},
    {"btnBuildWharf", FaceLook::Stretched, "spr_StrucIcons", 7},
    {"btnBuildGranary", FaceLook::Stretched, "spr_Granary", 0},
    {"btnBuildFarm", FaceLook::Stretched, "spr_FarmSmall", 4},
    {"btnBuildTownCenter", FaceLook::Stretched, "spr_StrucIcons", 11},
    {"btnBuildBarracks", FaceLook::Stretched, "spr_StrucIcons", 10},
    {"btnBuildArmory", FaceLook::Stretched, "spr_AssultAmmo", 0},
    {"btnBuildTree", FaceLook::Stretched, "spr_Tree", 0},
    {"btnBuildBush", FaceLook::Stretched, "spr_BerryBush", 0},
    {"btnBuildFish", FaceLook::Stretched, "spr_StrucIcons", 14},
    {"btnBuildAutoturret", FaceLook::Stretched, "spr_AutoTurret", 2},
    {"btnBuildImmturret", FaceLook::Stretched, "spr_ImmTurret", 2},
    {"btnBuildTeleporter", FaceLook::Stretched, "spr_Teleporter", 2},
    {"btnBuildFountain", FaceLook::Stretched, "spr_Fountain", 2},
    {"btnBuildWorkshop", FaceLook::Stretched, "spr_Workshop", 2},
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
    {"btnRadioMenuScrollDown", FaceLook::Caption, "D"},
    {"btnRadioMenuScrollUp", FaceLook::Caption, "U"},
};

double asset(std::string_view name) {
  return static_cast<double>(eng::asset_get_index(name));
}

bool action_bar_open() {
  const auto* bar = eng::first<obj_ActionPanel>();
  return bar && eng::real_eq(bar->topY, 0);
}

}  // namespace

void obj_BtnSquareSmall::draw_gui() {
  if (!hud_faces_hidden()) {
    draw_body(image_index, kBodyAlpha);
    if (eng::is_true(isGlowing)) draw_glow(kGlowStep);
    set_caption_style();
    if (!draw_row(kSmallRows, kSymbolInset)) draw_readout();
  }
  obj_Btn::draw_gui();
}

void obj_BtnSquareSmall::draw_readout() const {
  const double cx = centre_x(), cy = centre_y();
  auto shrunk = [&](const char* sprite, double frame) {
    eng::draw_sprite_stretched(asset(sprite), frame, startX + kSymbolInset, startY + kSymbolInset,
                               sWidth - 2 * kSymbolInset, sHeight - 2 * kSymbolInset);
  };
  // These two captions keep the full-size font at any scale.
  auto caption = [&](double x, const char* text) {
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(asset("fnt_Interface"));
    eng::draw_text(x, cy, text);
  };
  if (uiControlName == "btnToggleLog") {
    caption(startX + sprite_width() / 2, "Log");
  } else if (uiControlName == "btnSwapWeapon") {
    caption(startX + kSymbolInset, "WEP");
  } else if (uiControlName == "btnToggleActionPanel") {
    shrunk("spr_TabIcons", action_bar_open() ? kBarOpenFrame : kBarClosedFrame);
  } else if (uiControlName == "btnToggleFlashlight") {
    if (const auto* top = eng::first<obj_TopPanel>()) shrunk("spr_resourceIcons", top->flashIndex);
  } else if (uiControlName == "btnSetting") {
    draw_setting_value(master, cx, cy);
  } else if (uiControlName == "btnUseMedkit") {
    const auto* c = eng::first<obj_Controller>();
    if (!c) return;
    const double icons = asset("spr_resourceIcons");
    const double w = eng::sprite_get_width(icons), h = eng::sprite_get_height(icons);
    eng::draw_sprite(icons, kMedkitFrame, startX + kSymbolInset, startY + sWidth / 2 - h / 2);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(asset("fnt_Interface"));
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_text(startX + kSymbolInset + w, startY + sHeight / 2 - h / 4,
                   eng::string(eng::ds_map_find_value(c->itemMap, "medkits")));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
  }
}

}  // namespace game
