// What every record of a save file shares: section and key names, the values' text, the exact-kind
// lists a writer walks, and the check a load makes of a file before it changes anything.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ids.h"
#include "engine/ini.h"
#include "engine/instance.h"
#include "engine/value.h"
#include "game/mission_tally.h"

namespace game::save {

/// How a saved value is stored.
enum class ValueKind {
  Real,           ///< a number, a flag, an alarm, an asset index
  String,         ///< text, stored unchanged
  StringOrNoone,  ///< text, or `noone`: "-4", "noone" and -4 all read back as the number -4
};

/// The most instances one section may hold; a larger "count" marks the file as damaged, as does
/// one larger than the section's keys could hold (every saved instance writes keys of its own).
inline constexpr int kMaxCount = 1000000;

/// The section of a kind: its object's name.
std::string section_of(eng::ObjectIndex kind);
/// An instance's key: the key name followed by its index ("x" and 10 give "x10").
std::string key_at(std::string_view key, int i);
/// The same key made in `into`, whose storage a run of reads keeps from key to key.
std::string_view key_at(std::string& into, std::string_view key, int i);
/// An owned entry's key in a second section: key, the owner's index, "_", the entry's position.
std::string key_at(std::string_view key, int i, int j);

/// The active instances whose kind is exactly `kind`, oldest first: a writer's list. Instances of
/// descendant kinds and deactivated instances are not in it.
std::vector<eng::Instance*> instances_of(eng::ObjectIndex kind);
/// A reader's clean-up, as a scope: what the Destroy events of the instances it takes away set off
/// beyond those instances is undone when the scope ends, so that the game the load restores stays
/// as it was saved. The instances they made go again (the dust and the rubble of a fallen building
/// aside, which may stay: the load's last stage clears the rubble), and the colony's stock and
/// the mission's counters are as they were: no blast of a shot or a barrel damages what the load
/// put back, no crate leaves a drop, no rock or unit pays, no fallen hut or tent counts.
class CleanUp {
 public:
  CleanUp();
  ~CleanUp();
  CleanUp(const CleanUp&) = delete;
  CleanUp& operator=(const CleanUp&) = delete;

 private:
  eng::InstanceId m_first_new;
  eng::DsId m_stock = -1;
  std::vector<std::pair<eng::InstanceId, MissionTally>> m_tallies;
};
/// Destroys every active instance of exactly `kind`, oldest first, as one clean-up; each runs its
/// Destroy event at once.
void destroy_kind(eng::ObjectIndex kind);

/// Reads a value the way `kind` stores it. A key that is missing gives `def` and one debug line
/// naming it, as a file the game wrote always holds every key.
eng::Value read_value(const eng::IniFile& file, std::string_view section, std::string_view key,
                      ValueKind kind, const eng::Value& def);
/// Writes a value the way `kind` stores it.
void write_value(eng::IniFile& file, std::string_view section, std::string_view key,
                 ValueKind kind, const eng::Value& v);
/// The section's "count" as a whole number from 0 to kMaxCount (0 when missing: the check has
/// refused every file whose count is out of range).
int read_count(const eng::IniFile& file, std::string_view section);

/// What a load found wrong with a file before changing anything; empty when it may be loaded.
struct Problems {
  std::vector<std::string> found;
  void add(std::string text) { found.push_back(std::move(text)); }
  bool empty() const { return found.empty(); }
};
/// True when `text` is a whole, finite number as a real is stored.
bool is_number_text(std::string_view text);
/// Notes a section that is missing or whose "count" is not a whole number in range, or more than
/// the section's other keys could hold. False when it noted one: the section's entries are not
/// looked at.
bool check_count(const eng::IniFile& file, std::string_view section, Problems& problems);
/// Notes a second section (a portal's anchors, a battalion's units) that its owners' counts say
/// holds more entries than its keys could: `entries` in all.
bool check_entries(const eng::IniFile& file, std::string_view section, double entries,
                   Problems& problems);
/// Notes a stored real that is present but not a finite number.
void check_real(const eng::IniFile& file, std::string_view section, std::string_view key,
                Problems& problems);

}  // namespace game::save
