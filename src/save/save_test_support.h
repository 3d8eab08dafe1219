// Round trips of save records in tests: a kind's sections written from a play room into a file
// held in memory, read into a fresh play room, and written again, so that every saved field of
// every instance is compared.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.h"
#include "engine/object.h"
#include "game/game_test_support.h"
#include "save/stages.h"

namespace game::test {

class SaveRecordTest : public GameTest {
 protected:
  /// The stage-table row of `kind` (a test of a kind no stage holds fails).
  static const save::StageRow& row_of(std::string_view kind) {
    for (int stage : {1, 2, 3, 6})
      for (const save::StageRow& r : save::dispatching_stage(stage))
        if (r.kind == kind) return r;
    ADD_FAILURE() << "no stage saves " << kind;
    static const save::StageRow none{"", nullptr};
    return none;
  }
  /// Runs the writers of these kinds, in this order, into `file`.
  static void save_kinds(eng::IniFile& file, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds) {
      const save::StageRow& r = row_of(k);
      if (r.record) r.record(k).write(file, eng::objects().find(k));
    }
  }
  static eng::IniFile save_kinds(std::initializer_list<std::string_view> kinds) {
    eng::IniFile file;
    save_kinds(file, kinds);
    return file;
  }
  /// Runs the readers of these kinds, in this order, from `file`.
  static void load_kinds(const eng::IniFile& file, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds) {
      const save::StageRow& r = row_of(k);
      if (r.record) r.record(k).read(file, eng::objects().find(k));
    }
  }
  /// The problems the load's check finds in these kinds' sections.
  static std::vector<std::string> check_kinds(const eng::IniFile& file,
                                              std::initializer_list<std::string_view> kinds) {
    save::Problems p;
    for (std::string_view k : kinds) {
      const save::StageRow& r = row_of(k);
      if (r.record) r.record(k).check(file, eng::objects().find(k), p);
    }
    return p.found;
  }
  /// A section's keys and values, one "key=value" line each, sorted: what two saves of the same
  /// instances have in common whatever order the file keeps.
  // "[" + section + "]" makes GCC 12 warn that the string's own copies may overlap, a known false
  // positive of that compiler (the top CMakeLists.txt says more); it arises in every test that
  // includes this header, so it is silenced here.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
  static std::string dump(const eng::IniFile& file, std::string_view section) {
    std::vector<std::string> lines;
    std::istringstream text(eng::IniFile::parse(file.text()).text());
    bool inside = false;
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') {
        inside = line == "[" + std::string(section) + "]";
        continue;
      }
      if (inside && !line.empty()) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
  }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic pop
#endif
};

}  // namespace game::test
