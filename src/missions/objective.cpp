// Objectives and their evaluation.
#include "missions/objective.h"

#include "construction/plot.h"
#include "construction/upgrades.h"
#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/sound.h"
#include "missions/mission_end.h"
#include "missions/objective_panel.h"
#include "player/player.h"
#include "soldiers/soldier_kinds.h"

namespace game {

namespace {

double count_of(const char* object) {
  const eng::ObjectIndex kind = eng::objects().find(object);
  return kind < 0 ? 0 : eng::instance_number(kind);
}

double stock(const char* key) {
  const eng::DsId items = eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap,
                                   eng::DsId{-1});
  return eng::ds_map_find_value(items, key).real();
}

double panel_value(double obj_ObjectivePanel::*counter) {
  return eng::get(eng::object_index_of<obj_ObjectivePanel>(), counter, 0.0);
}

bool is_timeline_kind(double type) {
  const auto k = static_cast<int>(type);
  return k == kObjSurviveTimeline || k == kObjCutscene || k == kObjRefugees ||
         k == kObjRebuildPortal;
}

}  // namespace

void obj_ObjectiveUnit::create() {
  obj_Btn::create();
  type = 0;
  complete = 0;
  active = 1;
  objToActivate = -1;
  isOptional = 0;
  isHidden = 0;
  desc = hint = eng::noone;
  objectiveId = 0;
  completeMessage = 0;
  mesTitle = mesDesc = "NULL";
  actor = eng::noone;
  audio = -1;
  warningText = warningActor = eng::noone;
  warningAudio = eng::noone;
  warningTime = eng::room_speed * 10;
  warningCount = 1;
  timeline_running = false;
  timeline_loop = false;
  portalsDestroyed = portalCount = 0;
  executeScriptOnComplete = eng::noone;
  alarm[3] = eng::room_speed;
  alarm[1] = eng::room_speed;
  alarm[0] = eng::room_speed;
}

void obj_ObjectiveUnit::events(eng::EventTable<obj_ObjectiveUnit>& t) {
  t.alarm(0, &obj_ObjectiveUnit::evaluate);
  t.alarm(1, &obj_ObjectiveUnit::arm_reminder);
  t.alarm(2, &obj_ObjectiveUnit::remind);
}

void obj_ObjectiveUnit::step() {
  obj_Btn::step();
  if (is_timeline_kind(type)) timeline_running = !(global.Paused > 0.5);
}

void obj_ObjectiveUnit::mouse_enter() {
  if (!(complete > 0.5) && active > 0.5) obj_Btn::mouse_enter();
}

void obj_ObjectiveUnit::mouse_leave() {
  if (!(complete > 0.5) && active > 0.5) obj_Btn::mouse_leave();
}

void obj_ObjectiveUnit::evaluate() {
  scr_update_objective(*this);
  alarm[0] = eng::room_speed / 4;
}

void obj_ObjectiveUnit::arm_reminder() {
  if (warningText != eng::Value(eng::noone)) alarm[2] = warningTime;
}

void obj_ObjectiveUnit::remind() {
  if (warningText == eng::Value(eng::noone) || complete > 0.5) return;
  const std::string* text = warningText.string_ptr();
  scr_queue_dialog(text ? *text : std::string(), warningActor, warningAudio);
  warningCount += 1;
  alarm[2] = warningTime * warningCount / 2;
}

void obj_ObjectiveUnitOptional::create() {
  obj_ObjectiveUnit::create();
  isOptional = 1;
  isHidden = 0;
  goldReward = woodReward = foodReward = 0;
  executeScriptOnComplete = eng::noone;
  minObjective = -1;
  maxObjective = 10000;
}

void obj_ObjectiveUnitOptional::events(eng::EventTable<obj_ObjectiveUnitOptional>& t) {
  t.alarm(0, &obj_ObjectiveUnitOptional::evaluate_or_expire);
}

