// The settler-death record: bodies back at their place, turn and depth, one still falling falls
// again, one that had fallen lies fallen and goes in time, and a sprite index that names no
// sprite is refused.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/runtime.h"
#include "save/save_test_support.h"
#include "settlers/danger.h"

namespace game::test {
namespace {

// Makes bodies in a play room, writes them to a file held in memory, reads the file back and
// checks the bodies that then stand there. Where the load goes into a new room, fresh() and
// start_room() come between, so nothing left of the first room can satisfy the checks. The last
// test makes no body: it gives hand-written text to the record's check alone.
constexpr const char* kSection = "obj_NPCDeath";

class SettlerDeathRecordTest : public SaveRecordTest {
 protected:
  /// A body as a dying unit leaves it: its death sprite falling at half speed, turned and layered
  /// as the unit was.
  static obj_NPCDeath& body(double x, double y, const char* sprite, double angle, double depth) {
    auto& c = *eng::as<obj_NPCDeath>(eng::instance_create<obj_NPCDeath>(x, y));
    c.sprite_index = eng::asset_get_index(sprite);
    // Any speed but 0 counts as still falling when the body is read; 0 would have it laid on its
    // last frame at once.
    c.image_speed = 0.5;
    c.image_angle = angle;
    c.depth = depth;
    return c;
  }
  static std::vector<obj_NPCDeath*> bodies() { return all_of<obj_NPCDeath>(); }
};

TEST_F(SettlerDeathRecordTest, BodiesComeBackAtTheirPlaceTurnAndDepth) {
  start_room(play_room());
  body(300, 400, "spr_LumberjackDie01", 90, 40);
  obj_NPCDeath& fallen = body(500, 420, "spr_PlayerSoldierDie", 200, 160);
  fallen.animation_end();  // it has fallen and lies still
  const eng::IniFile first = save_kinds({kSection});
  // Checked apart from the dumps, since two files that both lack the section would dump as "" and
  // compare equal.
  EXPECT_EQ(first.read_real(kSection, "count", 0), 2);

  fresh();
  start_room(play_room());
  load_kinds(first, {kSection});
  EXPECT_EQ(dump(save_kinds({kSection}), kSection), dump(first, kSection));
  const auto b = bodies();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->depth, 40) << "under what it lay under";
  EXPECT_EQ(b[1]->depth, 160);
}

TEST_F(SettlerDeathRecordTest, ABodyStillFallingFallsAgainFromItsFirstFrame) {
  start_room(play_room());
  obj_NPCDeath& falling = body(300, 400, "spr_LumberjackDie01", 90, 40);
  // The frame has no row in the record, so this 3 never reaches the file.
  falling.image_index = 3;
  const eng::IniFile file = save_kinds({kSection});
  fresh();
  start_room(play_room());
  load_kinds(file, {kSection});
  obj_NPCDeath& c = *bodies()[0];
  EXPECT_EQ(c.image_index, 0);
  EXPECT_EQ(c.image_speed, 0.5);
  EXPECT_EQ(c.image_alpha, 1);
  EXPECT_EQ(c.alarm[0], -1) << "no timer until it has fallen";
  for (int i = 0; i < 200 && c.image_speed != 0; ++i) step();
  // The alarm may have counted down once in the very step that set it, hence the margin of 1.
  EXPECT_NEAR(c.alarm[0], c.fadeTime, 1) << "then it fades and goes as a fresh body does";
}

TEST_F(SettlerDeathRecordTest, ABodyThatHadFallenLiesOnItsLastFrameAndGoesInTime) {
  start_room(play_room());
  body(300, 400, "spr_LumberjackDie01", 90, 40).animation_end();
  const eng::IniFile file = save_kinds({kSection});
  // The default of 1 makes a missing key fail here instead of passing for a saved 0.
  EXPECT_EQ(file.read_real(kSection, "image_speed0", 1), 0);
  fresh();
  start_room(play_room());
  load_kinds(file, {kSection});
  obj_NPCDeath& c = *bodies()[0];
  EXPECT_EQ(c.image_index, c.image_number() - 1);
  EXPECT_EQ(c.alarm[0], c.fadeTime);
  step();
  EXPECT_LT(c.image_alpha, 1) << "fading";
}

TEST_F(SettlerDeathRecordTest, NoCountClearsTheBodiesAndMissingKeysGiveALyingStillBody) {
  start_room(play_room());
  body(300, 400, "spr_LumberjackDie01", 90, 40);
  // One body is counted but none of its values given, so each row falls back to its default.
  eng::IniFile file;
  file.write_real(kSection, "count", 1);
  load_kinds(file, {kSection});
  ASSERT_EQ(bodies().size(), 1u);
  EXPECT_EQ(bodies()[0]->sprite_index, 0);
  EXPECT_EQ(bodies()[0]->x, 0);
  EXPECT_EQ(bodies()[0]->depth, 0);
  load_kinds(eng::IniFile(), {kSection});
  EXPECT_TRUE(bodies().empty());
}

TEST_F(SettlerDeathRecordTest, ASpriteIndexThatNamesNoSpriteIsRefused) {
  start_room(play_room());
  const int sprites = eng::assets().count(eng::AssetKind::Sprite);
  // With N sprites the last index is N - 1, so N is the first refused; -1 stands for none. "3.5"
  // differs from its floor, while 1e300 equals its floor and is refused for being N or more.
  struct Case {
    std::string text;
    bool refused;
  } cases[] = {
      {"0", false},
      {"-1", false},
      {std::to_string(sprites - 1), false},
      {std::to_string(sprites), true},
      {"-2", true},
      {"3.5", true},
      {"1e300", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    eng::IniFile file;
    file.write_real(kSection, "count", 1);
    file.write_string(kSection, "sprite_index0", c.text);
    EXPECT_EQ(check_kinds(file, {kSection}).size(), c.refused ? 1u : 0u);
  }
}

}  // namespace
}  // namespace game::test
