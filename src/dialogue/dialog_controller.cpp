// The dialogue controller's line cycle and the script that queues lines.
#include "dialogue/dialog_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"

namespace game {
namespace {

// A line without a clip stays this long.
constexpr double kTextSeconds = 5;
// A clip's length in seconds, times this, is taken as steps before the next look; the cycle then
// holds the line, in polls of a quarter second, until the clip has ended.
constexpr double kClipLookFactor = 1.2;

bool is_clip(eng::AssetIndex sound) {
  return sound != eng::noone && sound != -1;
}

}  // namespace

void obj_DialogController::create() {
  queue = eng::ds_queue_create();
  audioQueue = eng::ds_queue_create();
  charQueue = eng::ds_queue_create();
  charMap = eng::ds_map_create();
  audio = eng::noone;
  text = kNoLine;
  char_ = eng::objects().find("obj_Player");
  textTime = eng::room_speed * kTextSeconds;
  alarm[0] = eng::room_speed;
  image_speed = 1.0 / 15;
}

void obj_DialogController::line_cycle() {
  const double poll = eng::round(eng::room_speed / 4);
  if (std::trunc(global.Paused) > 0 || (is_clip(audio) && eng::audio_is_playing(audio))) {
    alarm[0] = poll;
    return;
  }
  text = kNoLine;
  if (eng::ds_queue_empty(queue)) {
    alarm[0] = poll;
    return;
  }
  text = eng::ds_queue_dequeue(queue).str();
  const eng::Value key = eng::ds_queue_dequeue(charQueue);
  const eng::Value speaker = key.is_string() ? eng::ds_map_find_value(charMap, key) : eng::Value();
  char_ = speaker.is_real() ? static_cast<eng::InstanceId>(speaker.real()) : eng::noone;
  audio = static_cast<eng::AssetIndex>(eng::ds_queue_dequeue(audioQueue).real());
  if (!is_clip(audio)) {
    alarm[0] = textTime;
    return;
  }
  alarm[0] = std::max(1.0, eng::round(eng::audio_sound_length(audio) * kClipLookFactor));
  scr_play_sound(audio, false);
}

void obj_DialogController::room_end() {
  eng::ds_queue_destroy(queue);
  eng::ds_queue_destroy(charQueue);
  eng::ds_queue_destroy(audioQueue);
  eng::ds_map_destroy(charMap);
}

void obj_DialogController::events(eng::EventTable<obj_DialogController>& t) {
  t.alarm(0, &obj_DialogController::line_cycle);
}

void scr_queue_dialog(const std::string& text, const eng::Value& speaker, eng::AssetIndex sound) {
  obj_DialogController* dialog = eng::first<obj_DialogController>();
  if (!dialog) return;  // a room without dialogue says nothing
  eng::ds_queue_enqueue(dialog->queue, text);
  eng::ds_queue_enqueue(dialog->charQueue, speaker);
  eng::ds_queue_enqueue(dialog->audioQueue, static_cast<double>(sound));
}

}  // namespace game
