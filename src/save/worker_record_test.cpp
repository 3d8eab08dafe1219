// The worker record: every trade back as saved, its hub found again by place, what the reader
// does with a level, a missing key, a full hub, a sheltered worker, and what the clean-up's
// destroys leave.
#include <string>
#include <string_view>

#include "construction/rubble.h"
#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "save/save_test_support.h"
#include "settlers/danger.h"
#include "settlers/homes.h"
#include "settlers/states.h"
#include "settlers/trades.h"

namespace game::test {
namespace {

// Takes workers through a save and a load of their section in a running room. A typical test makes
// workers, joins them to hubs, writes their section with save_kinds, starts the room again and
// reads the section back with load_kinds; some write the section by hand to reach values and gaps
// that a save would not produce. Instances made before fresh() are not used after it: hubs are
// found again by place with hub_at, workers by trade with workers_of.
constexpr double kHubX = 320, kHubY = 384;

class WorkerRecordTest : public SaveRecordTest {
 protected:
  /// A worker of `trade` made at (x, y) in the running room, as a recruit appears.
  static obj_PlayerNPC& make(std::string_view trade, double x, double y) {
    // The cast result is dereferenced at once, so the trade must name an object that is an
    // obj_PlayerNPC.
    return *eng::as<obj_PlayerNPC>(eng::instance_create(x, y, eng::objects().find(trade)));
  }
  // Compares both coordinates exactly, and a later match replaces an earlier one. A hub must stand
  // at the place, as the result is dereferenced unchecked.
  static obj_PlayerResourceHub& hub_at(double x, double y) {
    obj_PlayerResourceHub* found = nullptr;
    eng::each<obj_PlayerResourceHub>([&](obj_PlayerResourceHub& h) {
      if (h.x == x && h.y == y) found = &h;
    });
    return *found;
  }
  // The hub's list holds ids as reals, so each is cast back to an id. List order is kept, which
  // lets the tests compare against a vector with ==.
  static std::vector<eng::InstanceId> members(const obj_PlayerResourceHub& hub) {
    std::vector<eng::InstanceId> out;
    for (int i = 0; i < eng::ds_list_size(hub.workerList); ++i)
      out.push_back(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(hub.workerList, i).real()));
    return out;
  }
  // The tests index this result by the order in which the workers were saved, so w[1] stands for
  // the worker with key suffix 1.
  static std::vector<obj_PlayerNPC*> workers_of(std::string_view trade) {
    std::vector<obj_PlayerNPC*> out;
    for (eng::Instance* i : eng::collect(eng::objects().find(trade)))
      out.push_back(eng::as<obj_PlayerNPC>(i->id));
    return out;
  }
};

// A worker object and the hub object that houses it.
struct Trade {
  std::string_view kind, hub;
};
constexpr Trade kTrades[] = {
    {"obj_Fisherman", "obj_Wharf"},       {"obj_Farmer", "obj_Granary"},
    {"obj_Builder", "obj_Workshop"},      {"obj_Miner", "obj_MiningCamp"},
    {"obj_Lumberjack", "obj_LumberCamp"},
};

// The only worker carries no garrisoned flag, so finish() takes the stop_walk_out branch for it.
TEST_F(WorkerRecordTest, EveryTradeComesBackAsSavedInTheHubItLivedIn) {
  for (const Trade& t : kTrades) {
    SCOPED_TRACE(t.kind);
    fresh();
    const auto room = play_room({at(std::string(t.hub), kHubX, kHubY)});
    start_room(room);
    obj_PlayerNPC& w = make(t.kind, 600, 520);
    // The six values all differ, so two rows that swapped their fields would show up below.
    w.level = 3;
    w.hp = 37;
    w.startHealth = 80;
    w.resCount = 12;
    w.resCount2 = 4;
    w.xp = 2100;
    scr_attempt_to_add_to_hub(w.id, hub_at(kHubX, kHubY).id);
    const eng::IniFile first = save_kinds({t.kind});
    // The saved home is the hub's place, 320 and 384, not the worker's 600 and 520. The suffix 0
    // is the worker's index in the section.
    EXPECT_EQ(first.read_real(t.kind, "homeX0", 0), kHubX);
    EXPECT_EQ(first.read_real(t.kind, "homeY0", 0), kHubY);

    fresh();
    start_room(room);
    load_kinds(first, {t.kind});
    // Saving the restored worker must give the same text again. As homeX0 is read from a live hub,
    // this also fails if the worker did not get its hub back.
    EXPECT_EQ(dump(save_kinds({t.kind}), t.kind), dump(first, t.kind));
    const auto restored = workers_of(t.kind);
    ASSERT_EQ(restored.size(), 1u);
    obj_PlayerNPC& r = *restored[0];
    EXPECT_EQ(members(hub_at(kHubX, kHubY)), std::vector{r.id});
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.hp, 37);
    EXPECT_EQ(r.startHealth, 80);
    EXPECT_EQ(r.resCount, 12);
    EXPECT_EQ(r.resCount2, 4);
    EXPECT_EQ(r.xp, 2100);
    // xpToLevel has no row in the record: settle_restored works it out from the restored level 3.
    EXPECT_EQ(r.xpToLevel, 3500) << "the threshold of its level";
    EXPECT_EQ(r.path_index, -1) << "its walk out is ended";
    EXPECT_EQ(r.live, 1);
    EXPECT_EQ(r.x, 600);
    EXPECT_EQ(r.y, 520);
  }
}

