// The debug console.
#include "session/console.h"

#include "enemies/battalion_recipes.h"
#include "enemies/enemy.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"
#include "player/player.h"
#include "save/save_load_controller.h"

namespace game {
namespace {

// Reads a typed line, runs it as a debug command and draws the console with its past lines. While
// the console is enabled, console_step copies the engine's keyboard text into console_string; on
// Enter it cuts the line at the separator and passes the fields to console_commands, which acts on
// controllers, upgrades and globals. Commands and output share console_history, newest at index 0,
// and console_draw shows it from the bottom up. console_init has to run first, since it creates
// that list.
constexpr double kRows = 20;
constexpr double kMargin = 10;      // pixels
constexpr double kRowPadding = 12;  // pixels added to a line's height
constexpr double kOpacity = 0.8;
// The save and load commands share this name, so load reads back what save wrote.
constexpr const char* kTestSave = "test_file.ini";

// These 17 lines and the typed word take 18 of the 20 rows. With more than 19 lines the first ones
// would be pushed out of view.
constexpr const char* kHelp[] = {
    "day - toggle day",
    "sparechange - resources and weapons",
    "powerball - many resources and weapons",
    "location - player coordinates",
    "gui - toggle GUI",
    "debug - enable debug log",
    "byebug - disable debug log",
    "killme - kill the player",
    "zezeru - force zezeru attack",
    "count_enemies - print the number of enemies on the map",
    "track_enemies - print the number of enemies on the map",
    "romewasbuiltinaday - instant build, recruit, and upgrade",
    "farmislove - accelerated farm growth",
    "save - save the game",
    "load - load the game",
    "exit - close the terminal",
    "help2 - more commands",
};
constexpr const char* kHelp2[] = {
    "spawn_demons - spawn demons: x,y",
    "spawn_zezeru - spawn zezeru: x,y",
    "betterguns - toggle damage boost upgrade",
    "morehp - toggle hitpoint boost upgrade",
    "gofast - toggle speed boost upgrade",
    "fastregen - toggle regeneration speed boost upgrade",
};

// Any true value becomes 0 and the rest 1, so the result is exactly 0 or 1, as console_draw's test
// for 1 needs.
double toggled(double v) {
  return eng::is_true(v) ? 0 : 1;
}

// Index 0 is the row drawn right above the input line.
void print(obj_Console& self, const std::string& line) {
  eng::ds_list_insert(self.console_history, 0, line);
}

/// Adds to one stock or ammunition entry.
void grow(eng::DsId map, const char* key, double by) {
  eng::ds_map_replace(map, key, eng::ds_map_find_value(map, key).real() + by);
}

/// Resources for the colony and rounds for the commander.
void hand_out(double resources, double rifle, double shotgun, double sniper) {
  const eng::DsId stock =
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
  for (const char* key : {"wood", "gold", "food"}) grow(stock, key, resources);
  const eng::DsId ammo =
      eng::get(eng::object_index_of<obj_Player>(), &obj_Player::weaponMap, eng::DsId{-1});
  // The names cross here: the argument rifle feeds the assaultRifle entry, while sniper feeds the
  // one keyed rifle.
  grow(ammo, "assaultRifle", rifle);
  grow(ammo, "shotgun", shotgun);
  grow(ammo, "rifle", sniper);
}

/// Flips a switch of the upgrade holder: read from the first, written to every one.
void toggle_upgrade(double obj_PlayerUpgradesController::*flag) {
  const eng::ObjectIndex holder = eng::object_index_of<obj_PlayerUpgradesController>();
  // The new value is worked out once, so holders that differed before all end up the same.
  eng::set(holder, flag, toggled(eng::get(holder, flag)));
}

/// The line cut at every separator, fields neither trimmed nor changed.
std::vector<std::string> fields_of(const std::string& line, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // An empty separator skips the loop and leaves the line whole; find would otherwise match it at
  // start each time and never move on.
  for (std::size_t at; !sep.empty() && (at = line.find(sep, start)) != std::string::npos;
       start = at + sep.size())
    out.push_back(line.substr(start, at - start));
  // The rest is added even when empty, so there is at least one field: "spawn_demons,100,200"
  // gives three, "a," gives "a" and "", and an empty line gives one empty field.
  out.push_back(line.substr(start));
  return out;
}

}  // namespace

void obj_Console::events(eng::EventTable<obj_Console>& t) {
  t.key_press(eng::vk_f12, &obj_Console::toggle);
}

void obj_Console::create() {
  console_init(*this, kRows, ",");
  // A new console starts with these three cheats off, whatever an earlier one had set.
  global.whipTheFish = 0;
  global.instantBuild = 0;
  global.instantFarm = 0;
}

void obj_Console::cleanup() {
  console_destroy(*this);
}

void obj_Console::toggle() {
  console_toggle(*this);
}

void obj_Console::draw_gui_end() {
  // The font has to be chosen before console_draw, which measures text to set its row height and
  // the cursor's place.
  eng::draw_set_font(eng::asset_get_index("fnt_Console"));
  const double h = eng::view_hview[0];
  // Both the left edge and the width come from the height of view 0: a height of 720 puts the
  // console at x 180, 360 wide, against the top.
  console_draw(*this, h / 4, 0, h / 2, eng::c_black, eng::make_colour_rgb(64, 64, 64), eng::c_white,
               eng::c_yellow, kOpacity);
}

double console_init(obj_Console& self, double rows, const std::string& sep) {
  self.console_enabled = 0;
  self.console_string.clear();
  self.console_cursor_count = 0;
  self.console_cursor_alpha = 1;
  self.console_history_rows = rows;
  self.console_sep = sep;
  self.console_history = eng::ds_list_create();
  // Filled with empty lines so that console_draw can read every row before anything has been
  // typed.
  for (int i = 0; i < rows; ++i) eng::ds_list_add(self.console_history, std::string());
  return 0;
}

double console_destroy(obj_Console& self) {
  eng::ds_list_destroy(self.console_history);
  // Drops the id of the destroyed list so that the field no longer names it.
  self.console_history = -1;
  return 0;
}

double console_toggle(obj_Console& self) {
  if (eng::is_true(self.console_enabled)) {
    self.console_enabled = 0;
  } else {
    // The engine collects typed characters while the console is closed too; without this they
    // would appear as the start of the first command.
    eng::keyboard_string.clear();
    self.console_enabled = 1;
  }
  return 0;
}

double console_step(obj_Console& self) {
  if (!eng::is_true(self.console_enabled)) return 0;
  self.console_string = eng::keyboard_string;
  // The cursor flips when the sum passes 1. At 60 steps a second each step adds 1/30, so it
  // changes about every half second.
  self.console_cursor_count += 2 / eng::room_speed;
  if (eng::real_gt(self.console_cursor_count, 1)) {
    self.console_cursor_alpha = toggled(self.console_cursor_alpha);
    self.console_cursor_count = 0;
  }
  // Recalls the newest history line, which may be a command's output and not a typed line.
  // console_string was copied above, so the recalled text shows from the next step.
  if (eng::keyboard_check_pressed(eng::vk_up))
    eng::keyboard_string = eng::ds_list_find_value(self.console_history, 0).str();
  if (eng::keyboard_check_pressed(eng::vk_enter)) {
    // The line goes into the history before the command runs, so that the command's output appears
    // below it.
    eng::ds_list_insert(self.console_history, 0, self.console_string);
    // On a list of 20 rows the insert makes 21, and index 20 is the oldest.
    eng::ds_list_delete(self.console_history, self.console_history_rows);
    const std::vector<std::string> fields = fields_of(self.console_string, self.console_sep);
    // fields_of returns at least one field, so the subtraction cannot wrap below 0.
    console_commands(self, fields, static_cast<double>(fields.size() - 1));
    eng::keyboard_string.clear();
  }
  return 0;
}

// Needs at least one field. The first must match a command exactly, with no trimming or change of
// case; an unknown word falls through every test and does nothing.
double console_commands(obj_Console& self, const std::vector<std::string>& fields,
                        double separators) {
  const std::string& word = fields[0];
  const eng::ObjectIndex controller = eng::object_index_of<obj_Controller>();
  if (word == "day" || word == "night") {
    // Does not switch the time itself: an alarm set to 1 runs out at the controller's next alarm
    // count, and its event does the work. Both words do the same.
    eng::with(controller, [](eng::Instance& c) { c.alarm[1] = 1; });
  }
  if (word == "powerball") hand_out(6000, 3000, 300, 500);
  if (word == "sparechange") hand_out(500, 300, 30, 50);
  if (word == "gui")
    eng::set(controller, &obj_Controller::hideGUI,
             toggled(eng::get(controller, &obj_Controller::hideGUI)));
  if (word == "debug") eng::show_debug_overlay(true);
  if (word == "byebug") eng::show_debug_overlay(false);
  if (word == "killme") global.Health = 0;
  if (word == "zezeru") {
    eng::with(eng::object_index_of<obj_ZezeruController>(),
              [](eng::Instance& z) { z.alarm[0] = 1; });
  }
  const eng::ObjectIndex enemy = eng::object_index_of<obj_GenericEnemy>();
  if (word == "count_enemies") print(self, eng::string(eng::instance_number(enemy)));
  if (word == "track_enemies") {
    eng::with(enemy, [&](eng::Instance& e) {
      print(self, "x: " + eng::string(e.x) + " y: " + eng::string(e.y));
    });
  }
  // The spawn commands need exactly two separators, as in "spawn_zezeru,400,250". With fewer,
  // fields[1] or fields[2] would not exist.
  const bool two_numbers = eng::real_eq(separators, 2);
  if (word == "spawn_demons" && two_numbers)
    scr_create_demon_battalion(eng::real(fields[1]), eng::real(fields[2]));
  if (word == "spawn_zezeru" && two_numbers)
    scr_create_zezeru_battalion(eng::real(fields[1]), eng::real(fields[2]));
  // Commands are run from console_step only while the console is open, so the toggle closes it.
  if (word == "exit") console_toggle(self);
  if (word == "whipthefish") global.whipTheFish = toggled(global.whipTheFish);
  if (word == "rome" || word == "romewasbuiltinaday")
    global.instantBuild = toggled(global.instantBuild);
  if (word == "farmislove") global.instantFarm = toggled(global.instantFarm);
  if (word == "location") {
    // Without a commander nothing is printed.
    if (const obj_Player* p = commander()) print(self, eng::string(p->x) + "," + eng::string(p->y));
  }
  if (word == "save") scr_start_save(kTestSave);
  if (word == "load") scr_start_load(std::string(kTestSave));
  if (word == "betterguns") toggle_upgrade(&obj_PlayerUpgradesController::hasDamageBoost1);
  if (word == "morehp") toggle_upgrade(&obj_PlayerUpgradesController::hasHitpointBoost1);
  if (word == "gofast") toggle_upgrade(&obj_PlayerUpgradesController::hasSpeedBoost1);
  if (word == "fastregen") toggle_upgrade(&obj_PlayerUpgradesController::hasRegenBoost1);
  if (word == "help" || word == "help2") {
    if (word == "help") {
      // Each line is put in below the one before, so the list reads from top to bottom in the
      // array's order.
      for (const char* line : kHelp) print(self, line);
    } else {
      for (const char* line : kHelp2) print(self, line);
    }
    eng::ds_list_delete(self.console_history, self.console_history_rows);
  }
  return 0;
}

double console_draw(obj_Console& self, double x, double y, double w, double bar, double panel,
                    double text, double accent, double alpha) {
  if (!eng::real_eq(self.console_enabled, 1)) return 0;
  const double lh = eng::string_height("l") + kRowPadding;
  const double rows = self.console_history_rows;
  // The console is a top bar, the history rows and an input line, rows + 2 lines in all. With text
  // 20 high a line is 32, so from y 0 and 20 rows the input line starts at 672 and ends at 704.
  const double input_y = y + lh + rows * lh;
  eng::draw_set_alpha(alpha);
  eng::draw_set_colour(bar);
  eng::draw_rectangle(x, y, x + w, y + lh, false);
  eng::draw_set_colour(accent);
  // Stays in force for all the text below, whose y values are the middles of their lines.
  eng::draw_set_valign(eng::fa_middle);
  eng::draw_set_halign(eng::fa_right);
  eng::draw_text(x + w - kMargin, y + lh / 2,
                 eng::string(eng::fps()) + " / " + eng::string(eng::room_speed));
  eng::draw_set_colour(panel);
  eng::draw_rectangle(x, y + lh, x + w, input_y, false);
  eng::draw_set_colour(text);
  eng::draw_set_halign(eng::fa_left);
  // Row 0 sits just above the input line and each older entry one line higher, up to the top bar.
  // Entries past the row count are not drawn.
  for (int i = 0; i < rows; ++i)
    eng::draw_text(x + kMargin, input_y - lh / 2 - i * lh,
                   eng::ds_list_find_value(self.console_history, i).str());
  eng::draw_set_colour(bar);
  eng::draw_rectangle(x, input_y, x + w, input_y + lh, false);
  eng::draw_set_colour(accent);
  eng::draw_text(x + kMargin, input_y + lh / 2, ">");
  eng::draw_set_colour(text);
  // Starts after the width of the prompt and its space, as the prompt is drawn apart in its own
  // colour.
  eng::draw_text(x + kMargin + eng::string_width("> "), input_y + lh / 2, self.console_string);
  // The cursor blinks by its own opacity, 0 or 1, in place of the console's.
  eng::draw_set_alpha(self.console_cursor_alpha);
  eng::draw_text(x + kMargin + eng::string_width("> " + self.console_string), input_y + lh / 2,
                 "|");
  // Opacity and alignment are shared by all drawing, so they are put back for whatever is drawn
  // next.
  eng::draw_set_alpha(1);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  return 0;
}

}  // namespace game
