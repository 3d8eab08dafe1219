// The building-ghost and upgrade-ghost records: a mission hint's place, its stage, where it is in
// its life and its sprite, then the script a building ghost runs or the level an upgrade ghost
// waits for. Its transparency, pulse and alarms come from its Create.
#include <array>
#include <string>

#include "construction/ghosts.h"
#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/value.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "save/records.h"

namespace game::save {
namespace {

constexpr double kFadingIn = 1, kShown = 2;  ///< the ghost's lifeState

/// "x", "y", "stage", "lifeState" and "spriteIndex", then the kind's own key.
template <class T>
std::array<Row<T>, 6> ghost_rows(Row<T> own) {
  Row<T> picture = sprite<T>("spriteIndex");
  picture.own_default = false;  // a missing one gives sprite 0, as for every index
  return {
      place_x<T>(), place_y<T>(), real<T, &T::stage>("stage"), real<T, &T::lifeState>("lifeState"),
      picture,      own,
  };
}

/// The script's name, or noone: stored as the name, or as "-4".
Row<obj_BuildingGhost> script_row() {
  return {"executeScriptOnComplete",
          ValueKind::StringOrNoone,
          [](const obj_BuildingGhost& g) { return g.executeScriptOnComplete; },
          [](obj_BuildingGhost& g, const eng::Value& v) { g.executeScriptOnComplete = v; },
          eng::Value(static_cast<double>(eng::noone)),
          false};
}

/// A ghost that was fading in or shown had its light on; its Create made it switched off.
void light_if_showing(GhostBase& g) {
  if (!eng::real_eq(g.lifeState, kFadingIn) && !eng::real_eq(g.lifeState, kShown)) return;
  if (const auto* l = eng::as<obj_Light>(g.light)) glr_light_set_active(l->light, 1);
}

void finish_building_ghost(obj_BuildingGhost& g, const Values<obj_BuildingGhost>&) {
  light_if_showing(g);
  const std::string* script = g.executeScriptOnComplete.string_ptr();
  // Kept all the same: a plot laid on the ghost then runs nothing.
  if (script && !eng::script_exists(eng::asset_get_index(*script)))
    eng::show_debug_message("save: the building ghost at (" + eng::string(g.x) + ", " +
                            eng::string(g.y) + ") names no script: \"" + *script + "\"");
}

void finish_upgrade_ghost(obj_BuildingUpgradeGhost& g, const Values<obj_BuildingUpgradeGhost>&) {
  light_if_showing(g);
}

const Record<obj_BuildingGhost>& building_ghost() {
  static const std::array rows = ghost_rows<obj_BuildingGhost>(script_row());
  static const Record<obj_BuildingGhost> rec{rows, nullptr, &finish_building_ghost};
  return rec;
}

const Record<obj_BuildingUpgradeGhost>& upgrade_ghost() {
  static const std::array rows = ghost_rows<obj_BuildingUpgradeGhost>(
      real<obj_BuildingUpgradeGhost, &obj_BuildingUpgradeGhost::minBuildingLevel>(
          "minBuildingLevel", 2));
  static const Record<obj_BuildingUpgradeGhost> rec{rows, nullptr, &finish_upgrade_ghost};
  return rec;
}

const std::array kBuildingGhosts = {
    NamedRecord{"obj_BuildingGhost", per_kind<obj_BuildingGhost, building_ghost>()}};
const std::array kUpgradeGhosts = {
    NamedRecord{"obj_BuildingUpgradeGhost", per_kind<obj_BuildingUpgradeGhost, upgrade_ghost>()}};

}  // namespace

KindRecord building_ghost_record(std::string_view kind) {
  return find_record("building ghost", kBuildingGhosts, kind);
}

KindRecord upgrade_ghost_record(std::string_view kind) {
  return find_record("upgrade ghost", kUpgradeGhosts, kind);
}

}  // namespace game::save
