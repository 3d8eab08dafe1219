// The info box's panel, its selection frame, its hot keys and the end of its buttons.
#include "hud/info_box.h"

#include <optional>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/combatant.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/hud_readings.h"
#include "game/instance_helpers.h"
#include "game/pause.h"
#include "gui/button.h"
#include "gui/hud_faces.h"
#include "hud/health_bar.h"
#include "text/outlined_text.h"

namespace game {

namespace {

constexpr double kTeal = 8421376;
constexpr double kTitleTop = 20;
constexpr double kBarInset = 30;  ///< the bars' margin at either side of the panel
// Rows are offsets from the panel's top. kRowMiddle is about half of kBarHeight and centres a
// bar's text on it: the health text sits at 44 + 7 = 51.
constexpr double kHealthRow = 44, kXpRow = 65, kBarHeight = 15, kRowMiddle = 7;
constexpr double kLevelInset = 35;
constexpr double kFrameMargin = 2;
constexpr double kCentredAlpha = 0.4, kCornerAlpha = 0.2, kTargetAlpha = 0.4;

/// What the panel shows of its owner; an owner that is gone or has no readings shows the defaults.
HudReadings readings_of(const eng::Instance* owner) {
  HudReadings r;
  // The cast also gives null for a null owner, so callers may pass the result of a failed lookup.
  if (const auto* o = dynamic_cast<const GameObject*>(owner)) o->read_hud(r);
  return r;
}

/// The share of a bar that is filled; an owner without a full value fills none of it.
double share(double value, double full) {
  // The test keeps a zero full value from being divided by. The result has no upper limit: 150 of
  // 100 gives 1.5, and the fill then runs past its track.
  return full > 0 ? value / full : 0;
}

/// A translucent rectangle with a black outline.
void frame(double x1, double y1, double x2, double y2, double colour, double alpha) {
  // The fill goes first so that the outline stays visible on top. Alpha is put back to 1, but the
  // draw colour is left black.
  eng::draw_set_colour(colour);
  eng::draw_set_alpha(alpha);
  eng::draw_rectangle(x1, y1, x2, y2, false);
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(x1, y1, x2, y2, true);
  eng::draw_set_alpha(1);
}

// Takes the id by reference and resets it, so that a later ds_exists test on the box's field does
// not meet the id of a wiped list.
void wipe(eng::DsId& list) {
  if (eng::ds_exists(list, eng::ds_type_list)) scr_wipe_list(list);
  list = eng::noone;
}

// A missing list or an unlisted button is no error, so a caller can try each list of the box
// without knowing which ones hold the button.
void remove_from(eng::DsId list, eng::InstanceId button) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int at = eng::ds_list_find_index(list, button);
  if (at >= 0) eng::ds_list_delete(list, at);
}

}  // namespace

void obj_SelectedInfoBox::events(eng::EventTable<obj_SelectedInfoBox>& t) {
  // Bound to the release of the key, so holding it down does not repeat the command. Each binding
  // is a separate instance of press, with the button's field fixed at compile time.
  t.key_release('Z', &obj_SelectedInfoBox::press<&obj_SelectedInfoBox::btnSleep>);
  t.key_release('U', &obj_SelectedInfoBox::press<&obj_SelectedInfoBox::btnUpgrade>);
  t.key_release('T', &obj_SelectedInfoBox::press<&obj_SelectedInfoBox::btnSetHome>);
  t.key_release(eng::vk_delete, &obj_SelectedInfoBox::press<&obj_SelectedInfoBox::btnDestroy>);
}

void obj_SelectedInfoBox::create() {
  master = eng::noone;
  const eng::AssetIndex panel = eng::asset_get_index("spr_InfoPanel");
  // The size comes from the sprite; draw_gui places the panel by it, and the special buttons'
  // columns start from the width.
  width = eng::sprite_get_width(panel);
  height = eng::sprite_get_height(panel);
  upgradeText = "Upgrade to give the wall higher defenses (U)";
  spriteCentered = 0;
  scr_declare_alarms(*this);
}

