// The voiced-dialogue queue: lines wait in order, each shows while its clip plays (or five
// seconds without one), and the announcer keeps quiet while a line's clip is voiced.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/dialog_voice.h"
#include "game/game_object.h"

namespace game {

/// The text a dialogue controller holds while no line is showing.
inline constexpr const char* kNoLine = "none";

/// Shows the queued lines one at a time at the bottom of the screen and marks their speaker.
class obj_DialogController : public GameObject, public DialogVoice {
 public:
  eng::DsId queue = -1;                ///< texts of the waiting lines
  eng::DsId audioQueue = -1;           ///< their clips, or noone / -1 for none
  eng::DsId charQueue = -1;            ///< their speaker keys, or noone
  eng::DsId charMap = -1;              ///< speaker key -> the instance that speaks under it
  std::string text = kNoLine;          ///< the line now showing
  eng::InstanceId char_ = eng::noone;  ///< its speaker (`char`, a C++ keyword), or noone
  double textTime = 0;                 ///< steps a line without a clip stays

  void create() override;
  void room_end() override;
  /// Its sprite is the speaker's marker, drawn over the speaker while a line shows, never at the
  /// controller's own place.
  void draw() override;
  /// The line now showing, centred near the bottom of the view.
  void draw_gui() override;
  static void events(eng::EventTable<obj_DialogController>& t);

 private:
  void line_cycle();
};

/// Appends one voiced line to the dialogue controller's queue (nothing without a controller): its
/// text (the speaker's name, a colon and the words), the speaker key (a key of charMap, or noone)
/// and the clip (a sound, or noone / -1 for none).
void scr_queue_dialog(const std::string& text, const eng::Value& speaker, eng::AssetIndex sound);
/// Drops every waiting line and the one showing, whose clip stops: a load ends with this, as
/// nothing said before it belongs to the game it restores.
void scr_clear_dialog();

}  // namespace game
