// The soldier record: both soldier kinds back as saved, the saved kind given before the saved
// health, the barracks and its battalion found again with the soldiers in index order, and what
// the clean-up's destroys leave.
#include <string>
#include <string_view>
#include <vector>

#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "player/player_test_support.h"
#include "save/save_test_support.h"
#include "settlers/danger.h"
#include "settlers/homes.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Saves soldiers from a commander's room, loads them back and checks their fields, their barracks,
// its battalion and the commander's followers. make() and scr_attempt_to_add_to_hub() build the
// state to be saved. The file names a barracks by its place, not its id, so the room loaded into
// needs one near that place for the soldiers to rejoin. Instances are looked up anew through
// soldiers() and barracks_at() after fresh(), because those made before it belong to the old room.
constexpr double kBarracksX = 640, kBarracksY = 320;

class SoldierRecordTest : public SaveRecordTest {
 protected:
  // An explicit empty list leaves the barracks out, as the scientist's test does.
  static std::vector<eng::PlacedInstance> room(std::vector<eng::PlacedInstance> rest = {
                                                   at("obj_Barracks", kBarracksX, kBarracksY)}) {
    return commander_room(100, 100, std::move(rest));
  }
  template <class T = obj_PlayerSoldier>
  static T& make(double x, double y, double kind = 0) {
    auto& s = *eng::as<T>(eng::instance_create<T>(x, y));
    // Kind 0 is what a soldier is from its making, so it needs no transform. The transform also
    // gives the kind's full health, so a test sets hp only after make() returns.
    if (kind != 0) scr_transform_soldier(s.id, kind);
    return s;
  }
  // A barracks must stand at exactly this point: the result is dereferenced without a test for
  // none found.
  static obj_Barracks& barracks_at(double x, double y) {
    obj_Barracks* found = nullptr;
    eng::each<obj_Barracks>([&](obj_Barracks& b) {
      if (b.x == x && b.y == y) found = &b;
    });
    return *found;
  }
  static std::vector<eng::InstanceId> ids(eng::DsId list) {
    std::vector<eng::InstanceId> out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    return out;
  }
  // The barracks must have its battalion already; one without soldiers gives an empty list, which
  // two tests rely on.
  static std::vector<eng::InstanceId> units_of(const obj_Barracks& b) {
    return ids(eng::as<obj_PlayerSoldierBattalion>(b.battalion)->unitList);
  }
  static int skills_of(const FightingUnit& s) {
    int n = 0;
    for (eng::InstanceId skill : {s.skill0, s.skill1, s.skill2}) n += eng::instance_exists(skill);
    return n;
  }
  template <class T = obj_PlayerSoldier>
  static std::vector<T*> soldiers() {
    std::vector<T*> out;
    for (eng::Instance* i : save::instances_of(eng::object_index_of<T>()))
      out.push_back(eng::as<T>(i->id));
    return out;
  }
  /// Saves `kind`, loads it into a fresh room made from `placed`, and tells whether the second
  /// save matches the first.
  void round_trip(std::string_view kind, const std::vector<eng::PlacedInstance>& placed) {
    const eng::IniFile first = save_kinds({kind});
    fresh();
    start_room(placed);
    load_kinds(first, {kind});
    EXPECT_EQ(dump(save_kinds({kind}), kind), dump(first, kind));
  }
};