void obj_ObjectiveUnitOptional::evaluate_or_expire() {
  if (auto* panel = eng::first<obj_ObjectivePanel>(); panel && panel->stage > maxObjective) {
    const int at = eng::ds_list_find_index(panel->objListOptional, static_cast<double>(id));
    if (at >= 0) eng::ds_list_delete(panel->objListOptional, at);
    instance_destroy();
    return;
  }
  evaluate();
}

void scr_update_objective_part(double target, double current, obj_ObjectiveUnit& objective,
                               double mode, double isVictory) {
  objective.isVictoryObjective = isVictory;
  if (eng::real_eq(target, -1)) return;
  const bool holds = eng::real_eq(mode, 0) ? !eng::real_lt(current, target)
                                           : !eng::real_lt(target, current);
  if (isVictory > 0.5) {
    if (!holds && eng::real_eq(objective.complete, 0)) objective.partsComplete = 0;
  } else if (holds) {
    scr_game_over();
  }
}

void scr_update_objective(obj_ObjectiveUnit& o) {
  o.objType = o.type;
  o.partsComplete = 1;
  const auto part = [&o](double target, double current) {
    scr_update_objective_part(target, current, o, 0, 1);
  };
  switch (static_cast<int>(o.objType)) {
    case kObjStockpile:
      part(o.minFood, stock("food"));
      part(o.minWood, stock("wood"));
      part(o.minGold, stock("gold"));
      part(o.minPop, stock("population"));
      break;
    case kObjDestination:
      part(o.destination, -1);  // the marker sets destination to -2 when reached
      break;
    case kObjSurviveDays:
      part(o.minDay, global.Level);
      break;
    case kObjSurviveTimeline:
    case kObjCutscene:
      o.maxMoment = eng::timeline_max_moment(o.timeline_index);
      part(eng::round(o.maxMoment / 30), eng::round(o.timeline_position / 30));
      break;
    case kObjBuild: {
      const double wallsMod = panel_value(&obj_ObjectivePanel::wallsMod);
      const double towersMod = panel_value(&obj_ObjectivePanel::towersMod);
      part(o.minWalls, count_of("obj_Wall") - wallsMod);
      part(o.minTowers, count_of("obj_Tower") - towersMod);
      part(o.minLumbercamps, count_of("obj_LumberCamp"));
      part(o.minMiningCamps, count_of("obj_MiningCamp"));
      part(o.minWharfs, count_of("obj_Wharf"));
      part(o.minGranaries, count_of("obj_Granary"));
      part(o.minFarms, count_of("obj_Farm"));
      part(o.minBarracks, count_of("obj_Barracks"));
      part(o.minShelters, count_of("obj_TownHall"));
      part(o.minAutoturrets, count_of("obj_AutoTurret"));
      part(o.minBarrels, count_of("obj_Barrel"));
      part(o.minImmturrets, count_of("obj_ImmTurret"));
      part(o.minTeleporters, count_of("obj_Teleporter"));
      part(o.minArmories, count_of("obj_Armory"));
      part(o.minAscensionPortals, count_of("obj_AscensionPortal"));
      break;
    }
    case kObjWorkforce:
      part(o.minFishermen, count_of("obj_Fisherman"));
      part(o.minLumberjacks, count_of("obj_Lumberjack"));
      part(o.minFarmers, count_of("obj_Farmer"));
      part(o.minMiners, count_of("obj_Miner"));
      part(o.minSoldiers, count_of("obj_PlayerSoldier"));
      break;
    case kObjPortals:
      part(count_of("obj_MobSpawner"), panel_value(&obj_ObjectivePanel::portalsDestroyed));
      break;
    case kObjKillEnemies:
      part(panel_value(&obj_ObjectivePanel::enemyCount),
           panel_value(&obj_ObjectivePanel::enemiesDestroyed));
      break;
    case kObjHuts:
      part(panel_value(&obj_ObjectivePanel::barracksCount),
           panel_value(&obj_ObjectivePanel::barracksDestroyed));
      break;
    case kObjBanners:
      part(panel_value(&obj_ObjectivePanel::bannerCount),
           panel_value(&obj_ObjectivePanel::bannersDestroyed));
      break;
    case kObjPrisons: {
      const double prisons = panel_value(&obj_ObjectivePanel::prisonCount);
      part(prisons, prisons - count_of("obj_ZezeruPrison"));
      break;
    }
    case kObjRefugees:
      part(o.refugeesNeeded, panel_value(&obj_ObjectivePanel::refugeesSaved));
      break;
    case kObjFragments:
      part(o.piecesNeeded, panel_value(&obj_ObjectivePanel::piecesCollected));
      break;
    case kObjDefend:
      scr_update_objective_part(o.startingObjectiveCount,
                                panel_value(&obj_ObjectivePanel::defensiveObjectivesLost), o, 0, 0);
      break;
    case kObjPlots:
      part(o.buildingsNeededOnPlots, panel_value(&obj_ObjectivePanel::buildingsOnPlots));
      break;
    case kObjUpgradeStructures:
      part(o.minUpgradedWalls, scr_count_upgraded_structures(eng::objects().find("obj_Wall")));
      part(o.minUpgradedTurrets,
           scr_count_upgraded_structures(eng::objects().find("obj_AutoTurret")));
      break;
    case kObjUpgradeSoldiers:
      part(o.minSoldierUpgrades, scr_count_upgraded_soldiers(o));
      break;
    case kObjSupplies: {
      const eng::DsId weapons = eng::get(eng::object_index_of<obj_Player>(), &obj_Player::weaponMap,
                                         eng::DsId{-1});
      part(o.minAssaultRifleAmmo, eng::ds_map_find_value(weapons, "assaultRifle").real());
      part(o.minHealthPack, stock("medkits"));
      break;
    }
    case kObjRebuildPortal:
      if (const auto* plot = eng::first<obj_PlotPortal>()) {
        // A plot that has not started its work yet has no build time to divide by: not rebuilt.
        const double done =
            plot->initBuildTime > 0 ? (plot->initBuildTime - plot->buildTime) / plot->initBuildTime
                                    : 0;
        part(100, done);
      } else {
        part(100, 100);
      }
      break;
    case kObjEndless:
      part(9999999999.0, global.Level);
      break;
    case kObjOxygenTowers:
      part(panel_value(&obj_ObjectivePanel::oxygenTowersCount),
           panel_value(&obj_ObjectivePanel::oxygenTowersDestroyed));
      break;
    default:  // kinds 4 and 7 and unknown kinds complete at once
      break;
  }
  if (o.partsComplete > 0.5) scr_complete_objective_part(o);
}

