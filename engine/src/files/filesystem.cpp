// The file-system built-ins: player-typed names, files and folders, and the file search.
#include "engine/filesystem.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/debug.h"
#include "files/paths.h"

namespace eng {

namespace {

namespace fs = files::fs;

// Carries out file and folder operations on names that are first resolved to paths. Reading goes
// through files::find_readable or files::read_paths, while changes go through files::write_path; a
// name that gives no path ends the operation with false or nullopt. Player-typed names have a
// stricter check of their own, which allows a single name and no separators. The search collects
// its names at once into one shared state that file_find_next() steps through, so one search runs
// at a time.
bool forbidden_in_name(char c) {
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':';
}

// "*" matches any run of characters and "?" any one; case matters.
bool glob_match(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      // A mismatch after a star: the star takes one more character and the rest of the pattern is
      // tried again from there. With "*.ini" on "a.ini.ini" the first ".ini" uses up the pattern
      // with four characters left, so matching restarts until the second one ends both.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // An empty pattern therefore matches only an empty name, which is why a mask ending in a slash
  // finds nothing.
  return p == pattern.size();
}

// The whole result of a search, with `next` as the index of the name to hand out next.
struct Search {
  std::vector<std::string> names;
  std::size_t next = 0;
};

// Empty while no search is running, which differs from a search that found nothing.
std::optional<Search>& search() {
  static std::optional<Search> s;
  return s;
}

}  // namespace

bool file_name_is_safe(std::string_view name) {
  if (name.find_first_not_of('.') == std::string_view::npos) return false;  // "", ".", ".."
  for (char c : name) {
    if (forbidden_in_name(c)) return false;
  }
  return true;
}

std::string file_name_sanitise(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (!forbidden_in_name(c)) out += c;
  }
  // Removing characters can leave dots alone, as "../" leaves "..", so the result is checked again
  // and becomes empty.
  return file_name_is_safe(out) ? out : std::string();
}

bool file_exists(std::string_view name) {
  return files::find_readable(name, "file_exists").has_value();
}

bool file_delete(std::string_view name) {
  const auto p = files::write_path(name, "file_delete");
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) return false;
  return fs::remove(*p, ec);
}

bool file_copy(std::string_view source, std::string_view dest) {
  const auto from = files::find_readable(source, "file_copy");
  const auto to = files::write_path(dest, "file_copy");
  if (!from || !to) {
    // The missing source is reported only when the destination was accepted.
    if (to) show_debug_message("file_copy: no file \"" + std::string(source) + "\"");
    return false;
  }
  // The source is held in memory before the destination is written, so the two may be the same
  // file.
  const std::optional<std::string> bytes = files::read_whole_file(*from);
  if (!bytes) {
    show_debug_message("file_copy: cannot read " + from->string());
    return false;
  }
  return files::write_whole_file(*to, *bytes, "file_copy");
}

bool file_rename(std::string_view old_name, std::string_view new_name) {
  const auto from = files::write_path(old_name, "file_rename");
  const auto to = files::write_path(new_name, "file_rename");
  if (!from || !to) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*from, ec)) {
    show_debug_message("file_rename: no file \"" + std::string(old_name) + "\"");
    return false;
  }
  fs::create_directories(to->parent_path(), ec);
  // This call sets ec afresh, so a folder that could not be created above shows up as a failed
  // rename.
  fs::rename(*from, *to, ec);
  if (ec) {
    show_debug_message("file_rename: " + ec.message());
    return false;
  }
  files::sync_folder(to->parent_path());
  return true;
}

bool file_keep_aside(std::string_view name, std::string& kept) {
  const auto from = files::write_path(name, "file_keep_aside");
  if (!from) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*from, ec)) {
    show_debug_message("file_keep_aside: no file \"" + std::string(name) + "\"");
    return false;
  }
  std::string why;
  const std::optional<std::string> suffix = files::keep_aside(*from, why);
  if (!suffix) {
    show_debug_message("file_keep_aside: " + why);
    return false;
  }
  // `kept` is set on success only, and is the caller's own name plus the suffix, not a full path.
  kept = std::string(name) + *suffix;
  return true;
}

