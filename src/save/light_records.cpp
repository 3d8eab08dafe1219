// The light and teleporter records: a lamp's or a teleporter's place, health and level, and its
// place in its colour cycle, which the reader does not set but walks to with the kind's colour
// step, so the light, a teleporter's frame and its colour list come about as they did in play.
#include <array>
#include <cmath>

#include "defences/lamps.h"
#include "defences/teleporter.h"
#include "defences/transporters.h"
#include "save/common_building_record.h"
#include "save/records.h"

namespace game::save {
namespace {

/// The lamps' cycle: white (or a lantern's own colour) and six more.
constexpr int kLampCycle = 7;
/// The teleporters' tunings: red, aqua, yellow.
constexpr int kTuningCycle = 3;

/// "x", "y", "hp", "level" and "startHealth" as the common building record keeps them, then
/// "colorIndex", which only the colour steps give the instance.
template <class T>
std::array<Row<T>, 6> light_rows() {
  const auto common = common_rows<T>();
  Row<T> colour = real<T, &T::colorIndex>("colorIndex");
  colour.set = nullptr;
  return {common[0], common[1], common[2], common[3], common[4], colour};
}

/// The number of colour steps that brings a fresh instance to where `colorIndex` says: one step
/// for each whole number below it. A whole cycle more leaves the light, the frame and a
/// teleporter's colour lists as they were (a teleporter passing through a list joins and leaves
/// it again), so a count beyond the first cycle is taken round the cycle: a damaged file cannot
/// keep the load stepping for ever.
int colour_steps(double colorIndex, int cycle) {
  if (!(colorIndex > 0)) return 0;
  const double steps = std::ceil(colorIndex);
  if (steps <= cycle) return static_cast<int>(steps);
  return static_cast<int>(std::fmod(steps - 1, cycle)) + 1;
}

template <class T, void (*Step)(eng::InstanceId), int Cycle>
void walk_colour(T& inst, const Values<T>& v) {
  for (int n = colour_steps(v.real("colorIndex"), Cycle); n > 0; --n) Step(inst.id);
}

template <class T, void (*Step)(eng::InstanceId), int Cycle>
const Record<T>& light() {
  static const std::array rows = light_rows<T>();
  static const Record<T> rec{rows, nullptr, &walk_colour<T, Step, Cycle>};
  return rec;
}

const std::array kLamps = {
    NamedRecord{
        "obj_StreetLamp",
        per_kind<obj_StreetLamp, light<obj_StreetLamp, scr_light_next_color, kLampCycle>>()},
    NamedRecord{
        "obj_SmallLight",
        per_kind<obj_SmallLight, light<obj_SmallLight, scr_light_next_color, kLampCycle>>()},
};

const Record<obj_Teleporter>& teleporter() {
  return light<obj_Teleporter, scr_transporter_next_tuning, kTuningCycle>();
}

/// The running room's teleporters leave their colours before the load destroys them: a destroyed
/// member keeps its place in its colour, and theirs would fill the colours against the restored
/// ones, so that a load in the room it was saved in left every pair broken.
void read_teleporters(const eng::IniFile& file, eng::ObjectIndex kind) {
  for (const eng::Instance* t : instances_of(kind))
    for (double colour = 0; colour < kTuningCycle; ++colour)
      scr_transporter_remove_from_color(t->id, colour);
  read_kind<obj_Teleporter>(file, kind, teleporter());
}

KindRecord teleporter_kind() {
  KindRecord r = per_kind<obj_Teleporter, teleporter>();
  r.read = read_teleporters;
  return r;
}

const std::array kTeleporters = {NamedRecord{"obj_Teleporter", teleporter_kind()}};

}  // namespace

KindRecord light_record(std::string_view kind) {
  return find_record("light", kLamps, kind);
}

KindRecord teleporter_record(std::string_view kind) {
  return find_record("teleporter", kTeleporters, kind);
}

}  // namespace game::save
