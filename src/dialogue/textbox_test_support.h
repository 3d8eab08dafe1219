// Text boxes for tests: script files written into the test's user directory (the first place a
// box looks for its script), a view of 640 by 360 pixels, boxes opened on them, and the player's
// keys.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "dialogue/textbox.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"

namespace game::test {

class TextboxTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room(std::vector<eng::PlacedInstance>{});
    use_view();
  }

  /// View 0 and its port become 640 by 360 pixels, as a room start may have changed them.
  static void use_view() {
    eng::view_wview[0] = eng::view_wport[0] = 640;
    eng::view_hview[0] = eng::view_hport[0] = 360;
  }

  /// Writes `text` as the script `name` (its extension included), byte for byte.
  static void write_script(const std::string& name, const std::string& text) {
    std::ofstream(user_dir() + "/" + name, std::ios::binary | std::ios::trunc) << text;
  }

  /// Writes the lines as the script `name`, each ending with a line end.
  static void write_script(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    write_script(name, text);
  }

  /// Opens a box on box `pointer` of the script `file` (named without ".txt"); nullptr when the
  /// box closed at once.
  static obj_textbox* open(const std::string& file, double pointer = 0, double skip = 0) {
    return eng::as<obj_textbox>(textbox_create(file, pointer, skip));
  }

  /// A box on a one-page script, for tests of what commands do to it.
  static obj_textbox* plain_box() {
    write_script("plain.txt", std::vector<std::string>{"Plain page.[E:]"});
    return open("plain");
  }

  /// Steps of the fade-in: the typewriter has its first tick in the last of them.
  static constexpr int kFadeSteps = 7;

  /// Writes a one-box script of these pages and opens a box on it.
  static obj_textbox& open_pages(const std::vector<std::string>& pages, double skip = 0) {
    write_script("test_pages.txt", pages);
    return *open("test_pages", 0, skip);
  }
  /// The first text box, or nullptr once none is left.
  static obj_textbox* box() { return eng::first<obj_textbox>(); }

  /// The key goes down before the next step and up before the one after: one step of it.
  static void press(int key) {
    eng::window_input::key_down(key);
    step();
    eng::window_input::key_up(key);
  }
  /// Steps until the box's page is typed out and its arrow shows (at most `limit` steps).
  static void type_out(obj_textbox& b, int limit = 1000) {
    for (int n = 0; !b.textbox_arrow_draw && n < limit; ++n) step();
  }
};

}  // namespace game::test
