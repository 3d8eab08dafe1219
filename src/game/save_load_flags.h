// Whether a save or a load is running. The save driver raises the flags; the world and the HUD,
// which hold still for a load, ask for them through the driver's name.
#pragma once

namespace game {

struct SaveLoadFlags {
  double isSaving = 0;
  double isLoading = 0;
};

/// The flags of the save driver (its earliest active instance); nullptr in a room without one.
const SaveLoadFlags* save_load_flags();
/// True while a load runs: what it puts back it puts back as saved, and what the saved game holds
/// already (the ground tiles, the trees, what was said) the world does not make again meanwhile.
bool load_running();

}  // namespace game
