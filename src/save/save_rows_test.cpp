// The record pattern every per-kind record follows: exactly its own kind, oldest first, an index
// after every key, "count" last; a reader that replaces the kind's active instances in index
// order and leaves descendant kinds and deactivated instances alone.
#include "save/save_rows.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "defences/stronghold_walls.h"
#include "defences/wall.h"
#include "engine/object.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

using save::Record;
using save::Row;

/// A record of walls that keeps their health and alarm 3.
const Record<obj_Wall>& wall_record() {
  // The record holds only a span over this array, so the array is static and lives as long as the
  // record that points at it. A missing "alarm3" key reads as -1, the engine's value for a stopped
  // alarm, instead of the row helper's usual 0.
  static const std::array rows = {save::place_x<obj_Wall>(), save::place_y<obj_Wall>(),
                                  save::real<obj_Wall, &obj_Wall::hp>("hp"),
                                  save::alarm<obj_Wall, 3>("alarm3", -1)};
  static const Record<obj_Wall> rec{rows};
  return rec;
}

class SaveRowsTest : public SaveRecordTest {
 protected:
  static eng::ObjectIndex kind(const char* name) { return eng::objects().find(name); }
  // Every wall stands at y 96. The health is assigned after creation, so it replaces whatever
  // Create set and lets a test tell the walls apart by it.
  static obj_Wall& wall(double x, double hp) {
    auto& w = *eng::as<obj_Wall>(eng::instance_create(x, 96, kind("obj_Wall")));
    w.hp = hp;
    return w;
  }
  /// The walls' health in creation order.
  static std::vector<double> healths() {
    std::vector<double> out;
    for (eng::Instance* i : save::instances_of(kind("obj_Wall")))
      out.push_back(static_cast<obj_Wall*>(i)->hp);
    return out;
  }
};

TEST(SaveNumberText, ANumberIsWhatStrtodReadsWholeAndFinite) {
  // The reference the parser is held to. An end pointer short of the last character means trailing
  // text, so "1 " and "12a" fail, while " 1" passes because strtod skips leading space. "inf" and
  // "nan" are read whole, and only the finite test turns them down.
  const auto strtod_reads = [](const std::string& s) {
    char* end = nullptr;
    const double x = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(x);
  };
  // The long texts show that size, not length, decides: "1." with 400 zeros is just 1 and 301
  // nines still fit a double, but 400 nines overflow to infinity and are no number.
  const std::string texts[] = {"0.000000", "-12.500000", "10", "-0", "007.5", "1e5", "-1.5E-3",
                               " 1", "1 ", "+1", ".5", "5.", "-", "-.", "1.2.3", "1,5", "0x10",
                               "inf", "nan", "12a", "", std::string("1.").append(400, '0'),
                               std::string(300, '9') + ".5", std::string(301, '9'),
                               std::string(400, '9'), std::string("-").append(400, '9').append(".0")};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t.substr(0, 20));
    EXPECT_EQ(save::is_number_text(t), strtod_reads(t));
  }
}

