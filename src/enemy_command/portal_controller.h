// The demon portal controller: where and when the night's portals open, and the waves they send.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_PortalNode;

/// Opens demon portals at dusk on the most threatened free spots, under the game controller's
/// `maxPortals` (-1: the room has none), gives refused spots a second chance one a minute from the
/// fourth night, and sends waves of demon battalions out of the standing portals. Dusk arms its
/// alarm 0; it sets itself up at room start, when the room's spots exist.
class obj_PortalController : public GameObject {
 public:
  double spawnRandomness = 2;  ///< starting bound of the draw that lets a spot open a portal
  double spawnRate = 600;      ///< steps between waves while one portal stands
  eng::DsId portalDelayList = -1;   ///< spots refused by the last opening pass
  eng::DsId portalQueue = -1;       ///< spots not yet examined, during a pass
  eng::InstanceId indPort = eng::noone;  ///< the spot being examined
  eng::DsId portalSpawnQueue = -1;  ///< portals still eligible, during a wave

  void room_start() override;
  void room_end() override;
  static void events(eng::EventTable<obj_PortalController>& t);

  void open_portals();   ///< alarm 0
  void send_wave();      ///< alarm 1
  void open_delayed();   ///< alarm 2
};

/// Whether a portal may open on the spot: no portal disabler reaches it and nothing that blocks
/// stands on its corner.
bool portal_spot_free(const obj_PortalNode& node);
/// Opens a portal on the spot, which remembers it; returns the portal (gone at once when it found
/// no room for an anchor).
eng::InstanceId open_portal(obj_PortalNode& node);
/// The anchor has fallen: the portal's health follows the share of its anchors still standing.
void scr_remove_anchor_from_portal(eng::InstanceId anchor, eng::InstanceId portal);

}  // namespace game
