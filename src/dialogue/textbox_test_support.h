// Runs scripted text boxes in tests: a room whose view is 640 x 360, script files written into
// the test's user directory, a text box opened on one of them, and the player's keys.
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
  static constexpr double kViewWidth = 640, kViewHeight = 360;
  /// Steps of the fade-in: the typewriter has its first tick in the last of them.
  static constexpr int kFadeSteps = 7;

  void SetUp() override {
    GameTest::SetUp();
    eng::RoomData r;
    r.name = "rm_TextboxTest";
    r.width = 1024;
    r.height = 768;
    r.views_enabled = true;
    eng::ViewDef& v = r.views[0];
    v.visible = true;
    v.wview = v.wport = kViewWidth;
    v.hview = v.hport = kViewHeight;
    eng::room_start_run(eng::room_add(std::move(r)));
  }

  /// Writes a script file (one page a line) where the text box looks first.
  static void write_script(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(user_dir() + "/" + name);
    for (const auto& line : lines) out << line << '\n';
  }

  /// Opens a text box on box `pointer` of the script `file` ("name.txt") and returns it.
  static obj_textbox& open(const std::string& file, double pointer = 0, double skip = 0) {
    const std::string name = file.substr(0, file.size() - 4);
    return *eng::as<obj_textbox>(textbox_create(name, pointer, skip));
  }
  /// Writes a one-box script of these pages and opens a text box on it.
  static obj_textbox& open_pages(const std::vector<std::string>& pages, double skip = 0) {
    write_script("test_pages.txt", pages);
    return open("test_pages.txt", 0, skip);
  }
  /// The first text box, or nullptr once none is left.
  static obj_textbox* box() { return eng::first<obj_textbox>(); }

  /// The key goes down before the next step and up before the one after: one step of it.
  static void press(int key) {
    eng::window_input::key_down(key);
    step();
    eng::window_input::key_up(key);
  }
  /// Steps until the box's page is typed out (at most `limit` steps); the steps taken.
  static int type_out(obj_textbox& b, int limit = 1000) {
    int n = 0;
    while (!b.textbox_arrow_draw && n < limit) {
      step();
      ++n;
    }
    return n;
  }
};

}  // namespace game::test
