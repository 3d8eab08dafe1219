// Healing around a point.
#include "defences/healing.h"

#include "engine/math.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

// Heals in two passes, the commander first and then every obj_PlayerNPC, skipping whoever is at
// his ceiling or out of reach. Both passes share one lambda, which places the emitter on the
// healed one and bursts.
constexpr double kHealParticles = 5;
constexpr double kHealthCap = 100;  ///< the commander is healed up to this, whatever his maximum

}  // namespace

void heal_around(double cx, double cy, double reach, double strength, int emitter) {
  auto sparkle = [emitter](double px, double py) {
    eng::part_emitter_region(global.P_System, emitter, px, px, py, py, eng::ps_shape_ellipse,
                             eng::ps_distr_gaussian);
    eng::part_emitter_burst(global.P_System, emitter, global.Part_Heal, kHealParticles);
  };
  if (const auto* p = eng::first<obj_Player>();
      p && global.Health < kHealthCap && eng::point_distance(cx, cy, p->x, p->y) < reach) {
    // The cap is tested before adding: with strength 10, 85 becomes 95 while 95 becomes 100.
    global.Health = global.Health < kHealthCap - strength ? global.Health + strength : kHealthCap;
    sparkle(p->x, p->y);
  }
  eng::each<obj_PlayerNPC>([&](obj_PlayerNPC& u) {
    // This also shields a unit above startHealth, which the next line would otherwise lower to it.
    if (u.hp >= u.startHealth || eng::point_distance(cx, cy, u.x, u.y) >= reach) return;
    u.hp = u.hp < u.startHealth - strength ? u.hp + strength : u.startHealth;
    sparkle(u.x, u.y);
  });
}

}  // namespace game
