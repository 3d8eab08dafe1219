// Round trips of the building records: instances set up in a play room, saved, read into a fresh
// play room and saved again, and the values every building record holds set on any building.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "construction/structure.h"
#include "engine/assets.h"
#include "engine/ini.h"
#include "save/save_test_support.h"

namespace game::test {

/// The values of the common building record that differ from every kind's Create.
struct CommonValues {
  double hp = 123.5, level = 2, startHealth = 321;
  std::string title = "Reinforced Saved", desc = "Saved#desc";
  std::string sprite = "spr_BarracksUpgraded";
};

class BuildingRecordTest : public SaveRecordTest {
 protected:
  /// Gives a structure (a player's or an enemy's) the common record's values.
  static void set_common(eng::Instance& inst, const CommonValues& v = {}) {
    if (auto* s = dynamic_cast<obj_Structure*>(&inst)) {
      s->level = v.level, s->title = v.title, s->desc = v.desc;
    } else if (auto* e = dynamic_cast<obj_EnemyStructure*>(&inst)) {
      e->level = v.level, e->title = v.title, e->desc = v.desc;
    } else {
      ADD_FAILURE() << "not a structure: " << eng::object_get_name(inst.object_index);
      return;
    }
    auto& b = dynamic_cast<obj_Barrier&>(inst);
    b.hp = v.hp;
    b.startHealth = v.startHealth;
    inst.sprite_index = eng::asset_get_index(v.sprite);
  }

  /// Saves `kind` from a play room as `set_up` leaves it, reads it into a fresh play room and
  /// saves it again; the two sections must be the same and hold at least one instance. Returns
  /// the first file.
  eng::IniFile round_trip(std::string_view kind, const std::function<void()>& set_up) {
    start_room(play_room());
    set_up();
    const eng::IniFile saved = save_kinds({kind});
    EXPECT_GE(saved.read_real(kind, "count", 0), 1) << kind;
    fresh();
    start_room(play_room());
    load_kinds(saved, {kind});
    const eng::IniFile again = save_kinds({kind});
    EXPECT_EQ(dump(again, kind), dump(saved, kind)) << kind;
    return saved;
  }
};

}  // namespace game::test
