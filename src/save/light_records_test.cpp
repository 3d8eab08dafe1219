// The light and teleporter records: place, health and level kept; the colour cycle walked again
// by the colour steps, which give a lamp its colour and a teleporter its colour list and partner.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "defences/lamps.h"
#include "defences/teleporter.h"
#include "defences/transporters.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/runtime.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

constexpr double kWhite = 16777215;
// Red sits in the lowest byte, then green, then blue: 65535 is 255 + 255 * 256, full red and full
// green, which makes yellow.
constexpr double kRed = 255, kAqua = 16776960, kYellow = 65535, kPurple = 8388736;

class LightRecordTest : public SaveRecordTest {
 protected:
  static void start() { start_room(play_room()); }
  template <class T>
  static T& make(double x, double y) {
    // The reference lasts only as long as the instance. After fresh(), or a load of the same kind,
    // fetch the instances again with the<T>() or all_of<T>().
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  static double colour(const obj_Structure& s) {
    // Goes from the structure to its obj_Light and from there to the light's handle, so the tests
    // see the colour actually shown and not just what colorIndex claims.
    return glr_light_get_color(eng::as<obj_Light>(s.light)->light);
  }
  /// The ids the controller holds in colour c.
  static std::vector<eng::InstanceId> members(double c) {
    // Keeps the order of the controller's list, which the tests compare as well as the ids. A
    // controller must exist in the room, as the result of first() is used directly.
    std::vector<eng::InstanceId> out;
    const eng::DsId list = eng::first<obj_TransporterController>()->list_of(c);
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    return out;
  }
  /// A section of lamps or teleporters, one per entry, in order; each entry's colorIndex given.
  static eng::IniFile file_of(const std::string& kind, const std::vector<double>& colours) {
    eng::IniFile f;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const std::string n = std::to_string(i);
      // Entries stand 128 apart in one row, so entry 2 is at x 576 and no two share a place.
      f.write_real(kind, "x" + n, 320 + 128 * static_cast<double>(i));
      f.write_real(kind, "y" + n, 640);
      f.write_real(kind, "hp" + n, 10);
      f.write_real(kind, "level" + n, 1);
      f.write_real(kind, "startHealth" + n, 20);
      f.write_real(kind, "colorIndex" + n, colours[i]);
    }
    // The reader goes by this count and not by the keys present, so it must match the number of
    // entries written.
    f.write_real(kind, "count", static_cast<double>(colours.size()));
    return f;
  }
};

struct RoundTrip {
  const char* kind;
  std::function<void()> set_up;
};

TEST_F(LightRecordTest, EveryKindComesBackAsItWasSaved) {
  const std::vector<RoundTrip> cases = {
      {"obj_StreetLamp",
       [] {
         auto& a = make<obj_StreetLamp>(320, 320);
         a.hp = 7;
         a.level = 2;
         a.startHealth = 30;
         // Three steps leave this lamp at colorIndex 3, while the second lamp stays at 0, so the
         // section holds both a walked and an untouched entry.
         for (int i = 0; i < 3; ++i) scr_light_next_color(a.id);
         make<obj_StreetLamp>(448, 320);
       }},
      {"obj_SmallLight",
       [] {
         auto& a = make<obj_SmallLight>(320, 320);
         a.hp = 4;
         // Six is the last place before the cycle of seven wraps back to 0.
         for (int i = 0; i < 6; ++i) scr_light_next_color(a.id);
       }},
      {"obj_Teleporter",
       [] {
         auto& a = make<obj_Teleporter>(320, 320);
         auto& b = make<obj_Teleporter>(640, 320);
         auto& c = make<obj_Teleporter>(960, 320);
         a.hp = 100;
         a.level = 2;
         a.startHealth = 300;
         scr_transporter_next_tuning(a.id);
         scr_transporter_next_tuning(b.id);
         // The first two teleporters take one step each and pair in aqua. This one takes two,
         // passing through the full aqua to end alone in yellow.
         for (int i = 0; i < 2; ++i) scr_transporter_next_tuning(c.id);
       }},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    start();
    c.set_up();
    const eng::IniFile first = save_kinds({c.kind});
    // The load runs in an emptied room, so whatever the second save holds came from the file and
    // not from the instances set up above.
    fresh();
    start();
    load_kinds(first, {c.kind});
    const eng::IniFile second = save_kinds({c.kind});
    EXPECT_EQ(dump(second, c.kind), dump(first, c.kind));
    // Two empty dumps would also be equal; this makes sure that the first save really wrote an
    // entry.
    EXPECT_NE(dump(first, c.kind).find("colorIndex0="), std::string::npos);
    EXPECT_TRUE(check_kinds(first, {c.kind}).empty());
  }
}

