// The settler-death record: the bodies lying on the map, with their death sprite, animation speed,
// turn and depth. Neither the frame nor the fading is kept: a body still falling falls again.
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/assets.h"
#include "engine/math.h"
#include "save/records.h"
#include "settlers/danger.h"

namespace game::save {
namespace {

using C = obj_NPCDeath;

/// A body saved after its fall would come back standing on its first frame with no timer to take
/// it away, so it lies on its last frame again and fades and goes as a fallen body does.
void finish(C& body, const Values<C>&) {
  if (eng::real_eq(body.image_speed, 0)) body.animation_end();
}

const Record<C>& corpse() {
  static const std::array rows = {
      place_x<C>(),
      place_y<C>(),
      real<C, &C::sprite_index>("sprite_index"),
      real<C, &C::image_speed>("image_speed"),
      real<C, &C::image_angle>("image_angle"),
      real<C, &C::depth>("depth"),
  };
  static const Record<C> rec{rows, nullptr, finish};
  return rec;
}

/// The sprite is drawn by its index, so one that names no sprite (other than -1, none) marks the
/// file as damaged.
void check_sprites(const eng::IniFile& file, std::string_view section, Problems& problems) {
  const int sprites = eng::assets().count(eng::AssetKind::Sprite);
  for (int i = 0, count = read_count(file, section); i < count; ++i) {
    const std::string key = key_at("sprite_index", i);
    const std::string* text = file.find(section, key);
    if (!text || !is_number_text(*text)) continue;  // missing: the default; not a number: noted
    const double s = std::strtod(text->c_str(), nullptr);
    if (std::floor(s) != s || s < -1 || s >= sprites)
      problems.add("[" + std::string(section) + "] " + key + " \"" + *text + "\" names no sprite");
  }
}

KindRecord corpse_record() {
  KindRecord r = per_kind<C, corpse>();
  r.check = [](const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) {
    if (check_kind<C>(file, section_of(kind), corpse().rows, problems))
      check_sprites(file, section_of(kind), problems);
  };
  return r;
}

const std::array kKinds = {NamedRecord{"obj_NPCDeath", corpse_record()}};

}  // namespace

KindRecord settler_death_record(std::string_view kind) {
  return find_record("settler death", kKinds, kind);
}

}  // namespace game::save