// The three miners reach a saved -1 by different ways: the first was never given a home, the
// second has a home id without hasHome, and the third has hasHome but an id that no longer finds
// an active hub.
TEST_F(WorkerRecordTest, AWorkerWithNoHomeComesBackWithoutOneAndFindsOneItself) {
  const auto room = play_room({at("obj_MiningCamp", kHubX, kHubY)});
  start_room(room);
  make("obj_Miner", 600, 520);
  obj_PlayerNPC& left = make("obj_Miner", 600, 560);  // it names its hub but has left it
  left.home = hub_at(kHubX, kHubY).id;
  obj_PlayerNPC& homeless = make("obj_Miner", 600, 600);  // its hub has fallen
  // home and hasHome are set directly here, not through scr_attempt_to_add_to_hub.
  homeless.home = eng::instance_create(kHubX, 960, eng::objects().find("obj_MiningCamp"));
  homeless.hasHome = 1;
  eng::instance_destroy(homeless.home);
  const eng::IniFile file = save_kinds({"obj_Miner"});
  // The fallback is 0, so reading -1 proves that the key was written and is not just missing.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(file.read_real("obj_Miner", "homeX" + std::to_string(i), 0), -1) << i;
    EXPECT_EQ(file.read_real("obj_Miner", "homeY" + std::to_string(i), 0), -1) << i;
  }

  fresh();
  start_room(room);
  load_kinds(file, {"obj_Miner"});
  obj_PlayerNPC& miner = *workers_of("obj_Miner")[0];
  // A camp of the right kind stands in the room, yet the load offers it nothing: settle_restored
  // returns early on -1.
  EXPECT_EQ(miner.home, eng::noone);
  step(30);
  EXPECT_EQ(miner.home, hub_at(kHubX, kHubY).id) << "its states look for a home";
}

TEST_F(WorkerRecordTest, EachWorkerFindsItsOwnHubAgainUntilTheHubIsFull) {
  const auto room =
      play_room({at("obj_LumberCamp", kHubX, kHubY), at("obj_LumberCamp", 896, kHubY)});
  start_room(room);
  // The first two lumberjacks live in the hub at 320, the third in the one at 896.
  for (int i = 0; i < 3; ++i)
    scr_attempt_to_add_to_hub(make("obj_Lumberjack", 600 + 40 * i, 700).id,
                              hub_at(i < 2 ? kHubX : 896, kHubY).id);
  const eng::IniFile file = save_kinds({"obj_Lumberjack"});

  fresh();
  start_room(room);
  // The limit has to be lowered before the load, because hubs are offered their workers while the
  // section is read.
  hub_at(kHubX, kHubY).maxWorkers = 1;
  load_kinds(file, {"obj_Lumberjack"});
  const auto w = workers_of("obj_Lumberjack");
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(members(hub_at(kHubX, kHubY)), std::vector{w[0]->id});
  // settle_restored tries just the one nearest hub, so a refused worker is not passed on to the
  // hub at 896.
  EXPECT_EQ(w[1]->home, eng::noone) << "its hub was full";
  EXPECT_EQ(members(hub_at(896, kHubY)), std::vector{w[2]->id});
}

