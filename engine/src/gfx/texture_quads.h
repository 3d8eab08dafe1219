// What other engine modules (text, particles, tiles) need from the drawing module beyond the
// public draw_* built-ins: textures made from pixels in memory, and batches of textured quads drawn
// with the current drawing state (blend mode, shader, matrices, target).
#pragma once

#include <cstdint>

namespace eng::gfx {

/// A texture made from straight (not premultiplied) RGBA8 pixels, row 0 at the top. Returns a
/// handle > 0, or 0 when the backend could not make it. The null backend keeps only the size.
int texture_create(int width, int height, const std::uint8_t* rgba);
/// Replaces a rectangle of the texture's pixels.
void texture_update(int texture, int x, int y, int width, int height, const std::uint8_t* rgba);
void texture_free(int texture);
int texture_width(int texture);
int texture_height(int texture);

struct QuadVertex {
  float x, y;         ///< room or GUI pixels, through the current matrices
  float u, v;         ///< 0..1 across the texture, v = 0 at the top
  std::uint32_t bgr;  ///< colour, red in the low byte
  float alpha;        ///< 0..1
};

/// Draws `quad_count` quads (4 vertices each: top-left, top-right, bottom-right, bottom-left) with
/// `texture` (0: untextured white) under the current drawing state.
void draw_quads(int texture, const QuadVertex* vertices, int quad_count);

/// True when a draw now leaves nothing anywhere: no pixels (the null backend, or a frame whose
/// own targets are not drawn) and no draw log. Draws then stop before their vertices are made.
bool draws_leave_nothing();

}  // namespace eng::gfx
