// The scripts that keep the chunk layers' lists in step with the map objects cached in them: each
// lists or unlists an instance in the chunks at the four corners of its sprite box, grown by a
// pixel, and has those chunks drawn again.
#pragma once

#include "engine/ids.h"

namespace game {

/// A scope in which many instances leave the chunk layers together (a load taking away every
/// rock of a kind): while one is held, the removals below wait, and at the end of the outermost
/// each list loses all its ids in one pass and each chunk asked is drawn again once, from the
/// lists as they end. The lists end as the removals one by one would leave them, in order; an
/// addition to a list in the scope first takes out what that list was to lose.
class ChunkBatch {
 public:
  ChunkBatch();
  ~ChunkBatch();
  ChunkBatch(const ChunkBatch&) = delete;
  ChunkBatch& operator=(const ChunkBatch&) = delete;
};

/// Takes out of a chunk list what a batch holds back for it, so that it may be read now.
void scr_settle_chunk_list(eng::DsId list);

// `centred` is true when the instance's origin is its sprite's centre, false when it is its
// top-left corner. An id that names no active instance changes nothing.

/// Into the shadow layer's chunks; a chunk that gains it here also lists it in the top layer when
/// the instance's depth is 0 or less. Every corner's chunk is redrawn, listed anew or not.
void scr_add_to_chunk(eng::InstanceId instance, double centred);
/// Out of the shadow layer's chunks; the top layer keeps it (a felled tree's stump still casts
/// there). Every corner's chunk is redrawn.
void scr_remove_from_chunk(eng::InstanceId instance, double centred);
/// A caster that goes for good (its Destroy): scr_remove_from_chunk, then out of the top layer's
/// chunks as well, which are not drawn again: what they show of it stays until they are next
/// built, when its id would draw nothing. A felled tree stays listed there.
void scr_remove_from_chunk_for_good(eng::InstanceId instance, double centred);
/// A mountain block into the mountain layer's chunks. Its box reaches one sprite beyond the block
/// on every side (unless centred), so the chunks its shadow falls into hold it too, and a corner
/// left of or above the room counts as far inside as it lies outside. Only a chunk that gains it is
/// redrawn.
void scr_add_to_chunk_mountain(eng::InstanceId instance, double centred);
/// Out of every mountain chunk it was listed in; only the chunks under the block's plain box are
/// redrawn (a chunk only the wider box reached keeps its picture).
void scr_remove_from_chunk_mountain(eng::InstanceId instance, double centred);
/// A forest tree into the forest layer's chunks, each redrawn; nothing without a forest layer.
void scr_add_to_chunk_forest(eng::InstanceId instance, double centred);
/// Out of the forest layer's chunks, each redrawn; nothing without a forest layer.
void scr_remove_from_chunk_forest(eng::InstanceId instance, double centred);

}  // namespace game
