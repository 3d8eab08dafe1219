// What the dialogue queue holds, for tests that check the lines a script or a placed object
// queued: each waiting line with its speaker key and clip, first to last.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/value.h"

namespace game::test {

struct QueuedLine {
  std::string text;
  eng::Value speaker;  ///< a speaker key, or noone
  double clip;         ///< a sound, or noone / -1
  bool operator==(const QueuedLine&) const = default;
};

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

}  // namespace game::test
