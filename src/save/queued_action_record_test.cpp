// The queued action record: queues read back with their timer, state, items and command, each
// bound to the instance of its master's kind nearest its master's saved place; queues of a
// master that is gone left out; a master kind with no instance; missing keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/training_queue.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

constexpr const char* kQueue = "obj_QueuedAction";
constexpr const char* kMaster = "obj_Wall";  // any kind serves as a master

class QueuedActionRecordTest : public SaveRecordTest {
 protected:
  // No stage saves queues, so the tests call the record itself.
  static eng::IniFile save_queues() {
    eng::IniFile file;
    save::queued_action_record(kQueue).write(file, eng::objects().find(kQueue));
    return file;
  }
  static void load_queues(const eng::IniFile& file) {
    save::queued_action_record(kQueue).read(file, eng::objects().find(kQueue));
  }
  static obj_QueuedAction& queue_for(eng::InstanceId master, const std::string& command,
                                     double timer, double active, double count) {
    auto& q = *eng::as<obj_QueuedAction>(eng::instance_create<obj_QueuedAction>(0, 0));
    q.master = master;
    q.uiControlName = command;
    q.queuedActionTimer = timer;
    q.queuedActionActive = active;
    q.queuedActionCount = count;
    return q;
  }
  static eng::InstanceId master_at(double x, double y) {
    return eng::instance_nearest(x, y, eng::objects().find(kMaster));
  }
};

TEST_F(QueuedActionRecordTest, AQueueComesBackOnTheNearestMasterWithItsTimerAndItems) {
  start_room(play_room({at(kMaster, 320, 320), at(kMaster, 960, 640)}));
  queue_for(master_at(320, 320), "btnRecruitSoldier", 120, 1, 2);
  queue_for(master_at(960, 640), "btnUpgradeWall", -1, 0, 0);
  const eng::IniFile first = save_queues();
  EXPECT_EQ(*first.find(kQueue, "uiControlName0"), "btnRecruitSoldier");
  EXPECT_EQ(first.read_real(kQueue, "masterObjectIndex0", -1), eng::objects().find(kMaster));

  fresh();
  start_room(play_room({at(kMaster, 960, 640), at(kMaster, 320, 320)}));
  load_queues(first);
  const std::vector<obj_QueuedAction*> after = all_of<obj_QueuedAction>();
  ASSERT_EQ(after.size(), 2u);
  const obj_QueuedAction& q = *after[0];
  EXPECT_EQ(q.queuedActionTimer, 120);
  EXPECT_EQ(q.queuedActionActive, 1);
  EXPECT_EQ(q.queuedActionCount, 2);
  EXPECT_EQ(q.uiControlName, "btnRecruitSoldier");
  EXPECT_EQ(q.master, master_at(320, 320));
  EXPECT_EQ(q.queuedAction, q.id) << "it stands for itself";
  EXPECT_EQ(after[1]->master, master_at(960, 640));
  const eng::IniFile second = save_queues();
  EXPECT_EQ(dump(second, kQueue), dump(first, kQueue));
}

TEST_F(QueuedActionRecordTest, QueuesWithoutAMasterAreLeftOutAndTheOthersStay) {
  start_room(play_room({at(kMaster, 320, 320)}));
  const eng::InstanceId wall = master_at(320, 320);
  const eng::InstanceId drop = eng::instance_create(640, 640, eng::objects().find("obj_Drop"));
  queue_for(wall, "btnA", 10, 1, 1);
  queue_for(eng::noone, "btnB", 10, 1, 1);
  queue_for(drop, "btnC", 10, 1, 1);
  queue_for(wall, "btnD", 10, 1, 1);
  const eng::IniFile file = save_queues();
  EXPECT_EQ(file.read_real(kQueue, "count", 0), 4);
  EXPECT_FALSE(file.key_exists(kQueue, "x1")) << "a queue with no master";

  // In a room without pickups the third queue has no master to go to.
  fresh();
  start_room(play_room({at(kMaster, 320, 320)}));
  load_queues(file);
  const std::vector<obj_QueuedAction*> after = all_of<obj_QueuedAction>();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]->uiControlName, "btnA");
  EXPECT_EQ(after[1]->uiControlName, "btnD");
}

TEST_F(QueuedActionRecordTest, NoQueueSavedRemovesTheQueues) {
  start_room(play_room({at(kMaster, 320, 320)}));
  const eng::IniFile file = save_queues();
  EXPECT_EQ(dump(file, kQueue), "count=\"0.000000\"\n");
  queue_for(master_at(320, 320), "btnA", 10, 1, 1);
  load_queues(file);
  EXPECT_TRUE(all_of<obj_QueuedAction>().empty());
}

TEST_F(QueuedActionRecordTest, MissingKeysGiveZeroAndAKindThatIsNoObjectGivesNoQueue) {
  start_room(play_room({at(kMaster, 320, 320)}));
  const std::string wall = std::to_string(eng::objects().find(kMaster));
  load_queues(
      eng::IniFile::parse("[obj_QueuedAction]\ncount=3\nx0=5\nmasterObjectIndex0=" + wall +
                          "\nx1=5\nmasterObjectIndex1=1e12\nx2=5\nmasterObjectIndex2=-3\n"));
  const std::vector<obj_QueuedAction*> after = all_of<obj_QueuedAction>();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->queuedActionTimer, 0);
  EXPECT_EQ(after[0]->queuedActionActive, 0);
  EXPECT_EQ(after[0]->uiControlName, "") << "a command that matches none";
  EXPECT_EQ(after[0]->master, master_at(0, 0));
}

}  // namespace
}  // namespace game::test
