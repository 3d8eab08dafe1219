// The queued action record: queues read back with their timer, state, items and command, each
// given back to the building nearest its building's saved place and to the button there; queues
// of a building that is gone left out; a kind with no instance; missing keys; older saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/recruitment.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "game/stock.h"
#include "gui/button.h"
#include "hud/info_box.h"
#include "hud/info_box_owner.h"
#include "save/records.h"
#include "save/save_test_support.h"
#include "settlers/trades.h"

namespace game::test {
namespace {

constexpr const char* kQueue = "obj_QueuedAction";
constexpr const char* kMaster = "obj_Wall";  // any kind serves as a master

// Queues are made, saved and loaded here either through play, by purchases at a camp's button, or
// by hand with queue_for, for cases a purchase would not reach, such as a queue with no master.
class QueuedActionRecordTest : public SaveRecordTest {
 protected:
  // Calls the record's writer directly on an empty file, so the result holds the queues' section
  // and nothing else.
  static eng::IniFile save_queues() {
    eng::IniFile file;
    save::queued_action_record(kQueue).write(file, eng::objects().find(kQueue));
    return file;
  }
  static void load_queues(const eng::IniFile& file) {
    save::queued_action_record(kQueue).read(file, eng::objects().find(kQueue));
  }
  // Sets the fields straight on a new queue, so no button holds it. Its own place stays (0, 0),
  // since the reader finds the building by the master's place and not by the queue's. The master
  // may be noone or an instance that is no info box.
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
  // The nearest wall, not one exactly at the point: in a room with a single wall at (320, 320),
  // asking for (0, 0) finds it too.
  static eng::InstanceId master_at(double x, double y) {
    return eng::instance_nearest(x, y, eng::objects().find(kMaster));
  }
  // The result is dereferenced unchecked, so a camp has to stand in the room before this is
  // called.
  static obj_LumberCamp& camp_at(double x, double y) {
    return *eng::as<obj_LumberCamp>(eng::instance_nearest(x, y, eng::objects().find("obj_LumberCamp")));
  }
  /// The camp's recruit button in its info box.
  static obj_Btn& recruit_button(const obj_LumberCamp& camp) {
    const auto& box = *eng::as<obj_SelectedInfoBox>(camp.infoBox);
    for (int i = 0; i < eng::ds_list_size(box.btnlist); ++i)
      if (obj_Btn* b = scr_info_box_button(
              static_cast<eng::InstanceId>(eng::ds_list_find_value(box.btnlist, i).real()));
          b && b->uiControlName == "btnRecruitLumberjack")
        return *b;
    ADD_FAILURE() << "the camp has no recruit button";
    return *scr_info_box_button(eng::noone);
  }
};

TEST_F(QueuedActionRecordTest, ARecruitInTrainingComesBackOnItsOwnCampsButtonAndIsDelivered) {
  // Two camps: every info box stands at the room's corner, so only the camp's place tells
  // which box a queue serves. The recruits are paid for at the second camp.
  start_room(play_room({at("obj_Player", 200, 200), at("obj_LumberCamp", 800, 800),
                        at("obj_LumberCamp", 1400, 800)}));
  add_to_stock("gold", 500);
  add_to_stock("wood", 500);
  // Its buttons are live while its box shows, then hidden again as the player moves on.
  const eng::DsId buttons = eng::as<obj_SelectedInfoBox>(camp_at(1400, 800).infoBox)->btnlist;
  scr_toggle_list(buttons, 1);
  const RecruitKind& kind = *recruit_kind_of("btnRecruitLumberjack");
  scr_purchase(kind, recruit_button(camp_at(1400, 800)).id);
  // The second purchase joins the queue the first one started, which is why the load below finds
  // one queue with a count of 2.
  scr_purchase(kind, recruit_button(camp_at(1400, 800)).id);
  scr_toggle_list(buttons, 0);
  // Part of the training time passes, so the saved timer differs from that of a queue just
  // started.
  step(100);
  const eng::IniFile first = save_kinds({"obj_LumberCamp", kQueue});
  EXPECT_EQ(first.read_real(kQueue, "masterX0", -1), camp_at(1400, 800).x)
      << "the camp's place, not its box's";
  // The default of -1 makes a missing key fail the assertion below instead of passing as a timer
  // of 0.
  const double left = first.read_real(kQueue, "queuedActionTimer0", -1);
  ASSERT_GT(left, 100);

  fresh();
  // This room has no camps of its own. Both come from the file, and they must stand before the
  // queues are read, because a queue whose master's kind has no instance is not made.
  start_room(play_room({at("obj_Player", 200, 200)}));
  load_kinds(first, {"obj_LumberCamp", kQueue});
  const std::vector<obj_QueuedAction*> after = all_of<obj_QueuedAction>();
  ASSERT_EQ(after.size(), 1u);
  obj_QueuedAction& q = *after[0];
  obj_LumberCamp& camp = camp_at(1400, 800);
  EXPECT_EQ(q.queuedActionTimer, left);
  EXPECT_EQ(q.queuedActionActive, 1);
  EXPECT_EQ(q.queuedActionCount, 2);
  EXPECT_EQ(q.uiControlName, "btnRecruitLumberjack");
  // The record has no row for this field, so its value does not come from the file.
  EXPECT_EQ(q.queuedAction, q.id) << "it stands for itself";
  EXPECT_EQ(q.master, camp.infoBox);
  EXPECT_EQ(recruit_button(camp).queuedAction, q.id) << "the button shows it and adds to it";
  // The master's place and kind are written from the live owner, so equal text also shows that the
  // queue found the same camp again.
  EXPECT_EQ(dump(save_kinds({kQueue}), kQueue), dump(first, kQueue));

  // The cast drops any fraction of the timer and the extra step makes up for it: 250.5 left would
  // give 251 steps.
  step(static_cast<int>(left) + 1);
  const auto* jack = eng::first<obj_Lumberjack>();
  ASSERT_NE(jack, nullptr) << "the first recruit came when its time was up";
  // Had the queue been tied to the other camp's box, the recruit would belong to the camp at (800,
  // 800).
  EXPECT_EQ(jack->home, camp.id);
  // One of the two recruits is still to come, so the queue lives on and the reference to it stays
  // valid.
  EXPECT_EQ(q.queuedActionCount, 1);
}

TEST_F(QueuedActionRecordTest, ASaveFromBeforeQueuesWereKeptHoldsNoQueueAndNoFault) {
  start_room(play_room({at(kMaster, 320, 320)}));
  // A queue standing before the load shows that a file without the section still clears the room
  // of queues.
  queue_for(master_at(320, 320), "btnA", 10, 1, 1);
  const eng::IniFile old = eng::IniFile::parse("[obj_Projectile]\ncount=0\n");
  EXPECT_TRUE(check_kinds(old, {kQueue}).empty());
  load_queues(old);
  EXPECT_TRUE(all_of<obj_QueuedAction>().empty());
  // Only a wholly missing section is excused. Here the section exists, so the usual check runs and
  // reports the missing count.
  EXPECT_EQ(check_kinds(eng::IniFile::parse("[obj_QueuedAction]\nx0=1\n"), {kQueue}),
            (std::vector<std::string>{"the section [obj_QueuedAction] or its count is missing"}));
}

TEST_F(QueuedActionRecordTest, QueuesWithoutAMasterAreLeftOutAndTheOthersStay) {
  start_room(play_room({at(kMaster, 320, 320)}));
  const eng::InstanceId wall = master_at(320, 320);
  // A drop is no info box, so the queue's owner is the drop itself, and its place and kind are
  // what gets written.
  const eng::InstanceId drop = eng::instance_create(640, 640, eng::objects().find("obj_Drop"));
  queue_for(wall, "btnA", 10, 1, 1);
  queue_for(eng::noone, "btnB", 10, 1, 1);
  queue_for(drop, "btnC", 10, 1, 1);
  queue_for(wall, "btnD", 10, 1, 1);
  const eng::IniFile file = save_queues();
  EXPECT_EQ(file.read_real(kQueue, "count", 0), 3) << "a queue with no master is left out";
  EXPECT_EQ(file.read_string(kQueue, "uiControlName1", ""), "btnC") << "the next takes its index";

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
  // Made after the save, so the file knows nothing of it and the load has to take it away.
  queue_for(master_at(320, 320), "btnA", 10, 1, 1);
  load_queues(file);
  EXPECT_TRUE(all_of<obj_QueuedAction>().empty());
}

TEST_F(QueuedActionRecordTest, MissingKeysGiveZeroAndAKindThatIsNoObjectGivesNoQueue) {
  start_room(play_room({at(kMaster, 320, 320)}));
  const std::string wall = std::to_string(eng::objects().find(kMaster));
  // Queue 0 names a real kind but no place, so its master is looked for from (0, 0). The other two
  // fail in find_master, which tests the range before its cast, as converting a double the index
  // type cannot hold is undefined.
  load_queues(
      eng::IniFile::parse("[obj_QueuedAction]\ncount=3\nx0=5\nmasterObjectIndex0=" + wall +
                          "\nx1=5\nmasterObjectIndex1=1e12\nx2=5\nmasterObjectIndex2=-3\n"));
  const std::vector<obj_QueuedAction*> after = all_of<obj_QueuedAction>();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->queuedActionTimer, 0);
  EXPECT_EQ(after[0]->queuedActionActive, 0);
  EXPECT_EQ(after[0]->uiControlName, "") << "a command that matches none";
  EXPECT_EQ(after[0]->master, eng::get(master_at(0, 0), &InfoBoxOwner::infoBox, eng::noone))
      << "a master with an info box is served through it";
}

}  // namespace
}  // namespace game::test
