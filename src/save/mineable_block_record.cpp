// The mineable block record: plain, soft and gold rock by place, spent flag, stone left, per
// stroke and at the start, the gold it pays when it breaks, and its crack frame. A rock's silver
// look is not kept.
#include <array>

#include "save/records.h"
#include "world/mineable_block.h"

namespace game::save {
namespace {

const Record<obj_MineableBlock>& rock() {
  static const std::array rows = {
      place_x<obj_MineableBlock>(),
      place_y<obj_MineableBlock>(),
      real<obj_MineableBlock, &obj_MineableBlock::isThresked>("isThresked"),
      real<obj_MineableBlock, &obj_MineableBlock::stoneBank>("stoneBank"),
      real<obj_MineableBlock, &obj_MineableBlock::stoneGive>("stoneGive"),
      // The stone left is divided by it for the crack frame.
      divisor<obj_MineableBlock, &obj_MineableBlock::stoneStart, "stoneStart">(),
      real<obj_MineableBlock, &obj_MineableBlock::goldGive>("goldGive"),
      real<obj_MineableBlock, &obj_MineableBlock::image_index>("imageIndex"),
  };
  static const Record<obj_MineableBlock> rec{rows};
  return rec;
}

/// The rock the load replaces is not mined out: its Destroy pays no gold (the stock the save
/// holds is already in place) and plays no gold sound. Then the pattern's reader.
void read_rock(const eng::IniFile& file, eng::ObjectIndex kind) {
  for (eng::Instance* inst : instances_of(kind))
    static_cast<obj_MineableBlock&>(*inst).goldGive = 0;
  read_kind<obj_MineableBlock>(file, kind, rock());
}

KindRecord rock_kind() {
  KindRecord r = per_kind<obj_MineableBlock, rock>();
  r.read = read_rock;
  return r;
}

const std::array kKinds = {
    NamedRecord{"obj_MineableBlock", rock_kind()},
    NamedRecord{"obj_MineableBlockSoft", added_later<rock_kind>()},
    NamedRecord{"obj_MineableBlockGold", rock_kind()},
};

}  // namespace

KindRecord mineable_block_record(std::string_view kind) {
  return find_record("mineable block", kKinds, kind);
}

}  // namespace game::save
