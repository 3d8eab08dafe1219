// The projectile record: every plain shot in flight, with its place, remaining lifetime, damage,
// side, flags, speed, heading and rotation. The shots of the kinds below it are not saved.
#include <array>

#include "player/projectile.h"
#include "save/records.h"

namespace game::save {
namespace {

using P = obj_Projectile;

// The speed and direction are given in the step the shot is made, before anything moves, so the
// shot flies on from its saved place as it flew; its hit points come from its Create.
const Record<P>& projectile() {
  static const std::array rows = {
      place_x<P>(),
      place_y<P>(),
      alarm<P, 0>("alarm0"),
      real<P, &P::damage>("damage"),
      real<P, &P::faction>("faction"),
      real<P, &P::explodes>("explodes"),
      real<P, &P::startHealth>("startHealth"),
      real<P, &P::canBeShot>("canBeShot"),
      real<P, &P::isLit>("isLit"),
      real<P, &P::trails>("trails"),
      real<P, &P::speed>("speed"),
      real<P, &P::direction>("direction"),
      real<P, &P::image_angle>("imageAngle"),
  };
  static const Record<P> rec{rows};
  return rec;
}

const std::array kKinds = {NamedRecord{"obj_Projectile", per_kind<P, projectile>()}};

}  // namespace

KindRecord projectile_record(std::string_view kind) {
  return find_record("projectile", kKinds, kind);
}

}  // namespace game::save
