// Pickups and the loot roll that breaking caches make: medkits, body armour and ammunition for the
// three guns, collected by the commander walking onto them.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Player;

/// Pickup kinds as `type` holds them.
inline constexpr double kDropMedkit = 0;
inline constexpr double kDropBodyArmor = 1;
inline constexpr double kDropAssaultRifleAmmo = 2;
inline constexpr double kDropShotgunAmmo = 3;
inline constexpr double kDropRifleAmmo = 4;

/// A pickup lying on the map, turned by a random angle for its whole life. It shows its kind's
/// sprite from the step after its creation (placed pickups get their kind from the room), and is
/// gone after 20 minutes of unpaused play when nobody collects it.
class obj_Drop : public GameObject {
 public:
  double type = kDropMedkit;
  double range = 64;  ///< kept and saved with the pickup; it is collected by contact only
  std::string emitText = "none";  ///< the log line of the last pickup

  void create() override;
  /// A dark shadow one pixel down and left, then itself.
  void draw() override;
  static void events(eng::EventTable<obj_Drop>& t);
  static void fields(eng::FieldTable<obj_Drop>& t);
  /// Alarm 1: the sprite of its kind.
  void show_kind();
  /// Alarm 0: its lifetime is over.
  void expire() { instance_destroy(); }
  /// At every step of contact: the kind's effect, its log line, and the pickup is gone; body
  /// armour waits while the commander's health is 200 or more.
  void picked_up(obj_Player& commander);
};

/// Any instance that rolls for loot keeps its last roll here.
struct LootRoller {
  double dropChoice = 0;  ///< the last roll, 0 to 15
};

/// The loot roll of a breaking cache at (x, y): 9 rolls in 16 leave one pickup of a kind drawn
/// evenly from the controller's common loot list. The roll is kept in the roller's dropChoice.
/// Returns the pickup, or noone when the roll leaves nothing.
eng::InstanceId drop_item(LootRoller& roller, double x, double y, double grade);

/// A pickup of `type` at (x, y) showing its sprite at once; body armour only when grade is above
/// 1 (else from its next step). Returns its id.
eng::InstanceId scr_create_drop(double x, double y, double type, double grade);

}  // namespace game
