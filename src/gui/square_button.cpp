// The square button's face: body, glow, the icon or caption of its command, its training queue.
#include "gui/square_button.h"

#include <cmath>
#include <string_view>

#include "economy/training_queue.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "text/text_effects.h"

namespace game {

namespace {

constexpr double kStepsPerSecondShown = 30;  ///< the countdown counts seconds at 30 steps each
constexpr double kCountInset = 4;
constexpr double kCountdownShadow = 3, kCountShadow = 2;
constexpr double kGlowRate = 0.05, kGlowStep = 2;

eng::AssetIndex asset(std::string_view name) {
  return eng::asset_get_index(name);
}

/// An icon drawn on the button's middle (sprites whose origin is their own middle).
struct IconRow {
  const char* command;
  const char* sprite;
  double frame;
};
constexpr IconRow kIcons[] = {
    {"btnRecruitLumberjack", "spr_ActionIcons", 0},
    {"btnRecruitMiner", "spr_ActionIcons", 0},
    {"btnRecruitFisherman", "spr_ActionIcons", 0},
    {"btnRecruitFarmer", "spr_ActionIcons", 0},
    {"btnRecruitBuilder", "spr_ActionIcons", 0},
    {"btnRecruitSoldier", "spr_ActionIcons", 0},
    {"btnRecruitSoldierShield", "spr_ActionIcons", 0},
    {"btnRepairStructure", "spr_ActionIcons", 1},
    {"btnDestroyStructure", "spr_ActionIcons", 2},
    {"btnFollowStay", "spr_ActionIcons", 3},
    {"btnSetHome", "spr_ActionIcons", 4},
    {"btnSetTarget", "spr_ActionIcons", 5},
    {"btnUpgradeStructure", "spr_ActionIcons", 6},
    {"btnTransformUnit", "spr_ActionIcons", 6},
    {"btnToggleSettings", "spr_ActionIcons", 7},
    {"btnLightToggleColor", "spr_ActionIcons", 8},
    {"btnTransporterChangeTuning", "spr_ActionIcons", 8},
    {"btnBuyMedkit", "spr_Health", 0},
    {"btnBuyAssault", "spr_AssultRifle", 0},
    {"btnBuyRifle", "spr_Rifle", 0},
    {"btnBuyShotgun", "spr_ShotgunShells", 0},
    {"btnBuyDamageBoost1", "spr_ForgeUpgradeIcons", 0},
    {"btnBuyHitpointsBoost1", "spr_ForgeUpgradeIcons", 1},
    {"btnBuyRegenBoost1", "spr_ForgeUpgradeIcons", 2},
    {"btnBuySpeedBoost1", "spr_ForgeUpgradeIcons", 3},
};

struct CaptionRow {
  const char* command;
  const char* caption;
};
constexpr CaptionRow kCaptions[] = {{"btnCloseWindow", "X"}, {"btnSleepStructure", "ZZZ"}};

}  // namespace

void obj_BtnSquare::draw_gui() {
  const auto* c = eng::first<obj_Controller>();
  const bool hidden = c && std::trunc(c->hideGUI) > 0;
  if (!hidden) {
    eng::draw_sprite_ext(sprite_index, image_index, startX, startY, start_xscale, start_yscale, 0,
                         eng::c_white, 1);
    if (locked()) {
      eng::draw_sprite_ext(sprite_index, kFrameLocked, startX, startY, start_xscale, start_yscale,
                           0, eng::c_white, 1);
    } else {
      if (eng::is_true(isGlowing)) {
        eng::draw_sprite_ext(sprite_index, kFrameHover, startX, startY, start_xscale, start_yscale,
                             0, eng::c_white, std::abs(std::sin(kGlowRate * glowCounter)));
        glowCounter += kGlowStep;
      }
      eng::draw_set_font(static_cast<double>(
          asset(eng::real_ge(start_xscale, 1) ? "fnt_Interface" : "fnt_SmallInterface")));
      eng::draw_set_colour(eng::c_white);
      eng::draw_set_halign(eng::fa_center);
      eng::draw_set_valign(eng::fa_middle);
      sWidth = start_xscale * eng::sprite_get_width(sprite_index);
      sHeight = start_yscale * eng::sprite_get_height(sprite_index);
      draw_content();
    }
  }
  draw_queue();
  eng::draw_set_font(static_cast<double>(asset("fnt_Interface")));
}

// Stand-in: only the info boxes' commands have a face yet; the build panel's, the player's
// status buttons' and the settings' come with the HUD's panels.
void obj_BtnSquare::draw_content() const {
  const double cx = startX + sWidth / 2, cy = startY + sHeight / 2;
  for (const IconRow& row : kIcons) {
    if (uiControlName != row.command) continue;
    eng::draw_sprite(asset(row.sprite), row.frame, cx, cy);
    return;
  }
  for (const CaptionRow& row : kCaptions) {
    if (uiControlName != row.command) continue;
    eng::draw_text(cx, cy, row.caption);
    return;
  }
  if (uiControlName == "btnRecruitmentSlot" && eng::is_true(special0))
    eng::draw_sprite(special1, 0, cx, cy);
}

void obj_BtnSquare::draw_queue() const {
  const auto* q = eng::as<obj_QueuedAction>(queuedAction);
  if (!q || !eng::is_true(q->queuedActionActive)) return;
  const double cx = startX + sWidth / 2, cy = startY + sHeight / 2;
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  draw_text_shadow(cx, cy, eng::string(eng::ceil(q->queuedActionTimer / kStepsPerSecondShown)),
                   eng::c_white, kCountdownShadow, asset("fnt_InterfaceLarge"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  if (q->queuedActionCount > 1)
    draw_text_shadow(startX + kCountInset, startY + kCountInset, eng::string(q->queuedActionCount),
                     eng::c_white, kCountShadow, asset("fnt_Interface"));
}

}  // namespace game