// The hot key acts as a click and a leave of the button, so it runs its command as a click does.
template <eng::InstanceId obj_SelectedInfoBox::*Button>
void obj_SelectedInfoBox::press() {
  // A hidden box still receives key events, and the keys must reach only the box on show.
  if (eng::is_true(global.Paused) || !visible) return;
  const eng::InstanceId button = this->*Button;
  // The field can hold noone or the id of a button destroyed since, because dropping a button
  // clears it from the lists but not from this field.
  if (button == eng::noone || !eng::instance_exists(button)) return;
  eng::event_perform(button, eng::Event::left_released);
  eng::event_perform(button, eng::Event::mouse_leave);
}

void obj_SelectedInfoBox::destroy() {
  wipe(btnlist);
  wipe(commonBtnList);
  wipe(specialBtnList);
  // Clears the selection only if it is still this box's owner; when another instance has been
  // selected meanwhile, that choice stays.
  if (auto* c = eng::first<obj_Controller>(); c && c->infoBoxTarget == master)
    c->infoBoxTarget = eng::noone;
}

void obj_SelectedInfoBox::draw_gui() {
  if (hud_faces_hidden()) return;
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  const double left = w - width, top = h - height;
  // With the owner gone or deactivated the panel is still drawn, using the default readings.
  const HudReadings r = readings_of(eng::find_active(master));
  eng::draw_sprite(eng::asset_get_index("spr_InfoPanel"), 0, left, top);
  eng::draw_set_font(static_cast<double>(eng::asset_get_index("fnt_Interface")));
  eng::draw_set_halign(eng::fa_center);
  draw_text_outline(w - width / 2, top + kTitleTop, r.title, eng::c_white, kTeal);

  const double trackLeft = left + kBarInset, trackWidth = width - 2 * kBarInset;
  double ratio = share(r.hp, r.startHealth);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_HealthEmpty"), 0, trackLeft,
                             top + kHealthRow, trackWidth, kBarHeight);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_healthbar"), 0, trackLeft, top + kHealthRow,
                             trackWidth * ratio, kBarHeight);
  // The overlay's opacity is the health share as well as its length: 30 of 120 hit points gives a
  // quarter of the track, a quarter opaque, so the red shows through more as health falls.
  eng::draw_set_alpha(ratio);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_shieldBar"), 0, trackLeft, top + kHealthRow,
                             trackWidth * ratio, kBarHeight);
  eng::draw_set_alpha(1);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  draw_text_outline(w - width / 2, top + kHealthRow + kRowMiddle,
                    "HP: " + eng::string(r.hp) + "/" + eng::string(r.startHealth), eng::c_white,
                    kTeal);
  // Alignment is global draw state, so it is put back here, before the return that ends the panel
  // for owners without experience.
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  if (!r.withXp) return;

  ratio = share(r.xp, r.xpToLevel);
  const eng::AssetIndex xpBar = eng::asset_get_index("spr_xpbar");
  eng::draw_sprite_stretched(eng::asset_get_index("spr_HealthEmpty"), 0, trackLeft, top + kXpRow,
                             trackWidth, kBarHeight);
  eng::draw_sprite_stretched(xpBar, 0, trackLeft, top + kXpRow, trackWidth * ratio, kBarHeight);
  eng::draw_set_alpha(ratio);
  eng::draw_sprite_stretched(xpBar, 0, trackLeft, top + kXpRow, trackWidth * ratio, kBarHeight);
  eng::draw_set_alpha(1);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  draw_text_outline(w - width / 2, top + kXpRow + kRowMiddle,
                    eng::string(r.xp) + " XP /" + eng::string(r.xpToLevel) + " XP", eng::c_white,
                    kTeal);
  // Only the horizontal alignment changes: the level label shares the experience row and still
  // needs the middle vertical alignment, which is reset after it.
  eng::draw_set_halign(eng::fa_left);
  draw_text_outline(left + kLevelInset, top + kXpRow + kRowMiddle, "LEVEL " + eng::string(r.level),
                    eng::c_white, kTeal);
  eng::draw_set_valign(eng::fa_top);
}

