// The scripted sequences of chapter 1: the first mission's nightfall cutscene and onslaught, the
// Zezeru assault on Riverwatch's gates, the rout at the valley's north edge, and the fourth
// mission's push north and the battle after it. A stage's objective runs each, and completes when
// the sequence has played to its last moment counted in whole seconds.
#pragma once

namespace game {

/// Gives the chapter's timelines their moments.
void register_chapter1_timelines();

}  // namespace game
