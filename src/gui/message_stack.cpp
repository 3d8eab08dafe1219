// The message boxes: posting, the column's layout, the life and fade of a box, its drawing and
// its close button.
#include "gui/message_stack.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/pause.h"
#include "game/sound.h"
#include "gui/hud_faces.h"
#include "gui/square_button.h"

namespace game {

namespace {

constexpr double kRowStep = 100;       ///< pixels from one box's top to the next older one's
constexpr double kBoxHeight = 96;      ///< pixels
constexpr double kCloseSize = 16;      ///< the close button as drawn, pixels
constexpr double kLifeSeconds = 30;    ///< before the fade begins
constexpr double kFadePerTick = 0.05;  ///< of the box's opacity, every half second
constexpr double kBarPad = 2;          ///< pixels of the bar above and below the heading
constexpr double kTextInset = 12;      ///< pixels from the panel's sides to its texts
constexpr double kBodyGap = 4;         ///< pixels from the bar to the body text
constexpr double kLineSpacing = 16;    ///< pixels from one body line to the next

double gui_width() {
  return eng::view_wview[0];
}
/// The left edge of the close button: flush with the right edge of the middle third.
double close_button_left() {
  return gui_width() / 2 + gui_width() / 6 - kCloseSize;
}

}  // namespace

void obj_MessageStack::create() {
  messageStack = eng::ds_list_create();
}

void obj_MessageStack::step() {
  const int n = eng::ds_list_size(messageStack);
  for (int k = 0; k < n; ++k) {
    const auto box =
        static_cast<eng::InstanceId>(eng::ds_list_find_value(messageStack, n - 1 - k).real());
    if (auto* b = eng::as<obj_MessageBox>(box)) b->startY = y + kRowStep * k;
  }
}

void obj_MessageStack::destroy() {
  eng::ds_list_destroy(messageStack);
  messageStack = -1;
}

void obj_MessageStack::room_end() {
  // Destroy does not run when the room ends; without this every play room would leave its list.
  if (eng::ds_exists(messageStack, eng::ds_type_list)) eng::ds_list_destroy(messageStack);
  messageStack = -1;
}

void obj_MessageBox::events(eng::EventTable<obj_MessageBox>& t) {
  t.alarm(0, &obj_MessageBox::fade_tick);
}

void obj_MessageBox::create() {
  header.clear();
  text.clear();
  exitButton = eng::instance_create<obj_BtnSquare>(close_button_left(), y);
  startX = x;
  startY = y;
  width = gui_width() / 3;
  height = kBoxHeight;
  if (auto* b = eng::as<obj_BtnSquare>(exitButton)) {
    const eng::AssetIndex sprite = eng::asset_get_index("spr_BtnSquare");
    b->start_xscale = kCloseSize / eng::sprite_get_width(sprite);
    b->start_yscale = kCloseSize / eng::sprite_get_height(sprite);
    // The mask shrinks with the drawing, so only the drawn button takes the click: a full-size
    // mask would reach 40 pixels past the box and into its text, closing it from a click
    // beside it.
    b->image_xscale = b->start_xscale;
    b->image_yscale = b->start_yscale;
    b->uiControlName = "btnCloseWindow";
    b->assocWindow = static_cast<double>(id);
  }
  scr_play_sound(sound_asset("sfx_Alert"), false);
  scr_declare_alarms(*this);
  alarm[0] = eng::room_speed * kLifeSeconds;
}

void obj_MessageBox::step() {
  if (auto* b = eng::as<obj_Btn>(exitButton)) {
    b->startX = close_button_left();
    b->startY = startY;
  }
}

// However it goes, closed or faded out, the box leaves the column, so the older ones move up
// into its place.
void obj_MessageBox::destroy() {
  eng::instance_destroy(exitButton);
  if (const auto* stack = eng::first<obj_MessageStack>();
      stack && eng::ds_exists(stack->messageStack, eng::ds_type_list)) {
    const int at = eng::ds_list_find_index(stack->messageStack, static_cast<double>(id));
    if (at >= 0) eng::ds_list_delete(stack->messageStack, at);
  }
}

void obj_MessageBox::fade_tick() {
  image_alpha -= kFadePerTick;
  if (eng::real_gt(image_alpha, 0))
    alarm[0] = eng::room_speed / 2;
  else
    instance_destroy();
}

void obj_MessageBox::draw_gui() {
  if (hud_faces_hidden()) return;
  eng::draw_set_alpha(image_alpha);
  eng::draw_sprite_stretched(eng::asset_get_index("spr_ObjectiveBox"), 0, startX, startY, width,
                             height);
  // The bar is as tall as the heading's line, so the heading stands on it and not on the border.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double bar = eng::string_height("A") + 2 * kBarPad;
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(startX, startY, startX + width, startY + bar, false);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_text(startX + kTextInset, startY + kBarPad, header);
  // Nothing is clipped: a long text runs on below the panel.
  eng::draw_text_ext(startX + kTextInset, startY + bar + kBodyGap, text, kLineSpacing,
                     width - 2 * kTextInset);
  eng::draw_set_alpha(1);
}

double scr_add_message(const std::string& header, const std::string& text) {
  const auto* stack = eng::first<obj_MessageStack>();
  const eng::InstanceId id =
      eng::instance_create<obj_MessageBox>(stack ? stack->x : 0, stack ? stack->y : 0);
  if (auto* box = eng::as<obj_MessageBox>(id)) {
    box->header = header;
    box->text = text;
  }
  if (stack) eng::ds_list_add(stack->messageStack, static_cast<double>(id));
  return 0;
}

double scr_destroy_message(eng::InstanceId box) {
  if (!dynamic_cast<obj_MessageBox*>(eng::find_instance(box))) return 0;
  // A box the stack never listed still closes: its button is the player's only way to shut it.
  eng::instance_destroy(box);
  return 0;
}

}  // namespace game
