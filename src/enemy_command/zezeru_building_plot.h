// Where the Zezeru build: the construction node that orders a building from the Zezeru purse,
// and the building plot that stands for it until it is built.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/game_object.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_Projectile;

/// A Zezeru building site for 45 seconds of unpaused play, with a blue progress bar under its
/// sprite; then it becomes the object named by `buildTarget` ("noone" becomes nothing). A shot of
/// the player's side turns it back into a construction node, so the Zezeru order it again. It
/// clears the placeholder trees, trunk blockers, fish, stones and glowing mushrooms it overlaps
/// (not the grown trees).
class obj_ZezeruBuildingPlot : public obj_Barrier, public NodeFlags {
 public:
  double buildTime = 1350;  ///< steps left
  double maxTime = 1350;    ///< the full build time, for the progress bar
  double finishedConstruction = 0;
  double size = 32;                   ///< side of the square site, pixels
  std::string buildTarget = "noone";  ///< the object it becomes
  eng::InstanceId node = eng::noone;  ///< the node it turned back into when shot

  void create() override;
  void step() override;
  /// The progress bar, then itself over it.
  void draw() override;
  static void events(eng::EventTable<obj_ZezeruBuildingPlot>& t);

 private:
  template <class Cleared>
  void clear(Cleared& other) {
    eng::instance_destroy(other.id);
  }
  void shot(obj_Projectile& projectile);
  void complete();
};

/// A spot where the Zezeru build: at its creation it orders its construction from the Zezeru
/// purse (at priority 1, below every battalion), which arms its alarm 0 once paid; then it lays
/// out a building plot for `type` as soon as the commander is more than 160 pixels away and
/// nothing of the barrier family meets its square, looking again every second. A node lays out
/// one plot only and then stays, idle.
class obj_ZezeruConstructionNode : public GameObject {
 public:
  std::string type = "obj_ZezeruWall";  ///< the object to build
  double size = 32;                     ///< side of the square site, pixels: 32, 64 or 96
  eng::InstanceId plot = eng::noone;    ///< the plot it laid out

  void create() override;
  static void events(eng::EventTable<obj_ZezeruConstructionNode>& t);
  /// A room may name what a node builds and how large.
  static void fields(eng::FieldTable<obj_ZezeruConstructionNode>& t) {
    t.field("type", &obj_ZezeruConstructionNode::type);
    t.field("size", &obj_ZezeruConstructionNode::size);
  }

 private:
  void lay_out_plot();  ///< alarm 0
};

}  // namespace game
