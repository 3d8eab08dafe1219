// The message log: its bound, its dialogue list and its life with the room.
#include "hud/message_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "hud/message_log_test_support.h"

namespace game::test {
namespace {

// Checks the log through its public entry point: each test starts in a room with one log box,
// appends with `scr_add_to_log`, and reads the lists back through `logged()`. Entries are mostly
// plain numbers, so the texts that remain show which ones were dropped. The state under test lives
// in the room's box, so a fresh start means a new room.
class MessageLogTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({at("obj_LogBox", 0, 1050)});
  }
  /// Entries "1" to "n" (or from..to), added with the flag.
  static void add(int from, int to, bool dialog = false) {
    // The bool becomes the double flag, 1 or 0; nothing is added when `from` exceeds `to`.
    for (int i = from; i <= to; ++i) scr_add_to_log(std::to_string(i), dialog);
  }
  /// Leaves for a new room holding `placed`; one step.
  static void go_to(const std::string& name, std::vector<eng::PlacedInstance> placed) {
    eng::RoomData r;
    r.name = name;
    r.instances = std::move(placed);
    eng::room_goto(eng::room_add(std::move(r)));
    step();
  }
  template <class T>
  static T& the() {
    // Dereferences without a null check, so the room must hold a live T.
    return *eng::first<T>();
  }
  /// The texts "from" to "to".
  static std::vector<std::string> texts(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
  }
};

TEST_F(MessageLogTest, TheLogGrowsToOneHundredAndOneEntriesThenDropsTheOldestForEachNewOne) {
  struct Case {
    int added, first;  ///< the entries added, the oldest kept
  };
  // At 102 the list already holds 101, which is over 100, so "1" goes; 250 leaves 150 to 250,
  // again 101 entries.
  const Case cases[] = {{1, 1}, {100, 1}, {101, 1}, {102, 2}, {103, 3}, {250, 150}};
  for (const Case& c : cases) {
    // Restarts the fixture so that entries of the previous case don't count towards this one.
    TearDown();
    SetUp();
    add(1, c.added);
    EXPECT_EQ(logged(), texts(c.first, c.added)) << c.added << " added";
  }
}

TEST_F(MessageLogTest, ADialogueEntryGoesToBothListsAndTheDialogueListKeepsItsOwnCount) {
  scr_add_to_log("+15 Sniper Rifle Ammo (R)", false);
  scr_add_to_log("Kestermole: Hold the depot.", true);
  EXPECT_EQ(logged(),
            (std::vector<std::string>{"+15 Sniper Rifle Ammo (R)", "Kestermole: Hold the depot."}));
  EXPECT_EQ(logged(true), (std::vector<std::string>{"Kestermole: Hold the depot."}));

  // 101 flagged entries among many more unflagged ones: the dialogue list keeps all of them.
  TearDown();
  SetUp();
  for (int i = 1; i <= 101; ++i) {
    scr_add_to_log("said " + std::to_string(i), true);
    // Makes four entries a round, 404 in `logAll`, which drops its oldest while `logDialog`
    // reaches only 101.
    add(1, 3);
  }
  const std::vector<std::string> dialog = logged(true);
  ASSERT_EQ(dialog.size(), 101u);
  EXPECT_EQ(dialog.front(), "said 1");
  EXPECT_EQ(dialog.back(), "said 101");
  EXPECT_EQ(logged().size(), 101u);
  EXPECT_EQ(logged().back(), "3");
  scr_add_to_log("said 102", true);
  EXPECT_EQ(logged(true).front(), "said 2");
}

TEST_F(MessageLogTest, WithoutALogBoxNothingIsKeptAndANewRoomStartsEmpty) {
  add(1, 5, true);
  const obj_LogBox& first = the<obj_LogBox>();
  // Copied now because `room_end` sets the box's own ids to -1.
  const eng::DsId all = first.logAll, dialog = first.logDialog;
  go_to("rm_NoLog", {});
  EXPECT_FALSE(eng::ds_exists(all, eng::ds_type_list)) << "the room's end frees its lists";
  EXPECT_FALSE(eng::ds_exists(dialog, eng::ds_type_list));
  EXPECT_EQ(eng::first<obj_LogBox>(), nullptr);
  EXPECT_EQ(scr_add_to_log("Refugees are arriving from the western road!", false), 0);
  EXPECT_TRUE(logged().empty());

  go_to("rm_WithLog", {at("obj_LogBox", 0, 1050)});
  EXPECT_TRUE(logged().empty());
  EXPECT_TRUE(logged(true).empty());
  add(1, 2);
  EXPECT_EQ(logged(), texts(1, 2));
}

}  // namespace
}  // namespace game::test
