// Turning the game's file names into paths under the user or the data directory, and the
// whole-file reads and writes every file kind shares.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::files {

namespace fs = std::filesystem;

/// Largest file the engine reads; a bigger one is refused as damaged.
inline constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

/// The game name as a path relative to both directories ("" for the directory itself): "\" and
/// "/" both separate, "." parts drop out, ".." takes back one part. nullopt for a name that would
/// leave the directory, an absolute name, or one holding control characters.
std::optional<fs::path> relative_part(std::string_view name);

/// Where `name` is written, created or deleted: inside the user directory, never the directory
/// itself. nullopt, with a debug line starting with `what`, when refused.
std::optional<fs::path> write_path(std::string_view name, std::string_view what);
/// Where `name` may be read, the user directory's path first. Empty, with a debug line starting
/// with `what`, when refused.
std::vector<fs::path> read_paths(std::string_view name, std::string_view what);
/// The first of read_paths that is a regular file, or nullopt (reported only when refused).
std::optional<fs::path> find_readable(std::string_view name, std::string_view what);

/// The file's bytes, or nullopt when it cannot be read or holds more than `limit` bytes; `why`
/// then says why in a few words (the caller names the file). A file whose size is not known
/// beforehand (a pipe, a device) is read until the limit is passed, so memory never grows beyond
/// it. Every reader of whole files (data, rooms, shaders, replays, the game's own files) goes
/// through here.
std::optional<std::string> read_whole_file(const fs::path& path, std::string& why,
                                           std::uintmax_t limit = kMaxFileBytes);
/// The same without the reason.
std::optional<std::string> read_whole_file(const fs::path& path);
/// Writes `bytes` to a temporary file beside `target` (creating missing folders), then renames it
/// over `target`. False, with a debug line starting with `what`, when any step fails; `target`
/// is then as it was.
bool write_whole_file(const fs::path& target, std::string_view bytes, std::string_view what);
/// The same, saying what failed in `why` (naming the file) instead of the debug output.
bool write_whole_file(const fs::path& target, std::string_view bytes, std::string& why);

/// Renames `file` to the first of FILE.damaged, FILE.damaged.1, FILE.damaged.2 ... beside it that
/// names nothing yet, so a file kept aside before is never renamed over, and gives the suffix it
/// took. nullopt, with `why` saying what failed, when the rename fails or every name is taken.
std::optional<std::string> keep_aside(const fs::path& file, std::string& why);

/// Flushes a folder's entries to disk (a rename into it then survives a power cut); does nothing
/// where the system cannot.
void sync_folder(const fs::path& folder);

/// `text` without a leading UTF-8 byte order mark.
std::string_view strip_bom(std::string_view text);

/// Drop the open INI file / every text handle without writing (files_reset).
void ini_drop();
void text_files_drop();

}  // namespace eng::files
