// Where the game's files live and the file-system built-ins. A name the game passes is relative:
// reading looks in the user's data directory, then in the included data directory; writing,
// deleting and creating happen in the user's data directory only. The few names the game declares
// configuration files (set_config_files) go to the user's configuration directory instead. Both "/"
// and "\" separate folders, so ".\savegame\x.ini" is x.ini in the savegame folder. A name that
// would lead outside those two directories is refused with a debug line; no built-in here ever
// throws.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// ---- the two directories ----------------------------------------------------------------------

/// Sets the user's data directory (settings, campaign progress, saves), as `--user-dir` does; it
/// is created when the first file is written. Empty restores the default: $XDG_DATA_HOME/thresked,
/// else ~/.local/share/thresked.
void set_user_dir(std::string_view dir);
/// The user's data directory as an absolute path without a trailing separator.
const std::string& user_dir();
/// Sets the included data directory, as `--data` does. Empty restores the project's data/.
void set_data_dir(std::string_view dir);
/// The included data directory as an absolute path without a trailing separator.
const std::string& data_dir();
/// Sets the user's configuration directory. Empty restores the default: $XDG_CONFIG_HOME/thresked,
/// else ~/.config/thresked. `--user-dir` sets it to the user directory, so one folder holds all.
void set_config_dir(std::string_view dir);
/// The configuration directory as an absolute path without a trailing separator.
const std::string& config_dir();
/// Sets the directory of the run's own records (the debug log). Empty restores the default:
/// $XDG_STATE_HOME/thresked, else ~/.local/state/thresked. `--user-dir` sets it to the user
/// directory too.
void set_state_dir(std::string_view dir);
/// The state directory as an absolute path without a trailing separator.
const std::string& state_dir();
/// The file names (as the game passes them; "/" and "\" alike) that are read and written in the
/// configuration directory rather than the user's data directory; reading still falls back to
/// the included data directory. Replaces the names declared before.
void set_config_files(std::initializer_list<std::string_view> names);

// ---- names typed by the player ----------------------------------------------------------------

/// True when `name` names a file directly inside a folder: not empty, not made of dots only, no
/// "/", "\" or ":", no control characters.
bool file_name_is_safe(std::string_view name);
/// `name` without its separators, colons and control characters; "" when nothing safe is left
/// (so the caller can fall back to a generated name).
std::string file_name_sanitise(std::string_view name);

// ---- files and folders ------------------------------------------------------------------------

/// True when a regular file of that name exists in the user or the data directory.
bool file_exists(std::string_view name);
/// Deletes the user directory's file; false when there was none or the name is refused.
bool file_delete(std::string_view name);
/// Copies a readable file (user, then data directory) to `dest` in the user directory, replacing
/// it; missing folders of `dest` are created. False, with a debug line, on failure.
bool file_copy(std::string_view source, std::string_view dest);
/// Renames a file of the user directory, replacing `new_name`; the folder is flushed to disk
/// after, so the new name survives a power cut. False, with a debug line, on failure.
bool file_rename(std::string_view old_name, std::string_view new_name);
/// Keeps the user directory's file aside, under the first of NAME.damaged, NAME.damaged.1,
/// NAME.damaged.2 ... that names nothing yet, in the file's own folder (a configuration file's
/// too), so a file kept before is never renamed over; `kept` gets the name it took. False, with a
/// debug line, when there is no such file or it cannot be renamed.
bool file_keep_aside(std::string_view name, std::string& kept);
/// The whole of a readable file (user, then data directory), or nullopt when there is none or it
/// cannot be read (one larger than the engine reads of any file included); `why` then says why
/// in a few words.
std::optional<std::string> file_read_whole(std::string_view name, std::string& why);
/// The same for a file that may hold no more than `limit` bytes: a larger one is refused unread.
std::optional<std::string> file_read_whole(std::string_view name, std::string& why,
                                           std::uintmax_t limit);
/// Writes the whole file in the user directory through a temporary file that is flushed to disk
/// and renamed over it (missing folders are created), so the file is always either the old one
/// or the new one. False, with `why` saying what failed, when any step fails.
bool file_write_whole(std::string_view name, std::string_view bytes, std::string& why);
/// True when a folder of that name exists in the user or the data directory.
bool directory_exists(std::string_view name);
/// Creates the folder (and its parents) in the user directory; true when it exists afterwards.
bool directory_create(std::string_view name);
/// Deletes the user directory's folder with everything in it. The user directory itself is never
/// deleted. False when there was no such folder or the name is refused.
bool directory_destroy(std::string_view name);

// ---- file search ------------------------------------------------------------------------------
// One search at a time. Ordinary files are always listed; the attribute bits add kinds.

inline constexpr int fa_readonly = 1;
inline constexpr int fa_hidden = 2;  ///< also list names starting with "."
inline constexpr int fa_sysfile = 4;
inline constexpr int fa_volumeid = 8;
inline constexpr int fa_directory = 16;  ///< also list folders
inline constexpr int fa_archive = 32;

/// Starts a search for `mask` ("savegame/*.ini": a folder, then a name with "*" and "?"; case
/// matters) in the user and the data directory and returns the first name, without its folder,
/// or "" when none matches. Names come sorted by bytes, each once, so runs repeat exactly.
std::string file_find_first(std::string_view mask, int attributes);
/// The next name of the search, or "" when it is used up (or none is running).
std::string file_find_next();
/// Ends the search; harmless when none is running.
void file_find_close();

/// Drops the open INI file and every open text file without writing them, and ends the file
/// search (tests, game restart).
void files_reset();

}  // namespace eng