TEST_F(SaveRowsTest, AWriterListsItsOwnKindOldestFirstAndAReaderMakesThemInThatOrder) {
  start_room(play_room());
  step();
  wall(64, 10);
  // Created between the walls on purpose: if the writer counted descendants or other kinds, the
  // walls' indices would shift and "hp2" would not be 30.
  const eng::InstanceId gate = eng::instance_create(96, 160, kind("obj_CastleWallSnowyGate"));
  wall(128, 20);
  eng::instance_create(160, 160, kind("obj_CastleWallSnowy"));
  wall(192, 30).alarm[3] = 45;
  eng::IniFile file;
  save::write_kind(file, kind("obj_Wall"), wall_record());
  EXPECT_EQ(file.read_string("obj_Wall", "hp0", ""), "10.000000");
  EXPECT_EQ(file.read_string("obj_Wall", "hp2", ""), "30.000000");
  EXPECT_EQ(file.read_real("obj_Wall", "count", -1), 3);
  save_kinds(file, {"obj_CastleWallSnowy"});
  EXPECT_EQ(file.read_real("obj_CastleWallSnowy", "count", -1), 1) << "not its gate";

  // Made again in another order, the walls come back in the saved one, beside the gate.
  for (eng::Instance* w : save::instances_of(kind("obj_Wall"))) eng::instance_destroy(w->id);
  // A wall that is not in the file. The reader clears the active walls before it creates any, so
  // 99 must be gone from the list below.
  wall(300, 99);
  save::read_kind(file, kind("obj_Wall"), wall_record());
  EXPECT_EQ(healths(), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(save::instances_of(kind("obj_Wall")).back()->alarm[3], 45);
  EXPECT_EQ(save::instances_of(kind("obj_Wall")).front()->alarm[3], -1);
  EXPECT_TRUE(eng::instance_exists(gate)) << "a descendant kind is not the kind's to clear";
  load_kinds(file, {"obj_CastleWallSnowy"});
  EXPECT_TRUE(eng::instance_exists(gate));
}

TEST_F(SaveRowsTest, ADeactivatedInstanceIsNeitherWrittenNorRemoved) {
  start_room(play_room());
  step();
  wall(64, 10);
  const eng::InstanceId aside = wall(128, 20).id;
  eng::instance_deactivate_object(aside);
  eng::IniFile file;
  save::write_kind(file, kind("obj_Wall"), wall_record());
  EXPECT_EQ(file.read_real("obj_Wall", "count", -1), 1);
  save::read_kind(file, kind("obj_Wall"), wall_record());
  EXPECT_NE(eng::find_instance(aside), nullptr);
  eng::instance_activate_object(aside);
  // The reader made the wall of health 10 after the one set aside, so order of creation would give
  // 20 first. Activation puts the returning wall behind it.
  EXPECT_EQ(healths(), (std::vector<double>{10, 20})) << "it counts from its activation";
}

TEST_F(SaveRowsTest, OnlyTheCountedIndicesAreReadAndAMissingKeyTakesItsDefault) {
  start_room(play_room());
  step();
  eng::IniFile file;
  for (int i = 0; i < 5; ++i) {
    // Index 3 gets a health but no "x", and no index gets a "y" or an "alarm3", so those rows must
    // fall back on their defaults.
    if (i != 3) file.write_real("obj_Wall", save::key_at("x", i), 64 + 32 * i);
    file.write_real("obj_Wall", save::key_at("hp", i), 10 + i);
  }
  file.write_real("obj_Wall", "count", 2);
  save::read_kind(file, kind("obj_Wall"), wall_record());
  EXPECT_EQ(healths(), (std::vector<double>{10, 11}));
  file.write_real("obj_Wall", "count", 4);
  // The second read replaces the two walls of the first, hence four and not six. The record has no
  // skip function, so an index lacking its first key still makes a wall.
  save::read_kind(file, kind("obj_Wall"), wall_record());
  const auto walls = save::instances_of(kind("obj_Wall"));
  ASSERT_EQ(walls.size(), 4u);
  EXPECT_EQ(walls[3]->x, 0) << "no x3";
  EXPECT_EQ(walls[3]->alarm[3], -1) << "the row's own default";
}

TEST_F(SaveRowsTest, TheEleventhInstanceIsKeyedTenAndACountThatIsNoCountIsNoted) {
  start_room(play_room());
  step();
  for (int i = 0; i < 11; ++i) wall(64 + 32 * i, i);
  eng::IniFile file;
  save::write_kind(file, kind("obj_Wall"), wall_record());
  EXPECT_EQ(file.read_real("obj_Wall", "hp10", -1), 10);
  EXPECT_EQ(save::read_count(file, "obj_Wall"), 11);
  // Eleven walls of four keys each: a count of 45 is more than those keys could hold.
  for (const char* bad : {"-1", "2.5", "1e9", "eleven", "nan", "45", "1000000"}) {
    // Rewriting "count" leaves the other keys alone, so each pass is measured against the same 11
    // * 4 = 44.
    file.write_string("obj_Wall", "count", bad);
    save::Problems p;
    EXPECT_FALSE(save::check_count(file, "obj_Wall", p)) << bad;
    EXPECT_FALSE(p.empty()) << bad;
  }
  {
    file.write_string("obj_Wall", "count", "45");
    save::Problems p;
    save::check_count(file, "obj_Wall", p);
    EXPECT_EQ(p.found.at(0), "[obj_Wall] count 45 is more than its 44 other keys can hold");
  }
  // 44 passes although only 11 walls are stored: the bound allows one key for each entry, since
  // missing keys take defaults. It limits how many instances a count can ask for, not whether they
  // are complete.
  for (const char* good : {"0", "11", "44"}) {
    file.write_string("obj_Wall", "count", good);
    save::Problems p;
    EXPECT_TRUE(save::check_count(file, "obj_Wall", p)) << good;
  }
  save::Problems p;
  // A usable count has to be back first, because check_kind returns before looking at any entry
  // when the count is bad.
  file.write_string("obj_Wall", "count", "11");
  file.write_string("obj_Wall", "hp4", "four");
  save::check_kind<obj_Wall>(file, "obj_Wall", wall_record().rows, p);
  ASSERT_EQ(p.found.size(), 1u);
  EXPECT_EQ(p.found[0], "[obj_Wall] hp4 \"four\" is not a number");
}

// A value the game divides by (here a wall's full health) comes back only when it is above 0; a
// 0, a negative value or a missing key leaves the new instance's own, with a debug line.
TEST_F(SaveRowsTest, ADivisorNotAboveZeroKeepsTheInstancesOwn) {
  static const std::array rows = {
      save::place_x<obj_Wall>(), save::place_y<obj_Wall>(),
      save::divisor<obj_Wall, &obj_Wall::startHealth, "startHealth">()};
  static const Record<obj_Wall> rec{rows};
  start_room(play_room());
  step();
  // Read from a fresh wall, this is the value Create leaves, which a refused one must fall back
  // to. The wall itself is cleared by the first read below.
  const double own = wall(64, 1).startHealth;
  ASSERT_GT(own, 0);
  const struct {
    const char* text;  ///< nullptr: no key
    double back;
  } cases[] = {{"7", 7}, {"0", own}, {"-3", own}, {nullptr, own}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "missing");
    eng::IniFile file;
    file.write_real("obj_Wall", "x0", 64);
    // With no key the row's default of 0 reaches the setter, so a missing value takes the same
    // path as a saved "0".
    if (c.text) file.write_string("obj_Wall", "startHealth0", c.text);
    file.write_real("obj_Wall", "count", 1);
    capture_debug();
    save::read_kind(file, kind("obj_Wall"), rec);
    ASSERT_EQ(healths().size(), 1u);
    EXPECT_EQ(save::instances_of(kind("obj_Wall"))[0]->x, 64);
    EXPECT_EQ(dynamic_cast<obj_Wall&>(*save::instances_of(kind("obj_Wall"))[0]).startHealth,
              c.back);
    if (c.back != 7) {
      bool told = false;
      for (const std::string& l : debug_lines) told |= l.find("its own is kept") != std::string::npos;
      EXPECT_TRUE(told);
    }
  }
}

}  // namespace
}  // namespace game::test
