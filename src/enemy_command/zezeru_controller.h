// The Zezeru economy AI: a purse filled by the Zezeru buildings, spent on a queue of orders by
// priority, and an attack decision every two to six minutes.
#pragma once

#include "enemies/battalion_recipes.h"
#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Runs the queued orders every 10 seconds (alarm 0), highest priority first, each paying from
/// `resources` or waiting; from the first dawn on, every two to six minutes (alarm 1) it sends
/// none, one, two or every battalion to attack.
class obj_ZezeruController : public GameObject, public ZezeruBattalionOrders {
 public:
  double aiIsActive = 1;          ///< orders run and buildings earn only while 1
  double attackMode = 0;          ///< while 0, shots at Zezeru buildings hurry the next round
  double resources = 50;          ///< the purse
  double maxBattalions = 2;       ///< the battalion cap is this plus half the dawns reached
  eng::DsId actionQueue = -1;     ///< the orders of the next round, by priority
  eng::DsId trashQueue = -1;      ///< the orders kept for the round after
  double fadingMusic = -1;        ///< the song its alarm 2 stops

  void create() override;
  void cleanup() override;
  static void events(eng::EventTable<obj_ZezeruController>& t);
  /// Alarm 0: runs every queued order once, highest priority first.
  void run_actions();
  /// Alarm 1: sends none, one, two or every battalion to attack.
  void decide_attack();

 private:
  void stop_fading_music();  ///< alarm 2
};

/// A queued Zezeru order: 1 starts the construction at `target`, 2 buys a battalion there. Its
/// user event 0 pays `cost` and acts, or waits for the next round.
class obj_ZezeruAIAction : public GameObject {
 public:
  double action = 0;
  double cost = 50;
  double priority = 5000;  ///< battalion orders lose 1 a purchase down to 100; an unpaid
                           ///< construction gains 1 a round
  eng::InstanceId target = eng::noone;

  static void events(eng::EventTable<obj_ZezeruAIAction>& t);

 private:
  void execute();
  /// Kept for the next round at its priority.
  void requeue();
};

/// Queues an order of `action` on `target` in the Zezeru controller's queue; returns the order
/// (noone when the room has no controller).
eng::InstanceId scr_queue_zezeru_action(double action, eng::InstanceId target,
                                        double priority = 5000);
/// True when the battalions of more than one unit, of every side, reach the cap of
/// `maxBattalions` + `Level` / 2.
bool scr_MaxZezeruBattalionsReached();
/// Income under the cap of 50 per hut (siege spawners included) and 150 per resource building;
/// a purse at or above the cap is left alone.
void scr_award_zezeru_resources(double amount);
/// `on` leaves the Zezeru building their strength (shots hurry them); off sets them on the
/// attack. A round runs on the next step either way.
void scr_toggle_zezeru(bool on);
/// Resumes the rounds in a second, or stops them until something arms them again.
void scr_enable_zezeru_invasions(bool on);

}  // namespace game
