// INI files: sections of keys holding text. The built-ins (ini_open ... ini_close) work on the one
// INI file that is open at a time; IniFile is that file's contents, which save records can also
// be handed directly and tested without a file on disk. Reals are stored with six decimals.
//
// Text form written: "[section]" lines, each followed by its `key="value"` lines, every line ending
// in CR LF; the most recently added section comes first and, within a section, the most recently
// added key; rewriting a key keeps its place. Inside the quotes "\" is written "\\" and a line
// break "\r" or "\n", so every string comes back unchanged. Reading also takes LF or CR line ends,
// unquoted values, spaces around names and "=", and whole-line ";" or "#" comments. A damaged line
// (no "=", nothing after it, no closing quote, a broken section header and the keys under it) is
// skipped, so its keys read as missing. Section and key names are case-sensitive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text_hash.h"
#include "engine/value.h"

namespace eng {

/// The text ini_write_real stores for `x`: fixed-point with exactly six decimals ("352.000000",
/// "-4.000000", "0.333333"), whatever the locale; "nan", "inf", "-inf" for those.
std::string ini_real_text(double x);

class IniFile {
 public:
  /// A section, or a key of a section, that the text gives more than once.
  struct Repeat {
    std::string section;
    std::string key;  ///< "" for the section itself
  };

  /// Reads INI text; damaged lines are skipped and counted. Of a key given twice in one section
  /// (or a section given twice), the first in the text wins, as it is the newest; each repeat is
  /// noted.
  static IniFile parse(std::string_view text);
  /// The file in the written text form (see the top of this header).
  std::string text() const;

  bool section_exists(std::string_view section) const;
  bool key_exists(std::string_view section, std::string_view key) const;
  /// The keys the section holds (0 when it is absent).
  std::size_t key_count(std::string_view section) const;
  /// The stored text of the key, or nullptr when the section or the key is absent.
  const std::string* find(std::string_view section, std::string_view key) const;

  /// The number the stored text begins with (0 when it begins with none), or `def` when the
  /// section or the key is absent.
  double read_real(std::string_view section, std::string_view key, double def) const;
  /// The stored text, or the text of `def` (a real as string() gives it: 0 gives "0").
  std::string read_string(std::string_view section, std::string_view key, const Value& def) const;
  /// Stores ini_real_text of `x`; a string is first read as its leading number ("gold" gives 0).
  /// False, with a debug line, for a name that cannot stand in the file (empty, a line break, a
  /// key with "=" or starting with "[", ";" or "#", a section with "]").
  bool write_real(std::string_view section, std::string_view key, const Value& x);
  /// Stores a string unchanged, a real as string() gives it (-4 gives "-4"). False as write_real.
  bool write_string(std::string_view section, std::string_view key, const Value& v);
  /// False when there was nothing to delete.
  bool key_delete(std::string_view section, std::string_view key);
  bool section_delete(std::string_view section);

  /// True once a write or delete has changed what parse() read.
  bool changed() const { return m_changed; }
  /// Lines parse() skipped as damaged.
  int damaged_lines() const { return m_damaged; }
  /// The sections and keys parse() found more than once, in the order of the text.
  const std::vector<Repeat>& repeats() const { return m_repeats; }

 private:
  struct Key {
    std::string name;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Key> keys;  ///< oldest first; written newest first
    TextMap<std::size_t> index;
    /// Where find() last found a key; checked by its name before it is used.
    mutable std::size_t last_found = static_cast<std::size_t>(-1);
  };
  /// The place of `key` in `s`, or -1: the few keys after the last one found first, as a
  /// reader asks for the keys of a section mostly in the order they were written.
  static std::size_t place_of(const Section& s, std::string_view key);

  const Section* section(std::string_view name) const;
  Section& section_for_write(std::string_view name);
  bool write_text(std::string_view section, std::string_view key, std::string value);
  void reindex();

  std::vector<Section> m_sections;  ///< oldest first; written newest first
  TextMap<std::size_t> m_index;
  /// Where section() last found one; checked by its name before it is used.
  mutable std::size_t m_last_found = static_cast<std::size_t>(-1);
  bool m_changed = false;
  int m_damaged = 0;
  std::vector<Repeat> m_repeats;
};

// ---- the open file ----------------------------------------------------------------------------
// Every call below works on the one open file. With none open, each reports to the debug output
// and reads give their defaults; ini_close then does nothing.

/// Opens `name` (see filesystem.h for where it is looked up): its text when the file exists, an
/// empty file when it does not. A file already open is closed first, written back if changed.
/// A refused name reports and leaves no file open. A user's file that exists but cannot be read
/// reads as empty, with a debug line, and is never written over: ini_close then writes nothing.
/// A user's file with damaged lines is kept aside by the first ini_close that writes over it,
/// as NAME.damaged (or the first free of NAME.damaged.1, .2 ...), with a debug line; when it
/// cannot be kept, nothing is written.
void ini_open(std::string_view name);
/// Opens INI text that belongs to no file; ini_close writes nothing for it.
void ini_open_from_string(std::string_view text);
/// Closes the open file and returns its text. When anything changed, the whole text is written to
/// a temporary file in the same folder (created if missing) and renamed over the file, so the file
/// on disk is always either the old one or the new one. "" when no file is open.
std::string ini_close();
/// The open file, or nullptr: save records take it as a parameter.
IniFile* ini_current();

bool ini_section_exists(std::string_view section);
bool ini_key_exists(std::string_view section, std::string_view key);
/// See IniFile::read_real.
double ini_read_real(std::string_view section, std::string_view key, double def);
/// See IniFile::read_string.
std::string ini_read_string(std::string_view section, std::string_view key, const Value& def);
/// See IniFile::write_real.
void ini_write_real(std::string_view section, std::string_view key, const Value& x);
/// See IniFile::write_string.
void ini_write_string(std::string_view section, std::string_view key, const Value& v);
void ini_key_delete(std::string_view section, std::string_view key);
void ini_section_delete(std::string_view section);

}  // namespace eng
