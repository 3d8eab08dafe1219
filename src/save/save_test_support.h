// Round trips of save records in tests: a kind's sections written from a play room into a file
// held in memory, read into a fresh play room, and written again, so that every saved field of
// every instance is compared.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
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
  /// Each section's keys and values, one "key=value" line each, sorted: what two saves of the
  /// same instances have in common whatever order the file keeps. One pass over the file.
  static std::map<std::string, std::string, std::less<>> dump_sections(const eng::IniFile& file) {
    std::map<std::string, std::vector<std::string>, std::less<>> lines;
    std::istringstream text(file.text());
    std::vector<std::string>* inside = nullptr;
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') {
        inside = line.back() == ']' ? &lines[line.substr(1, line.size() - 2)] : nullptr;
        continue;
      }
      if (inside && !line.empty()) inside->push_back(line);
    }
    std::map<std::string, std::string, std::less<>> out;
    for (auto& [section, keys] : lines) {
      std::sort(keys.begin(), keys.end());
      std::string& joined = out[section];
      for (const std::string& k : keys) joined += k + "\n";
    }
    return out;
  }
  /// One section's lines as dump_sections gives them; "" for a section the file lacks.
  static std::string dump(const eng::IniFile& file, std::string_view section) {
    const auto all = dump_sections(file);
    const auto it = all.find(section);
    return it == all.end() ? "" : it->second;
  }
};

}  // namespace game::test
