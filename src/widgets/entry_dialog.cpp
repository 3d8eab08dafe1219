/*
 * Asks for a widget's text or number through an asynchronous dialog and takes the reply in a later
 * event. The request id in uitextboxmsg links the two steps. The mute list is filled when asking
 * and given back first on any reply, before the id is compared.
 */
#include "widgets/entry_dialog.h"

#include "engine/dialogs.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "widgets/ui_button.h"

namespace game {

void EntryDialogField::ask_entry(ui_defaults& self, const std::string& default_text) {
  // Nothing in the kit reacts to the mouse while the dialog is up.
  eng::each<ui_defaults>([this](ui_defaults& w) { muted.mute(w); });
  self.uitextboxmsg = eng::real_eq(uiGetNumber, 0)
                          ? eng::get_string_async(self.uiTextLabel, default_text)
                          : eng::get_integer_async(self.uiTextLabel, default_text);
}

void EntryDialogField::take_entry_answer(ui_defaults& self, double limit) {
  muted.give_back();
  const double asked = eng::ds_map_find_value(eng::async_load, "id").real();
  // A cancelled dialog leaves the text, testvalue and modified as they were.
  if (eng::real_eq(asked, self.uitextboxmsg) &&
      eng::ds_map_find_value(eng::async_load, "status").truthy()) {
    if (eng::real_eq(uiGetNumber, 0)) {
      testvalue = eng::ds_map_find_value(eng::async_load, "result");
      if (!eng::string(testvalue).empty()) self.uiTextValue = eng::string(testvalue);
    } else {
      testvalue = eng::ds_map_find_value(eng::async_load, "value");
      self.uiTextValue = eng::string(testvalue);
    }
    self.modified = 1;
    // Cut before the report, so the receiver finds the shortened text: a limit of 3 turns "hello"
    // into "hel".
    if (eng::real_gt(limit, 0.5)) self.uiTextValue = eng::string_copy(self.uiTextValue, 1, limit);
    report_to_object(self.uiEventObject, 0);
  }
  // An answer meant for another widget ends this one's wait too.
  self.uitextboxmsg = -1;
}

}  // namespace game
