// The tree record: for every tree kind of the environment stage, each tree's place, stump state,
// banks and yields, regrowth, sprite, frame and regrowth timer.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/assets.h"
#include "engine/debug.h"
#include "save/records.h"
#include "world/trees.h"

namespace game::save {
namespace {

/// The longest regrowth time a file may hold, steps either way: an alarm is a whole step count.
constexpr double kMostAlarmSteps = std::numeric_limits<int>::max();

/// The sprite by its asset index. An index that names no sprite (a file of another build) keeps
/// the sprite the tree's Create chose, which is also the default when the key is missing.
Row<obj_TreeParent> sprite_row() {
  Row<obj_TreeParent> r = sprite<obj_TreeParent>("spriteIndex");
  r.set = [](obj_TreeParent& t, const eng::Value& v) {
    const double index = v.real();
    if (index >= 0 && index <= std::numeric_limits<eng::AssetIndex>::max() &&
        std::floor(index) == index && eng::sprite_exists(static_cast<eng::AssetIndex>(index))) {
      t.sprite_index = index;
      return;
    }
    eng::show_debug_message("save: tree sprite " + eng::string(v) +
                            " names no sprite; the tree keeps its own");
  };
  return r;
}

const Record<obj_TreeParent>& tree() {
  static const std::array rows = {
      place_x<obj_TreeParent>(),
      place_y<obj_TreeParent>(),
      real<obj_TreeParent, &obj_TreeParent::isThresked>("isThresked"),
      real<obj_TreeParent, &obj_TreeParent::woodBank>("woodBank"),
      real<obj_TreeParent, &obj_TreeParent::woodGive>("woodGive"),
      real<obj_TreeParent, &obj_TreeParent::foodBank>("foodBank"),
      real<obj_TreeParent, &obj_TreeParent::foodGive>("foodGive"),
      real<obj_TreeParent, &obj_TreeParent::canRegrow>("canRegrow"),
      sprite_row(),
      real<obj_TreeParent, &obj_TreeParent::image_index>("imageIndex"),
      alarm<obj_TreeParent, 0>("alarm0"),
  };
  static const Record<obj_TreeParent> rec{rows};
  return rec;
}

/// The pattern's checks, and a regrowth time that no alarm can hold.
void check_trees(const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) {
  const std::string section = section_of(kind);
  if (!check_kind<obj_TreeParent>(file, section, tree().rows, problems)) return;
  const int count = read_count(file, section);
  for (int i = 0; i < count; ++i) {
    const std::string key = key_at("alarm0", i);
    if (std::abs(file.read_real(section, key, 0)) > kMostAlarmSteps)
      problems.add("[" + section + "] " + key + " is beyond any regrowth time");
  }
}

KindRecord tree_kind() {
  KindRecord r = per_kind<obj_TreeParent, tree>();
  r.check = check_trees;
  return r;
}

// Every kind is obj_TreeParent or one of its descendants, so one table serves them all; each kind
// still has its own section, which holds exactly its own trees.
const std::array kKinds = {
    NamedRecord{"obj_DeadTree", tree_kind()},
    NamedRecord{"obj_TreeParent", tree_kind()},
    NamedRecord{"obj_TreeThick", tree_kind()},
    NamedRecord{"obj_TreeGrassland001", tree_kind()},
    NamedRecord{"obj_TreeGrassland002", tree_kind()},
    NamedRecord{"obj_TreeGrassland003", tree_kind()},
    NamedRecord{"obj_TreeGrassland004", tree_kind()},
    NamedRecord{"obj_TreeGrassland005", tree_kind()},
    NamedRecord{"obj_TreeGrassland006", tree_kind()},
    NamedRecord{"obj_TreeGrassland007", tree_kind()},
    NamedRecord{"obj_TreeGrassland008", tree_kind()},
    NamedRecord{"obj_TreeGrassland009", tree_kind()},
    NamedRecord{"obj_TreeSnow001", tree_kind()},
    NamedRecord{"obj_TreeSnow002", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland001", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland002", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland003", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland004", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland005", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland006", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland007", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland008", tree_kind()},
    NamedRecord{"obj_TreeThickGrassland009", tree_kind()},
};

}  // namespace

KindRecord tree_record(std::string_view kind) {
  return find_record("tree", kKinds, kind);
}

}  // namespace game::save
