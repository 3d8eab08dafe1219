// Medkits, the teleport rescue and its charge, the death check and the death sound.
#include "player/health.h"

#include <string>

#include "defences/teleporter.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/text_emitter.h"
#include "missions/mission_end.h"
#include "player/player.h"

namespace game {
namespace {

// Heals, rescues and ends the commander through `global.Health`, which is not a field of his. In
// his Step a medkit acts first, then the teleporter charge grows, then the death check either
// spends a full charge on a rescue or ends the game. A rescue finishes by starting the walk-out
// path.
constexpr double kMedkitHeal = 50;
constexpr double kFullHealth = 100;
constexpr double kRescueHealth = 50;
constexpr double kRescueParticles = 5;
constexpr double kWalkOutDistance = 68;  // pixels straight down out of the teleporter

}  // namespace

void use_medkit() {
  obj_Player* self = commander();
  const eng::DsId stock =
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
  const double medkits = eng::ds_map_find_value(stock, "medkits").real();
  if (!self || !eng::real_gt(medkits, 0) || !eng::real_lt(global.Health, kFullHealth)) return;
  scr_play_sound(sound_asset("sfx_MedKit"), false);
  // 30 becomes 80 and 50 becomes 100, while 70 would pass 100 and is set to it. Health at or below
  // 0 is accepted too: -10 becomes 40, so the death check later in the same Step no longer
  // applies.
  if (eng::real_le(global.Health, kMedkitHeal)) {
    global.Health += kMedkitHeal;
  } else {
    global.Health = kFullHealth;
  }
  eng::ds_map_replace(stock, "medkits", medkits - 1);
  self->emit = eng::instance_create<obj_TextEmitter>(self->x, self->y);
  eng::set(self->emit, &obj_TextEmitter::text, std::string("Medkit used"));
}

void player_death() {
  obj_Player* self = commander();
  if (!self || !eng::real_le(global.Health, 0)) return;
  const obj_Teleporter* teleporter = eng::first<obj_Teleporter>();
  // At least, not equal: charging by two can step over the maximum, as from 5399 to 5401.
  if (!teleporter || !eng::real_ge(self->charge, self->maxCharge)) {
    scr_game_over();
    return;
  }
  const eng::AssetIndex look = eng::asset_get_index("spr_Teleporter");
  self->x = teleporter->x + eng::sprite_get_width(look) / 2.0;
  self->y = teleporter->y + eng::sprite_get_height(look) / 2.0;
  scr_play_sound(sound_asset("sfx_Teleport"), false);
  global.Health = kRescueHealth;
  self->charge = 0;
  eng::part_particles_create(global.P_System, self->x, self->y, global.Part_Teleport,
                             kRescueParticles);
  scr_player_walk_out(*self);
}

void scr_player_walk_out(obj_Player& self) {
  // One walk-out path per commander, made at his first arrival and reused.
  if (!eng::path_exists(self.walkoutPath)) {
    self.walkoutPath = eng::path_add();
    eng::path_add_point(self.walkoutPath, 0, 0, 100);
    eng::path_add_point(self.walkoutPath, 0, kWalkOutDistance, 100);
    eng::path_set_closed(self.walkoutPath, false);
  }
  // The last argument makes the path relative, so its points (0, 0) and (0, 68) are offsets from
  // where he stands.
  self.path_start(self.walkoutPath, self.moveSpeed, 0, false);
}

void scr_player_charge_teleporter() {
  obj_Player* self = commander();
  if (!self || !eng::real_lt(self->charge, self->maxCharge)) return;
  self->charge += 1;
  bool upgraded = false;
  eng::each<obj_Teleporter>([&](obj_Teleporter& t) {
    // Each teleporter overwrites the flag, so the loop stops at the first one above level 1;
    // otherwise a later one at level 1 would clear it.
    upgraded = eng::real_gt(t.level, 1);
    return !upgraded;
  });
  if (upgraded) self->charge += 1;
}

void scr_play_death_sound() {
  static constexpr const char* kCries[] = {"sfx_PlayerDeath1", "sfx_PlayerDeath2",
                                           "sfx_PlayerDeath3"};
  // `irandom` includes its upper bound, so 0 to 2 covers the three cries; the bound must change
  // with the list.
  scr_play_sound(sound_asset(kCries[static_cast<int>(eng::irandom(2))]), false);
}

}  // namespace game
