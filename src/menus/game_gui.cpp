// The command dispatcher.
#include "menus/game_gui.h"

#include "construction/recruitment.h"
#include "economy/training_queue.h"
#include "engine/runtime.h"
#include "gui/buttons.h"
#include "settlers/garrison.h"

namespace game {
namespace {

std::string command_of(eng::InstanceId control) {
  if (const auto* q = eng::as<obj_QueuedAction>(control)) return q->uiControlName;
  return eng::get(control, &obj_Btn::uiControlName, std::string());
}

eng::InstanceId caller() {
  const eng::Instance* c = eng::other_instance();
  return c ? c->id : eng::noone;
}

}  // namespace

void scr_gui_command(const std::string& command, eng::InstanceId control) {
  if (const RecruitKind* kind = recruit_kind_of(command)) {
    scr_purchase(*kind, control);
  } else if (command == "btnGarrison") {
    scr_toggle_garrison();
  }
}

void scr_gui_cancel_command(const std::string& command, eng::InstanceId control) {
  if (const RecruitKind* kind = recruit_kind_of(command)) scr_cancel_purchase(*kind, control);
}

void obj_GameGui::events(eng::EventTable<obj_GameGui>& t) {
  t.user_event(0, &obj_GameGui::run_command);
  t.user_event(2, &obj_GameGui::cancel_command);
}

void obj_GameGui::run_command() {
  const eng::InstanceId control = caller();
  scr_gui_command(command_of(control), control);
}

void obj_GameGui::cancel_command() {
  const eng::InstanceId control = caller();
  scr_gui_cancel_command(command_of(control), control);
}

}  // namespace game
