// Demon portals, the anchors that hold them open and the spots where they may open.
#pragma once

#include "construction/structure.h"
#include "engine/audio.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Projectile;

/// A spot where a demon portal may open; its position is the top-left corner of a 32-pixel cell.
/// The enemy planner writes how threatened it is into `portalPriority`.
class obj_PortalNode : public GameObject {
 public:
  eng::InstanceId port = eng::noone;  ///< the portal standing on it
  double portalPriority = 0;          ///< the colony's density around it

  void create() override;
};

/// A demon portal: invisible but for its particle cloud, it lands on a ring of up to three
/// anchors, sends one battalion five seconds after it opens and follows its anchors' health:
/// when the last falls it closes. On a spot it is then removed and frees the spot; without one it
/// reopens a day later at full health. Shots pass it by: it has no collision with them. Dawn
/// destroys every one, and its anchors with it.
class obj_MobSpawner : public obj_EnemyStructure {
 public:
  double alive = 1;                     ///< 0 while closed
  double hasLanded = 0;                 ///< 1 once the landing is over: the cloud shows
  eng::InstanceId master = eng::noone;  ///< the spot it opened on
  eng::AudioEmitterId audioEmitter = 0;  ///< its hum
  eng::DsId anchorList = -1;            ///< its standing anchors, in the order they were placed
  double anchorCount = 0;               ///< anchors placed at its creation; never lowered
  double anchorAngle[3] = {0, 0, 0};    ///< the planned direction of each anchor, degrees

  /// Hums and places its anchor ring; with no room for any anchor it destroys itself at once.
  void create() override;
  /// Closing, then the particle cloud.
  void step() override;
  /// Stops the hum and takes its standing anchors along.
  void destroy() override;
  /// The hum stops and the list goes also when the room ends without a Destroy.
  void cleanup() override;
  static void events(eng::EventTable<obj_MobSpawner>& t);

 private:
  void place_anchor(int i);
  void reopen();            ///< alarm 1
  void send_battalion();    ///< alarm 3
  void land() { hasLanded = 1; }  ///< alarm 4
};

/// An anchor of a portal: it lands with a big animation, then stands lit on its cell, which it
/// closes to every battalion. Shots of any side but the demons' and the commander's sword wear it
/// down; at 0 hit points it falls, taking its share of the portal's health away.
class obj_DemonPortalAnchor : public obj_EnemyStructure {
 public:
  obj_DemonPortalAnchor() { targetPriority = 5; }
  double isWall = 0;
  eng::InstanceId connectedPortal = eng::noone;
  eng::InstanceId light = eng::noone;

  void create() override;
  /// The light at the landing's sixth frame, the sword's wear, then the fall.
  void step() override;
  void destroy() override;
  /// The landing is over: it stands as a sensor.
  void animation_end() override;
  static void events(eng::EventTable<obj_DemonPortalAnchor>& t);

 private:
  void hit_by_shot(obj_Projectile& shot);
  void light_up();
};

}  // namespace game