// From the saved place (320, 384) the granary at (480, 640) is about 302 pixels away and the one
// at (1216, 1216) about 1223. The workshop stands on the very spot but is not of the farmer's
// homeObjectIndex.
TEST_F(WorkerRecordTest, AWorkerWhoseHubIsGoneJoinsTheNearestOtherOfItsKind) {
  start_room(play_room({at("obj_Granary", kHubX, kHubY)}));
  scr_attempt_to_add_to_hub(make("obj_Farmer", 600, 520).id, hub_at(kHubX, kHubY).id);
  const eng::IniFile file = save_kinds({"obj_Farmer"});

  fresh();
  start_room(play_room({at("obj_Granary", 1216, 1216), at("obj_Granary", 480, 640),
                        at("obj_Workshop", kHubX, kHubY)}));
  load_kinds(file, {"obj_Farmer"});
  EXPECT_EQ(workers_of("obj_Farmer")[0]->home, hub_at(480, 640).id);
  EXPECT_TRUE(members(hub_at(kHubX, kHubY)).empty()) << "a hub of another kind is passed over";
}

// Levels 0, 7 and -1 expect a threshold of 0, the others their own figure.
TEST_F(WorkerRecordTest, TheLevelGivesItsThresholdAndASleepingHubTakesNoOne) {
  start_room(play_room({at("obj_Workshop", kHubX, kHubY)}));
  hub_at(kHubX, kHubY).sleeping = 1;
  eng::IniFile file;
  constexpr struct {
    double level, xpToLevel;
  } kLevels[] = {{0, 0}, {1, 750}, {2, 1800}, {5, 10000}, {7, 0}, {-1, 0}};
  int i = 0;
  for (const auto& l : kLevels) {
    file.write_real("obj_Builder", "level" + std::to_string(i), l.level);
    // A home place is given to every builder, so that the hub is really offered them. Without it
    // the empty member list at the end would prove nothing.
    file.write_real("obj_Builder", "homeX" + std::to_string(i), kHubX);
    file.write_real("obj_Builder", "homeY" + std::to_string(i), kHubY);
    ++i;
  }
  // i has counted to 6 by now, one for each level in the table.
  file.write_real("obj_Builder", "count", i);
  load_kinds(file, {"obj_Builder"});
  const auto w = workers_of("obj_Builder");
  ASSERT_EQ(w.size(), std::size(kLevels));
  for (std::size_t k = 0; k < w.size(); ++k) {
    EXPECT_EQ(w[k]->level, kLevels[k].level);
    EXPECT_EQ(w[k]->xpToLevel, kLevels[k].xpToLevel) << "level " << kLevels[k].level;
  }
  EXPECT_TRUE(members(hub_at(kHubX, kHubY)).empty());
}

// Two fishermen stand in the room while the section counts one and holds no other key, so what
// remains must be the one from the file, with defaults.
TEST_F(WorkerRecordTest, MissingKeysTakeTheDefaultsAndNoCountClearsTheTrade) {
  start_room(play_room({at("obj_Wharf", kHubX, kHubY)}));
  make("obj_Fisherman", 600, 520);
  make("obj_Fisherman", 640, 520);
  eng::IniFile file;
  file.write_real("obj_Fisherman", "count", 1);
  load_kinds(file, {"obj_Fisherman"});
  const auto w = workers_of("obj_Fisherman");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0]->x, 0);
  EXPECT_EQ(w[0]->y, 0);
  EXPECT_EQ(w[0]->hp, 0);
  EXPECT_EQ(w[0]->startHealth, 0);
  // The home keys fall back to -1, not to 0 like the others. A 0 would pass for a place, and the
  // nearest wharf would be offered the worker.
  EXPECT_EQ(w[0]->home, eng::noone);

  // A file without the section has no count, which is read as no workers, not as leaving the
  // room's own in place.
  load_kinds(eng::IniFile(), {"obj_Fisherman"});
  EXPECT_TRUE(workers_of("obj_Fisherman").empty());
}

