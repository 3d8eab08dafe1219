// Hub membership: joining, moving between hubs, leaving, full and sleeping hubs.
#include "settlers/homes.h"

#include <vector>

#include "economy/hubs.h"
#include "economy/wharf.h"
#include "engine/ds.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

// Checks membership from both sides, the order of the hub's list and the settler's own home, with
// hubs placed in a started level. Most tests begin with start_with_two_camps, which fills camps.
// Settlers then join through scr_add_worker_to_hub, which reports success, or move through
// scr_attempt_to_add_to_hub, whose success shows only in the home and the lists.
class HomesTest : public SettlerTest {
 protected:
  void start_with_two_camps() {
    start_commander(kX - 300, kY,
                    {at("obj_LumberCamp", kX + 200, kY), at("obj_LumberCamp", kX + 400, kY)});
    camps = all_of<obj_LumberCamp>();
  }
  // Copies the list in order, turning the stored reals back into ids, so that one comparison
  // checks both who is listed and in which place.
  static std::vector<eng::InstanceId> members(const obj_PlayerResourceHub& hub) {
    std::vector<eng::InstanceId> ids;
    for (int i = 0; i < eng::ds_list_size(hub.workerList); ++i)
      ids.push_back(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(hub.workerList, i).real()));
    return ids;
  }
  std::vector<obj_LumberCamp*> camps;
};

using Ids = std::vector<eng::InstanceId>;

TEST_F(HomesTest, ASettlerMovesFromOneHubToTheEndOfAnothersList) {
  start_with_two_camps();
  obj_PlayerNPC &a = make_settler(), &b = make_settler();
  EXPECT_EQ(scr_add_worker_to_hub(camps[0]->id, a.id), 1);
  EXPECT_EQ(a.hasHome, 1);
  EXPECT_EQ(a.home, camps[0]->id);
  scr_add_worker_to_hub(camps[1]->id, b.id);
  EXPECT_EQ(scr_attempt_to_add_to_hub(a.id, camps[1]->id), 0);
  EXPECT_EQ(a.home, camps[1]->id);
  EXPECT_EQ(members(*camps[0]), Ids{});
  EXPECT_EQ(members(*camps[1]), (Ids{b.id, a.id}));
}

TEST_F(HomesTest, OfferedToItsOwnHubAMemberMovesToTheEndUnlessTheHubIsFull) {
  start_with_two_camps();
  obj_PlayerNPC &a = make_settler(), &b = make_settler(), &c = make_settler();
  scr_add_worker_to_hub(camps[0]->id, a.id);
  scr_add_worker_to_hub(camps[0]->id, b.id);
  // With a free place left, a is taken out of {a, b} and appended again, which gives {b, a}.
  scr_attempt_to_add_to_hub(a.id, camps[0]->id);
  EXPECT_EQ(members(*camps[0]), (Ids{b.id, a.id}));
  // c takes the third and last place, so b's offer is refused before b is taken out, and b stays
  // first.
  scr_add_worker_to_hub(camps[0]->id, c.id);
  scr_attempt_to_add_to_hub(b.id, camps[0]->id);
  EXPECT_EQ(members(*camps[0]), (Ids{b.id, a.id, c.id}));
}

TEST_F(HomesTest, AFullHubRefusesUntilAMemberIsDestroyed) {
  start_with_two_camps();
  std::vector<eng::InstanceId> three;
  for (int i = 0; i < 3; ++i) {
    three.push_back(make_settler().id);
    EXPECT_EQ(scr_add_worker_to_hub(camps[0]->id, three.back()), 1);
  }
  obj_PlayerNPC& fourth = make_settler();
  scr_add_worker_to_hub(camps[1]->id, fourth.id);
  EXPECT_EQ(scr_add_worker_to_hub(camps[0]->id, fourth.id), 0);
  scr_attempt_to_add_to_hub(fourth.id, camps[0]->id);
  EXPECT_EQ(fourth.home, camps[1]->id);
  EXPECT_EQ(members(*camps[1]), Ids{fourth.id});
  // Destroying the middle member takes it off the list, and the others close up in order. The
  // freed place then lets the fourth settler in.
  eng::instance_destroy(three[1]);
  EXPECT_EQ(members(*camps[0]), (Ids{three[0], three[2]}));
  scr_attempt_to_add_to_hub(fourth.id, camps[0]->id);
  EXPECT_EQ(fourth.home, camps[0]->id);
  EXPECT_EQ(members(*camps[1]), Ids{});
}

TEST_F(HomesTest, ASleepingHubRefusesAMoveButStillTakesANewMember) {
  start_with_two_camps();
  camps[0]->sleeping = 1;
  obj_PlayerNPC &a = make_settler(), &b = make_settler();
  scr_attempt_to_add_to_hub(a.id, camps[0]->id);
  EXPECT_EQ(a.hasHome, 0);
  EXPECT_EQ(a.home, eng::noone);
  // Only a move looks at sleeping; a direct join asks just for a free place.
  EXPECT_EQ(scr_add_worker_to_hub(camps[0]->id, b.id), 1);
  EXPECT_EQ(members(*camps[0]), Ids{b.id});
}

TEST_F(HomesTest, AGoneHomeOrHubIsSkipped) {
  start_with_two_camps();
  obj_PlayerNPC& a = make_settler();
  scr_add_worker_to_hub(camps[0]->id, a.id);
  const eng::InstanceId gone = camps[0]->id;
  eng::instance_destroy(gone);
  // The destroyed hub no longer resolves, so the call returns before it touches the settler, whose
  // home still names the old camp.
  scr_attempt_to_add_to_hub(a.id, gone);
  EXPECT_EQ(a.home, gone);
  // Here hasHome is still 1 but the old home is gone, so there is no list to leave and the move
  // goes straight on to the join.
  scr_attempt_to_add_to_hub(a.id, camps[1]->id);
  EXPECT_EQ(a.home, camps[1]->id);
  EXPECT_EQ(members(*camps[1]), Ids{a.id});
  EXPECT_EQ(scr_remove_from_hub(a.id), 0);
  EXPECT_EQ(members(*camps[1]), Ids{});
  EXPECT_EQ(a.hasHome, 1);  // left for its Destroy, which calls this
}

TEST_F(HomesTest, OnlyABarracksGivesItsBattalion) {
  start_commander(kX - 300, kY, {at("obj_Barracks", kX + 200, kY), at("obj_Wharf", kX, kY + 300)});
  auto& barracks = the<obj_Barracks>();
  barracks.battalion = 123456;
  obj_PlayerNPC &a = make_settler(), &b = make_settler();
  // Set beforehand so that the check after the move to the wharf can tell an untouched battalion
  // from an overwritten one.
  b.battalion = 777;
  scr_attempt_to_add_to_hub(a.id, barracks.id);
  EXPECT_EQ(a.battalion, 123456);
  scr_attempt_to_add_to_hub(b.id, the<obj_Wharf>().id);
  EXPECT_EQ(b.battalion, 777);
}

}  // namespace
}  // namespace game::test
