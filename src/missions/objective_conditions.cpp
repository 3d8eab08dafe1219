// The conditions of the objective kinds.
#include "missions/objective_conditions.h"

#include <algorithm>

#include "construction/plot.h"
#include "construction/upgrades.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/globals.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "player/player.h"
#include "soldiers/soldier_kinds.h"

namespace game {

namespace {

// A name with no registered object gives a negative index and counts as 0, so a row may name a
// kind the running game does not have. The result is a double, ready to compare with the
// objective's double targets.
double count_of(const char* object) {
  const eng::ObjectIndex kind = eng::objects().find(object);
  return kind < 0 ? 0 : eng::instance_number(kind);
}

// Reads the item map that the controller instance holds. When no controller exists, -1 stands in
// for the map's id.
double stock(const char* key) {
  const eng::DsId items = eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap,
                                   eng::DsId{-1});
  return eng::ds_map_find_value(items, key).real();
}

// Taking a pointer to member lets one helper read whichever counter a row needs. Without a panel
// in the room the counter reads as 0.
double panel_value(double obj_ObjectivePanel::*counter) {
  return eng::get(eng::object_index_of<obj_ObjectivePanel>(), counter, 0.0);
}

// The share of the portal plot's work done, from 0 to 1.
double share_built(const obj_PlotPortal& plot) {
  // A plot that has not started its work yet has no build time to divide by: nothing is built.
  return plot.initBuildTime > 0 ? (plot.initBuildTime - plot.buildTime) / plot.initBuildTime : 0;
}

// The portal its plot became.
bool portal_stands() {
  // The index is tested before the count because the lookup gives a negative one for an unknown
  // name.
  const eng::ObjectIndex portal = eng::objects().find("obj_AscensionPortal");
  return portal >= 0 && eng::instance_number(portal) > 0;
}

}  // namespace

