// The records of the world's food, rock, crates, shots, pickups, buffs and Zezeru spawners.
#include "save/records.h"
#include "save/simple_record.h"

namespace game::save {
// Stand-in: food nodes, blocks, crates, shots and pickups are saved by their place only; their
// amounts, contents, flight and kind of pickup come back as their Create gives them.
KindRecord food_node_record(std::string_view) { return simple_record(); }
KindRecord mineable_block_record(std::string_view) { return simple_record(); }
KindRecord loot_crate_record(std::string_view) { return simple_record(); }
KindRecord projectile_record(std::string_view) { return simple_record(); }
KindRecord drop_record(std::string_view) { return simple_record(); }
// Stand-in: buffs and Zezeru spawners are not saved; a load keeps those the room holds.
KindRecord buff_record(std::string_view) { return kept_record(); }
KindRecord zezeru_spawner_record(std::string_view) { return kept_record(); }

}  // namespace game::save
