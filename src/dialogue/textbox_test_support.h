// Text boxes for tests: script files written into the test's user directory (the first place a
// box looks for its script), a view of 640 by 360 pixels, and boxes opened on them.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "dialogue/textbox.h"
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
};

}  // namespace game::test
