// What each stage of a save or a load holds: the kinds of the four dispatching stages with their
// records, in the order they are written and read.
#pragma once

#include <span>
#include <string_view>

#include "save/kind_record.h"

namespace game::save {

struct StageRow {
  std::string_view kind;
  KindRecord (*record)(std::string_view kind);
};

/// Stage 1: trees, food, rock and ore, crates, fires.
std::span<const StageRow> environment_stage();
/// Stage 2: plots, rubble, ghosts, lights and every building.
std::span<const StageRow> buildings_stage();
/// Stage 3: soldiers, settlers, heroes, corpses, enemy battalions, wildlife.
std::span<const StageRow> actors_stage();
/// Stage 6: shots, pickups, buffs, triggers, the objectives, the Zezeru spawners, the training
/// and upgrade queues.
std::span<const StageRow> other_stage();

/// The dispatching stage `stage` (1, 2, 3 or 6); empty for any other.
std::span<const StageRow> dispatching_stage(int stage);

/// Runs the writers of a stage's rows in order into `file`.
void write_stage(eng::IniFile& file, std::span<const StageRow> rows);
/// Runs the readers of a stage's rows in order from `file`.
void read_stage(const eng::IniFile& file, std::span<const StageRow> rows);
/// Checks every section of a stage's rows.
void check_stage(const eng::IniFile& file, std::span<const StageRow> rows, Problems& problems);

}  // namespace game::save
