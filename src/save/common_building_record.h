// The rows of the common building record, which the barracks and town-hall readers, the light,
// farm and spike records share.
#pragma once

#include <array>

#include "save/bounded_rows.h"
#include "save/save_rows.h"

namespace game::save {

/// "x", "y", "hp", "level", "startHealth", "title", "desc", "sprite", in the order written. The
/// texts and the sprite default to the new instance's own. The game reads and gives `level`
/// before `hp`; both are plain values, so the order written serves the reader as well.
template <class T>
std::array<Row<T>, 8> common_rows() {
  return {place_x<T>(),
          place_y<T>(),
          real<T, &T::hp>("hp"),
          real<T, &T::level>("level"),
          real<T, &T::startHealth>("startHealth"),
          text<T, &T::title>("title"),
          text<T, &T::desc>("desc"),
          known_sprite<T>("sprite")};
}

}  // namespace game::save