TEST_F(WorkerRecordTest, TheCleanUpTakesTheOldWorkersOutOfTheirHubWithTheirStates) {
  start_room(play_room({at("obj_MiningCamp", kHubX, kHubY)}));
  const eng::InstanceId lumberjack = make("obj_Lumberjack", 200, 700).id;
  // The file is written while the hub has one miner; the two added afterwards are unknown to it.
  const eng::IniFile file = [&] {
    scr_attempt_to_add_to_hub(make("obj_Miner", 600, 520).id, hub_at(kHubX, kHubY).id);
    return save_kinds({"obj_Miner"});
  }();
  for (int i = 0; i < 2; ++i)
    scr_attempt_to_add_to_hub(make("obj_Miner", 700, 520).id, hub_at(kHubX, kHubY).id);
  ASSERT_EQ(members(hub_at(kHubX, kHubY)).size(), 3u);

  // There is no fresh() before this load, so the three miners still in the room and in the hub's
  // list have to be removed by the load itself.
  load_kinds(file, {"obj_Miner"});
  const auto w = workers_of("obj_Miner");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(members(hub_at(kHubX, kHubY)), std::vector{w[0]->id});
  // The lumberjack's two states and the new miner's; the old miners' went with them.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_StatePlayerNPCAnyState>()), 2);
  // Two workers with two states each make 4. States left behind by the old miners would raise the
  // number.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_State>()), 4);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 0) << "settlers leave none";
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_NPCDeath>()), 0) << "nor bodies";
  EXPECT_TRUE(eng::instance_exists(lumberjack)) << "another trade is not touched";
}

// Covers the other branch of finish(): garrisoned is cleared and the walk out is left running.
TEST_F(WorkerRecordTest, AShelteredWorkerWalksOutAndGoesBackInWhileTheAlarmSounds) {
  const auto room = play_room({at("obj_TownHall", 640, 640), at("obj_Granary", kHubX, kHubY)});
  for (const bool alarm : {false, true}) {
    SCOPED_TRACE(alarm ? "the alarm sounds" : "no alarm");
    fresh();
    start_room(room);
    obj_PlayerNPC& w = make("obj_Farmer", 688, 688);  // the hall's middle
    w.garrisoned = 1;
    const eng::IniFile file = save_kinds({"obj_Farmer"});
    EXPECT_EQ(file.read_real("obj_Farmer", "garrisoned0", 0), 1);

    fresh();
    start_room(room);
    // Set before the load, so the alarm is already sounding when the worker appears.
    the<obj_Controller>().garrisonNPCs = alarm ? 1 : 0;
    load_kinds(file, {"obj_Farmer"});
    obj_PlayerNPC& r = *workers_of("obj_Farmer")[0];
    EXPECT_EQ(r.garrisoned, 0) << "it is drawn again";
    EXPECT_NE(r.path_index, -1) << "on its way out of the building";
    // The step limit makes a worker that never arrives fail the checks below instead of hanging
    // the test.
    for (int i = 0; i < 120 && !eng::is_true(r.live); ++i) step();
    EXPECT_EQ(r.y, 688 + 68) << "out below the hall, as a sheltered settler comes out";
    auto& hall = the<obj_TownHall>();
    // The worker was saved as inside, but the restored one is out and the hall has not counted it.
    EXPECT_EQ(hall.occupancy, 0);
    if (alarm) {
      for (int i = 0; i < 300 && !eng::is_true(r.garrisoned); ++i) step();
      EXPECT_EQ(r.garrisoned, 1);
      EXPECT_EQ(hall.occupancy, 1) << "counted as it goes back in";
    }
  }
}

}  // namespace
}  // namespace game::test