void scr_complete_objective_part(obj_ObjectiveUnit& o) {
  if (!eng::real_eq(o.complete, 0)) return;
  o.complete = 1;
  scr_play_sound(sound_asset("sfx_ObjectiveComplete"), false);
  if (eng::real_eq(o.isOptional, 1)) {
    const eng::DsId items = eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap,
                                     eng::DsId{-1});
    const std::pair<const char*, double> rewards[] = {
        {"gold", o.goldReward}, {"wood", o.woodReward}, {"food", o.foodReward}};
    for (const auto& [key, reward] : rewards)
      if (reward > 0) eng::ds_map_set(items, key, eng::ds_map_find_value(items, key).real() + reward);
  } else if (!eng::real_eq(o.objToActivate, -1)) {
    const eng::DsId list = eng::get(eng::object_index_of<obj_ObjectivePanel>(),
                                    &obj_ObjectivePanel::objList, eng::DsId{-1});
    const eng::Value next = eng::ds_list_find_value(list, o.objToActivate);
    if (next.is_real())
      eng::set(static_cast<eng::InstanceId>(next.real()), &obj_ObjectiveUnit::active, 1.0);
  }
  if (eng::real_eq(o.completeMessage, 1))
    scr_queue_dialog(o.mesTitle + " " + o.mesDesc, o.actor, o.audio);
  if (const std::string* script = o.executeScriptOnComplete.string_ptr()) {
    const eng::AssetIndex s = eng::asset_get_index(*script);
    if (eng::script_exists(s)) eng::with(o.id, [s](eng::Instance&) { eng::script_execute(s); });
  }
}

}  // namespace game
