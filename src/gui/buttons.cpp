// Button clicks and tooltips.
#include "gui/buttons.h"

#include "economy/training_queue.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"

namespace game {

namespace {

constexpr double kStepsPerSecondShown = 30;  ///< the countdown counts seconds at 30 steps each
constexpr double kCountInset = 4;

}  // namespace

void scr_raise_gui_event(int n) {
  // Only the first command object found gets the event; with none in the room the release does
  // nothing further.
  const eng::InstanceId gui = eng::instance_find(eng::objects().find("obj_GameGui"), 0);
  if (gui != eng::noone) eng::event_user(gui, n);
}

void obj_Btn::left_released() {
  scr_raise_gui_event(0);
}

void obj_Btn::right_released() {
  scr_raise_gui_event(2);
}

void obj_Btn::destroy() {
  drop_queue();
}

void obj_Btn::room_end() {
  drop_queue();
}

// Items still waiting are lost with their price.
void obj_Btn::drop_queue() {
  // The queue may already be gone while its id is still held here, so its existence is checked
  // before destroying it.
  if (queuedAction != eng::noone && eng::instance_exists(queuedAction))
    eng::instance_destroy(queuedAction);
  // Clearing the id makes a second call harmless, since both destroy and room end come here.
  queuedAction = eng::noone;
}

void obj_BtnSquare::draw_gui() {
  const auto* q = eng::as<obj_QueuedAction>(queuedAction);
  if (!q) return;
  eng::draw_set_colour(eng::c_white);
  // A queue that is not active shows no countdown, though its count can still appear.
  if (eng::real_eq(q->queuedActionActive, 1)) {
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    // Rounding up keeps a started second visible: 31 steps left show 2, 30 show 1, and 0 appears
    // only when the timer has run out.
    eng::draw_text((bbox_left() + bbox_right()) / 2, (bbox_top() + bbox_bottom()) / 2,
                   eng::string(eng::ceil(q->queuedActionTimer / kStepsPerSecondShown)));
  }
  if (q->queuedActionCount > 1) {
    // Set again because the countdown above may have left the alignment centred.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_text(x + kCountInset, y + kCountInset, eng::string(q->queuedActionCount));
  }
  // Alignment outlives this call, so later text would inherit the centring without this reset.
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
}

void scr_setup_button_hover(eng::InstanceId button, const std::string& title,
                            const std::string& description, double goldCost, double woodCost,
                            double hoverType) {
  auto* b = eng::as<obj_Btn>(button);
  if (!b) return;
  b->hoverTitle = title;
  b->hoverDescription = description;
  b->hoverGoldCost = goldCost;
  b->hoverWoodCost = woodCost;
  b->hoverType = hoverType;
}

}  // namespace game
