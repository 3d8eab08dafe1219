// The user and data directories, name resolution inside them, and whole-file reads and writes.
#include "files/paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/filesystem.h"

namespace eng {

namespace {

using files::fs::path;

// Gives an absolute path without "." or ".." steps or a trailing slash: "a/../b/" in /tmp becomes
// "/tmp/b". The work is on the text alone, so the folder need not exist and symbolic links are not
// followed. A lone "/" is kept.
std::string as_root(const path& p) {
  std::error_code ec;
  path abs = std::filesystem::absolute(p, ec);
  if (ec) abs = p;
  std::string s = abs.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

namespace {

/// The game's folder in one XDG base directory: `$VAR/thresked` when VAR holds an absolute path
/// (XDG says a relative one is invalid and must be ignored), else `~/UNDER_HOME/thresked`, else
/// `fallback` in the current folder.
std::string xdg_dir(const char* var, const path& under_home, const char* fallback) {
  if (const char* xdg = std::getenv(var); xdg && xdg[0] == '/') {
    return as_root(path(xdg) / "thresked");
  }
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    return as_root(path(home) / under_home / "thresked");
  }
  return as_root(fallback);
}

}  // namespace

// With HOME set to /home/u and XDG_DATA_HOME unset this is /home/u/.local/share/thresked; with
// neither set it is thresked-user in the current folder.
std::string default_user_dir() {
  return xdg_dir("XDG_DATA_HOME", path(".local") / "share", "thresked-user");
}

std::string default_config_dir() {
  return xdg_dir("XDG_CONFIG_HOME", ".config", "thresked-config");
}

std::string default_state_dir() {
  return xdg_dir("XDG_STATE_HOME", path(".local") / "state", "thresked-state");
}

// The root is worked out on first use and then kept, so a later change of the environment has no
// effect until set_state_dir is called. The other roots below work the same way.
std::string& state_root() {
  static std::string r = default_state_dir();
  return r;
}

std::string& config_root() {
  static std::string r = default_config_dir();
  return r;
}

/// The configuration files, each as its relative path.
std::vector<path>& config_files() {
  static std::vector<path> names;
  return names;
}

std::string& user_root() {
  static std::string r = default_user_dir();
  return r;
}

std::string& data_root() {
  static std::string r = as_root(default_data_dir());
  return r;
}

void report_refused(std::string_view what, std::string_view name) {
  show_debug_message(std::string(what) + ": refused file name \"" + std::string(name) +
                     "\" (it leads outside the game's folders)");
}

}  // namespace

// An empty name goes back to the default, which is read from the environment again.
void set_user_dir(std::string_view dir) {
  user_root() = dir.empty() ? default_user_dir() : as_root(path(dir));
}
// The reference is to the live setting, so its text changes with the next set_user_dir.
const std::string& user_dir() {
  return user_root();
}

void set_config_dir(std::string_view dir) {
  config_root() = dir.empty() ? default_config_dir() : as_root(path(dir));
}
const std::string& config_dir() {
  return config_root();
}

void set_state_dir(std::string_view dir) {
  state_root() = dir.empty() ? default_state_dir() : as_root(path(dir));
}
const std::string& state_dir() {
  return state_root();
}

// Replaces the former list. Names are stored in the cleaned form that relative_part gives, because
// own_root compares them with paths cleaned the same way; names that are refused or come out empty
// are dropped without a message.
void set_config_files(std::initializer_list<std::string_view> names) {
  config_files().clear();
  for (std::string_view name : names) {
    const std::optional<path> rel = files::relative_part(name);
    if (rel && !rel->empty()) config_files().push_back(*rel);
  }
}

void set_data_dir(std::string_view dir) {
  data_root() = as_root(dir.empty() ? path(default_data_dir()) : path(dir));
}
const std::string& data_dir() {
  return data_root();
}

namespace files {

// Cleans a name by its text alone, without looking at the disk: "a\..\b/./c.txt" gives "b/c.txt",
// and "a/../../b" is refused. An empty name, "." or "a/.." gives an empty path rather than
// nullopt, so callers must check for both.
std::optional<fs::path> relative_part(std::string_view name) {
  std::string s(name);
  for (char& c : s) {
    // The cast matters where char is signed: without it the bytes of a UTF-8 name would count as
    // negative and be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    // Backslashes are turned before the checks below, so a leading one counts as an absolute path
    // and "..\" as a step up.
    if (c == '\\') c = '/';
  }
  if (!s.empty() && s[0] == '/') return std::nullopt;
  // A drive letter ("C:/...") is an absolute path elsewhere.
  if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) {
    return std::nullopt;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('/', start);
    if (end == std::string::npos) end = s.size();
    const std::string part = s.substr(start, end - start);
    if (part == "..") {
      // A step above the starting folder is refused at once, even if later parts would lead back
      // in.
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  fs::path rel;
  for (const std::string& part : parts) rel /= part;
  return rel;
}

namespace {

/// The directory that holds the player's own copy of `rel`.
const std::string& own_root(const fs::path& rel) {
  // The whole relative path must match, so a file of the same name in a subfolder still belongs to
  // the user directory.
  for (const fs::path& c : config_files()) {
    if (c == rel) return config_root();
  }
  return user_root();
}

}  // namespace

std::optional<fs::path> write_path(std::string_view name, std::string_view what) {
  const std::optional<fs::path> rel = relative_part(name);
  if (!rel || rel->empty()) {
    report_refused(what, name);
    return std::nullopt;
  }
  // Writes go to the player's own directories; the data directory is only ever a second place to
  // read from.
  return fs::path(own_root(*rel)) / *rel;
}

std::vector<fs::path> read_paths(std::string_view name, std::string_view what) {
  const std::optional<fs::path> rel = relative_part(name);
  if (!rel || rel->empty()) {
    report_refused(what, name);
    return {};
  }
  // The order is the rule: the player's own copy comes first and so hides the file of the same
  // name in the data directory.
  return {fs::path(own_root(*rel)) / *rel, fs::path(data_root()) / *rel};
}

std::optional<fs::path> find_readable(std::string_view name, std::string_view what) {
  for (const fs::path& p : read_paths(name, what)) {
    std::error_code ec;
    // The error code keeps a missing or unreachable path from throwing; it is passed over like a
    // folder. A refused name gives no paths at all, so the loop ends in nullopt.
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

// The limit is checked twice: against the reported size before opening, and against the bytes that
// really arrive, since a file can grow meanwhile and a pipe has no size to ask for. On failure why
// holds the reason.
std::optional<std::string> read_whole_file(const fs::path& p, std::string& why,
                                           std::uintmax_t limit) {
  const auto too_big = [&] {
    // A limit of 3145728 is shown as "3 MB", one of 1500 as "1500 bytes".
    const bool whole_mb = limit >= (1u << 20) && limit % (1u << 20) == 0;
    why = "it holds more than " +
          (whole_mb ? std::to_string(limit >> 20) + " MB" : std::to_string(limit) + " bytes") +
          ", which no file of the game does";
    return std::nullopt;
  };
  const auto failed = [&](int error) {
    why = std::strerror(error);
    return std::nullopt;
  };
  std::error_code ec;
  const bool regular = fs::is_regular_file(p, ec);
  const std::uintmax_t size = regular ? fs::file_size(p, ec) : 0;
  if (regular && !ec && size > limit) return too_big();
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return failed(errno);
  // Room for the whole file up front: a regular file's size, else the limit, which costs
  // address space only until the bytes arrive.
  std::string bytes;
  // If asking for the size failed, file_size gave the largest possible number, which the min
  // brings down to the limit.
  bytes.reserve(static_cast<std::size_t>(std::min(regular ? size : limit, limit) + 1));
  std::vector<char> piece(std::size_t{1} << 16);
  bool past_limit = false;
  while (const std::size_t n = std::fread(piece.data(), 1, piece.size(), f)) {
    // Tested before the append, so bytes never grows past the limit. A file of exactly limit bytes
    // is accepted; one byte more is not.
    past_limit = bytes.size() + n > limit;
    if (past_limit) break;
    bytes.append(piece.data(), n);
  }
  // fread returns 0 both at the end and on an error, so ferror has to tell them apart. This comes
  // before fclose, which may change errno and ends the use of f.
  const int error = std::ferror(f) ? (errno ? errno : EIO) : 0;
  std::fclose(f);
  if (error) return failed(error);
  if (past_limit) return too_big();
  return bytes;
}

std::optional<std::string> read_whole_file(const fs::path& p) {
  std::string why;
  return read_whole_file(p, why);
}

bool write_whole_file(const fs::path& target, std::string_view bytes, std::string_view what) {
  std::string why;
  if (write_whole_file(target, bytes, why)) return true;
  show_debug_message(std::string(what) + ": " + why);
  return false;
}

// The bytes go to a temporary file that replaces the target only once it is complete, so a failure
// on the way leaves the old file as it was.
bool write_whole_file(const fs::path& target, std::string_view bytes, std::string& why) {
  const auto fail = [&](const std::string& reason) {
    why = "cannot write " + target.string() + " (" + reason + ")";
    return false;
  };
  std::error_code ec;
  // A bare file name (a picture named on the command line) lives in the current folder.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return fail(ec.message());
  // A leading dot keeps the temporary file out of ordinary file searches (the save list).
  const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp");
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return fail("cannot create a temporary file");
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The call stands before "&& ok" here and in the steps below, so it runs even after an earlier
  // failure; otherwise fclose could be skipped and the handle lost.
  ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
  // Without this, a power cut soon after the rename can leave an empty file on some systems.
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  if (ok) fs::rename(temp, target, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    return fail(ok ? "cannot replace the file" : std::strerror(errno ? errno : EIO));
  }
  // The new name is an entry in the folder, which has to reach the disk as well as the file's
  // bytes. This is a best effort and does not change the result.
  sync_folder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return true;
}

// Renames the file to the first free name and returns only the suffix: "a.json" becomes
// "a.json.damaged", then "a.json.damaged.1", up to ".damaged.9999".
std::optional<std::string> keep_aside(const fs::path& file, std::string& why) {
  constexpr int kMostKept = 10000;
  std::error_code ec;
  for (int n = 0; n < kMostKept; ++n) {
    const std::string suffix = ".damaged" + (n > 0 ? "." + std::to_string(n) : std::string());
    fs::path to = file;
    to += suffix;
    // A rename would replace a file already there, so taken names are skipped. symlink_status
    // looks at the link itself, so a link that points nowhere also counts as taken.
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    fs::rename(file, to, ec);
    if (ec) {
      why = "cannot rename " + file.string() + " (" + ec.message() + ")";
      return std::nullopt;
    }
    sync_folder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return suffix;
  }
  why = "every name to keep " + file.string() + " aside under is taken";
  return std::nullopt;
}

void sync_folder(const fs::path& folder) {
#if defined(__unix__) || defined(__APPLE__)
  // O_DIRECTORY makes the open fail on anything but a folder, and a folder that cannot be opened
  // is left unsynced without a message.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)folder;
#endif
}

// Removes one mark at the very start, if there is one. The result is a view into the caller's
// text, which must outlive it; text shorter than three bytes comes back unchanged.
std::string_view strip_bom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

}  // namespace files
}  // namespace eng
