// The square buttons' shared face, and the large button's: body, lock, glow, the build panel's
// icons and captions, its training queue.
#include "gui/square_button.h"

#include <algorithm>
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
#include "game/globals.h"
#include "gui/hud_faces.h"
#include "hud_panels/square_button_items.h"
#include "menus/settings/settings_row.h"
#include "text/text_effects.h"

namespace game {

namespace {

constexpr double kStepsPerSecondShown = 30;  ///< the countdown counts seconds at 30 steps each
constexpr double kCountInset = 4;
constexpr double kCountdownShadow = 3, kCountShadow = 2;
constexpr double kGlowRate = 0.05, kGlowStep = 2;
constexpr double kIconInset = 8;  ///< a building's picture stands this far inside the body
constexpr double kTileSize = 32, kShrunkTileScale = 0.75, kShrunkTileInset = 2;

eng::AssetIndex asset(std::string_view name) {
  return eng::asset_get_index(name);
}

/// The build panel's buttons.
constexpr FaceRow kBuildRows[] = {
    {"btnBuildWall", FaceLook::Centred, "spr_Wall"},
    {"btnBuildTurret", FaceLook::Centred, "spr_Wall", 0, 0, 0, "spr_Tower"},
    {"btnBuildHealingTurret", FaceLook::Centred, "spr_Wall", 0, 0, 0, "spr_HealingTower"},
    {"btnBuildSLight", FaceLook::Centred, "spr_SmallLight"},
    {"btnBuildLLight", FaceLook::Centred, "spr_StreetLamp"},
    {"btnBuildBarrel", FaceLook::Centred, "spr_Barrel"},
    {"btnBuildPortalDisabler", FaceLook::Centred, "spr_PortalDisabler"},
    {"btnBuildBush", FaceLook::Centred, "spr_BerryBush"},
    {"btnBuildSearchlight", FaceLook::OnCentre, "spr_Searchlight", 2},
    {"btnBuildAutoturret", FaceLook::OnCentre, "spr_AutoTurret", 2},
    {"btnBuildImmturret", FaceLook::OnCentre, "spr_ImmTurret", 2},
    {"btnBuildRepairTurret", FaceLook::OnCentre, "spr_RepairTurret", 2},
    {"btnBuildHiddenSpikes", FaceLook::CornerOnCentre, "spr_HiddenSpikes"},
    {"btnBuildMill", FaceLook::Stretched, "spr_LumberCamp"},
    {"btnBuildMine", FaceLook::Stretched, "spr_MiningCamp"},
    {"btnBuildWharf", FaceLook::Stretched, "spr_Wharf"},
    {"btnBuildGranary", FaceLook::Stretched, "spr_Granary"},
    {"btnBuildFarm", FaceLook::Stretched, "spr_FarmSmall", 4},
    {"btnBuildTownCenter", FaceLook::Stretched, "spr_TownHall"},
    {"btnBuildBarracks", FaceLook::Stretched, "spr_Barracks"},
    {"btnBuildArmory", FaceLook::Stretched, "spr_Armory"},
    {"btnBuildForge", FaceLook::Stretched, "spr_Forge"},
    {"btnBuildTransporter", FaceLook::Stretched, "spr_Transporter"},
    {"btnBuildWorkshop", FaceLook::Stretched, "spr_Workshop"},
    {"btnBuildTree", FaceLook::Stretched, "spr_Tree"},
    {"btnBuildFish", FaceLook::Stretched, "spr_StrucIcons", 14},
    {"btnBuildTeleporter", FaceLook::Stretched, "spr_Teleporter", 2},
    {"btnBuildFountain", FaceLook::Stretched, "spr_Fountain", 2},
    // The ground follows the map's biome; the boost paths are always the grassland's.
    {"btnBuildGrass", FaceLook::Tile, nullptr, 0, 0, 0},
    {"btnBuildWater", FaceLook::Tile, nullptr, 0, 32, 0},
    {"btnBuildDirt", FaceLook::Tile, nullptr, 0, 64, 0},
    {"btnBuildBlueFlowers", FaceLook::Tile, nullptr, 0, 0, 32},
    {"btnBuildRedFlowers", FaceLook::Tile, nullptr, 0, 32, 32},
    {"btnBuildRocks", FaceLook::Tile, nullptr, 0, 64, 32},
    {"btnBuildStone", FaceLook::Tile, nullptr, 0, 0, 64},
    {"btnBuildDirtRoad", FaceLook::Tile, nullptr, 0, 32, 64},
    {"btnBuildStoneRoad", FaceLook::Tile, nullptr, 0, 64, 64},
    {"btnBuildRoughGrass", FaceLook::Tile, nullptr, 0, 64, 96},
    {"btnBuildFarmland", FaceLook::Tile, nullptr, 0, 64, 128},
    {"btnBuildDamageBoostPath", FaceLook::Tile, "bgd_EnvironmentTiles", 0, 0, 224},
    {"btnBuildDefenseBoostPath", FaceLook::Tile, "bgd_EnvironmentTiles", 0, 32, 224},
    {"btnBuildRegenBoostPath", FaceLook::Tile, "bgd_EnvironmentTiles", 0, 64, 224},
    {"btnBuildDelete", FaceLook::Caption, "X"},
};

/// The background a tile row cuts from: its own, or the map's tile set (none without a
/// controller).
double tile_background(const FaceRow& row) {
  if (row.name) return static_cast<double>(asset(row.name));
  const auto* c = eng::first<obj_Controller>();
  return c ? static_cast<double>(c->tileset) : -1;
}

}  // namespace

void draw_setting_value(eng::InstanceId row, double x, double y) {
  const auto* s = eng::as<const obj_Setting>(row);
  if (!s) return;
  if (eng::real_eq(s->maxValue, 1)) {
    eng::draw_text(x, y, eng::real_eq(s->currentValue, 1) ? "On" : "Off");
    return;
  }
  if (eng::real_eq(s->currentValue, s->maxValue)) eng::draw_set_colour(eng::c_red);
  eng::draw_text(x, y, eng::string(s->currentValue));
}

void SquareFace::draw_glow(double step) {
  draw_body(kFrameHover, std::abs(std::sin(kGlowRate * glowCounter)));
  glowCounter += step;
}

bool SquareFace::draw_row(std::span<const FaceRow> rows, double inset) const {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const FaceRow& r) { return uiControlName == r.command; });
  if (found == rows.end()) return false;
  const FaceRow& row = *found;
  const double cx = centre_x(), cy = centre_y();
  auto centred = [&](const char* name) {
    const double s = static_cast<double>(asset(name));
    eng::draw_sprite(s, row.frame, startX + sprite_width() / 2 - eng::sprite_get_width(s) / 2,
                     startY + sprite_height() / 2 - eng::sprite_get_height(s) / 2);
  };
  switch (row.look) {
    case FaceLook::Centred:
      centred(row.name);
      if (row.over) centred(row.over);
      break;
    case FaceLook::OnCentre:
      eng::draw_sprite(static_cast<double>(asset(row.name)), row.frame, cx, cy);
      break;
    case FaceLook::CornerOnCentre:
      eng::draw_sprite(static_cast<double>(asset(row.name)), row.frame, cx - kTileSize / 2,
                       cy - kTileSize / 2);
      break;
    case FaceLook::Stretched:
      eng::draw_sprite_stretched(static_cast<double>(asset(row.name)), row.frame, startX + inset,
                                 startY + inset, sWidth - 2 * inset, sHeight - 2 * inset);
      break;
    case FaceLook::Tile:
      if (const double bg = tile_background(row); bg >= 0)
        eng::draw_background_part(bg, row.left, row.top, kTileSize, kTileSize, cx - kTileSize / 2,
                                  cy - kTileSize / 2);
      break;
    case FaceLook::ShrunkTile:
      if (const double bg = tile_background(row); bg >= 0)
        eng::draw_background_part_ext(bg, row.left, row.top, kTileSize, kTileSize,
                                      startX + kShrunkTileInset, startY + kShrunkTileInset,
                                      kShrunkTileScale, kShrunkTileScale, eng::c_white, 1);
      break;
    case FaceLook::Caption:
      eng::draw_text(cx, cy, row.name);
      break;
  }
  return true;
}

