// The common building record: place, health, level, the info box's two texts and the sprite, for
// every building kind that needs no more, and for the refugee and the two heroes.
#include <array>

#include "construction/rubble.h"
#include "defences/auto_turret.h"
#include "defences/barrel.h"
#include "defences/bombard_turret.h"
#include "defences/fountain.h"
#include "defences/mission_structures.h"
#include "defences/portal_disabler.h"
#include "defences/repair_turret.h"
#include "defences/searchlight.h"
#include "defences/stronghold_walls.h"
#include "defences/towers.h"
#include "defences/wall.h"
#include "economy/forge.h"
#include "economy/hubs.h"
#include "economy/wharf.h"
#include "enemy_command/demon_buildings.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_buildings.h"
#include "save/common_building_record.h"
#include "save/records.h"
#include "settlers/refugee.h"
#include "soldiers/soldiers.h"

namespace game::save {
namespace {

// The function-local statics are built on the first call, so each T gets one table and one record,
// and later calls return the same reference. The record is made from the rows alone. Unlike the
// buff record, it passes no function of its own to create, link or leave out an instance.
template <class T>
const Record<T>& common() {
  static const std::array rows = common_rows<T>();
  static const Record<T> rec{rows};
  return rec;
}

// Pairs a section's kind name with the record of its type. Nothing checks that the string and T
// belong together, so the two must be kept in step by hand. T needs hp, level, startHealth, title
// and desc as members, because the rows take their addresses; a type without one does not compile.
template <class T>
NamedRecord bind(std::string_view kind) {
  return {kind, per_kind<T, common<T>>()};
}

// The array's size follows from its entries, so a new kind needs one more line here. A derived
// kind such as obj_CastleWallSnowyGate has its own entry beside obj_CastleWallSnowy, since each
// kind is saved under its own section. The barracks and the town hall are absent because they have
// records of their own built on the same rows.
const std::array kKinds = {
    bind<obj_Searchlight>("obj_Searchlight"),
    bind<obj_HealingFountain>("obj_HealingFountain"),
    bind<obj_DefensiveAlliedZezeruHut>("obj_DefensiveAlliedZezeruHut"),
    bind<obj_PDestructableRubble>("obj_PDestructableRubble"),
    bind<obj_Wall>("obj_Wall"),
    bind<obj_WallAlliedZezeru>("obj_WallAlliedZezeru"),
    bind<obj_Tower>("obj_Tower"),
    bind<obj_HealingTower>("obj_HealingTower"),
    bind<obj_Barrel>("obj_Barrel"),
    bind<obj_CastleWallSnowy>("obj_CastleWallSnowy"),
    bind<obj_CastleWallSnowyBroken>("obj_CastleWallSnowyBroken"),
    bind<obj_CastleWallSnowyGate>("obj_CastleWallSnowyGate"),
    bind<obj_HumanWallLarge>("obj_HumanWallLarge"),
    bind<obj_HumanWallTower>("obj_HumanWallTower"),
    bind<obj_AutoTurret>("obj_AutoTurret"),
    bind<obj_ImmTurret>("obj_ImmTurret"),
    bind<obj_RepairTurret>("obj_RepairTurret"),
    bind<obj_PortalDisabler>("obj_PortalDisabler"),
    bind<obj_Granary>("obj_Granary"),
    bind<obj_Workshop>("obj_Workshop"),
    bind<obj_MiningCamp>("obj_MiningCamp"),
    bind<obj_LumberCamp>("obj_LumberCamp"),
    bind<obj_Wharf>("obj_Wharf"),
    bind<obj_TownHallRiverwatch>("obj_TownHallRiverwatch"),
    bind<obj_Armory>("obj_Armory"),
    bind<obj_Forge>("obj_Forge"),
    bind<obj_DestructableTent>("obj_DestructableTent"),
    bind<obj_DestructableRubble>("obj_DestructableRubble"),
    bind<obj_ZezeruHut>("obj_ZezeruHut"),
    bind<obj_ZezeruWall>("obj_ZezeruWall"),
    bind<obj_ZezeruTurret>("obj_ZezeruTurret"),
    bind<obj_ZezeruPrison>("obj_ZezeruPrison"),
    bind<obj_ZezeruResourceBuilding>("obj_ZezeruResourceBuilding"),
    bind<obj_ZezeruBanner>("obj_ZezeruBanner"),
    bind<obj_AscensionPortal>("obj_AscensionPortal"),
    bind<obj_DemonWall>("obj_DemonWall"),
    bind<obj_DemonOxygenTower>("obj_DemonOxygenTower"),
    bind<obj_Refugee>("obj_Refugee"),
    bind<obj_Kestermole>("obj_Kestermole"),
    bind<obj_Elswerth>("obj_Elswerth"),
};

}  // namespace

// The address of this function also identifies the record: the tests compare a stage row's record
// pointer with it to pick out the kinds saved this way.
KindRecord common_building_record(std::string_view kind) {
  return find_record("common building", kKinds, kind);
}

}  // namespace game::save
