// What the dialogue queue holds, for tests that check the lines a script or a placed object
// queued: each waiting line with its speaker key and clip, first to last. And for the dialogue's
// own tests: the shown line followed step by step, and a fixture that reads what it draws from the
// null backend's draw log.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/sound.h"

namespace game::test {

struct QueuedLine {
  std::string text;
  eng::Value speaker;  ///< a speaker key, or noone
  double clip;         ///< a sound, or noone / -1
  bool operator==(const QueuedLine&) const = default;
};

/// A sound as a queued line's clip holds it.
inline double clip_of(std::string_view sound) {
  return sound_asset(sound);
}

inline std::ostream& operator<<(std::ostream& os, const QueuedLine& l) {
  return os << '"' << l.text << "\" by " << l.speaker.str() << " clip " << l.clip;
}

/// The lines waiting in the dialogue controller's queue (none without a controller); the line
/// now showing has left the queue.
inline std::vector<QueuedLine> queued_lines() {
  std::vector<QueuedLine> out;
  const obj_DialogController* d = eng::first<obj_DialogController>();
  if (!d) return out;
  const auto copy = [](eng::DsId q) {
    std::vector<eng::Value> v;
    const eng::DsId c = eng::ds_queue_create();
    eng::ds_queue_copy(c, q);
    while (!eng::ds_queue_empty(c)) v.push_back(eng::ds_queue_dequeue(c));
    eng::ds_queue_destroy(c);
    return v;
  };
  const auto texts = copy(d->queue), speakers = copy(d->charQueue), clips = copy(d->audioQueue);
  for (size_t i = 0; i < texts.size(); ++i)
    out.push_back({texts[i].str(), i < speakers.size() ? speakers[i] : eng::Value(),
                   i < clips.size() ? clips[i].real() : -1});
  return out;
}

/// The texts of the waiting lines.
inline std::vector<std::string> queued_texts() {
  std::vector<std::string> out;
  for (const auto& l : queued_lines()) out.push_back(l.text);
  return out;
}

/// The line now showing, if one is, then the waiting ones.
inline std::vector<std::string> showing_and_queued_texts() {
  std::vector<std::string> out;
  const obj_DialogController* d = eng::first<obj_DialogController>();
  if (d && d->text != kNoLine) out.push_back(d->text);
  for (auto& t : queued_texts()) out.push_back(std::move(t));
  return out;
}

inline obj_DialogController& dialog() { return *eng::first<obj_DialogController>(); }
/// Steps until the shown line changes; the steps taken, or -1 after `limit`.
inline int steps_until_text_changes(int limit) {
  const std::string before = dialog().text;
  for (int n = 1; n <= limit; ++n) {
    GameTest::step();
    if (dialog().text != before) return n;
  }
  return -1;
}

// What the dialogue and the fades draw, read from the null backend's draw log.
class DialogDrawingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
  }
  using Box = DrawBox;
  static Box box_of(const eng::LoggedDrawCall& c) { return draw_box(c); }
  /// The line as drawn: black shadow layers one, two and three pixels towards the lower right of
  /// the white text, nearest first, each drawn three times. Null when the log holds no such run.
  static const eng::LoggedDrawCall* shadowed_text(const std::vector<eng::LoggedDrawCall>& log) {
    constexpr size_t kLayers = 3, kDrawsPerLayer = 3, kShadows = kLayers * kDrawsPerLayer;
    for (size_t i = 0; i + kShadows < log.size(); ++i) {
      const auto& text = log[i + kShadows];
      if (text.vertices.empty() || text.vertices[0].colour != eng::c_white) continue;
      bool shadows = true;
      for (size_t n = 0; n < kShadows; ++n) {
        const auto& s = log[i + n];
        const double d = static_cast<double>(n / kDrawsPerLayer + 1);
        shadows = shadows && s.vertices.size() == text.vertices.size() &&
                  s.vertices[0].colour == eng::c_black &&
                  s.vertices[0].x == text.vertices[0].x + d &&
                  s.vertices[0].y == text.vertices[0].y + d;
      }
      if (shadows) return &text;
    }
    return nullptr;
  }
  /// Draws covering exactly the marker sprite's square at (x, y).
  static int marker_squares(const std::vector<eng::LoggedDrawCall>& log, double x, double y) {
    const eng::AssetIndex m = eng::asset_get_index("spr_HeadHover");
    const double left = x - eng::sprite_get_xoffset(m), top = y - eng::sprite_get_yoffset(m);
    int n = 0;
    for (const auto& c : log) {
      if (c.vertices.empty()) continue;
      const Box b = box_of(c);
      n += b.left == left && b.top == top && b.right == left + eng::sprite_get_width(m) &&
           b.bottom == top + eng::sprite_get_height(m);
    }
    return n;
  }
};

}  // namespace game::test
