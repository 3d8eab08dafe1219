// Biome tile sets and silver ore.
#include "session/biome.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/music.h"
#include "world/mineable_block.h"

namespace game {

// Turns a biome number into the controller's tile set and ambience, and marks an eighth of the
// room's mineable rocks as silver. The number is truncated before the range check, so -0.5 counts
// as 0 while -1 and 4 return with nothing changed.
void scr_set_biome(obj_Controller& self, double biome) {
  static constexpr const char* kTilesets[] = {"bgd_EnvironmentTiles", "bgd_SnowTiles",
                                              "bgd_SandTiles", "bgd_SpaceshipTiles"};
  const double b = std::trunc(biome);
  if (b < 0 || b > 3) return;
  self.tileset = eng::asset_get_index(kTilesets[static_cast<int>(b)]);
  scr_set_biome_ambience(b);
}

void scr_generate_silver() {
  const eng::DsId rocks = eng::ds_list_create();
  eng::each<obj_MineableBlock>([&](obj_MineableBlock& rock) { eng::ds_list_add(rocks, rock.id); });
  eng::ds_list_shuffle(rocks);
  // Kept as a fraction so that the loop rounds up: 9 rocks give 1.125 and two are marked. With no
  // rocks it is 0, and the empty list is not read.
  const double eighth = eng::ds_list_size(rocks) / 8.0;
  const eng::DsId marked = eng::ds_list_create();
  while (eng::ds_list_size(marked) < eighth) {
    eng::ds_list_add(marked, eng::ds_list_find_value(rocks, 0));
    // Removing the picked rock from the front keeps it from being picked twice.
    eng::ds_list_delete(rocks, 0);
  }
  eng::ds_list_destroy(rocks);
  const eng::AssetIndex silver = eng::asset_get_index("spr_MineableBlockSilver");
  for (int i = 0; i < eng::ds_list_size(marked); ++i) {
    const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(marked, i).real());
    auto* rock = eng::as<obj_MineableBlock>(id);
    if (!rock) continue;
    rock->sprite_index = silver;
    // Every kind of rock has its own gold from its Create; only one without gets silver's.
    if (eng::real_eq(rock->goldGive, 0)) rock->goldGive = eng::round(20 + eng::random(15));
  }
  eng::ds_list_destroy(marked);
}

}  // namespace game