void obj_BtnSquare::draw_gui() {
  obj_Btn::draw_gui();
  if (!hud_faces_hidden()) {
    draw_body(image_index, 1);
    if (locked()) {
      draw_body(kFrameLocked, 1);
    } else {
      if (eng::is_true(isGlowing)) draw_glow(kGlowStep);
      set_caption_style();
      if (uiControlName == "btnToggleBuild")
        eng::draw_text(centre_x(), centre_y(), eng::is_true(global.Paused) ? "<<" : "Build");
      else if (!draw_row(kBuildRows, kIconInset) && !draw_row(square_item_rows(), kIconInset))
        draw_square_item_readout(*this);
    }
  }
  draw_queue();
  eng::draw_set_font(static_cast<double>(asset("fnt_Interface")));
}

void obj_BtnSquare::draw_queue() const {
  const auto* q = eng::as<obj_QueuedAction>(queuedAction);
  if (!q || !eng::is_true(q->queuedActionActive)) return;
  const double cx = centre_x(), cy = centre_y();
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  draw_text_shadow(cx, cy, eng::string(eng::ceil(q->queuedActionTimer / kStepsPerSecondShown)),
                   eng::c_white, kCountdownShadow, asset("fnt_InterfaceLarge"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  if (eng::real_gt(q->queuedActionCount, 1))
    draw_text_shadow(startX + kCountInset, startY + kCountInset, eng::string(q->queuedActionCount),
                     eng::c_white, kCountShadow, asset("fnt_Interface"));
}

}  // namespace game
