// The place-only record.
#include "save/simple_record.h"

#include <array>

#include "game/game_object.h"

namespace game::save {
namespace {

const Record<GameObject>& simple() {
  static const std::array rows = {place_x<GameObject>(), place_y<GameObject>()};
  static const Record<GameObject> rec{rows};
  return rec;
}

}  // namespace

KindRecord simple_record(std::string_view) { return per_kind<GameObject, simple>(); }

KindRecord kept_record() {
  return {
      [](eng::IniFile& f, eng::ObjectIndex k) {
        f.section_delete(section_of(k));
        f.write_real(section_of(k), "count", 0);
      },
      [](const eng::IniFile&, eng::ObjectIndex) {},
      [](const eng::IniFile&, eng::ObjectIndex, Problems&) {},
      [](eng::ObjectIndex k) { return std::vector<SectionKeys>{{section_of(k), {"count"}}}; },
  };
}

}  // namespace game::save
