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

/// Runs a save or a load once one is started: each step, the stage `saveLoadStep` of it.
class obj_SaveLoadController : public GameObject, public SaveLoadFlags {
 public:
  double saveLoadStep = 0;  ///< the stage of the next step; -1 once a run has ended
  std::string filename;     ///< the save file inside the save folder, ".ini" included

  void step() override;
  void room_end() override;
  void destroy() override;
};

/// Why `file` (a name inside the save folder) cannot be saved to or loaded from, in the words
/// told to the player; "" when it can. Refused: an unsafe name (a folder, a colon, a control
/// character, dots only) and a hidden one (a leading "."; the driver's own unfinished saves are
/// such).
std::string save_name_refusal(std::string_view file);
/// As save_name_refusal, for a name the player typed: "test_file.ini" is also refused, as the
/// debug console keeps it.
std::string typed_save_name_refusal(std::string_view file);

/// Starts a save into `filename` from the next step. A refused name (save_name_refusal) is told
/// to the player in a message box and starts nothing: -1. Else 0. A save or load still running is
/// abandoned.
double scr_start_save(const std::string& filename);
/// Starts a load of `filename`; -1 at once for the argument -1, else 0. A save or load still
/// running is abandoned.
double scr_start_load(const eng::Value& filename);

/// One stage of a save: stage 0 the global state, 1 the environment, 2 the buildings, 3 the
/// actors, 4 the ground tiles, 5 the fog, 6 the other objects. The file is written under a hidden
/// name beside the save and renamed over it only when stage 6 has written it, so a save that
/// fails or stops leaves the old file as it was. Returns the next stage, or -1 when the save has
/// ended (any other stage, a failure, told to the player).
double scr_save_game(const std::string& file, double stage);
/// One stage of a load: stage 0 reads and checks the whole file, then the global state (or moves
/// to the saved map); 1 to 6 as a save's; any other the finishing stage. A file that is missing
/// or damaged is refused at stage 0, told to the player, and nothing changes. Returns the next
/// stage, or -1 when the load has ended.
double scr_load_game(const std::string& file, double stage);

/// A new ds_list, owned by the caller, of the names (without the folder) of the ".ini" files of
/// the save folder, sorted by bytes; empty when there is no save folder. Hidden files are not
/// listed.
eng::DsId scr_get_list_of_savegames();

}  // namespace game
