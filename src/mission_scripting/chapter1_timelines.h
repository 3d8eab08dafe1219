// The scripted sequences of chapter 1: the first mission's daybreak cutscene and onslaught, and
// the fourth mission's push north and the battle after it. Each is run by the objective of its
// stage, which completes when the sequence has played to its last moment.
#pragma once

namespace game {

/// Gives the chapter's timelines their moments.
void register_chapter1_timelines();

}  // namespace game
