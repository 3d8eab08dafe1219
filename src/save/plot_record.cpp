// The plot record: a construction site's place, the work it still needs, its sprite and the kind
// of the building it will release. That building waits deactivated, so no building record sees
// it; the reader makes a fresh one of the saved kind under every restored plot.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "construction/plot.h"
#include "engine/debug.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "save/records.h"

namespace game::save {
namespace {

/// The building-to-be's kind as its object index; noone when the plot holds no building.
Row<obj_Plot> building_kind() {
  return {"buildTarget",
          ValueKind::Real,
          [](const obj_Plot& p) {
            // Deactivated, yet its variables stay readable through its id.
            const eng::Instance* b = eng::find_instance(p.buildTarget);
            return eng::Value(b ? static_cast<double>(b->object_index) : eng::noone);
          },
          nullptr,
          0.0,
          false};
}

/// The plot's sprite as its asset index; a missing one gives sprite 0, as for every index.
Row<obj_Plot> plot_sprite() {
  Row<obj_Plot> r = sprite<obj_Plot>("spriteIndex");
  r.own_default = false;
  return r;
}

/// True when `index` is a whole number naming a registered object.
bool names_object(double index) {
  return std::floor(index) == index && index >= 0 &&
         index <= std::numeric_limits<eng::ObjectIndex>::max() &&
         eng::object_exists(static_cast<eng::ObjectIndex>(index));
}

void hold_new_building(obj_Plot& plot, const Values<obj_Plot>& v) {
  // The size scaling due in the plot's next step would replace the saved work, and its default
  // wall is not wanted under a plot that is given its building here.
  plot.alarm[0] = -1;
  const double kind = v.real("buildTarget");
  if (!names_object(kind)) {
    eng::show_debug_message(
        "save: the plot at (" + eng::string(plot.x) + ", " + eng::string(plot.y) +
        ") has no building to hold: " + eng::string(kind) + " is not an object");
    return;
  }
  plot.buildTarget = eng::instance_create(plot.x, plot.y, static_cast<eng::ObjectIndex>(kind));
  eng::instance_deactivate_object(plot.buildTarget);
}

const Record<obj_Plot>& plot() {
  static const std::array rows = {place_x<obj_Plot>(),
                                  place_y<obj_Plot>(),
                                  real<obj_Plot, &obj_Plot::buildTime>("buildTime"),
                                  real<obj_Plot, &obj_Plot::initBuildTime>("initBuildTime"),
                                  // The progress bar divides the work done by it.
                                  divisor<obj_Plot, &obj_Plot::maxTime, "maxTime">(),
                                  building_kind(),
                                  plot_sprite()};
  static const Record<obj_Plot> rec{rows, nullptr, &hold_new_building};
  return rec;
}

const std::array kPlots = {NamedRecord{"obj_Plot", per_kind<obj_Plot, plot>()}};

}  // namespace

KindRecord plot_record(std::string_view kind) {
  return find_record("plot", kPlots, kind);
}

}  // namespace game::save
