// The chunked render layers: shadows under and over the world, the mountains and the forest, and
// the scripts that register map objects in their chunks.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// What every chunk layer keeps: the room cut into square chunks, each with the list of the
/// instance ids registered in it (one instance may stand in several). The cached surfaces the
/// chunks are drawn into are not built yet.
class ChunkLayer : public GameObject {
 public:
  double chunkMod = 10;    ///< chunk edge in 32-pixel cells
  double chunkSize = 320;  ///< chunk edge in pixels
  double wchunks = 0, hchunks = 0;
  /// (wchunks + 1) x (hchunks + 1) cells (one spare column and row), each a list of ids.
  eng::DsId chunkGrid = -1;

  void create() override;
  void cleanup() override;
  /// The id list of chunk (i, j), or -1 outside the grid.
  eng::DsId chunk(double i, double j) const;
};

class obj_ShadowLayer : public ChunkLayer {
 public:
  double lighting = 0.4;  ///< the shadows' phase of the day; wraps below 1
  /// Keeps the phase below 1.
  void draw_gui() override;
};

class obj_ShadowLayerTop : public ChunkLayer {};
class obj_MountainLayer : public ChunkLayer {};

/// The forest trees' layer; no room places one and no code creates one.
class obj_ForestLayer : public ChunkLayer {
 public:
  obj_ForestLayer() { chunkMod = 20; }
};

/// `instance` into the shadow layer's chunks at the four corners of its box (its sprite from x, y
/// grown by 1 pixel, or centred on x, y when `centred`), and into the top layer's same chunks when
/// its depth is at most 0; an id already listed is not added twice.
void scr_add_to_chunk(eng::InstanceId instance, double centred);
/// The same chunks of both shadow layers lose the id; an id that is not listed changes nothing.
void scr_remove_from_chunk(eng::InstanceId instance, double centred);
/// A rock block into the mountain chunks; its box reaches one sprite beyond it on every side
/// (centred 0), so the neighbouring chunks that its shadow may fall into hold it too.
void scr_add_to_chunk_mountain(eng::InstanceId instance, double centred);
/// Out of every mountain chunk that scr_add_to_chunk_mountain put it in.
void scr_remove_from_chunk_mountain(eng::InstanceId instance, double centred);
/// A forest tree into the forest layer's chunks; nothing without a forest layer.
void scr_add_to_chunk_forest(eng::InstanceId instance, double centred);
/// -1 without a forest layer; else the tree leaves the chunks it is listed in and 0.
double scr_remove_from_chunk_forest(eng::InstanceId instance, double centred);

}  // namespace game
