// Notes and wooden signs.
#include "world/notes.h"

#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "missions/tutorial_pane.h"
#include "player/player.h"
#include "world/gathering.h"

namespace game {
namespace {

// Gives a note its defaults, exposes its texts and picture by name, and answers a right-click by
// distance: a tutorial pane when near, the too-far response otherwise.
constexpr double kReadReach = 96;    // pixels between the note's box and the commander's
constexpr double kPaneSeconds = 10;  // how long the pane shows

}  // namespace

void obj_Note::fields(eng::FieldTable<obj_Note>& t) {
  t.field("tooltip", &obj_Note::tooltip);
  t.field("header", &obj_Note::header);
  t.field("message", &obj_Note::message);
  t.field("sprite", &obj_Note::sprite);
}

void obj_Note::create() {
  obj_Shadowable::create();
  tooltip = "A sign";
  header = "";
  message = "";
  sprite = eng::noone;
  hasShadow = 1;
  shadSize = 5;
  image_speed = 0;
}

void obj_WoodenSign::create() {
  obj_Note::create();
  // Must follow the parent's create, which sets 5.
  shadSize = 15;
}

void obj_Note::right_released() {
  const eng::ObjectIndex player = eng::object_index_of<obj_Player>();
  // Strictly less: a gap of 95 opens the pane, 96 does not. Without a commander no distance is
  // measured.
  if (eng::instance_exists(player) && eng::real_lt(distance_to_object(player), kReadReach)) {
    // Seconds become steps: 300 at 30 a second. Two empty texts still give one space.
    scr_spawn_tutorial_pane(header + " " + message, sprite, eng::room_speed * kPaneSeconds, 0);
    return;
  }
  scr_player_is_too_far();
}

}  // namespace game
