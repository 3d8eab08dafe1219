// The chunk layers: the room's static shadows (under the world, over it, of the mountains) and its
// forest, each kept in cached surfaces of square chunks and drawn from them every frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/view_cache.h"
#include "game/game_object.h"

namespace game {

/// How a shadow rebuild draws a listed caster into a chunk: up to 29 black copies of its sprite,
/// copy k shifted k pixels left and k down, so the shadow runs diagonally down to the left.
struct ShadowCopies {
  double alpha = 0;                ///< of one copy
  bool useSpriteOverride = false;  ///< the caster's shadowSpriteOverride unless it is noone
  bool onlyOverTheWorld = false;   ///< only casters whose depth is 0 or less
  double reach = 1;                ///< copy k is drawn while shadSize x reach is at least k
};

/// What every chunk layer keeps: the room cut into square chunks of chunkSize pixels, each with the
/// list of the instance ids registered in it (one instance may stand in several) and its cached
/// surface. The grids have one spare column and row beyond the room, which are never drawn. The
/// layer owns every list and surface of them until its Room End.
class ChunkLayer : public GameObject {
 public:
  double chunkMod = 10;    ///< chunk edge in 32-pixel cells
  double chunkSize = 320;  ///< chunk edge in pixels
  double wchunks = 0;      ///< chunk columns that cover the room
  double hchunks = 0;      ///< chunk rows that cover the room
  /// [i][j] for i 0..wchunks, j 0..hchunks: the ids registered in chunk (i, j), in order.
  std::vector<std::vector<eng::DsId>> chunkGrid;
  /// The same shape: chunk (i, j)'s cached surface; one that names no surface is to be rebuilt.
  std::vector<std::vector<double>> surfGrid;
  /// 0 in the layer's first five steps, when a chunk change only drops the chunk's surface for
  /// the next draw to build; 1 from then on (and after a load), when it rebuilds at once.
  double hasGenerated = 0;
  double i = 0, j = 0;  ///< the chunk being worked on: loop counters, and what a rebuild draws

  /// Alarm 1 to five steps, the chunk count of the room, an empty list and no surface per chunk.
  void create() override;
  /// Every chunk that covers the room: its surface drawn, or built when it has none. While the
  /// frame may use it, the chunks are drawn from a picture of the view instead, in which a chunk
  /// is drawn again only when it gets a new surface or the view brings it in.
  void draw() override;
  /// Frees every list and surface of the grids.
  void room_end() override;
  /// A layer that leaves otherwise frees them too.
  void cleanup() override;

  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(1, &ChunkLayer::finish_start_up);
  }
  /// Alarm 1: chunk changes rebuild at once from now on.
  void finish_start_up();

  /// The id list of chunk (i, j), or -1 when the grids hold no such chunk.
  eng::DsId chunk(double ci, double cj) const;
  /// Chunk (i, j)'s surface, or -1 when the grids hold no such chunk.
  double surface(double ci, double cj) const;
  /// Whether the grids hold chunk (ci, cj): whole numbers 0..wchunks and 0..hchunks.
  bool has_chunk(double ci, double cj) const;
  /// Frees chunk (ci, cj)'s surface if it has one.
  void drop_surface(double ci, double cj);
  /// A new chunkSize square surface for chunk (i, j), kept in surfGrid, made the drawing target
  /// and cleared to transparent black. False, with the chunk left without a surface and the
  /// target unchanged, when the chunk is not in the grids or the surface cannot be created.
  bool begin_chunk_surface();
  /// Builds the surface of chunk (i, j) with the listed casters' shadow copies. A chunk whose
  /// surface cannot be created is left without one, to be tried again by the next draw.
  void rebuild_shadow(const ShadowCopies& copies);
  /// Something was drawn into chunk (i, j)'s new surface over [x0, x1) x [y0, y1), in the chunk's
  /// own pixels: the frame draws those of its cells, where the rest stays clear.
  void mark_drawn(double x0, double y0, double x1, double y1);
  /// The shadow this layer's rebuild draws.
  virtual ShadowCopies shadow_copies() const = 0;

 protected:
  /// The shadow, top and forest layers draw only the chunks near the view; the mountain layer all.
  virtual bool draws_only_near_the_view() const { return true; }
  /// Builds chunk (i, j), which has no surface.
  virtual void build_missing_chunk() { rebuild_shadow(shadow_copies()); }

 private:
  void free_chunks();
  /// The chunks that overlap the view drawn from the picture of the view.
  void draw_picture();
  std::size_t chunk_slot(double ci, double cj) const;

  /// The chunks as the view shows them, kept between frames (see draw()).
  std::unique_ptr<eng::ViewCache> m_picture;
  /// Per chunk (chunk_slot), which of its 32-pixel cells (row by row) its surface holds anything
  /// in: the others are clear and are not drawn.
  std::vector<std::vector<bool>> m_drawn;
  /// Per chunk, whether this frame's draw built it: shown from the next frame on.
  std::vector<bool> m_built_now;
  /// Per chunk, whether a draw during a load left it unbuilt where it would otherwise have built
  /// it: the next draw builds it and shows it at once, unless it changed in between.
  std::vector<bool> m_owed;
};

/// The shadows under the world, and the day phase the daylight reads.
class obj_ShadowLayer : public ChunkLayer {
 public:
  double lighting = 0.4;  ///< the day phase; kept below 1

  void create() override;
  /// Keeps the day phase below 1.
  void draw_gui() override;
  ShadowCopies shadow_copies() const override { return {0.0625}; }
};

/// The shadows over the world, of the casters that stood at depth 0 or less when first listed.
class obj_ShadowLayerTop : public ChunkLayer {
 public:
  ShadowCopies shadow_copies() const override { return {0.03125}; }
};

/// The mountain blocks' shadows, drawn in every chunk whatever the view.
class obj_MountainLayer : public ChunkLayer {
 public:
  ShadowCopies shadow_copies() const override { return {0.0384615384615385, true}; }

 protected:
  bool draws_only_near_the_view() const override { return false; }
};

/// The forest trees' art in 640-pixel chunks; no room places one and no code creates one.
class obj_ForestLayer : public ChunkLayer {
 public:
  obj_ForestLayer() { chunkMod = 20; }
  /// Not drawn from its lists: the forest chunks scan the room for trees.
  ShadowCopies shadow_copies() const override { return {}; }

 protected:
  void build_missing_chunk() override;
};

}  // namespace game
