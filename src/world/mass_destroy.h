// Many map objects destroyed together, as a load takes away every instance of a kind before it
// makes the saved ones again.
#pragma once

#include "lighting/glr.h"
#include "render/chunk_registration.h"

namespace game {

/// A scope in which many map objects are destroyed together: what each one's Destroy event asks
/// of the records it leaves is done once for all of them when the outermost scope ends. The
/// chunk layers' lists lose their ids in one pass each and the chunks are drawn again once
/// (ChunkBatch), the lighting's occluders leave its list in one pass (GlrOcclusionBatch), and the
/// static lights are told once that a shadow caster went. Each ends as the destroys one by one
/// would leave it; the Destroy events run as ever, one by one, in the order asked.
class MassDestroy {
 public:
  MassDestroy();
  ~MassDestroy();
  MassDestroy(const MassDestroy&) = delete;
  MassDestroy& operator=(const MassDestroy&) = delete;

  /// Whether a scope is held.
  static bool under_way();
  /// A shadow caster went: the static lights are told at the scope's end.
  static void caster_went();

 private:
  GlrOcclusionBatch m_occluders;
  ChunkBatch m_chunks;
};

/// Every static light drops its cached shadows: a shadow caster went.
void refresh_static_lights();

}  // namespace game
