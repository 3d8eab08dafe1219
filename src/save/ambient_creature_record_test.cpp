// The ambient creature record: beetles and deer read back with their health and wander radius,
// each joined again to the herd it belonged to, the herds' own fresh animals replaced, and an
// animal without a herd.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.h"
#include "engine/runtime.h"
#include "game/controller_test_support.h"
#include "save/save_test_support.h"
#include "world/wildlife.h"

namespace game::test {
namespace {

constexpr double kNearX = 400, kNearY = 400;  // the first herd
constexpr double kFarX = 1600, kFarY = 1200;  // the second herd

class AmbientCreatureRecordTest : public SaveRecordTest {
 protected:
  /// A play room with a herd of `herd` at each of the two places.
  static void start_herds(const std::string& herd) {
    start_room(play_room({at(herd, kNearX, kNearY), at(herd, kFarX, kFarY)}));
  }
  static const eng::Instance& herd_at(double x, double y) {
    return *eng::find_active(eng::instance_nearest(x, y, eng::object_index_of<obj_AmbientHerd>()));
  }
  /// The animals of exactly this kind, oldest first.
  static std::vector<WildAnimal*> animals_of(std::string_view kind) {
    std::vector<WildAnimal*> out;
    for (eng::Instance* i : eng::collect(eng::objects().find(kind)))
      out.push_back(static_cast<WildAnimal*>(i));
    return out;
  }
};

TEST_F(AmbientCreatureRecordTest, BeetlesAndDeerComeBackWithTheirHealthRadiusAndHerd) {
  struct Case {
    std::string kind, herd;
    double hp, startHealth;
  };
  const Case cases[] = {{"obj_AmbientBeetle", "obj_AmbientHerdBeetle", 5, 15},
                        {"obj_AmbientDeer", "obj_AmbientHerdDeer", 12, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    start_herds(c.herd);
    std::vector<WildAnimal*> before = animals_of(c.kind);
    ASSERT_GE(before.size(), 2u);
    // The first has wandered off towards the far herd, yet belongs to the near one.
    before[0]->x = kFarX - 100;
    before[0]->y = kFarY - 100;
    before[0]->hp = c.hp;
    before[0]->startHealth = c.startHealth;
    before[0]->wander_radius = 90;
    const eng::IniFile first = save_kinds({c.kind});
    EXPECT_EQ(first.read_real(c.kind, "herdLeaderX0", 0), kNearX);
    EXPECT_EQ(first.read_real(c.kind, "herdLeaderY0", 0), kNearY);

    fresh();
    start_herds(c.herd);  // its herds make fresh animals, which the load replaces
    load_kinds(first, {c.kind});
    const std::vector<WildAnimal*> after = animals_of(c.kind);
    ASSERT_EQ(after.size(), before.size());
    const WildAnimal& strayed = *after[0];
    EXPECT_EQ(strayed.x, kFarX - 100);
    EXPECT_EQ(strayed.hp, c.hp);
    EXPECT_EQ(strayed.startHealth, c.startHealth);
    EXPECT_EQ(strayed.wander_radius, 90);
    EXPECT_EQ(strayed.herd_leader, herd_at(kNearX, kNearY).id) << "its own herd, not the nearer";
    EXPECT_EQ(after.back()->herd_leader, herd_at(kFarX, kFarY).id);
    const eng::IniFile second = save_kinds({c.kind});
    EXPECT_EQ(dump(second, c.kind), dump(first, c.kind));
  }
}

TEST_F(AmbientCreatureRecordTest, ADeerKeepsItsHerdsRadiusAndWandersAroundItsHerd) {
  start_herds("obj_AmbientHerdDeer");
  const eng::IniFile file = save_kinds({"obj_AmbientDeer"});
  fresh();
  start_herds("obj_AmbientHerdDeer");
  load_kinds(file, {"obj_AmbientDeer"});
  WildAnimal& deer = *animals_of("obj_AmbientDeer")[0];
  EXPECT_EQ(deer.wander_radius, 150) << "not the 75 of its own Create";
  step(32);  // past its first herd tick
  EXPECT_LE(std::abs(deer.wanderx - kNearX), 150);
  EXPECT_LE(std::abs(deer.wandery - kNearY), 150);
}

TEST_F(AmbientCreatureRecordTest, NoDeerSavedRemovesTheHerdsNewDeerAndPaysNoFood) {
  start_room(play_room());
  const eng::IniFile file = save_kinds({"obj_AmbientDeer"});
  EXPECT_EQ(dump(file, "obj_AmbientDeer"), "count=\"0.000000\"\n");
  fresh();
  start_herds("obj_AmbientHerdDeer");
  ASSERT_EQ(animals_of("obj_AmbientDeer").size(), 4u);
  const double food = stock("food");
  load_kinds(file, {"obj_AmbientDeer"});
  EXPECT_TRUE(animals_of("obj_AmbientDeer").empty());
  EXPECT_EQ(stock("food"), food);
}

TEST_F(AmbientCreatureRecordTest, AnAnimalWithoutAHerdSavesItsOwnPlaceAndJoinsTheNearestHerd) {
  start_room(play_room());
  const eng::InstanceId id = eng::instance_create<obj_AmbientBeetle>(kFarX - 40, kFarY);
  const eng::IniFile file = save_kinds({"obj_AmbientBeetle"});
  EXPECT_EQ(file.read_real("obj_AmbientBeetle", "herdLeaderX0", 0), kFarX - 40);
  EXPECT_EQ(eng::as<WildAnimal>(id)->herd_leader, eng::noone);

  // In a room without herds it stays without one and stands where it is.
  load_kinds(file, {"obj_AmbientBeetle"});
  WildAnimal& alone = *animals_of("obj_AmbientBeetle")[0];
  EXPECT_EQ(alone.herd_leader, eng::noone);
  step(32);
  EXPECT_EQ(alone.x, kFarX - 40);

  fresh();
  start_herds("obj_AmbientHerdDeer");  // herds of either kind serve
  load_kinds(file, {"obj_AmbientBeetle"});
  EXPECT_EQ(animals_of("obj_AmbientBeetle")[0]->herd_leader, herd_at(kFarX, kFarY).id);
}

TEST_F(AmbientCreatureRecordTest, ThePlayMapsWildlifeComesBackAsItStood) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(40);  // the herds have begun to wander
  const eng::IniFile first = save_kinds({"obj_AmbientBeetle", "obj_AmbientDeer"});
  fresh();
  ASSERT_TRUE(start_room("rm_PlayTest"));
  load_kinds(first, {"obj_AmbientBeetle", "obj_AmbientDeer"});
  const eng::IniFile second = save_kinds({"obj_AmbientBeetle", "obj_AmbientDeer"});
  EXPECT_GT(first.read_real("obj_AmbientBeetle", "count", 0) +
                first.read_real("obj_AmbientDeer", "count", 0),
            0);
  for (const char* kind : {"obj_AmbientBeetle", "obj_AmbientDeer"})
    EXPECT_EQ(dump(second, kind), dump(first, kind)) << kind;
}

TEST_F(AmbientCreatureRecordTest, MissingKeysGiveZero) {
  start_herds("obj_AmbientHerdBeetle");
  const eng::IniFile file = eng::IniFile::parse("[obj_AmbientBeetle]\ncount=1\nx0=64\ny0=32\n");
  load_kinds(file, {"obj_AmbientBeetle"});
  ASSERT_EQ(animals_of("obj_AmbientBeetle").size(), 1u);
  const WildAnimal& b = *animals_of("obj_AmbientBeetle")[0];
  EXPECT_EQ(b.x, 64);
  EXPECT_EQ(b.hp, 0);
  EXPECT_EQ(b.startHealth, 0);
  EXPECT_EQ(b.wander_radius, 0);
  EXPECT_EQ(b.herd_leader, herd_at(0, 0).id) << "the herd nearest to (0, 0)";
}

}  // namespace
}  // namespace game::test
