// Recruitment: a recruit button pays for a settler or soldier through its training queue, and
// the queue's delivery creates the unit at its building.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

/// One recruit command: its price, queue and sounds. The unit it makes is the trade of the home
/// whose button gives the command.
struct RecruitKind {
  const char* command;
  double goldCost, woodCost;  ///< one unit's price
  double duration;            ///< queue steps per unit
  double maxCount;            ///< queued at most
  const char* sounds[3];      ///< played one at random; null past the last
};

/// The kind of a recruit command ("btnRecruitLumberjack" ...), nullptr for another command.
const RecruitKind* recruit_kind_of(const std::string& command);

/// The purchase script of a kind, `other` the clicked button or its delivering queue: pays and
/// queues one unit at the kind's price, or on a delivery recruits it at the building whose info
/// box holds the button. Returns 0.
double scr_purchase(const RecruitKind& kind, eng::InstanceId other);
/// Takes one queued unit back from the button's queue, refunding the kind's fixed price.
double scr_cancel_purchase(const RecruitKind& kind, eng::InstanceId other);
/// Creates a unit of home's trade at (home.x + 48, home.y + 48) as a member of home, with one of
/// the kind's recruit sounds, while home has a free place and is awake. -1 when home is noone or
/// gone, else 0.
double scr_recruit(const RecruitKind& kind, eng::InstanceId home);

}  // namespace game