TEST_F(LightRecordTest, ALampComesBackInItsColourAndGoesOnFromThere) {
  start();
  load_kinds(file_of("obj_StreetLamp", {3}), {"obj_StreetLamp"});
  auto& lamp = the<obj_StreetLamp>();
  // Three steps from white go through red and aqua to yellow, so both the index and the light must
  // have moved.
  EXPECT_EQ(lamp.colorIndex, 3);
  EXPECT_EQ(colour(lamp), kYellow);
  EXPECT_EQ(lamp.hp, 10);
  EXPECT_EQ(lamp.startHealth, 20);
  scr_light_next_color(lamp.id);  // the info box's colour button
  EXPECT_EQ(colour(lamp), kPurple);
}

TEST_F(LightRecordTest, ALampAtTheStartOfItsCycleKeepsItsCreateColour) {
  start();
  auto& lantern = make<obj_SmallLight>(320, 320);
  for (int i = 0; i < 7; ++i) scr_light_next_color(lantern.id);  // a full cycle: white again
  ASSERT_EQ(colour(lantern), kWhite);
  make<obj_StreetLamp>(448, 320);
  // Seven steps bring the lantern's index back to 0 but leave it white. Only the index is saved,
  // and 0 takes no step on loading, so the lantern returns in its own Create colour and the white
  // is lost.
  const eng::IniFile file = save_kinds({"obj_SmallLight", "obj_StreetLamp"});
  fresh();
  start();
  load_kinds(file, {"obj_SmallLight", "obj_StreetLamp"});
  EXPECT_EQ(colour(the<obj_SmallLight>()), eng::make_colour_rgb(255, 254, 100));
  EXPECT_EQ(colour(the<obj_StreetLamp>()), kWhite);
}

TEST_F(LightRecordTest, TheColourStepsRunAsManyTimesAsTheSavedPlaceCounts) {
  struct Case {
    double saved;
    double colorIndex;
    double colour;
  };
  // Up to 7 the value is rounded up and walked as it is: 2.5 takes 3 steps, and 7 takes a full
  // cycle back to 0. Beyond that it is taken round the cycle: 9 gives fmod(8, 7) + 1 = 2 steps, 14
  // gives fmod(13, 7) + 1 = 7, and 7e14 + 2 gives 2. A value of 0 or less takes none.
  const std::vector<Case> cases = {
      {0, 0, kWhite}, {-2, 0, kWhite}, {1, 1, kRed},      {7, 0, kWhite},
      {9, 2, kAqua},  {14, 0, kWhite}, {2.5, 3, kYellow}, {7e14 + 2, 2, kAqua},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    fresh();
    start();
    load_kinds(file_of("obj_StreetLamp", {c.saved}), {"obj_StreetLamp"});
    auto& lamp = the<obj_StreetLamp>();
    EXPECT_EQ(lamp.colorIndex, c.colorIndex);
    EXPECT_EQ(colour(lamp), c.colour);
  }
}

TEST_F(LightRecordTest, TeleportersPairUpInTheOrderOfTheirSection) {
  start();
  // The first two entries fill aqua, which holds two, so the third gets the colour but no partner.
  // The fourth takes no step, and the fifth passes through aqua on its way to yellow.
  load_kinds(file_of("obj_Teleporter", {1, 1, 1, 0, 2}), {"obj_Teleporter"});
  const auto t = all_of<obj_Teleporter>();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0]->connection, t[1]->id);
  EXPECT_EQ(t[1]->connection, t[0]->id);
  EXPECT_EQ(t[2]->connection, eng::noone) << "aqua was full";
  EXPECT_EQ(t[2]->colorIndex, 1);
  // The third teleporter shows aqua yet is not in its list, so colorIndex alone does not prove
  // membership.
  EXPECT_EQ(members(1), (std::vector<eng::InstanceId>{t[0]->id, t[1]->id}));
  EXPECT_EQ(t[3]->connection, eng::noone);
  EXPECT_EQ(t[3]->image_index, 0);
  EXPECT_TRUE(members(0).empty()) << "tuning 0 takes no step";
  EXPECT_EQ(t[4]->colorIndex, 2);
  EXPECT_EQ(t[4]->image_index, 2);
  EXPECT_EQ(colour(*t[4]), kYellow);
  EXPECT_EQ(members(2), std::vector<eng::InstanceId>{t[4]->id});
  EXPECT_EQ(members(1).size(), 2u) << "passing through a full aqua leaves it as it was";
}

