// Fences, bodies and skeletons that dress the maps. None blocks, none can be clicked or hit; their
// whole behaviour is their Create, and the engine draws them.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"
#include "world/barrier.h"

namespace game {

/// A low stone fence or a human skeleton: a small shadow, nothing else.
class LowRemains : public obj_Shadowable {
 public:
  void create() override;

 protected:
  explicit LowRemains(double shadow) : m_shadow(shadow) {}

 private:
  double m_shadow;
};

class obj_StoneFenceVertical : public LowRemains {
 public:
  obj_StoneFenceVertical() : LowRemains(10) {}
};
class obj_StoneFenceHorizontal : public LowRemains {
 public:
  obj_StoneFenceHorizontal() : LowRemains(10) {}
};
/// Its sprite does not animate.
class obj_SkeletonHuman : public LowRemains {
 public:
  obj_SkeletonHuman() : LowRemains(5) {}
  void create() override;
};

/// A body lying turned its own way, on the last frame of its death animation.
class Corpse : public GameObject {
 public:
  void create() override;

 protected:
  void lie_down();
};

class obj_Corpse : public Corpse {};
class obj_CorpseLumberjack : public Corpse {};
class obj_CorpseFisher : public Corpse {};
class obj_CorpseMiner : public Corpse {};
class obj_CorpseFarmer : public Corpse {};

/// One of three Zezeru deaths (the shaman's half of the time).
class obj_ZezeruCorpse : public Corpse {
 public:
  void create() override;
};

/// One of three demon deaths (the ranger's half of the time).
class obj_DemonCorpse : public Corpse {
 public:
  void create() override;
};

}  // namespace game
