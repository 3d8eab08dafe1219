// The colour network and the transporter.
#include "defences/transporters.h"

#include "construction/structure_light.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game {
namespace {

// Pairs teleporters and transporters by colour. The controller holds a list of member ids per
// colour, and each member carries its own colorIndex and connection. Retuning takes a member out
// of its old list, moves the index on and tries to join the next list; joining or leaving rewrites
// the connections on both sides. A member can show a colour without being in its list, so the
// list, not the index, decides who is paired.
constexpr double kColours[] = {255, 16776960, 65535};  ///< the light of each colour
constexpr double kLastColour = 2;

obj_TransporterController* controller() { return eng::first<obj_TransporterController>(); }

ColourTuned* member_of(eng::InstanceId id) {
  // A cross-cast, as ColourTuned is a base beside the instance class; it gives null for an id that
  // finds nothing or is no member.
  return dynamic_cast<ColourTuned*>(eng::find_instance(id));
}

/// Sets the connection of a member that still exists, also one waiting under its plot; a
/// destroyed one's id is skipped.
void connect(eng::InstanceId member, eng::InstanceId to) {
  if (auto* m = member_of(member)) m->connection = to;
}

}  // namespace

void obj_TransporterController::create() {
  redList = eng::ds_list_create();
  yellowList = eng::ds_list_create();
  blueList = eng::ds_list_create();
}

void obj_TransporterController::room_end() {
  for (eng::DsId list : {redList, yellowList, blueList})
    if (eng::ds_exists(list, eng::ds_type_list)) eng::ds_list_destroy(list);
}

eng::DsId obj_TransporterController::list_of(double c) const {
  // The number ties a list to its entry in kColours; go by it rather than by the list's name.
  if (eng::real_eq(c, 0)) return redList;
  if (eng::real_eq(c, 1)) return yellowList;
  if (eng::real_eq(c, 2)) return blueList;
  return -1;
}

void ensure_transporter_controller() {
  if (!controller()) eng::instance_create<obj_TransporterController>(0, 0);
}

// The member must not be in the list yet: a lone member added again would be connected to itself.
double scr_transporter_add_to_color(eng::InstanceId member, double c) {
  const auto* ctl = controller();
  const eng::DsId list = ctl ? ctl->list_of(c) : -1;
  if (!eng::ds_exists(list, eng::ds_type_list)) return -1;
  const int size = eng::ds_list_size(list);
  if (size > 1) return -1;
  if (size == 1) {
    const auto first = static_cast<eng::InstanceId>(eng::ds_list_find_value(list, 0).real());
    connect(first, member);
    connect(member, first);
  }
  eng::ds_list_add(list, member);
  return 0;
}

void scr_transporter_remove_from_color(eng::InstanceId member, double c) {
  const auto* ctl = controller();
  const eng::DsId list = ctl ? ctl->list_of(c) : -1;
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int at = eng::ds_list_find_index(list, member);
  // Leaves before any connection is touched: a third member showing a full colour must not unpair
  // the two that hold it.
  if (at < 0) return;
  // Runs before the delete, so the leaving member loses its connection too.
  for (int i = 0; i < eng::ds_list_size(list); ++i)
    connect(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()), eng::noone);
  eng::ds_list_delete(list, at);
}

void scr_transporter_next_tuning(eng::InstanceId member) {
  eng::with(member, [](eng::Instance& self) {
    auto* m = dynamic_cast<ColourTuned*>(&self);
    auto* s = dynamic_cast<obj_Structure*>(&self);
    if (!m || !s) return;
    // Must come before the index moves on, as it needs the old colour.
    scr_transporter_remove_from_color(self.id, m->colorIndex);
    m->colorIndex += 1;
    // From 2 the index goes to 3 and wraps to 0, which also keeps it within kColours.
    if (m->colorIndex > kLastColour) m->colorIndex = 0;
    // The result is not needed: with the colour full, the member shows it but stays unpaired.
    scr_transporter_add_to_color(self.id, m->colorIndex);
    if (const auto* l = eng::as<obj_Light>(s->light)) {
      glr_light_set_color(l->light, kColours[static_cast<int>(m->colorIndex)]);
      glr_light_refresh(l->light);
    }
    self.image_index = m->colorIndex;
  });
}

void obj_Transporter::create() {
  obj_Structure::create();
  connection = eng::noone;
  // Must come before joining red below, which fails without a controller.
  ensure_transporter_controller();
  image_speed = 0;
  hasShadow = 1;
  shadSize = 15;
  colorIndex = 0;
  targetPriority = 8;
  light = make_structure_light(*this, 0.5, false);
  // Comes after connection is cleared, or a pairing made here would be lost. If red already holds
  // two, it starts unpaired.
  scr_transporter_add_to_color(id, 0);
  alarm[0] = 1;
  startHealth = 250;
  hp = startHealth;
  move_snap(32, 32);
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Transporter";
  desc = "Instantly moves people between transporters of matching color";
  scr_spawn_change_tuning_buttons(infoBox, "Change the color this portal connects to",
                                  "btnTransporterChangeTuning");
}

void obj_Transporter::destroy() {
  obj_Structure::destroy();
  remove_structure_light(light);
}

void obj_Transporter::light_up() {
  set_structure_light(light, true);
}

}  // namespace game
