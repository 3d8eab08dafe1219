// Caches the commander opens with a right-click and that pay out at once: loot crates, the large
// crate, searchable rubble and the wood, gold and food sources. A breaking cache rolls for a
// pickup and bursts into rubble at its break point (x + sprite_width / 2, y + sprite_height / 2).
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/math.h"
#include "engine/object.h"
#include "player/projectile.h"
#include "world/barrier.h"
#include "world/drop.h"
#include "world/node_flags.h"

namespace game {

/// The opening the sources and the portal fragments share: a right-click with the commander
/// within 32 pixels of (x + 16, y + 16) opens the cache (or plays the too-far sound), and it pays
/// at a step while he stays within 48 pixels; leaving that circle closes it again.
namespace near_opening {
bool commander_within(const eng::Instance& self, double radius);
void open(eng::Instance& self, NodeFlags& flags);
/// Pays (`pay()`) when open and in reach, or closes once he has left; nothing while paused.
template <class Pay>
void step(eng::Instance& self, NodeFlags& flags, Pay pay);
/// He has left: closed again, and free of the gathering mode if it was his target.
void close(const eng::Instance& self, NodeFlags& flags);
inline constexpr double kPayReach = 48;  ///< pixels
}  // namespace near_opening

template <class Pay>
void near_opening::step(eng::Instance& self, NodeFlags& flags, Pay pay) {
  if (commander_within(self, kPayReach)) {
    if (eng::is_true(flags.beingThresked) && eng::is_true(flags.canThresk)) pay();
  } else if (eng::is_true(flags.beingThresked)) {
    close(self, flags);
  }
}

/// What every cache holds and does. Not an object of its own: the registry names obj_Barrier as
/// the parent of each cache kind.
class Cache : public obj_Barrier, public NodeFlags, public LootRoller {
 public:
  std::string resType;  ///< the stock key it pays into: "food", "wood" or "gold"
  double resBank = 0;   ///< content left
  double resGive = 0;   ///< amount of the next payout
  eng::InstanceId textEmitter = eng::noone;  ///< the floating text of the last payout
  double xOffset = 0, yOffset = 0;           ///< drawing jitter, whole pixels from -3 to 3

  /// Alarm 0: a payout may happen again (nothing arms it).
  void allow_payout() { canThresk = 1; }

 protected:
  /// The barrier's Create, then the cache's values. An empty `type` rolls one of the three
  /// resources evenly; the bank is 20 to 40 and the first payout is all of it.
  void create_cache(const std::string& type);
  /// The floating amount at (x + 16, y + 16), the bank lowered, two seconds of cooling down, a
  /// crate sound and the stock raised.
  void pay_out();
  /// Empty: it lets go of the commander's work, is destroyed and bursts into rubble.
  void break_open();
  /// Alarm 2: a payout may happen, of 5 to 10.
  void cool_down_over();
  double break_x() const { return x + sprite_width() / 2; }
  double break_y() const { return y + sprite_height() / 2; }
  void rubble_burst() const;
  /// The sprite and frame at its jittered place.
  void draw_jittered();
};

/// A crate of one random resource: a right-click in reach opens it and pays its whole content, a
/// shot of the player's side breaks it for half. It blocks its cell in the enemies' path grids.
class obj_LootCrate : public Cache {
 public:
  double isWall = 0;

  void create() override;
  void destroy() override;
  void step() override;
  void draw() override { draw_jittered(); }
  void right_released() override;
  static void events(eng::EventTable<obj_LootCrate>& t);
  /// A shot of the player's side: half the next payout, then crate and shot are gone.
  void shot(obj_Projectile& projectile);
  void cool_down() { cool_down_over(); }  ///< alarm 2
};

/// Twice the content and a second roll for a pickup; shots pass through it, and after a payout it
/// never cools down.
class obj_LootCrateLarge : public obj_LootCrate {
 public:
  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_LootCrateLarge>& t);
  void ignore_shot(obj_Projectile&) {}
  void stay_cooling() {}
};

/// A heap of debris searched like a crate for half its content. Any shot of any side crumbles it
/// without payout; it never blocks the enemies' paths, and it is drawn twice.
class obj_RubbleSearchable : public obj_LootCrate {
 public:
  void create() override;
  void draw() override;
  static void events(eng::EventTable<obj_RubbleSearchable>& t);
  void crumble(obj_Projectile& projectile);
  void stay_cooling() {}
  void remove() { instance_destroy(); }  ///< alarm 3 (nothing arms it)
};

/// A one-off cache of its own resource: a right-click within 32 pixels of (x + 16, y + 16) opens
/// it, and it pays at the next step while the commander is within 48 pixels. Shots stop at it.
class ResourceSource : public Cache {
 public:
  double isWall = 0;

  void destroy() override;
  void step() override;
  void draw() override { draw_jittered(); }
  void right_released() override;
  /// The same numbered events for the three kinds.
  template <class Kind>
  static void events(eng::EventTable<Kind>& t) {
    t.alarm(0, &ResourceSource::allow_payout);
    t.alarm(2, &ResourceSource::cool_down);
    // Empty: the pair only gets the engine's response to a solid instance.
    t.template collision<obj_Projectile>(&ResourceSource::stop_shot);
  }
  void cool_down() { cool_down_over(); }  ///< alarm 2
  void stop_shot(obj_Projectile&) {}

 protected:
  /// The source's values for its resource.
  void create_source(const std::string& type);
};

/// Wood, drawn turned by a random angle.
class obj_WoodSource : public ResourceSource {
 public:
  void create() override;
  void draw() override;
};

class obj_GoldSource : public ResourceSource {
 public:
  void create() override { create_source("gold"); }
};

class obj_FoodSource : public ResourceSource {
 public:
  void create() override { create_source("food"); }
};

}  // namespace game