TEST_F(LightRecordTest, ARedPairIsNotRestored) {
  start();
  auto& a = make<obj_Teleporter>(320, 320);
  auto& b = make<obj_Teleporter>(640, 320);
  // Red is joined only by stepping round to it: a new teleporter has colorIndex 0 but is in no
  // list. Both states save as 0, so the load takes no step and the pair is lost.
  for (auto* t : {&a, &b})
    for (int i = 0; i < 3; ++i) scr_transporter_next_tuning(t->id);  // round to red, paired
  ASSERT_EQ(a.connection, b.id);
  const eng::IniFile file = save_kinds({"obj_Teleporter"});
  fresh();
  start();
  load_kinds(file, {"obj_Teleporter"});
  for (const obj_Teleporter* t : all_of<obj_Teleporter>()) EXPECT_EQ(t->connection, eng::noone);
  EXPECT_TRUE(members(0).empty());
}

// A load in the running room takes its teleporters out of the colours they held, so the
// restored ones pair again where the destroyed ones stood; a transporter keeps its colour.
TEST_F(LightRecordTest, ALoadInTheRunningRoomPairsTeleportersWhereTheDestroyedOnesWere) {
  start();
  auto& station = make<obj_Transporter>(64, 960);  // alone in red
  auto& a = make<obj_Teleporter>(320, 320);
  auto& b = make<obj_Teleporter>(640, 320);
  scr_transporter_next_tuning(a.id);
  scr_transporter_next_tuning(b.id);
  ASSERT_EQ(a.connection, b.id);
  const eng::IniFile file = save_kinds({"obj_Teleporter"});
  // There is no fresh() before this load, so a and b are still in aqua when it starts. Their
  // places must be freed first, or the restored two would find the colour full.
  load_kinds(file, {"obj_Teleporter"});
  const auto t = all_of<obj_Teleporter>();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]->connection, t[1]->id);
  EXPECT_EQ(t[1]->connection, t[0]->id);
  EXPECT_EQ(members(1), (std::vector<eng::InstanceId>{t[0]->id, t[1]->id}));
  // The reader clears colours only for instances of obj_Teleporter, so the transporter stays in
  // red.
  EXPECT_EQ(members(0), std::vector<eng::InstanceId>{station.id});
}

// However many steps the file asks for, a teleporter ends as that many steps one by one leave it,
// among transporters that were already in the room.
TEST_F(LightRecordTest, ManyTuningStepsEndAsTheStepsOneByOne) {
  for (double steps : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 3000000001.0}) {
    SCOPED_TRACE(steps);
    // Describes the final state without raw ids, since the two rooms create different instances: 1
    // and 2 stand for the teleporters and 0 for a transporter. The -1 marks keep the three lists
    // apart, so a member in the wrong list changes the result.
    const auto outcome = [](const std::vector<obj_Teleporter*>& t) {
      std::vector<double> out;
      for (double c : {0.0, 1.0, 2.0}) {
        out.push_back(-1);  // a list's end
        for (eng::InstanceId id : members(c))
          out.push_back(id == t[0]->id ? 1 : id == t[1]->id ? 2 : 0);
      }
      for (const obj_Teleporter* x : t) {
        out.push_back(x->colorIndex);
        out.push_back(x->connection == eng::noone ? 0 : 1);
        out.push_back(x->image_index);
        out.push_back(colour(*x));
      }
      return out;
    };
    // Both runs start from the same room. One transporter in red and one in aqua leave a single
    // free place in each, so the order in which the teleporters step decides who gets a partner.
    const auto room = [this] {
      fresh();
      start();
      make<obj_Transporter>(64, 960);  // alone in red
      auto& aqua = make<obj_Transporter>(320, 960);
      scr_transporter_next_tuning(aqua.id);  // alone in aqua
    };
    room();
    auto& a = make<obj_Teleporter>(320, 640);
    auto& b = make<obj_Teleporter>(448, 640);
    const int whole = steps < 100 ? static_cast<int>(steps) : 1;  // 3000000001 is 1 round the cycle
    // The first teleporter finishes all its steps before the second begins, as the entries of a
    // section are restored in order. Mixing the steps could give a free place to the other one.
    for (int i = 0; i < whole; ++i) scr_transporter_next_tuning(a.id);
    for (int i = 0; i < whole + 1; ++i) scr_transporter_next_tuning(b.id);
    const std::vector<double> stepped = outcome({&a, &b});

    room();
    // For 5 and 6 the reader takes fmod(4, 3) + 1 = 2 and fmod(5, 3) + 1 = 3 steps, while the run
    // above took all 5 and 6. Both must end alike.
    load_kinds(file_of("obj_Teleporter", {steps, steps + 1}), {"obj_Teleporter"});
    EXPECT_EQ(outcome(all_of<obj_Teleporter>()), stepped);
  }
}

