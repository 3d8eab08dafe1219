// The square buttons' shared face, and the large button's: body, lock, glow, the row of its
// command that its host gave, its training queue.
#include "gui/square_button.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "gui/hud_faces.h"
#include "text/outlined_text.h"

namespace game {

namespace {

constexpr double kCountInset = 4;
constexpr double kCountdownShadow = 3, kCountShadow = 2;
// The counter times the rate is an angle in radians. At 2 a frame the large button's glow moves on
// by 0.1 radian, so |sin| runs through one pulse in about 31 frames.
constexpr double kGlowRate = 0.05, kGlowStep = 2;
constexpr double kIconInset = 8;  ///< a building's picture stands this far inside the body
// A shrunk cell is 32 * 0.75 = 24 pixels wide, which with 2 pixels on either side fills a 28-pixel
// body.
constexpr double kTileSize = 32, kShrunkTileScale = 0.75, kShrunkTileInset = 2;

eng::AssetIndex asset(std::string_view name) {
  return eng::asset_get_index(name);
}

/// The rows each face has been given, table by table.
std::vector<std::span<const FaceRow>>& tables(FaceSize size) {
  // Built at the first call, so a host can add rows even before this file's globals are set up.
  static std::vector<std::span<const FaceRow>> large, small;
  return size == FaceSize::Large ? large : small;
}

QueueCountdownOf g_queue_countdown = nullptr;

/// The background a tile row cuts from: its own, or the map's tile set (none without a
/// controller).
double tile_background(const FaceRow& row) {
  // A result of -1 means no background; draw_row() tests for bg >= 0 and then draws no tile.
  if (row.name) return static_cast<double>(asset(row.name));
  const auto* c = eng::first<obj_Controller>();
  return c ? static_cast<double>(c->tileset) : -1;
}

}  // namespace

void add_face_rows(FaceSize size, std::span<const FaceRow> rows) {
  auto& added = tables(size);
  // Tables are told apart by the address of their first row, not by content, so a copy of the same
  // rows would be added as a second table.
  const bool known = std::any_of(added.begin(), added.end(),
                                 [&](std::span<const FaceRow> t) { return t.data() == rows.data(); });
  if (!known) added.push_back(rows);
}

const FaceRow* find_face_row(FaceSize size, std::string_view command) {
  // The first match in order of adding wins, and case counts: "btnbuildwall" does not find
  // "btnBuildWall".
  for (std::span<const FaceRow> t : tables(size))
    for (const FaceRow& r : t)
      if (command == r.command) return &r;
  return nullptr;
}

// The result views the vector itself, so a later add_face_rows() for the same size can move the
// storage and leave the span dangling.
std::span<const std::span<const FaceRow>> face_row_tables(FaceSize size) {
  return tables(size);
}

void set_queue_countdown(QueueCountdownOf countdown) {
  g_queue_countdown = countdown;
}

void SquareFace::draw_glow(double step) {
  // Drawn before the counter moves, so a new glow starts at sin 0 = 0, fully transparent, and a
  // counter of 30 gives |sin 1.5|, nearly opaque.
  draw_body(kFrameHover, std::abs(std::sin(kGlowRate * glowCounter)));
  glowCounter += step;
}

bool SquareFace::draw_row(FaceSize size, double inset) const {
  const FaceRow* found = find_face_row(size, uiControlName);
  if (!found) return false;
  const FaceRow& row = *found;
  const double cx = centre_x(), cy = centre_y();
  auto centred = [&](const char* name) {
    // Measured from the instance's sprite size, not from sWidth and sHeight as centre_x() and
    // centre_y() are. A 32-pixel icon on a 56-pixel sprite starts 28 - 16 = 12 pixels in.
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
      // The inset comes off both sides: 8 pixels on a 56-pixel body leave a picture of 40.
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
    case FaceLook::Readout:
      row.readout(*this);
      break;
  }
  // True even when a tile found no background to draw, because the command did have a row.
  return true;
}

void obj_BtnSquare::draw_gui() {
  obj_Btn::draw_gui();
  if (!hud_faces_hidden()) {
    draw_body(image_index, 1);
    // The lock takes the place of glow and content, so glowCounter stands still while the button
    // is locked.
    if (locked()) {
      draw_body(kFrameLocked, 1);
    } else {
      if (eng::is_true(isGlowing)) draw_glow(kGlowStep);
      // Must come before draw_row(), whose captions are drawn in whatever font, colour and
      // alignment are set.
      set_caption_style();
      draw_row(FaceSize::Large, kIconInset);
    }
  }
  // Outside the hidden check, so a running queue still shows its countdown when the HUD is hidden.
  draw_queue();
  eng::draw_set_font(static_cast<double>(asset("fnt_Interface")));
}

void obj_BtnSquare::draw_queue() const {
  if (!g_queue_countdown) return;
  const std::optional<QueueCountdown> q = g_queue_countdown(queuedAction);
  if (!q) return;
  const double cx = centre_x(), cy = centre_y();
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  draw_text_shadow(cx, cy, eng::string(q->seconds), eng::c_white, kCountdownShadow,
                   asset("fnt_InterfaceLarge"));
  // The count is placed by its top-left corner, so centring has to end first. It is reset even
  // when no count follows.
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  if (eng::real_gt(q->count, 1))
    draw_text_shadow(startX + kCountInset, startY + kCountInset, eng::string(q->count),
                     eng::c_white, kCountShadow, asset("fnt_Interface"));
}

}  // namespace game