TEST_F(SoldierRecordTest, BothKindsComeBackAsSaved) {
  struct Case {
    std::string_view kind;
    void (*set_up)();
  };
  const Case cases[] = {
      {"obj_PlayerSoldier",
       [] {
         auto& s = make(400, 500, 4);
         s.level = 2;
         s.hp = 33;
         s.startHealth = 120;
         s.xp = 900;
         s.garrisoned = 1;
         // Gives the soldier a home place to save, so the second save matches only if the loaded
         // soldier finds a barracks at that same place.
         scr_attempt_to_add_to_hub(s.id, barracks_at(kBarracksX, kBarracksY).id);
         make(460, 500, 6);  // no barracks
       }},
      {"obj_PlayerSoldierProp",
       [] {
         auto& s = make<obj_PlayerSoldierProp>(800, 900, 1);
         s.level = 3;
         s.hp = 20;
         s.startHealth = 60;
         s.xp = 5;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Clears what the case before left behind, so each kind is saved from a room of its own.
    fresh();
    start_room(room());
    c.set_up();
    round_trip(c.kind, room());
  }
}

TEST_F(SoldierRecordTest, AnUpgradedSoldierComesBackAsItsKindWithItsSavedHealth) {
  start_room(room());
  auto& sniper = make(400, 500, 4);
  sniper.hp = 33;
  sniper.startHealth = 120;
  sniper.level = 2;
  sniper.xp = 900;
  sniper.garrisoned = 1;
  const eng::IniFile file = save_kinds({"obj_PlayerSoldier"});

  fresh();
  start_room(room());
  load_kinds(file, {"obj_PlayerSoldier"});
  const auto all = soldiers();
  ASSERT_EQ(all.size(), 1u);
  const obj_PlayerSoldier& r = *all[0];
  // Made after soldiers() filled the list above, so it is neither counted there nor taken for the
  // loaded one.
  const auto& like = make(200, 200, 4);  // a sniper made here, to compare looks and skills with
  EXPECT_EQ(r.soldierType, 4);
  EXPECT_EQ(r.title, "Sniper");
  EXPECT_EQ(r.sprite_index, like.sprite_index);
  EXPECT_EQ(r.spriteDie, like.spriteDie);
  ASSERT_NE(eng::as<obj_Skill>(r.skill0), nullptr);
  EXPECT_EQ(eng::as<obj_Skill>(r.skill0)->range, eng::as<obj_Skill>(like.skill0)->range);
  EXPECT_EQ(r.hp, 33) << "not the kind's full health";
  EXPECT_EQ(r.startHealth, 120);
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.xp, 900);
  // No row saves xpToLevel, so the load has to bring it about anew.
  EXPECT_EQ(r.xpToLevel, 1800);
  EXPECT_EQ(r.garrisoned, 1);
}

TEST_F(SoldierRecordTest, ABarracksSoldiersRejoinItsBattalionInIndexOrderAndTheFirstLeads) {
  start_room(room());
  auto& b = barracks_at(kBarracksX, kBarracksY);
  // A Centurion sorts ahead of the others while it is in a battalion; the file keeps age order.
  for (double kind : {4, 0, 1}) scr_attempt_to_add_to_hub(make(400, 500, kind).id, b.id);
  const eng::IniFile file = save_kinds({"obj_PlayerSoldier"});

  fresh();
  start_room(room());
  load_kinds(file, {"obj_PlayerSoldier"});
  const auto all = soldiers();
  ASSERT_EQ(all.size(), 3u);
  auto& again = barracks_at(kBarracksX, kBarracksY);
  // Each soldier gets its kind before it has a battalion, so the transform sorts nothing and the
  // order of joining stays the order of reading.
  EXPECT_EQ(units_of(again), (std::vector{all[0]->id, all[1]->id, all[2]->id}));
  EXPECT_EQ(ids(again.workerList), units_of(again)) << "one list";
  EXPECT_EQ(all[0]->soldierType, 4) << "the leader";
  for (const obj_PlayerSoldier* s : all) {
    EXPECT_EQ(s->battalion, again.battalion);
    EXPECT_EQ(s->home, again.id);
    EXPECT_EQ(s->path_index, -1) << "its walk out is ended";
    EXPECT_EQ(s->live, 1);
  }
}

TEST_F(SoldierRecordTest, ASoldierWhoseBarracksIsGoneJoinsTheNearestAndAFullOneTurnsItAway) {
  start_room(room());
  for (int i = 0; i < 2; ++i)
    scr_attempt_to_add_to_hub(make(400 + 40 * i, 500).id, barracks_at(kBarracksX, kBarracksY).id);
  const eng::IniFile file = save_kinds({"obj_PlayerSoldier"});

  fresh();
  // From the old barracks at 640, 320 the one at 832, 512 is about 272 away (192 each way) and the
  // one at 1600, 1600 is 1600 away (960 and 1280).
  start_room(room({at("obj_Barracks", 1600, 1600), at("obj_Barracks", 832, 512)}));
  // Set before the load, because the soldiers join while they are read: the first takes the only
  // place and the second finds it full.
  barracks_at(832, 512).maxWorkers = 1;
  load_kinds(file, {"obj_PlayerSoldier"});
  const auto all = soldiers();
  EXPECT_EQ(units_of(barracks_at(832, 512)), std::vector{all[0]->id});
  EXPECT_EQ(all[1]->home, eng::noone) << "the nearest was full; its own search goes on";
  EXPECT_EQ(all[1]->battalion, eng::noone);
  EXPECT_TRUE(units_of(barracks_at(1600, 1600)).empty());
}

TEST_F(SoldierRecordTest, ASoldierOnGuardFollowsAfterALoadAndTheLevelsOwnStaysOnGuard) {
  start_room(room());
  auto& guard = make(400, 500);
  // The soldier record has no row for follow, so this order to stand guard is not saved.
  scr_soldier_toggle_follow(guard);
  ASSERT_EQ(guard.follow, 0);
  make<obj_PlayerSoldierProp>(kBarracksX + 16, kBarracksY + 16);  // standing on the barracks
  const eng::IniFile file = save_kinds({"obj_PlayerSoldier", "obj_PlayerSoldierProp"});
  // The -1 means no home. It keeps the prop out of the barracks it stands on, and the default of 0
  // makes a missing key fail.
  EXPECT_EQ(file.read_real("obj_PlayerSoldierProp", "homeX0", 0), -1);

  fresh();
  start_room(room());
  load_kinds(file, {"obj_PlayerSoldier", "obj_PlayerSoldierProp"});
  EXPECT_EQ(soldiers()[0]->follow, 1);
  EXPECT_EQ(eng::ds_list_find_index(me().followers, soldiers()[0]->id), 0);
  const obj_PlayerSoldierProp& prop = *soldiers<obj_PlayerSoldierProp>()[0];
  EXPECT_EQ(prop.follow, 0);
  EXPECT_EQ(prop.home, eng::noone);
  EXPECT_EQ(prop.battalion, eng::noone);
  EXPECT_EQ(prop.homeX, kBarracksX + 16) << "it guards where it stands";
  EXPECT_TRUE(units_of(barracks_at(kBarracksX, kBarracksY)).empty());
}

TEST_F(SoldierRecordTest, TheCleanUpTakesTheOldSoldiersOutOfTheBattalionAndTheFollowers) {
  start_room(room());
  auto& b = barracks_at(kBarracksX, kBarracksY);
  // Saved while only the first soldier exists. The sniper added next is not in the file, so the
  // load must take away two soldiers and make one.
  const eng::IniFile file = [&] {
    scr_attempt_to_add_to_hub(make(400, 500).id, b.id);
    return save_kinds({"obj_PlayerSoldier"});
  }();
  scr_attempt_to_add_to_hub(make(440, 500, 4).id, b.id);
  const auto& prop = make<obj_PlayerSoldierProp>(800, 800);
  const auto& hero = make<obj_Kestermole>(900, 800);

  // There is no fresh() before this load, so the clean-up meets living soldiers, and the
  // references to the barracks, the prop and the hero stay good.
  load_kinds(file, {"obj_PlayerSoldier"});
  const auto all = soldiers();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(units_of(b), std::vector{all[0]->id});
  // Each soldier the clean-up took away left the commander's followers as it went: no dead id
  // stays there.
  EXPECT_EQ(ids(me().followers), (std::vector{hero.id, all[0]->id}))
      << "a hero follows from its making";
  // A skill left behind by a destroyed soldier would make the total larger than what the three
  // remaining units hold.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Skill>()),
            skills_of(*all[0]) + skills_of(prop) + skills_of(hero))
      << "the old soldiers' skills went with them";
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_NPCDeath>()), 0) << "no bodies";
  EXPECT_TRUE(eng::instance_exists(prop.id)) << "the level's soldiers have their own section";
  EXPECT_TRUE(eng::instance_exists(hero.id)) << "and so has each hero";
}

