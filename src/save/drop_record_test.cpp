// The drop record: pickups read back with their kind, remaining lifetime, rotation, picture and
// frame; one saved in the step it appeared takes its kind's picture again; missing keys.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "save/save_test_support.h"
#include "world/drop.h"

namespace game::test {
namespace {

// Loads pickups from a save made in the test or from ini text written by hand, then compares their
// fields and the dumped section. Alarm 1 decides where the picture comes from: at -1 the file's
// sprite stays, while a pending alarm replaces it with the kind's own picture on a later step.
constexpr const char* kDrop = "obj_Drop";

class DropRecordTest : public SaveRecordTest {};

TEST_F(DropRecordTest, DropsKeepTheirKindLifetimeRotationAndPicture) {
  start_room(play_room());
  const eng::InstanceId shells = scr_create_drop(300, 200, kDropShotgunAmmo, 1);
  step(40);  // its sprite step is past, and its life has begun to run out
  auto* s = eng::as<obj_Drop>(shells);
  s->image_angle = 123;
  s->image_index = 1;
  s->range = 80;
  const double life = s->alarm[0];
  ASSERT_EQ(s->alarm[1], -1);
  scr_create_drop(500, 200, kDropMedkit, 1);
  const eng::IniFile first = save_kinds({kDrop});

  fresh();
  start_room(play_room());
  load_kinds(first, {kDrop});
  const std::vector<obj_Drop*> after = all_of<obj_Drop>();
  ASSERT_EQ(after.size(), 2u);
  const obj_Drop& d = *after[0];
  EXPECT_EQ(d.x, 300);
  EXPECT_EQ(d.type, kDropShotgunAmmo);
  EXPECT_EQ(d.alarm[0], life);
  EXPECT_EQ(d.alarm[1], -1);
  EXPECT_EQ(d.image_angle, 123) << "not its Create's random turn";
  EXPECT_EQ(d.image_index, 1);
  EXPECT_EQ(d.range, 80);
  EXPECT_EQ(d.sprite_index, eng::asset_get_index("spr_Shotgun"));
  EXPECT_EQ(after[1]->type, kDropMedkit);
  const eng::IniFile second = save_kinds({kDrop});
  EXPECT_EQ(dump(second, kDrop), dump(first, kDrop));
}

TEST_F(DropRecordTest, ADropSavedAsItAppearedTakesItsKindsPictureAStepLater) {
  start_room(play_room());
  eng::instance_create<obj_Drop>(100, 100);  // a placed pickup: its picture comes from alarm 1
  const eng::IniFile file = save_kinds({kDrop});
  // "alarm10" is alarm1 of drop 0; the value 1 means that it fires on the next step, after a load
  // as well.
  ASSERT_EQ(file.read_real(kDrop, "alarm10", 0), 1);
  fresh();
  start_room(play_room());
  load_kinds(file, {kDrop});
  obj_Drop& d = *all_of<obj_Drop>()[0];
  EXPECT_EQ(d.sprite_index, eng::asset_get_index("spr_Pistol"));
  // Until this step the drop shows the saved spr_Pistol; alarm 1 then runs and sets the picture of
  // its kind.
  step();
  EXPECT_EQ(d.sprite_index, eng::asset_get_index("spr_Health"));
}

TEST_F(DropRecordTest, NoDropSavedRemovesTheDropsOnTheMap) {
  start_room(play_room());
  const eng::IniFile file = save_kinds({kDrop});
  EXPECT_EQ(dump(file, kDrop), "count=\"0.000000\"\n");
  // Made after the save, so that the load has a pickup to remove.
  scr_create_drop(100, 100, kDropRifleAmmo, 1);
  load_kinds(file, {kDrop});
  EXPECT_TRUE(all_of<obj_Drop>().empty());
}

TEST_F(DropRecordTest, MissingKeysGiveZeroAndAPictureThatIsNoSpriteKeepsItsOwn) {
  start_room(play_room());
  load_kinds(eng::IniFile::parse("[obj_Drop]\ncount=2\nx0=64\ny0=32\n"
                                 "x1=90\ny1=90\ntype1=2\nspriteIndex1=999999\n"),
             {kDrop});
  const std::vector<obj_Drop*> drops = all_of<obj_Drop>();
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0]->x, 64);
  // The missing type0 reads as 0, which is the medkit's number.
  EXPECT_EQ(drops[0]->type, kDropMedkit);
  EXPECT_EQ(drops[0]->image_angle, 0);
  EXPECT_EQ(drops[0]->sprite_index, 0) << "sprite 0, as for every missing index";
  // 999999 names no sprite, so the picture its Create gave stays; a missing index is not such a
  // case and sets sprite 0.
  EXPECT_EQ(drops[1]->sprite_index, eng::asset_get_index("spr_Pistol"));
}

}  // namespace
}  // namespace game::test
