// Kept drawing: a backend in front of the real one that holds back what is drawn into surfaces
// inside kept spans (gfx_keep_begin ... gfx_keep_end) and, when that drawing is settled, leaves out
// the drawing of every surface that would come out as it already is.
//
// Each texture's content has a name: a hash of how it was made (a clear, then each draw into it
// with everything the draw reads, the names of the textures it samples included), or a fresh
// number where that is not known (uploaded pixels, drawing outside kept spans into any texture but
// the one kept_name_draws_into names). A kept span only
// records its draws, clears and copies and works out the names they give. The record is settled
// when something else is about to read or draw into a texture it touches, when pixels are read,
// and when the frame is shown: each texture whose new name differs from what it holds is drawn
// (all its recorded draws, in order), as is each texture a drawn one read at another state than it
// holds; the others keep what they hold, which is what the recorded draws would make of them.
// A part drawn anew (a scissored clear of a rectangle, then only draws scissored inside it) leaves
// the rest as it was and the rectangle as its own ops make it, so the same part drawn again over
// what it left keeps the texture's name: a part redrawn each frame the same way is drawn once.
#pragma once

#include <memory>

#include "gfx/backend.h"

namespace eng::gfx {

class KeptBackend;

/// Wraps `real` (a backend with pixels); `control` receives the wrapper, owned by the result.
std::unique_ptr<Backend> make_kept_backend(std::unique_ptr<Backend> real, KeptBackend*& control);

/// Opens a kept span: the draws from here are recorded (spans do not nest: a second open only
/// counts).
void kept_begin(KeptBackend& k);
/// Closes it; the record waits to be settled.
void kept_end(KeptBackend& k);
/// Settles the record now.
void kept_settle(KeptBackend& k);
/// Draws made outside kept spans into `texture` (0 for none) are named by what they draw over what
/// it held, as recorded ones are, rather than given a fresh number: a picture drawn the same way
/// frame after frame from pictures that stay keeps its name. One texture at a time (hashing every
/// draw would cost the frame); the frame names its world's.
void kept_name_draws_into(KeptBackend& k, int texture);
/// The name of what `texture` holds once the record is settled.
std::uint64_t kept_content(KeptBackend& k, int texture);
/// Counts, for tests: textures drawn at settling, and textures left as they were.
struct KeptCounts {
  int drawn = 0, kept = 0;
};
KeptCounts kept_counts(const KeptBackend& k);

}  // namespace eng::gfx
