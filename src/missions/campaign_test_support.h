// Campaign missions played in small rooms of their own: the mission's room name with the game
// controller, the commander and what the stages need, the lines the mission queues, its panes,
// and the clock moved on to dusk or dawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "dialogue/dialog_controller.h"
#include "dialogue/dialog_test_support.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "missions/mission_test_support.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"
#include "missions/tutorial_pane_test_support.h"
#include "session/day_cycle.h"
#include "session/summary.h"

namespace game::test {

class CampaignTest : public GameTest {
 protected:
  using Base = GameTest;
  void SetUp() override {
    Base::SetUp();
    hold_tutorial_panes();
    said_before_ = shown_lines().size();
  }
  void TearDown() override {
    release_tutorial_panes();
    Base::TearDown();
  }

  /// The room `room` (its mission script runs in it) with the controller, the commander at
  /// (kHomeX, kHomeY), then `rest`. No step has run: stage 0 is set up.
  void start_campaign(const std::string& room, std::vector<eng::PlacedInstance> rest = {},
                      double width = 2048, double height = 2048) {
    start_room(commander_room(kHomeX, kHomeY, std::move(rest)), width, height, room);
    point_room(kHomeX + 100, kHomeY);
  }

  /// The mission's own room of data/rooms, the pointer resting right of the commander. No step
  /// has run: stage 0 is set up.
  void enter_mission_room(const std::string& room) {
    ASSERT_TRUE(start_room(room)) << eng::room_load_error(
        eng::assets().find(eng::AssetKind::Room, room));
    point_room(me().x + 100, me().y);
  }

  /// The placed instance of kind T nearest to (x, y): in a mission's room, the one placed there.
  template <class T>
  static T& standing(double x, double y) {
    return *eng::as<T>(eng::instance_nearest(x, y, eng::object_index_of<T>()));
  }

  static bool won() { return eng::is_true(panel().levelComplete); }

  /// The clips of the lines waiting in the dialogue queue, the one showing first.
  static std::vector<std::string> lines() {
    std::vector<std::string> out;
    const auto* d = eng::first<obj_DialogController>();
    if (!d) return out;
    if (d->text != kNoLine) out.push_back(clip_name(d->audio));
    for (const QueuedLine& l : queued_lines())
      out.push_back(clip_name(static_cast<eng::AssetIndex>(l.clip)));
    return out;
  }
  /// The speaker keys of the waiting lines, "" for a line without a speaker.
  static std::vector<std::string> speakers() {
    std::vector<std::string> out;
    for (const QueuedLine& l : queued_lines())
      out.push_back(l.speaker.is_string() ? l.speaker.str() : "");
    return out;
  }
  static std::string clip_name(eng::AssetIndex clip) {
    return clip < 0 ? "" : eng::assets().name(eng::AssetKind::Sound, clip);
  }
  /// A line as said(): its clip's name and its speaker key, "" for none.
  struct SaidLine {
    std::string clip, speaker;
  };
  /// Every line queued since the test began, first to last: those the dialogue has shown (and
  /// let go of, however fast the clips ended) from the run's record, then those still waiting.
  static std::vector<SaidLine> said() {
    std::vector<SaidLine> out;
    const std::vector<SaidLine> shown = shown_lines();
    out.insert(out.end(),
               shown.begin() + static_cast<std::ptrdiff_t>(std::min(said_before_, shown.size())),
               shown.end());
    for (const QueuedLine& l : queued_lines())
      out.push_back({clip_name(static_cast<eng::AssetIndex>(l.clip)),
                     l.speaker.is_string() ? l.speaker.str() : ""});
    return out;
  }
  /// The clip of the line queued last, "" when none was.
  static std::string last_clip() {
    const std::vector<SaidLine> all = said();
    return all.empty() ? "" : all.back().clip;
  }
  /// The speaker key of the line queued last, "" when none was or it has none.
  static std::string last_speaker() {
    const std::vector<SaidLine> all = said();
    return all.empty() ? "" : all.back().speaker;
  }
  /// The clips of the last `n` lines queued (fewer when fewer were).
  static std::vector<std::string> last_lines(size_t n) {
    const std::vector<SaidLine> all = said();
    std::vector<std::string> out;
    for (size_t i = all.size() - std::min(n, all.size()); i < all.size(); ++i)
      out.push_back(all[i].clip);
    return out;
  }
  /// The steps a pane waits for the named clips to play and `extra` seconds more, as its alarm
  /// counts them.
  static double delay_after(std::initializer_list<const char*> clips, double extra) {
    double seconds = extra;
    for (const char* clip : clips)
      seconds += eng::audio_sound_length(eng::assets().find(eng::AssetKind::Sound, clip));
    return std::round(eng::room_speed * seconds);
  }

  /// The tutorial panes standing, oldest first.
  static std::vector<obj_TutorialPane*> panes() { return all_of<obj_TutorialPane>(); }

  /// Night falls (the clock jumps to 20:00), then a step.
  static void dusk() {
    scr_timejump(20);
    step();
  }
  /// Night falls and the next morning breaks: the day counter goes one up.
  static void next_dawn() {
    dusk();
    scr_timejump(8);
    step();
  }

 private:
  /// The lines the dialogue has shown in this run, as the run's summary lists them.
  static std::vector<SaidLine> shown_lines() {
    static const std::regex line(R"re(\ndialog\.\d+ = at step \d+ by (\S+), (\S+), ")re");
    std::ostringstream summary;
    write_summary(summary);
    const std::string text = summary.str();
    std::vector<SaidLine> out;
    for (std::sregex_iterator m(text.begin(), text.end(), line), end; m != end; ++m)
      out.push_back(
          {(*m)[2] == "none" ? "" : (*m)[2].str(), (*m)[1] == "noone" ? "" : (*m)[1].str()});
    return out;
  }
  inline static size_t said_before_ = 0;  ///< lines shown in the run before this test began
};

}  // namespace game::test