void obj_SelectedInfoBox::draw() {
  const eng::Instance* owner = eng::find_active(master);
  if (!owner || hud_faces_hidden()) return;
  // Made and destroyed within one call. No path between here and the destroy at the end returns
  // early, and a new one would have to free the list first.
  listOfSelectedObjects = eng::ds_list_create();
  // A soldier of a battalion is selected with the whole battalion.
  const eng::ObjectIndex soldier = eng::objects().find("obj_PlayerSoldier");
  const auto* fighter = dynamic_cast<const Combatant*>(owner);
  // Any failed step, such as an owner that is no Combatant or a battalion that is gone, leaves
  // this null, and the owner is then framed alone.
  const auto* battalion =
      fighter ? dynamic_cast<const BattalionFields*>(eng::find_instance(fighter->battalion))
              : nullptr;
  if (eng::instance_exists(soldier) && owner->object_index == soldier && battalion &&
      eng::ds_exists(battalion->unitList, eng::ds_type_list)) {
    for (int k = 0; k < eng::ds_list_size(battalion->unitList); ++k)
      eng::ds_list_add(listOfSelectedObjects, eng::ds_list_find_value(battalion->unitList, k));
  } else {
    eng::ds_list_add(listOfSelectedObjects, static_cast<double>(owner->id));
  }
  const double m = kFrameMargin;
  for (int k = 0; k < eng::ds_list_size(listOfSelectedObjects); ++k) {
    const eng::Instance* u = eng::find_active(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(listOfSelectedObjects, k).real()));
    // A battalion's list can name units that are gone or deactivated; those are passed over.
    if (!u) continue;
    const double colour = u->id == owner->id ? eng::c_yellow : eng::c_blue;
    // The two branches differ in where the sprite lies around the position. For a 32-pixel sprite
    // at x 100 the centred frame runs from 82 to 118, the other from 98 to 134.
    if (eng::is_true(spriteCentered))
      frame(u->x - u->sprite_width() / 2 - m, u->y - u->sprite_height() / 2 - m,
            u->x + u->sprite_width() / 2 + m, u->y + u->sprite_height() / 2 + m, colour,
            kCentredAlpha);
    else
      frame(u->x - m, u->y - m, u->x + u->sprite_width() + m, u->y + u->sprite_height() + m,
            colour, kCornerAlpha);
  }
  // A friendly unit's work or foe; obj_PlayerNPC itself is no unit kind.
  const std::optional<eng::InstanceId> unitTarget = readings_of(owner).unitTarget;
  // An owner whose readings carry no unitTarget leaves maTarget untouched. For the rest it is
  // stored even when the target is not active, and only the frame is skipped.
  if (unitTarget && owner->object_index != eng::objects().find("obj_PlayerNPC")) {
    maTarget = *unitTarget;
    if (const eng::Instance* t = eng::find_active(maTarget))
      frame(t->x - m, t->y - m, t->x + t->sprite_width() + m, t->y + t->sprite_height() + m,
            eng::c_blue, kTargetAlpha);
  }
  // Data structure lists are not freed with the instance or the call, so without this each drawn
  // frame would leave one behind.
  eng::ds_list_destroy(listOfSelectedObjects);
  listOfSelectedObjects = eng::noone;
  eng::draw_set_colour(eng::c_black);
}

void scr_drop_info_box_button(obj_SelectedInfoBox& box, eng::InstanceId button) {
  // The id leaves the lists even if the button itself is already gone, so the lists keep no dead
  // entry.
  remove_from(box.btnlist, button);
  remove_from(box.commonBtnList, button);
  remove_from(box.specialBtnList, button);
  if (!scr_info_box_button(button)) return;
  // A hidden box's buttons are deactivated, so the button is woken before it is destroyed.
  eng::instance_activate_object(button);
  eng::instance_destroy(button);
}

obj_Btn* scr_info_box_button(eng::InstanceId button) {
  // Uses find_instance and not find_active, since the button of a hidden box is deactivated and
  // must still be found.
  return dynamic_cast<obj_Btn*>(eng::find_instance(button));
}

}  // namespace game