TEST_F(LightRecordTest, AnUpgradedTeleporterKeepsItsLevelAndHealthButNotItsLook) {
  start();
  eng::IniFile f = file_of("obj_Teleporter", {0});
  f.write_real("obj_Teleporter", "level0", 2);
  f.write_real("obj_Teleporter", "hp0", 250);
  f.write_real("obj_Teleporter", "startHealth0", 300);
  f.write_real("obj_Teleporter", "x0", 333);  // off the grid
  f.write_real("obj_Teleporter", "y0", 650);
  load_kinds(f, {"obj_Teleporter"});
  const auto& t = the<obj_Teleporter>();
  EXPECT_EQ(t.level, 2);
  EXPECT_EQ(t.hp, 250);
  EXPECT_EQ(t.startHealth, 300);
  // The level is restored as a plain number and the upgrade is not run again, so the sprite stays
  // the one a new teleporter has.
  EXPECT_EQ(t.sprite_index, eng::asset_get_index("spr_Teleporter"));
  EXPECT_EQ(t.x, 320) << "its Create snaps it to the grid";
  EXPECT_EQ(t.y, 640);
}

TEST_F(LightRecordTest, TheSectionReplacesTheRoomsLampsAndMissingKeysGiveZero) {
  start();
  make<obj_StreetLamp>(320, 320);
  make<obj_StreetLamp>(448, 320);
  make<obj_SmallLight>(576, 320);
  eng::IniFile f;
  // Five x keys but a count of 2: entries 2 to 4 must be ignored. The missing hp and colorIndex
  // keys read as 0.
  for (int i = 0; i < 5; ++i) f.write_real("obj_StreetLamp", "x" + std::to_string(i), 64 * i);
  f.write_real("obj_StreetLamp", "count", 2);
  load_kinds(f, {"obj_StreetLamp", "obj_SmallLight"});
  const auto lamps = all_of<obj_StreetLamp>();
  ASSERT_EQ(lamps.size(), 2u);
  EXPECT_EQ(lamps[1]->x, 64);
  EXPECT_EQ(lamps[0]->hp, 0);
  EXPECT_EQ(lamps[0]->colorIndex, 0);
  EXPECT_TRUE(all_of<obj_SmallLight>().empty()) << "a missing section reads as count 0";
  // The checks on the lamps come before this step, because lamps with no health do not survive it.
  step();
  EXPECT_TRUE(all_of<obj_StreetLamp>().empty()) << "at no health they fall in their first step";
}

// The play map's lamps and teleporters, after a few clicks on their colour buttons.
TEST_F(LightRecordTest, ThePlayMapsLightsAndTeleportersComeBackWhole) {
  const std::initializer_list<std::string_view> kinds = {"obj_Teleporter", "obj_StreetLamp",
                                                         "obj_SmallLight"};
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(5);
  const auto teleporters = all_of<obj_Teleporter>();
  ASSERT_EQ(teleporters.size(), 2u);
  // One click each takes both teleporters to aqua, where they pair; the small light's single click
  // takes it to red.
  for (obj_Teleporter* t : teleporters) scr_transporter_next_tuning(t->id);
  scr_light_next_color(the<obj_SmallLight>().id);
  const eng::IniFile first = save_kinds(kinds);
  fresh();
  ASSERT_TRUE(start_room("rm_PlayTest"));
  // The map brings its own untuned lights and teleporters back, so the load has to replace them;
  // any left over would show up in the second save.
  step(5);
  load_kinds(first, kinds);
  const eng::IniFile second = save_kinds(kinds);
  for (std::string_view kind : kinds) EXPECT_EQ(dump(second, kind), dump(first, kind)) << kind;
  const auto restored = all_of<obj_Teleporter>();
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_EQ(restored[0]->connection, restored[1]->id);
  EXPECT_EQ(colour(the<obj_SmallLight>()), kRed);
}

}  // namespace
}  // namespace game::test
