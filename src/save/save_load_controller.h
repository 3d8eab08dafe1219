// The staged save and load driver: one stage a step, into or out of ".\savegame\" + filename.
#pragma once

#include <string>
#include <string_view>

#include "engine/ids.h"
#include "engine/value.h"
#include "game/game_object.h"
#include "game/save_load_flags.h"

namespace game {

/// The folder of the saved games in the user's data folder, with its separator.
inline constexpr std::string_view kSaveFolder = ".\\savegame\\";

/// Runs a save or a load once one is started.
// Stand-in: a save keeps only the name of its room: its first stage writes it, its second and
// last rebuilds the save list and resumes. A load resumes in its first stage and reads that name
// in its second, going to another room with `loadgameName` set. The records of the buildings,
// units, stock and clock are not written or read yet. A flag raised without a file name runs
// nothing and stays raised.
class obj_SaveLoadController : public GameObject, public SaveLoadFlags {
 public:
  double saveLoadStep = 0;
  std::string filename;

  void step() override;

 private:
  void save_stage();
  /// The file, written whole under a hidden name and renamed over the old one.
  void write_save();
  void load_stage();
};

/// Why `file` (a name inside the save folder, ".ini" included) may not be saved to, in the words
/// told to the player; "" when it may. Refused: an unsafe name (a folder, a colon, a control
/// character, dots only), a hidden one (a leading "."; the driver's own temporary files are such)
/// and the writability probe "test_file.ini".
std::string save_name_refusal(std::string_view file);

/// Starts a save into `filename` from the next step. A refused name (save_name_refusal) is told
/// to the player in a message box and starts nothing: -1. Else 0.
double scr_start_save(const std::string& filename);
/// Starts a load of `filename`; -1 at once for the argument -1, else 0.
double scr_start_load(const eng::Value& filename);

/// A new ds_list, owned by the caller, of the names (without the folder) of the ".ini" files of
/// the save folder, sorted by bytes; empty when there is no save folder. Hidden files are not
/// listed.
// Stand-in: the save driver's own search; it does not yet leave the list and the last name found in
// the caller's `fileList` and `file`, which nothing reads.
eng::DsId scr_get_list_of_savegames();

}  // namespace game
