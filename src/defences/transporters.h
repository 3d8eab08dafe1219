// The colour network of teleporters and transporters: two members tuned to one colour are each
// other's connection; the transporter is the network's station.
#pragma once

#include "construction/structure.h"
#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// What a teleporter or transporter carries for its colour.
struct ColourTuned {
  double colorIndex = 0;                   ///< 0 red, 1 aqua, 2 yellow
  eng::InstanceId connection = eng::noone;  ///< the other member of its colour
};

/// The transporter: a station of the colour network, joined to red when it is made. It moves
/// nobody itself; a teleporter of its colour sends the commander to it.
/// Its info box's "Change Tuning" button gives the command "btnTransporterChangeTuning".
class obj_Transporter : public obj_Structure, public ColourTuned {
 public:
  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Transporter>& t) {
    t.alarm(0, &obj_Transporter::light_up);
  }

 private:
  void light_up();  ///< alarm 0: lit the step after it is active
};

/// One list of members per colour, in the order they joined; two at most in each. One per room,
/// made by the room's first member.
class obj_TransporterController : public GameObject {
 public:
  eng::DsId redList = -1, yellowList = -1, blueList = -1;
  void create() override;
  void room_end() override;
  /// The list of colour `c`, or -1 for a colour out of range.
  eng::DsId list_of(double c) const;
};

/// Joins `member` to colour `c` and pairs it with a member alone there. 0, or -1 when the colour
/// already holds two (nothing changes then).
double scr_transporter_add_to_color(eng::InstanceId member, double c);
/// Takes `member` out of colour `c`, unpairing everyone in it; nothing when it is not in it.
void scr_transporter_remove_from_color(eng::InstanceId member, double c);
/// Moves `member` one colour on (0, 1, 2, 0 ...): out of its old colour, into the new one when it
/// has room, its light and frame recoloured whether it joined or not.
void scr_transporter_next_tuning(eng::InstanceId member);
/// The room's controller, made when there is none.
void ensure_transporter_controller();

}  // namespace game
