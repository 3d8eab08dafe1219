// Objectives: one goal of a mission stage, judged four times a second by its kind (1 to 24)
// against the stock, instance counts, the objective panel's counters, its timeline or the day.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "gui/button.h"

namespace game {

/// The objective kinds.
enum ObjectiveKind {
  kObjStockpile = 1,
  kObjDestination = 2,
  kObjSurviveDays = 3,
  kObjAtOnce = 4,
  kObjSurviveTimeline = 5,
  kObjBuild = 6,
  kObjAtOnceToo = 7,
  kObjWorkforce = 8,
  kObjPortals = 9,
  kObjKillEnemies = 10,
  kObjHuts = 11,
  kObjBanners = 12,
  kObjPrisons = 13,
  kObjCutscene = 14,
  kObjRefugees = 15,
  kObjFragments = 16,
  kObjDefend = 17,
  kObjPlots = 18,
  kObjUpgradeStructures = 19,
  kObjUpgradeSoldiers = 20,
  kObjSupplies = 21,
  kObjRebuildPortal = 22,
  kObjEndless = 23,
  kObjOxygenTowers = 24,
};

/// One objective, a hoverable entry of the objective list. A target of -1 switches its part off.
class obj_ObjectiveUnit : public obj_Btn {
 public:
  double type = 0;  ///< the kind, 1-24
  double complete = 0;
  double active = 1;
  double objToActivate = -1;  ///< position in the panel's objList to activate on completion
  double isOptional = 0;
  double isHidden = 0;
  eng::Value desc = eng::noone, hint = eng::noone;
  double objectiveId = 0;
  double completeMessage = 0;  ///< 1: queue mesTitle and mesDesc as a line on completion
  std::string mesTitle = "NULL", mesDesc = "NULL";
  eng::Value actor = eng::noone;
  eng::AssetIndex audio = -1;
  eng::Value warningText = eng::noone, warningActor = eng::noone;
  eng::AssetIndex warningAudio = eng::noone;
  double warningTime = 0, warningCount = 1;
  eng::Value executeScriptOnComplete = eng::noone;  ///< a script's name run on completion
  double goldReward = 0, woodReward = 0, foodReward = 0;  ///< paid by bonus objectives only

  // Thresholds.
  double minFood = -1, minWood = -1, minGold = -1, minPop = -1;
  double destination = -1, minDay = -1;
  double minWalls = -1, minTowers = -1, minLumbercamps = -1, minMiningCamps = -1, minWharfs = -1;
  double minGranaries = -1, minFarms = -1, minBarracks = -1, minShelters = -1;
  double minAutoturrets = -1, minBarrels = -1, minImmturrets = -1, minTeleporters = -1;
  double minArmories = -1, minAscensionPortals = -1;
  double minFishermen = -1, minLumberjacks = -1, minFarmers = -1, minMiners = -1;
  double minSoldiers = -1;
  double minBarns = -1;  ///< no check reads it; a save keeps it all the same
  double refugeesNeeded = 0, piecesNeeded = -1, startingObjectiveCount = -1;
  double buildingsNeededOnPlots = 0;
  double minUpgradedWalls = -1, minUpgradedTurrets = -1, minSoldierUpgrades = -1;
  double minAssaultRifleAmmo = -1, minHealthPack = -1;
  double portalsDestroyed = 0, portalCount = 0;

  // Left by the last evaluation.
  double objType = 0, partsComplete = 1, isVictoryObjective = 1, maxMoment = 0;
  double upgradedSoldierCount = 0;

  eng::InstanceId kestermole = eng::noone;  ///< the hero a cutscene it runs brings on

  void create() override;
  /// Runs the objective's timeline while the game is not paused (the timeline kinds).
  void step() override;
  void mouse_enter() override;
  void mouse_leave() override;
  /// Its tooltip while highlighted, unless the interface is hidden; its line is the panel's.
  void draw_gui() override;
  static void events(eng::EventTable<obj_ObjectiveUnit>& t);

  void evaluate();        ///< alarm 0, every quarter second
  void arm_reminder();    ///< alarm 1
  void remind();          ///< alarm 2
  /// Alarm 3: the tooltip of a main objective, "Primary Objective" over its hint, taken once.
  void setup_tooltip();
};

/// A bonus objective: pays its rewards on completion and leaves the panel once the stage passes
/// its maxObjective.
class obj_ObjectiveUnitOptional : public obj_ObjectiveUnit {
 public:
  double minObjective = -1, maxObjective = 10000;

  void create() override;
  static void events(eng::EventTable<obj_ObjectiveUnitOptional>& t);
  /// Alarm 0: withdrawn (off the panel's list and destroyed) once the stage passes maxObjective,
  /// judged in any case, so the withdrawing check still completes it and pays.
  void evaluate_or_expire();
  /// Alarm 3: "Bonus Objective" over its hint, with the gold and wood figures when it pays either.
  void setup_bonus_tooltip();
};

/// Judges the objective by its kind and completes it when every victory part holds.
void scr_update_objective(obj_ObjectiveUnit& objective);
/// One part: mode 0 holds when current >= target, any other mode when current <= target. A failing
/// victory part of an incomplete objective clears its partsComplete; a holding defeat part loses
/// the game. A target of -1 switches the part off.
void scr_update_objective_part(double target, double current, obj_ObjectiveUnit& objective,
                               double mode, double isVictory);
/// Completes the objective once: sound, rewards or follow-up, completion line, completion script.
void scr_complete_objective_part(obj_ObjectiveUnit& objective);

}  // namespace game
