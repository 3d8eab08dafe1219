// Recruitment and purchases.
#include "construction/recruitment.h"

#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/sound.h"
#include "settlers/homes.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

constexpr double kSettlerQueue = 450, kSoldierQueue = 900, kMostQueued = 5;
/// Recruits appear in the building's middle and walk out of it.
constexpr double kSpawnOffset = 48;

// A nullptr ends a row's sounds early; the soldier's row fills all three places and has none.
constexpr RecruitKind kRecruitKinds[] = {
    {"btnRecruitLumberjack", 50, 25, kSettlerQueue, kMostQueued,
     {"sfx_LumberjackSummon01", "sfx_LumberjackSummon02", nullptr}},
    {"btnRecruitFisherman", 50, 25, kSettlerQueue, kMostQueued,
     {"sfx_FisherSummon01", "sfx_FisherSummon02", nullptr}},
    {"btnRecruitMiner", 50, 25, kSettlerQueue, kMostQueued,
     {"sfx_MinerSummon01", "sfx_MinerSummon02", nullptr}},
    {"btnRecruitFarmer", 50, 25, kSettlerQueue, kMostQueued,
     {"sfx_FarmerSummon01", "sfx_FarmerSummon02", nullptr}},
    {"btnRecruitBuilder", 50, 25, kSettlerQueue, kMostQueued,
     {"sfx_BuilderSummon01", "sfx_BuilderSummon02", nullptr}},
    {"btnRecruitSoldier", 150, 150, kSoldierQueue, kMostQueued,
     {"sfx_SoldierSummon01", "sfx_SoldierSummon02", "sfx_SoldierSummon03"}},
};

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed. An unknown
// command gives nullptr, which the caller has to check before using the kind.
const RecruitKind* recruit_kind_of(const std::string& command) {
  for (const RecruitKind& k : kRecruitKinds)
    if (command == k.command) return &k;
  return nullptr;
}

// The queue handler gets 1 to buy, and a recruit is made only when it answers 1. The function
// itself returns 0 either way, so its result does not tell whether anyone was recruited.
double scr_purchase(const RecruitKind& kind, eng::InstanceId other) {
  if (eng::real_eq(scr_queued_action_handler(other, kind.duration, 1, kind.maxCount, kind.woodCost,
                                             kind.goldCost),
                   1))
    scr_recruit(kind, scr_building_of_control(other));
  return 0;
}

// Passes 0 in place of the 1 for buying, with the same duration, limit and costs, and hands back
// the handler's own answer.
double scr_cancel_purchase(const RecruitKind& kind, eng::InstanceId other) {
  return scr_queued_action_handler(other, kind.duration, 0, kind.maxCount, kind.woodCost,
                                   kind.goldCost);
}

namespace {

/// A recruit joins its barracks' battalion, which regroups on its leader; the recruit takes the
/// leader's following or guarding.
void join_battalion(eng::InstanceId unit, eng::InstanceId battalion) {
  scr_add_to_battalion(unit, battalion);
  const eng::DsId units = eng::get(battalion, &obj_PlayerSoldierBattalion::unitList, eng::DsId{-1});
  // The first unit in the list counts as the leader.
  const auto leader = static_cast<eng::InstanceId>(eng::ds_list_find_value(units, 0).real());
  const auto* l = eng::as<obj_PlayerSoldier>(leader);
  auto* recruit = eng::as<obj_PlayerSoldier>(unit);
  // Without a living leader or a soldier recruit there is nothing to copy; the unit has already
  // been added by then.
  if (!l || !recruit) return;
  // The target is one pixel below the leader, so the battalion gathers where he stands.
  scr_move_player_soldier_battalion(battalion, l->x, l->y + 1);
  recruit->follow = l->follow;
  recruit->stance = l->stance;
}

}  // namespace

// Returns -1 when `home` is no resource hub, and 0 both for a refusal and for a success.
double scr_recruit(const RecruitKind& kind, eng::InstanceId home) {
  const auto* hub = home == eng::noone ? nullptr : eng::as<obj_PlayerResourceHub>(home);
  if (!hub) return -1;
  // With maxWorkers at 4, a hub of 3 takes one more and a hub of 4 refuses. A sleeping hub refuses
  // too.
  if (!(eng::ds_list_size(hub->workerList) < hub->maxWorkers) || hub->sleeping > 0.5) return 0;
  const eng::InstanceId unit = eng::instance_create(hub->x + kSpawnOffset, hub->y + kSpawnOffset,
                                                    eng::objects().find(hub->recruitUnit));
  // noone is the fallback for a home without a battalion. The recruit then joins the hub as a
  // worker, as it does when the battalion no longer exists.
  const eng::InstanceId battalion = eng::get(home, &obj_Barracks::battalion, eng::noone);
  if (eng::as<obj_PlayerSoldierBattalion>(battalion)) {
    join_battalion(unit, battalion);
  } else {
    scr_add_worker_to_hub(home, unit);
  }
  // Counts the sounds up to the first nullptr, at most 3. irandom includes its upper end, so 2
  // sounds give irandom(1), index 0 or 1. A kind needs at least one sound.
  int sounds = 0;
  while (sounds < 3 && kind.sounds[sounds]) ++sounds;
  scr_play_sound_if_no_dialog(sound_asset(kind.sounds[static_cast<int>(eng::irandom(sounds - 1))]),
                              false);
  return 0;
}

}  // namespace game
