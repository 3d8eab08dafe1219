// The dialogue controller's line cycle and the script that queues lines.
#include "dialogue/dialog_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/globals.h"
#include "game/run_record.h"
#include "game/save_load_flags.h"
#include "game/sound.h"
#include "text/outlined_text.h"

namespace game {
namespace {

// A line without a clip stays this long.
constexpr double kTextSeconds = 5;
// A clip's length in seconds, times this, is taken as steps before the next look; the cycle then
// holds the line, in polls of a quarter second, until the clip has ended.
constexpr double kClipLookFactor = 1.2;

// The line sits this far above the bottom of the view, wrapped within the middle 80 % of it,
// its lines 1.5 times the height of "hi" apart.
constexpr double kLineAboveBottom = 200;
constexpr double kLineWidthShare = 0.8;
constexpr double kLineSpacing = 1.5;
constexpr double kLineShadow = 3;

bool is_clip(eng::AssetIndex sound) {
  return sound != eng::noone && sound != -1;
}

bool showing(const obj_DialogController& d) { return d.text != kNoLine; }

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
  // While a load runs, the lines wait: it ends by dropping what was queued before it.
  if (std::trunc(global.Paused) > 0 || load_running() ||
      (is_clip(audio) && eng::audio_is_playing(audio))) {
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
  note_dialog_line(key.is_string() ? key.str() : "noone",
                   is_clip(audio) ? eng::assets().name(eng::AssetKind::Sound, audio) : "none", text);
  if (!is_clip(audio)) {
    alarm[0] = textTime;
    return;
  }
  alarm[0] = std::max(1.0, eng::round(eng::audio_sound_length(audio) * kClipLookFactor));
  scr_play_sound(audio, false);
}

void obj_DialogController::draw() {
  if (!showing(*this) || char_ == eng::noone) return;
  // Before the first line the speaker is the commander's object: its first instance.
  const eng::Instance* speaker = eng::find_active(eng::instance_find(char_, 0));
  if (!speaker) return;
  eng::draw_sprite(sprite_index, image_index, speaker->x, speaker->y);
}

void obj_DialogController::draw_gui() {
  if (!showing(*this)) return;
  eng::draw_set_halign(eng::fa_center);
  // The line's top stands above the bottom, whatever alignment the HUD's captions left.
  eng::draw_set_valign(eng::fa_top);
  // Measured in the font left set by whatever drew before, not in the line's own.
  const double sep = kLineSpacing * eng::string_height("hi");
  draw_text_shadow_ext(eng::view_wview[0] / 2, eng::view_hview[0] - kLineAboveBottom, text,
                       eng::c_white, kLineShadow, eng::asset_get_index("fnt_InterfaceLarge"), sep,
                       kLineWidthShare * eng::view_wview[0]);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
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

void scr_clear_dialog() {
  eng::each<obj_DialogController>([](obj_DialogController& d) {
    eng::ds_queue_clear(d.queue);
    eng::ds_queue_clear(d.charQueue);
    eng::ds_queue_clear(d.audioQueue);
    if (is_clip(d.audio)) eng::audio_stop_sound(d.audio);
    d.audio = eng::noone;
    d.text = kNoLine;
  });
}

void scr_queue_dialog(const std::string& text, const eng::Value& speaker, eng::AssetIndex sound) {
  obj_DialogController* dialog = eng::first<obj_DialogController>();
  if (!dialog) return;  // a room without dialogue says nothing
  eng::ds_queue_enqueue(dialog->queue, text);
  eng::ds_queue_enqueue(dialog->charQueue, speaker);
  eng::ds_queue_enqueue(dialog->audioQueue, static_cast<double>(sound));
}

}  // namespace game
