// The scripts that draw single chunks of the chunk layers outside their draw events, and the test
// of which cached chunks are near enough to the view to be drawn.
#pragma once

#include <vector>

namespace game {

class ChunkLayer;

/// The shadow, top and mountain layers that scr_generate_chunk redraws, found once for a run of
/// redraws in which no instance is made or destroyed: the corners of one caster, or the chunks a
/// batch asked for.
class ChunkRedraws {
 public:
  ChunkRedraws();
  /// What scr_generate_chunk(ci, cj) does, in the layers found when this was made.
  void generate(double ci, double cj) const;

 private:
  /// The active layers in the order they are drawn again: the shadow layers, the top layers,
  /// the mountain layers, each kind oldest first.
  std::vector<ChunkLayer*> m_layers;
};

/// Redraws chunk (ci, cj) in the shadow, top and mountain layers, in that order: each frees the
/// chunk's surface and, once its start-up is over (hasGenerated), rebuilds it at once and leaves
/// its i and j on the chunk; before that the layer's next draw builds it. A layer without an
/// instance, or without such a chunk, is skipped.
void scr_generate_chunk(double ci, double cj);
/// Redraws chunk (ci, cj) of the forest layer: a spruce for every 32-pixel grid point of the chunk
/// that a thick tree's box covers. Before the layer's start-up is over only the old surface goes.
void scr_generate_chunk_forest(double ci, double cj);
/// Whether `self`'s chunk (ci, cj) is drawn in this frame: its top-left corner lies within one
/// chunk of view 0 on every side (boundaries included).
bool scr_chunk_should_render(const ChunkLayer& self, double ci, double cj);
/// Redraws the chunk holding room point (px, py) in the shadow and top layers; the top layer draws
/// only its casters of depth 0 or less, and half their shadow's length.
void scr_generate_chunk_at(double px, double py);

}  // namespace game
