// The GUI command object: where every clicked control's command is carried out.
#include "menus/commands/game_gui.h"

#include "dialogue/textbox.h"
#include "economy/training_queue.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "menus/commands/command_index.h"
#include "menus/commands/recruitment_commands.h"

namespace game {
namespace {

/// The command of a control, or of the control a training queue stands for.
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
  if (const CommandAction action = find_command(command)) action(command, control);
}

void obj_GameGui::create() {
  text_file = "P01M01_script";
  pointer = 0;
  can_skip = 0;
}

void obj_GameGui::events(eng::EventTable<obj_GameGui>& t) {
  t.user_event(0, &obj_GameGui::run_command);
  t.user_event(1, &obj_GameGui::open_textbox);
  t.user_event(2, &obj_GameGui::cancel_command);
}

void obj_GameGui::run_command() {
  const eng::InstanceId control = caller();
  scr_gui_command(command_of(control), control);
}

void obj_GameGui::open_textbox() {
  textbox_create(text_file, pointer, can_skip);
}

void obj_GameGui::cancel_command() {
  const eng::InstanceId control = caller();
  scr_gui_cancel_command(command_of(control), control);
}

}  // namespace game
