// The scripts that draw single chunks of the chunk layers outside their draw events, and the test
// of which cached chunks are near enough to the view to be drawn.
#pragma once

namespace game {

class ChunkLayer;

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
