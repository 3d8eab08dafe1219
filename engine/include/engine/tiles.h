// Tiles: rectangles cut from backgrounds and laid in layers addressed by depth. Each layer draws at
// its depth among the instances and particle systems (at equal depth tiles first). A room's own
// tiles are laid when it is entered, before its instances exist, and every tile goes when the room
// is left. Layers are indexed by 32-pixel cells, so finding, adding and deleting a tile cost the
// same in a room of thousands of tiles as in an empty one. Through an unturned view a layer sends
// only the tiles that reach into the view's rectangle as it stands when the layer draws, so a
// layer over a large room costs what the view shows; without views, or through a turned view,
// every tile is sent. The room's background colour is the drawing module's clear at the start of
// each frame, under every layer.
#pragma once

#include <vector>

#include "engine/ids.h"

namespace eng {

/// Tile ids count up from kFirstTileId and are never reused in a run; -1 names none (what
/// tile_layer_find gives when nothing is there). Calls with an unknown id do nothing, silently
/// (the game deletes the same tile twice), and getters give 0 (tile_get_background -1).
using TileId = int;
inline constexpr TileId kFirstTileId = 10000001;

/// Lays the part (left, top, width, height) of a background (pixels of its image) with its
/// top-left corner at (x, y) on the layer of that depth. -1, with a debug line, for an unknown
/// background or a part of no size.
TileId tile_add(AssetIndex background, double left, double top, double width, double height,
                double x, double y, double depth);
void tile_delete(TileId tile);
bool tile_exists(TileId tile);

/// The tile of the layer covering (x, y), hidden or see-through ones included: a tile covers its
/// left and top edges but not its right and bottom ones, so its top-left corner finds it and not
/// its neighbour. Where several cover the point, the one whose centre is nearest; among equals
/// the one laid last (drawn on top). -1 when none.
TileId tile_layer_find(double depth, double x, double y);
/// Deletes every tile of a layer, or of a layer covering one point.
void tile_layer_delete(double depth);
void tile_layer_delete_at(double depth, double x, double y);
/// A layer drawn from a picture of the view kept between frames (a view cache, view_cache.h), in
/// which only the cells whose tile changed, or that the view brings in, are drawn again: for a
/// layer that covers the view and changes a few cells at a time (the fog of war). It is drawn so
/// while every tile of it covers one 32-pixel cell exactly (unscaled, at a cell's corner, one a
/// cell) and frame caching is on; otherwise, and without pixels, tile by tile as any layer. The
/// picture is drawn through the shader current at the layer's turn, under the view cache's rule
/// for shaders. A cell whose tile is sent at alpha 0 (under half a 255th) is left out of that
/// draw while the blending keeps what is there for such a texel and the view draws texel for
/// pixel. Off drops the picture. The setting goes with the layer.
void tile_layer_compose(double depth, bool on);
/// Whether the layer of that depth keeps a picture of the view (tile_layer_compose); false for a
/// layer that does not exist.
bool tile_layer_composed(double depth);
/// A covering layer: where one of its tiles lies over a whole 32-pixel cell of the view, shown, at
/// alpha 1 and from a background of opaque texels only, whatever is drawn into the application
/// surface through the view before the layer's turn (in the same Draw event) and lies wholly
/// inside such cells is left out, since the layer lays its tile over it unseen: tiles of other
/// layers, sprite, background and surface draws, cells of view caches' pictures. Only while frame
/// caching is on and the frame has pixels, through an unturned view. Safe only for a layer that is
/// drawn with a blending that replaces what is there (the normal one), through no shader or one
/// that keeps its texels' alpha, and whose tiles do not change in the Draw event before its turn:
/// a change of its tiles then, a read of the application surface, or a state at its turn that
/// would not replace, stops the leaving out with a debug line (what was left out may then show).
void tile_layer_cover(double depth, bool on);
/// A hidden layer keeps its tiles (and they are still found) but draws nothing.
void tile_layer_hide(double depth);
void tile_layer_show(double depth);
/// Moves every tile of a layer by (dx, dy) pixels.
void tile_layer_shift(double depth, double dx, double dy);
/// Moves a whole layer to another depth, joining the tiles already there (drawn over them).
void tile_layer_depth(double depth, double new_depth);

/// Alpha 0 to 1 (kept within), drawn from the next frame on. A tile that stays above 0 changes
/// only its own corners in its layer's cache, so a layer fading tile by tile is not rebuilt whole.
void tile_set_alpha(TileId tile, double alpha);
void tile_set_visible(TileId tile, bool visible);
void tile_set_position(TileId tile, double x, double y);
/// The part of the background the tile shows.
void tile_set_region(TileId tile, double left, double top, double width, double height);
/// Scales stretch the tile from its top-left corner (the covered area grows with them).
void tile_set_scale(TileId tile, double xscale, double yscale);
void tile_set_background(TileId tile, AssetIndex background);
/// Moves the tile to the layer of another depth (drawn over that layer's tiles).
void tile_set_depth(TileId tile, double depth);
/// A colour the tile's pixels are multiplied by (white leaves them as they are).
void tile_set_blend(TileId tile, double colour);

double tile_get_x(TileId tile);
double tile_get_y(TileId tile);
double tile_get_left(TileId tile);
double tile_get_top(TileId tile);
double tile_get_width(TileId tile);
double tile_get_height(TileId tile);
double tile_get_depth(TileId tile);
double tile_get_alpha(TileId tile);
bool tile_get_visible(TileId tile);
AssetIndex tile_get_background(TileId tile);
double tile_get_xscale(TileId tile);
double tile_get_yscale(TileId tile);
double tile_get_blend(TileId tile);

/// Every tile, or every tile of one layer, in the order they draw.
std::vector<TileId> tile_get_ids();
std::vector<TileId> tile_get_ids_at_depth(double depth);
int tile_get_count();

}  // namespace eng
