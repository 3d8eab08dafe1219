// The debug console: F12 drops a one-line prompt over the top of the screen; Enter runs the typed
// line's command (cheats and diagnostics) and the replies scroll in a history of 20 rows. While
// open it takes the keyboard from the commander and the controllers; it never looks at `Paused`.
#pragma once

#include <string>
#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/console_state.h"
#include "game/game_object.h"

namespace game {

class obj_Console : public GameObject, public ConsoleState {
 public:
  std::string console_string;  ///< the line being typed (the engine's typed text)
  double console_cursor_count = 0;
  double console_cursor_alpha = 1;
  eng::DsId console_history = -1;  ///< newest first: entered lines and replies
  double console_history_rows = 20;
  std::string console_sep = ",";

  /// A new play room starts with the console closed and every cheat switch off.
  void create() override;
  void step() override { console_step(*this); }
  void draw_gui_end() override;
  /// The history goes with the console, also when the room ends.
  void cleanup() override;
  static void events(eng::EventTable<obj_Console>& t);

  friend double console_step(obj_Console& self);

 private:
  void toggle();  ///< F12
};

/// Sets the console's variables to their opening values and fills the history with `rows` empty
/// lines. Returns 0.
double console_init(obj_Console& self, double rows, const std::string& sep);
/// One step of input while open: the typed line, the cursor blink, Up and Enter. Returns 0.
double console_step(obj_Console& self);
/// Draws the open console: title bar with the frame rate, history panel, input bar. Returns 0.
double console_draw(obj_Console& self, double x, double y, double w, double bar, double panel,
                    double text, double accent, double alpha);
/// Opens (dropping what was typed while closed) or closes the console. Returns 0.
double console_toggle(obj_Console& self);
double console_destroy(obj_Console& self);
/// Runs one entered line: `fields` cut at the separator, `separators` of them found. Returns 0.
double console_commands(obj_Console& self, const std::vector<std::string>& fields,
                        double separators);

}  // namespace game
