// The lighting library's shadow sprites: sprites placed in the room that cast a soft shadow into
// every light whose layer admits them.
#pragma once

#include "engine/ids.h"
#include "lighting/glr.h"

namespace eng {
class Instance;
}

namespace game {

/// A new shadow sprite of the sprite frame at (x, y), active on layer 0, in GLR_SPR_STC_LIST when
/// `is_static` is above 0.5, else in GLR_SPR_DYN_LIST; the flag is kept as given. Returns its id.
/// Before glr_init nothing is made: -1. The record's fields are those of glr_shadowsprite.
eng::DsId glr_shadowsprite_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                  double xscale, double yscale, double rotation, double is_static);
/// glr_shadowsprite_create with the instance's own sprite, frame, position, scales and angle.
eng::DsId glr_shadowsprite_create_from_instance(const eng::Instance& self, double is_static);
/// Copies the instance's sprite, frame, position, scales and angle into the record; the reach
/// stays that of the sprite the record was made with.
void glr_shadowsprite_update_instance(const eng::Instance& self, double sprite);
/// Frees the record and its place in the list its static flag names; an id that list does not
/// hold does nothing.
void glr_shadowsprite_destroy(double sprite);
/// Every shadow sprite of both lists goes; the lists stay, empty.
void glr_shadowsprite_destroy_all();

// The setters keep their values as given and do nothing to an id that names no shadow sprite.
/// A light draws the record only while it is active (above 0.5).
void glr_shadowsprite_set_active(double sprite, double active);
/// A light draws the record only when the light's layer is at least this.
void glr_shadowsprite_set_layer(double sprite, double layer);
/// Moves the record to the end of GLR_SPR_STC_LIST (above 0.5) or GLR_SPR_DYN_LIST and keeps the
/// flag as given.
void glr_shadowsprite_set_static(double sprite, double is_static);
/// Rotation in degrees; the reach stays that of the sprite, scaled as the lights use it.
void glr_shadowsprite_set_transform(double sprite, double x, double y, double xscale, double yscale,
                                    double rotation);

// The getters give 0 for an id that names no shadow sprite.
double glr_shadowsprite_get_active(double sprite);
double glr_shadowsprite_get_layer(double sprite);

}  // namespace game