std::optional<std::string> file_read_whole(std::string_view name, std::string& why) {
  return file_read_whole(name, why, files::kMaxFileBytes);
}

std::optional<std::string> file_read_whole(std::string_view name, std::string& why,
                                           std::uintmax_t limit) {
  const auto path = files::find_readable(name, "file_read_whole");
  if (!path) {
    why = "there is no such file";
    return std::nullopt;
  }
  // A caller can lower the limit but not raise it above the general one.
  return files::read_whole_file(*path, why, std::min(limit, files::kMaxFileBytes));
}

bool file_write_whole(std::string_view name, std::string_view bytes, std::string& why) {
  const auto path = files::write_path(name, "file_write_whole");
  if (!path) {
    why = "the name is refused";
    return false;
  }
  return files::write_whole_file(*path, bytes, why);
}

bool directory_exists(std::string_view name) {
  // Every candidate is looked at, so a plain file of that name in one place does not hide a folder
  // in another.
  for (const fs::path& p : files::read_paths(name, "directory_exists")) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) return true;
  }
  return false;
}

bool directory_create(std::string_view name) {
  const auto p = files::write_path(name, "directory_create");
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  // create_directories returns false for a folder that already exists; asking afterwards counts
  // that as success.
  return fs::is_directory(*p, ec);
}

bool directory_destroy(std::string_view name) {
  const auto p = files::write_path(name, "directory_destroy");
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return false;
  // remove_all takes a link to a folder elsewhere away as a link, never following it.
  return fs::remove_all(*p, ec) != static_cast<std::uintmax_t>(-1) && !ec;
}

std::string file_find_first(std::string_view mask, int attributes) {
  // Closing first means that a refused mask leaves no earlier search running.
  file_find_close();
  std::string m(mask);
  for (char& c : m) {
    if (c == '\\') c = '/';
  }
  const std::size_t slash = m.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : m.substr(0, slash);
  const std::string pattern = slash == std::string::npos ? m : m.substr(slash + 1);
  const std::optional<fs::path> rel = files::relative_part(folder);
  if (!rel) {
    show_debug_message("file_find_first: refused mask \"" + std::string(mask) +
                       "\" (it leads outside the game's folders)");
    return "";
  }
  // The set sorts the names and keeps one of each, so a file present in both folders is listed
  // once.
  std::set<std::string> found;
  for (const std::string& root : {user_dir(), data_dir()}) {
    std::error_code ec;
    // A folder that cannot be opened sets ec and adds nothing; the other root is still searched.
    for (fs::directory_iterator it(fs::path(root) / *rel, ec), end; !ec && it != end;
         it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!glob_match(pattern, name)) continue;
      // A star also matches a leading dot, so hidden names have to be filtered apart from the
      // pattern.
      if (name[0] == '.' && !(attributes & fa_hidden)) continue;
      // A separate code, because the loop stops on ec: one entry whose kind cannot be read must
      // not end the walk.
      std::error_code kind_ec;
      if (it->is_directory(kind_ec)) {
        if (!(attributes & fa_directory)) continue;
      } else if (!it->is_regular_file(kind_ec)) {
        continue;
      }
      found.insert(name);
    }
  }
  search() = Search{std::vector<std::string>(found.begin(), found.end())};
  return file_find_next();
}

std::string file_find_next() {
  // No file has an empty name, so "" can mark the end of the list as well as the lack of a search.
  if (!search() || search()->next >= search()->names.size()) return "";
  return search()->names[search()->next++];
}

void file_find_close() {
  search().reset();
}

void files_reset() {
  files::ini_drop();
  files::text_files_drop();
  file_find_close();
}

}  // namespace eng
