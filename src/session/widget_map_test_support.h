// The widget test map played by a replay: the replay stepped on to a given step, and what a
// widget last reported to the run's summary.
#pragma once

#include <string>

#include "game/game_test_support.h"
#include "game/run_record.h"

namespace game::test {

class WidgetMapTest : public GameTest {
 protected:
  /// Steps the replay on to the end of step `last`.
  void play_to(int last) {
    while (played < last) {
      step();
      ++played;
    }
  }
  /// The widget's last report, or "(none)".
  static std::string report(const std::string& widget) {
    const auto& r = run_record().widget_reports;
    const auto it = r.find(widget);
    return it == r.end() ? "(none)" : it->second;
  }

 private:
  int played = 0;
};

}  // namespace game::test
