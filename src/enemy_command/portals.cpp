// Portal spots, demon portals and their anchors.
#include "enemies/enemy_grid.h"
#include "enemy_command/enemy_structures.h"
#include "enemy_command/portal_controller.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

constexpr double kCell = 32;             // pixels
constexpr double kPortalHealth = 300;
constexpr double kAnchorHealth = 60;
constexpr double kAnchorPriority = 5;    // enemies' and soldiers' weight for an anchor
constexpr int kAnchors = 3;
constexpr double kAnchorRadius = 96;     // pixels from the middle of the portal's cell
constexpr double kAnchorTurn = 35;       // degrees turned away from a blocked anchor spot
constexpr double kFullTurn = 360;

bool blocked_at(double x, double y) {
  return eng::collision_point(x, y, eng::object_index_of<obj_Barrier>(), false, true) != eng::noone;
}

bool blocked_between(double x1, double y1, double x2, double y2) {
  return eng::collision_line(x1, y1, x2, y2, eng::object_index_of<obj_Barrier>(), false, true) !=
         eng::noone;
}

}  // namespace

void obj_PortalNode::create() {
  image_speed = 0;
  visible = false;
  hasPortal = 0;
  port = eng::noone;
  portalPriority = 0;
}

void obj_MobSpawner::create() {
  obj_EnemyStructure::create();
  startHealth = kPortalHealth;
  hp = startHealth;
  image_speed = 0;
  master = eng::noone;
  title = "Portal";
  desc = "A dark hole to another world...";
  anchorList = eng::ds_list_create();
  anchorCount = 0;
  const double start = eng::irandom(kFullTurn);
  for (int i = 0; i < kAnchors; ++i) place_anchor(start + i * kFullTurn / kAnchors);
  if (eng::real_eq(anchorCount, 0)) instance_destroy();
}

/// An anchor in the planned direction, or turned away from what blocks that spot and the way to
/// it; none when every turn is blocked.
void obj_MobSpawner::place_anchor(double angle) {
  const double cx = x + kCell / 2, cy = y + kCell / 2;
  double turn = 0;
  double px = cx + eng::lengthdir_x(kAnchorRadius, angle);
  double py = cy + eng::lengthdir_y(kAnchorRadius, angle);
  while (blocked_at(px, py) && blocked_between(cx, cy, px, py) && turn < kFullTurn) {
    turn += kAnchorTurn;
    px = cx + eng::lengthdir_x(kAnchorRadius, angle + turn);
    py = cy + eng::lengthdir_y(kAnchorRadius, angle + turn);
  }
  if (turn >= kFullTurn) return;
  const eng::InstanceId anchor = eng::instance_create<obj_DemonPortalAnchor>(
      px - eng::real_mod(px, kCell), py - eng::real_mod(py, kCell));
  eng::set(anchor, &obj_DemonPortalAnchor::connectedPortal, id);
  eng::ds_list_add(anchorList, anchor);
  anchorCount += 1;
}

void obj_MobSpawner::step() {
  if (eng::real_gt(hp, 0)) return;
  eng::each<obj_ObjectivePanel>([](obj_ObjectivePanel& panel) { panel.portalsDestroyed += 1; });
  if (master != eng::noone) {
    eng::set(master, &obj_PortalNode::hasPortal, 0.0);
    eng::set(master, &obj_PortalNode::port, eng::noone);
  }
  instance_destroy();
}

void obj_MobSpawner::destroy() {
  obj_EnemyStructure::destroy();
  // Taken off the list first, so a falling anchor no longer counts against the portal.
  for (int i = eng::ds_list_size(anchorList) - 1; i >= 0; --i) {
    const auto anchor = static_cast<eng::InstanceId>(eng::ds_list_find_value(anchorList, i).real());
    eng::ds_list_delete(anchorList, i);
    eng::instance_destroy(anchor);
  }
  eng::ds_list_destroy(anchorList);
}

void obj_DemonPortalAnchor::create() {
  obj_EnemyStructure::create();
  startHealth = kAnchorHealth;
  hp = startHealth;
  targetPriority = kAnchorPriority;
  title = "Portal Anchor";
  desc = "Keeps a demon portal open";
  scr_modify_enemy_grid(*this, x, y, 1);
}

void obj_DemonPortalAnchor::step() {
  if (eng::real_le(hp, 0)) instance_destroy();
}

void obj_DemonPortalAnchor::destroy() {
  obj_EnemyStructure::destroy();
  scr_modify_enemy_grid(*this, x, y, 0);
  if (connectedPortal != eng::noone) scr_remove_anchor_from_portal(id, connectedPortal);
}

}  // namespace game
