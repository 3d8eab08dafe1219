// Work target search.
#include "settlers/target_search.h"

#include "construction/plot.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "settlers/paths.h"
#include "settlers/player_npc.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/node_flags.h"
#include "world/trees.h"

namespace game {
namespace {

// Picks a settler's next work target. Each public search hands its settings to one shared routine,
// which queues instances of the wanted kind by a distance key and tries them in that order until
// one passes. A candidate must meet the trade's own test, then be unclaimed where that is asked,
// then have a path. The choice is written on both sides, the settler's target and the node's
// claim, so a later search that asks for unclaimed nodes skips it.
constexpr double kRipe = 4;  ///< a field's last growth picture

/// What a trade's search asks of a candidate besides being reachable.
struct Search {
  eng::ObjectIndex kind;
  bool (*usable)(const eng::Instance& candidate);
  bool needs_unclaimed;  ///< the builder's search takes a claimed plot too
  double freeTargetCell;
  bool retest_last;  ///< the lumberjack's second chance for the last tree tried
};

bool not_spent(const eng::Instance& c) {
  const auto* flags = dynamic_cast<const NodeFlags*>(&c);
  return flags && !eng::is_true(flags->isThresked);
}
bool not_enclosed(const eng::Instance& c) {
  const auto* block = dynamic_cast<const obj_MineableBlock*>(&c);
  return block && !eng::is_true(block->isSurrounded);
}
bool ripe(const eng::Instance& c) {
  return eng::real_eq(c.image_index, kRipe);
}
bool any(const eng::Instance& /*c*/) {
  return true;
}

// The path check stands last, so it is made only for candidates that met the other tests. The cell
// setting is a parameter of its own because the second chance overrides the one in the search.
bool passes(obj_PlayerNPC& self, const Search& s, eng::InstanceId id, double freeTargetCell) {
  const eng::Instance* c = eng::find_active(id);
  if (!c || !s.usable(*c)) return false;
  if (s.needs_unclaimed) {
    const auto* claim = dynamic_cast<const NodeClaim*>(c);
    // A node without a claim field fails here, and the settler's own earlier claim counts like
    // anyone else's.
    if (!claim || claim->isTargeted != 0) return false;
  }
  return eng::is_true(scr_check_for_path_to_obj(self, id, freeTargetCell));
}

void claim(obj_PlayerNPC& self, eng::InstanceId id) {
  self.target = id;
  eng::Instance* c = eng::find_active(id);
  if (auto* claim = dynamic_cast<NodeClaim*>(c)) claim->isTargeted = self.id;
  if (auto* flags = dynamic_cast<NodeFlags*>(c)) flags->beingThresked = 1;
}

double search(obj_PlayerNPC& self, const Search& s) {
  const eng::Instance* home = eng::find_active(self.home);
  if (!home) return -1;
  self.gathering = 0;
  const double hx = home->x + home->sprite_width() / 2, hy = home->y + home->sprite_height() / 2;
  const eng::DsId queue = instance_queue_by_summed_distance(self.x, self.y, hx, hy, s.kind);
  eng::InstanceId last = eng::noone, chosen = eng::noone;
  while (!eng::ds_priority_empty(queue)) {
    last = static_cast<eng::InstanceId>(eng::ds_priority_delete_min(queue).real());
    if (passes(self, s, last, s.freeTargetCell)) {
      chosen = last;
      break;
    }
  }
  // Reached after a find as well as after an exhausted queue, so the queue is freed either way.
  eng::ds_priority_destroy(queue);
  // After a find, the last tree tried is the chosen one. After a failed run it is the one with the
  // largest key: of keys 100, 200 and 300, the tree at 300 is tested again. An empty queue leaves
  // noone.
  if (s.retest_last) chosen = last != eng::noone && passes(self, s, last, 1) ? last : eng::noone;
  if (chosen != eng::noone) claim(self, chosen);
  return 0;
}

}  // namespace

double find_next_tree(obj_PlayerNPC& self) {
  return search(self, {eng::object_index_of<obj_TreeParent>(), not_spent, true, 0, true});
}
double find_next_fish(obj_PlayerNPC& self) {
  return search(self, {eng::object_index_of<obj_Fish>(), not_spent, true, 1, false});
}
double find_next_mineableBlock(obj_PlayerNPC& self) {
  return search(self, {eng::object_index_of<obj_MineableBlock>(), not_enclosed, true, 1, false});
}
double find_next_farm(obj_PlayerNPC& self) {
  return search(self, {eng::objects().find("obj_Farm"), ripe, true, 1, false});
}
double find_next_building(obj_PlayerNPC& self) {
  // The claim is not asked for but is still written, so isTargeted names the latest builder to
  // choose the plot.
  return search(self, {eng::object_index_of<obj_Plot>(), any, false, 1, false});
}

}  // namespace game
