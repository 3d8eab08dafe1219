// A record bound to one saved kind, as the stage tables hold it: the writer, the reader, the check
// a load makes of the kind's sections before it changes anything, and the key names the record
// writes (the file format, which a golden file in the tests keeps).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "save/save_rows.h"

namespace game::save {

struct KindRecord {
  void (*write)(eng::IniFile& file, eng::ObjectIndex kind) = nullptr;
  void (*read)(const eng::IniFile& file, eng::ObjectIndex kind) = nullptr;
  void (*check)(const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) = nullptr;
  std::vector<SectionKeys> (*keys)(eng::ObjectIndex kind) = nullptr;
};

/// A record of the generic pattern for class T, whose table `R` gives.
template <class T, const Record<T>& (*R)()>
KindRecord per_kind() {
  return {
      [](eng::IniFile& f, eng::ObjectIndex k) { write_kind<T>(f, k, R()); },
      [](const eng::IniFile& f, eng::ObjectIndex k) { read_kind<T>(f, k, R()); },
      [](const eng::IniFile& f, eng::ObjectIndex k, Problems& p) {
        check_kind<T>(f, section_of(k), R().rows, p);
      },
      [](eng::ObjectIndex k) {
        std::vector<std::string> keys = key_names<T>(R().rows);
        keys.emplace_back("count");
        return std::vector<SectionKeys>{{section_of(k), std::move(keys)}};
      },
  };
}

/// Tells, on the debug output, that the file holds no section of `kind`, saved before the kind was
/// kept, so the room's instances of it stay as they stand.
void tell_kind_kept(eng::ObjectIndex kind);

/// The record `R` gives, for a kind that saves of this version keep and older ones did not: a file
/// without the kind's section is no damaged file, and loading it keeps the room's instances of
/// the kind as a load of it always did, with one debug line.
template <KindRecord (*R)()>
KindRecord added_later() {
  return {
      R().write,
      [](const eng::IniFile& f, eng::ObjectIndex k) {
        if (f.section_exists(section_of(k)))
          R().read(f, k);
        else
          tell_kind_kept(k);
      },
      [](const eng::IniFile& f, eng::ObjectIndex k, Problems& p) {
        if (f.section_exists(section_of(k))) R().check(f, k, p);
      },
      R().keys,
  };
}

/// Finds the record a family binds to `kind` in its table of (kind name, record) pairs; a name
/// the family does not hold is a fault of the stage tables, told on the debug output, and gives
/// an empty record, which the stages pass over.
struct NamedRecord {
  std::string_view kind;
  KindRecord record;
};
KindRecord find_record(std::string_view family, std::span<const NamedRecord> records,
                       std::string_view kind);

}  // namespace game::save
