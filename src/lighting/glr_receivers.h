// The lighting library's shadow receivers: sprite silhouettes that take the darkness and the mesh
// shadows while the background is set not to.
#pragma once

#include "engine/ids.h"
#include "lighting/glr.h"

namespace game {

/// A new, active receiver of the sprite frame at (x, y), appended to GLR_RECEIVER_LIST; returns
/// its id. Before glr_init nothing is made: -1. The record's fields are those of glr_receiver.
eng::DsId glr_receiver_create(eng::AssetIndex sprite, double subimage, double x, double y,
                              double xscale, double yscale, double rotation);
/// Frees the receiver and its place in GLR_RECEIVER_LIST; an id the list does not hold does
/// nothing.
void glr_receiver_destroy(double receiver);
/// Every receiver goes; GLR_RECEIVER_LIST stays, empty.
void glr_receiver_destroy_all();

// The setters keep their values as given and do nothing to an id that names no receiver.
/// The passes draw the receiver only while it is active (above 0.5).
void glr_receiver_set_active(double receiver, double active);
/// The reach stays that of the sprite the receiver was made with.
void glr_receiver_set_sprite(double receiver, eng::AssetIndex sprite, double subimage);
/// Rotation in degrees, as the sprite is drawn.
void glr_receiver_set_transform(double receiver, double x, double y, double xscale, double yscale,
                                double rotation);
/// 0 for an id that names no receiver.
double glr_receiver_get_active(double receiver);

}  // namespace game
