// The mouse cursor and its mouse-over labels.
#include "hud_panels/cursor.h"

#include <cmath>
#include <string>

#include "construction/structure.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/save_load_flags.h"
#include "gui/button.h"
#include "gui/hud_faces.h"
#include "text/draw_box.h"
#include "world/node_flags.h"
#include "world/notes.h"

namespace game {

namespace {

// Moves the pointer with the mouse in the step, then works in two drawing passes that share
// image_index. The world pass resets that frame, walks the label table and lets each label it
// draws replace the frame; the GUI pass only shows what was left there. The world pass therefore
// has to run before the GUI pass in a frame, or the pointer shows the previous choice. Table rows
// name their objects as text, looked up at each draw.
constexpr double kFrameInterface = 0, kFrameDefault = 1;
constexpr double kLabelMargin = 2;  ///< pixels round the label's text, not scaled

/// When a row's label shows: always, or by the nearest node of its kind being still there or
/// spent, or with the nearest note's own text.
enum class LabelWhen { Always, Unspent, Spent, Note };

// One line of the label table. The text stays empty for a Note row, whose words come from the note
// itself, and frame is the image_index the cursor takes if this row draws.
struct LabelRow {
  const char* object;
  const char* text;
  LabelWhen when;
  double frame;
};

// Every row is tried, in this order: where several match, the later label lies on top and its
// frame is the one shown.
constexpr LabelRow kLabelRows[] = {
    {"obj_Plot", "Building Plot", LabelWhen::Always, 7},
    {"obj_Wall", "Wall", LabelWhen::Always, 0},
    {"obj_Tower", "Pulser", LabelWhen::Always, 0},
    {"obj_HealingTower", "Healing Pulser", LabelWhen::Always, 0},
    {"obj_AutoTurret", "Turret", LabelWhen::Always, 0},
    {"obj_ImmTurret", "Bombard Turret", LabelWhen::Always, 0},
    {"obj_RepairTurret", "Repair Turret", LabelWhen::Always, 0},
    {"obj_HiddenSpikes", "Hidden Spikes", LabelWhen::Always, 0},
    {"obj_LumberCamp", "Lumber camp", LabelWhen::Always, 0},
    {"obj_Wharf", "Wharf", LabelWhen::Always, 0},
    {"obj_Farm", "Farm", LabelWhen::Always, 6},
    {"obj_Granary", "Granary - trains farmers.", LabelWhen::Always, 0},
    {"obj_MiningCamp", "Mining camp", LabelWhen::Always, 0},
    {"obj_TownHall", "Town Shelter", LabelWhen::Always, 0},
    {"obj_HumanWallLarge", "City Wall", LabelWhen::Always, 0},
    {"obj_Teleporter", "Teleporter", LabelWhen::Always, 8},
    {"obj_TreeParent", "Tree", LabelWhen::Unspent, 2},
    {"obj_TreeParent", "Stump", LabelWhen::Spent, 2},
    {"obj_Fish", "Fish", LabelWhen::Unspent, 3},
    {"obj_BerryBush", "Berry Bush", LabelWhen::Unspent, 5},
    {"obj_MineableBlock", "Loose Stone", LabelWhen::Always, 4},
    {"obj_MobSpawner", "Portal", LabelWhen::Always, 0},
    {"obj_LootCrate", "Loot", LabelWhen::Always, 6},
    {"obj_MoveableStone", "Stone", LabelWhen::Always, 6},
    {"obj_Note", "", LabelWhen::Note, 6},
    {"obj_ObjectivePortalFragment", "Portal Fragment", LabelWhen::Always, 6},
    {"obj_ZezeruHut", "Zezeru Hut", LabelWhen::Always, 0},
    {"obj_ZezeruPrison", "Zezeru Prison Cell", LabelWhen::Always, 0},
    {"obj_ZezeruTurret", "Zezeru Turret", LabelWhen::Always, 0},
    {"obj_PlayerSoldier", "Soldier", LabelWhen::Always, 0},
    {"obj_Lumberjack", "Lumberjack", LabelWhen::Always, 0},
    {"obj_Fisherman", "Fisher", LabelWhen::Always, 0},
    {"obj_Miner", "Miner", LabelWhen::Always, 0},
};

// Searches by distance alone, so the result need not lie under the mouse; the box test in
// scr_draw_tooltip decides that. Null when no active instance is found.
eng::Instance* nearest_to_mouse(eng::ObjectIndex kind) {
  return eng::find_active(eng::instance_nearest(eng::mouse_x(), eng::mouse_y(), kind));
}

// Drops the fraction before comparing: 0.9 becomes 0 and fails, 1.5 becomes 1 and passes, and
// negatives fail.
bool whole_above_zero(double v) {
  return std::trunc(v) > 0;
}

// With no flags object present, this counts as neither saving nor loading.
bool saving_or_loading() {
  const SaveLoadFlags* s = save_load_flags();
  return s && (whole_above_zero(s->isLoading) || whole_above_zero(s->isSaving));
}

/// The row's label; nothing when the row needs a node or note of its kind and the room has none.
void draw_row(obj_Cursor& self, const LabelRow& row) {
  const eng::ObjectIndex kind = eng::objects().find(row.object);
  // A name the object table does not know skips its row without an error.
  if (kind < 0) return;
  switch (row.when) {
    case LabelWhen::Always:
      scr_draw_tooltip(self, kind, row.text, 1, row.frame);
      return;
    case LabelWhen::Unspent:
    case LabelWhen::Spent: {
      const eng::Instance* nearest = nearest_to_mouse(kind);
      if (!nearest) return;
      const auto* node = dynamic_cast<const NodeFlags*>(nearest);
      // An instance that carries no NodeFlags counts as unspent.
      const bool spent = node && eng::is_true(node->isThresked);
      // For a tree with isThresked 1, the "Tree" row passes show 0 and the "Stump" row passes 1,
      // so at most one of the pair draws.
      const bool show = row.when == LabelWhen::Spent ? spent : !spent;
      scr_draw_tooltip(self, kind, row.text, show ? 1 : 0, row.frame);
      return;
    }
    case LabelWhen::Note: {
      const auto* note = dynamic_cast<const obj_Note*>(nearest_to_mouse(kind));
      if (note) scr_draw_tooltip(self, kind, note->tooltip, 1, row.frame);
      return;
    }
  }
}

}  // namespace

void obj_Cursor::create() {
  image_speed = 0;
}

void obj_Cursor::step() {
  x = eng::mouse_x();
  y = eng::mouse_y();
  // The test looks at the position just assigned, so x and y must be set first. By the tests, 96
  // pixels left of the view still follows the mouse and 97 goes to the corner.
  if (!eng::is_true(in_view(*this))) {
    x = eng::view_xview[0];
    y = eng::view_yview[0];
  }
}

void obj_Cursor::draw() {
  if (hud_faces_hidden()) return;
  // scr_draw_tooltip sets font and colour but not alignment, and places its text by the top-left
  // corner. Alignment left over from other drawing would shift the text off its panel.
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_halign(eng::fa_left);
  scr_mouse_over_object(*this);
}

void obj_Cursor::draw_gui() {
  if (hud_faces_hidden()) return;
  // Subtracting the view's origin turns the room position into a screen one: x 900 with the view
  // at 600 draws at 300.
  eng::draw_sprite_ext(sprite_index, image_index, x - eng::view_xview[0], y - eng::view_yview[0], 1,
                       1, 0, eng::c_white, 1);
}

double scr_mouse_over_object(obj_Cursor& self) {
  // Reset first, so every early return below that sets no frame leaves the default pointer instead
  // of the last label's.
  self.image_index = kFrameDefault;
  if (saving_or_loading()) return -1;
  if (eng::keyboard_check(eng::vk_control)) return 0;
  const double mx = eng::mouse_x(), my = eng::mouse_y();
  // One test while the mouse is over empty ground, before the many point tests below.
  if (self.place_empty(mx, my)) return 0;
  // Comes after the empty-ground test, so a pause shows frame 0 over a wall but leaves frame 1
  // over bare ground.
  if (eng::is_true(global.Paused) ||
      eng::collision_point(mx, my, eng::object_index_of<obj_GuiElement>(), false, false) !=
          eng::noone) {
    self.image_index = kFrameInterface;
    return 0;
  }
  for (const LabelRow& row : kLabelRows) draw_row(self, row);
  return 0;
}

double scr_draw_tooltip(obj_Cursor& self, eng::ObjectIndex kind, std::string_view text, double show,
                        double frame) {
  const double mx = eng::mouse_x(), my = eng::mouse_y();
  // Written as a negated comparison, so a NaN in show draws nothing, just as 0.5 does.
  if (eng::collision_point(mx, my, kind, false, false) == eng::noone || !(show > 0.5)) return 0;
  std::string label(text);
  // The match is on the text, not on kind. If the nearest soldier is missing or is no
  // obj_Structure, the word "Soldier" stays.
  if (label == "Soldier") {
    const eng::ObjectIndex soldier = eng::objects().find("obj_PlayerSoldier");
    if (const auto* s = dynamic_cast<const obj_Structure*>(nearest_to_mouse(soldier)))
      label = s->title;
  }
  const auto* controller = eng::first<obj_Controller>();
  const double xr = controller ? controller->xRatio : 1, yr = controller ? controller->yRatio : 1;
  // Must precede the measuring below, which uses the current font.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  // Both margins are added before scaling: text 40 wide gives 44, and a panel of 22 at xRatio 0.5.
  const double w = eng::string_width(label) + 2 * kLabelMargin;
  const double h = eng::string_height(label) + 2 * kLabelMargin;
  // Starts the panel past the pointer's scaled width: a 24-pixel sprite at xRatio 0.5 puts it 12
  // to the right of the mouse.
  const double left = mx + eng::sprite_get_width(self.sprite_index) * xr;
  draw_box_bgd(left, my, left + xr * w, my + yr * h, eng::asset_get_index("spr_ObjectiveBox"));
  eng::draw_set_colour(eng::c_white);
  eng::draw_text_transformed(left + kLabelMargin, my + kLabelMargin, label, xr, yr, 0);
  // Set only once a label is drawn, so a row that fails its test keeps the frame of an earlier
  // one.
  self.image_index = frame;
  return 1;
}

}  // namespace game
