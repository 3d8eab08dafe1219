// The creation code of chapter 2's rooms that does more than set fields.
#pragma once

namespace game {

/// Exodus: the refugee spawners learn their roads. The Guarded Pass: Elswerth joins the
/// commander's followers where he stands.
void register_chapter2_rooms();

}  // namespace game