// Builds a new table on each call from the live counts and stocks, so nothing here needs
// invalidating when the world changes. Each row is target, current, label, and an optional fourth
// value that turns it into a defeat condition.
std::vector<ObjectiveCondition> objective_conditions(obj_ObjectiveUnit& o, ConditionUse use) {
  const bool show = use == ConditionUse::Show;
  // The kind is stored as a double, so it is cut to an integer before the switch.
  switch (static_cast<int>(o.type)) {
    case kObjStockpile:
      return {{o.minFood, stock("food"), "Food"},
              {o.minWood, stock("wood"), "Wood"},
              {o.minGold, stock("gold"), "Gold"},
              {o.minPop, stock("population"), "Population"}};
    case kObjDestination:  // the marker sets destination to -2 when reached
      // The current value is the constant -1 and only the target moves. With marker 3 as the
      // target, -1 has not reached 3; once the target becomes -2, -1 lies above it and the
      // condition holds. A target left at -1 counts as unused.
      return {{o.destination, -1, "Destination"}};
    case kObjSurviveDays:
      return {{o.minDay, global.Level, "Day"}};
    case kObjSurviveTimeline:
    case kObjCutscene:
      // Seconds at the game's fixed 30 steps a second, whatever the room's speed.
      o.maxMoment = eng::timeline_max_moment(o.timeline_index);
      // Both sides are rounded to whole seconds: a last moment of 9000 and a position of 360 give
      // 300 and 12. Because of the rounding the condition can hold a few steps early, as position
      // 8990 already rounds to 300.
      return {{eng::round(o.maxMoment / 30), eng::round(o.timeline_position / 30),
               eng::real_eq(o.type, kObjCutscene) ? "Cutscene" : "Survive: "}};
    case kObjBuild: {
      // Walls and towers are counted less those present when the room started, so 7 walls standing
      // where 5 came with the room count as 2. The other rows count everything that stands now.
      // Each count falls again when a building is lost.
      std::vector<ObjectiveCondition> parts = {
          {o.minWalls, count_of("obj_Wall") - panel_value(&obj_ObjectivePanel::wallsMod), "Wall"},
          {o.minTowers, count_of("obj_Tower") - panel_value(&obj_ObjectivePanel::towersMod),
           "Pulser"},
          {o.minLumbercamps, count_of("obj_LumberCamp"), "Lumber Camp"},
          {o.minMiningCamps, count_of("obj_MiningCamp"), "Mining Camp"},
          {o.minWharfs, count_of("obj_Wharf"), "Wharf"},
          {o.minGranaries, count_of("obj_Granary"), "Granary"},
          {o.minBarracks, count_of("obj_Barracks"), "Barrack"},
          {o.minShelters, count_of("obj_TownHall"), "Shelter"},
          {o.minAutoturrets, count_of("obj_AutoTurret"), "Autoturret"},
          {o.minBarrels, count_of("obj_Barrel"), "Barrel"},
          {o.minImmturrets, count_of("obj_ImmTurret"), "Immobilization Turret"},
          {o.minTeleporters, count_of("obj_Teleporter"), "Teleporter"},
          {o.minArmories, count_of("obj_Armory"), "Armory"},
          {o.minFarms, count_of("obj_Farm"), "Farm"}};
      // Added after the shared rows, so the rows the list does show keep the same order in both
      // uses.
      if (!show)
        parts.push_back({o.minAscensionPortals, count_of("obj_AscensionPortal"), "Ascension Portal"});
      return parts;
    }
    case kObjWorkforce:
      return {{o.minFishermen, count_of("obj_Fisherman"), "Fishers"},
              {o.minLumberjacks, count_of("obj_Lumberjack"), "Lumberjacks"},
              {o.minFarmers, count_of("obj_Farmer"), "Farmers"},
              {o.minMiners, count_of("obj_Miner"), "Miners"},
              {o.minSoldiers, count_of("obj_PlayerSoldier"), "Soldiers"}};
    case kObjPortals:
      return {{count_of("obj_MobSpawner"), panel_value(&obj_ObjectivePanel::portalsDestroyed),
               "Portals Destroyed"}};
    case kObjKillEnemies:
      return {{panel_value(&obj_ObjectivePanel::enemyCount),
               panel_value(&obj_ObjectivePanel::enemiesDestroyed), "Enemies Killed"}};
    case kObjHuts:
      // The target is the hut count the panel took at room start, so it does not shrink as huts
      // fall.
      return {{panel_value(&obj_ObjectivePanel::barracksCount),
               panel_value(&obj_ObjectivePanel::barracksDestroyed), "Huts Destroyed"}};
    case kObjBanners:
      return {{panel_value(&obj_ObjectivePanel::bannerCount),
               panel_value(&obj_ObjectivePanel::bannersDestroyed), "Zezeru Banners Destroyed"}};
    case kObjPrisons: {
      // Freed prisoners are worked out from the prisons that are gone: 2 at room start and 1 still
      // standing give 1 of 2.
      const double prisons = panel_value(&obj_ObjectivePanel::prisonCount);
      return {{prisons, prisons - count_of("obj_ZezeruPrison"), "Prisoners Freed"}};
    }
    case kObjRefugees:
      return {{o.refugeesNeeded, panel_value(&obj_ObjectivePanel::refugeesSaved),
               "Refugees saved"}};
    case kObjFragments:
      return {{o.piecesNeeded, panel_value(&obj_ObjectivePanel::piecesCollected),
               "Parts collected "}};
    case kObjDefend:
      // The closing 0 makes this a defeat condition. With 4 buildings at the start, the fourth
      // loss brings current up to target.
      return {{o.startingObjectiveCount, panel_value(&obj_ObjectivePanel::defensiveObjectivesLost),
               "Buildings lost ", 0}};
    case kObjPlots:
      return {{o.buildingsNeededOnPlots, panel_value(&obj_ObjectivePanel::buildingsOnPlots),
               "Disablers built "}};
    case kObjUpgradeStructures:
      return {{o.minUpgradedWalls, scr_count_upgraded_structures(eng::objects().find("obj_Wall")),
               "Walls upgraded "},
              {o.minUpgradedTurrets,
               scr_count_upgraded_structures(eng::objects().find("obj_AutoTurret")),
               "Turrets upgraded "}};
    case kObjUpgradeSoldiers:
      return {{o.minSoldierUpgrades, scr_count_upgraded_soldiers(o), "Soldiers upgraded "}};
    case kObjSupplies: {
      const eng::DsId weapons = eng::get(eng::object_index_of<obj_Player>(), &obj_Player::weaponMap,
                                         eng::DsId{-1});
      const double ammo = eng::ds_map_find_value(weapons, "assaultRifle").real();
      const double medkits = stock("medkits");
      // Ammunition comes from the player's weapon map and medkits from the controller's stock.
      // Judging uses the raw number, so -1 does not meet a target of 0, although the list would
      // show 0/0.
      return {{o.minAssaultRifleAmmo, show ? std::max(ammo, 0.0) : ammo, "Assault rifle ammo "},
              {o.minHealthPack, show ? std::max(medkits, 0.0) : medkits, "Medkits "}};
    }
    case kObjRebuildPortal: {
      // Judged against 100, the share never holds: the objective waits for the plot to become
      // the portal and go. A plot wiped out before it was done takes its portal along, and
      // nothing is built then.
      const auto* plot = eng::first<obj_PlotPortal>();
      // A plot still in the room decides first, even if a portal stands as well. Without a plot, a
      // standing portal counts as fully built and its absence as nothing.
      const double built = plot ? share_built(*plot) : portal_stands() ? 1 : 0;
      // A plot with 300 of 400 build time left has a share of 0.25: shown as 25, judged as 0.25
      // against 100. Once the plot is gone the judgement is scaled too, so a standing portal gives
      // 100 and the condition holds, while no portal gives 0.
      return {{100, show || !plot ? built * 100 : built, "Ascension Portal"}};
    }
    case kObjEndless:
      // The target lies far beyond any ordinary day count, so the objective stays open.
      return {{show ? 999999999.0 : 9999999999.0, global.Level, "Inf"}};
    case kObjOxygenTowers:
      return {{panel_value(&obj_ObjectivePanel::oxygenTowersCount),
               panel_value(&obj_ObjectivePanel::oxygenTowersDestroyed), "Oxygen Towers Destroyed"}};
    default:  // kinds 4 and 7 and unknown kinds have nothing to wait for
      return {};
  }
}

}  // namespace game
