// Mineable rocks.
#include "world/mineable_block.h"

#include "engine/math.h"
#include "engine/random.h"

namespace game {

namespace {
/// One in six: the richer yield of plain and soft rocks.
bool rich_vein() {
  return eng::irandom(5) == 0;
}
}  // namespace

void obj_MineableBlock::create() {
  stoneBank = 50;
  goldGive = rich_vein() ? 25 : 10;
}

void obj_MineableBlockSoft::create() {
  stoneBank = 50;
  goldGive = rich_vein() ? 15 : 5;
}

void obj_MineableBlockGold::create() {
  stoneBank = 50;
  goldGive = eng::round(eng::random(30)) + 40;
}

}  // namespace game