// The scientist the first mission's commander escorts comes back where he stood, with his health,
// his spot and whether he still follows; a file saved before he was kept is no damaged file and
// leaves the room's scientist where the room put him.
TEST_F(SoldierRecordTest, TheScientistComesBackWhereHeStoodFollowingOrNot) {
  start_room(room({}));
  auto& kept = make<obj_Scientist>(500, 600);
  kept.hp = 7;
  scr_follow_player(kept, 0);
  kept.homeX = 1088;
  kept.homeY = 64;
  const eng::IniFile file = save_kinds({"obj_Scientist"});
  fresh();
  // The room places a scientist of its own, whom the load must replace, not join with a second
  // one.
  start_room(room({at("obj_Scientist", 352, 1152)}));
  load_kinds(file, {"obj_Scientist"});
  ASSERT_EQ(soldiers<obj_Scientist>().size(), 1u);
  const obj_Scientist& back = *soldiers<obj_Scientist>()[0];
  EXPECT_EQ(back.x, 500);
  EXPECT_EQ(back.y, 600);
  EXPECT_EQ(back.hp, 7);
  EXPECT_EQ(back.follow, 0);
  EXPECT_EQ(back.homeX, 1088);
  EXPECT_EQ(back.homeY, 64);
  // His making puts him among the followers; the saved 0, set through scr_follow_player(), takes
  // him out again.
  EXPECT_EQ(eng::ds_list_find_index(me().followers, back.id), -1);
  EXPECT_TRUE(ids(me().followers).empty()) << "nor the one the load took away";

  // With no section for him the reader leaves the kind alone, so he stays at the 500 the load
  // before gave him. A plain soldier's missing section clears the kind instead, as the next test
  // shows.
  const eng::IniFile older;
  EXPECT_TRUE(check_kinds(older, {"obj_Scientist"}).empty());
  load_kinds(older, {"obj_Scientist"});
  ASSERT_EQ(soldiers<obj_Scientist>().size(), 1u);
  EXPECT_EQ(soldiers<obj_Scientist>()[0]->x, 500);
}

TEST_F(SoldierRecordTest, MissingKeysGiveTheBasicKindAndNoCountClearsTheKind) {
  start_room(room());
  // Stands in the room so that the load has an old soldier to clear: the one found afterwards is
  // of kind 0, not 2.
  make(400, 500, 2);
  eng::IniFile file;
  file.write_real("obj_PlayerSoldier", "count", 1);
  file.write_real("obj_PlayerSoldier", "hp0", 40);
  load_kinds(file, {"obj_PlayerSoldier"});
  const auto all = soldiers();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->soldierType, 0);
  EXPECT_EQ(all[0]->title, "Soldier");
  EXPECT_EQ(all[0]->x, 0);
  EXPECT_EQ(all[0]->hp, 40);
  // With no home place in the file it joins no barracks, though the room has one.
  EXPECT_EQ(all[0]->home, eng::noone);

  load_kinds(eng::IniFile(), {"obj_PlayerSoldier"});
  EXPECT_TRUE(soldiers().empty());
}

}  // namespace
}  // namespace game::test
