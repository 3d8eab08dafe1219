// Choosing weapons, the sword's hit area and the four firearms: cool-downs, spread, ammunition,
// muzzle points and damage.
#include "player/weapons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/tiles.h"
#include "hud/text_emitter.h"
#include "player/player_test_support.h"
#include "player/projectile.h"
#include "render/path_tiles.h"

namespace game::test {
namespace {

// Puts a commander into a running room, calls the weapon functions on him and reads back
// projectiles, hit areas, sounds, sprites, alarms and the ammunition map. Most tests set weapon,
// facing, rounds or the canShoot latch directly, so one shot can be examined without playing up to
// it; a few go through clicks and keys and let step() carry the events. The helpers collect
// whatever is alive at that moment, so a test clears projectiles and sounds before it judges the
// next shot.
constexpr double kX = 600, kY = 500;

class WeaponsTest : public GameTest {
 protected:
  obj_Player& start() { return start_commander(kX, kY); }

  // Sets the count outright and does not add to it: after give("rifle", 3) the map holds 3
  // whatever it held before.
  static void give(const char* key, double rounds) {
    eng::ds_map_replace(me().weaponMap, key, rounds);
  }
  static double rounds(const char* key) {
    return eng::ds_map_find_value(me().weaponMap, key).real();
  }
  static std::vector<obj_Projectile*> shots() { return all_of<obj_Projectile>(); }
  /// The text of the newest floating text.
  static std::string last_text() {
    std::string text;
    // Each visit overwrites the text, so the emitter visited last wins; with no emitter the result
    // stays empty.
    eng::each<obj_TextEmitter>([&](obj_TextEmitter& t) { text = t.text; });
    return text;
  }
  /// Every projectile gone and every sound stopped, for the next shot of a test.
  void clear_shots() {
    // Passing the object index takes every projectile at once. The sounds go too, or playing()
    // could answer for an earlier shot.
    eng::instance_destroy(eng::object_index_of<obj_Projectile>());
    eng::audio_stop_all();
  }
};

struct GunCase {
  const char* name;
  void (*shoot)(obj_Player&);
  const char* ammo;  // nullptr: none needed
  // Only singles out the assault rifle in the refusal check; the guns are called directly and this
  // weapon is not selected first.
  double weapon;
  int shots;
  double speed;
  double lifetime;  // steps, as the engine rounds it
  double damage;
  double cool_down;  // steps, as the engine rounds it
  const char* sound;
};

const GunCase kGuns[] = {
    {"pistol", player_shoot_pistol, nullptr, 1, 1, 10, 22, 5, 6, "sfx_PistolShot"},
    {"assault rifle", player_shoot_assult_rifle, "assaultRifle", 2, 1, 16, 15, 4, 2,
     "sfx_AssultRifleShot"},
    {"shotgun", player_shoot_shotgun, "shotgun", 3, 5, 7, 15, 9, 20, "sfx_ShotgunShot"},
    {"sniper rifle", player_shoot_rifle, "rifle", 4, 1, 13, 38, 18, 20, "sfx_SniperShoot"},
};

TEST_F(WeaponsTest, EachFirearmFiresItsShotsThenCoolsDown) {
  obj_Player& p = start();
  for (const GunCase& gun : kGuns) {
    SCOPED_TRACE(gun.name);
    // Three rounds leave two after the first pull, so the second pull below is stopped by the
    // latch and not by the switch away from an empty gun.
    if (gun.ammo) give(gun.ammo, 3);
    gun.shoot(p);

    const std::vector<obj_Projectile*> fired = shots();
    ASSERT_EQ(static_cast<int>(fired.size()), gun.shots);
    for (const obj_Projectile* s : fired) {
      EXPECT_EQ(s->faction, 0);
      EXPECT_EQ(s->speed, gun.speed);
      EXPECT_EQ(s->alarm[0], gun.lifetime);
      EXPECT_EQ(s->damage, gun.damage);
    }
    EXPECT_TRUE(playing(gun.sound));
    EXPECT_EQ(p.sprite_index, p.sprite_shoot);
    EXPECT_EQ(p.canShoot, 0);
    EXPECT_EQ(p.alarm[0], gun.cool_down);
    if (gun.ammo) {
      EXPECT_EQ(rounds(gun.ammo), 2);  // one round per pull, pellets or not
    }

    // The pistol, shotgun and rifle refuse during the cool-down (the automatic rifle's caller
    // checks the latch).
    if (gun.weapon != kAssaultRifle) {
      step();
      clear_shots();
      // A refused pull returns before it sets alarm[0], so it does not lengthen the cool-down that
      // is already running.
      gun.shoot(p);
      EXPECT_TRUE(shots().empty());
    }
    step(static_cast<int>(gun.cool_down));
    EXPECT_EQ(p.canShoot, 1);
    clear_shots();
  }
}

TEST_F(WeaponsTest, TheLastShellFiresFivePelletsAndTheNextPressSwitchesAway) {
  obj_Player& p = start();
  // The shell must be there before the weapon is chosen, because a firearm without rounds is
  // refused.
  give("shotgun", 1);
  scr_change_weapon(kShotgun);
  p.image_angle = 0;
  player_shoot_shotgun(p);
  const std::vector<obj_Projectile*> pellets = shots();
  ASSERT_EQ(pellets.size(), 5u);
  // dirr keeps the aim before any spread is added, which makes it the reference for all five
  // pellets.
  const double aim = p.dirr;
  const double offsets[] = {-15, -7, 0, 7, 15};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(eng::angle_difference(pellets[i]->direction, aim + offsets[i]), 0, 1e-9) << i;
  EXPECT_EQ(rounds("shotgun"), 0);
  EXPECT_EQ(p.weapon, kShotgun);  // stays selected while empty

  // Empty: switched away even while the cool-down runs, no shot, the empty sound.
  clear_shots();
  // With rifle rounds the cycle from the shotgun stops at the sniper rifle; without them it would
  // fall through to the sword.
  give("rifle", 4);
  player_shoot_shotgun(p);
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(p.weapon, kSniperRifle);
  EXPECT_TRUE(playing("sfx_NoAmmo"));
  // The press that switches away returns before firing, so the newly chosen rifle spends nothing.
  EXPECT_EQ(rounds("rifle"), 4);
}

TEST_F(WeaponsTest, AssaultRifleSpreadIsWholeDegreesFromMinus7ToPlus8) {
  obj_Player& p = start();
  give("assaultRifle", 1000);
  p.image_angle = 30;
  std::set<double> offsets;
  // The function does not test canShoot, so the shots need no steps between them. With 16 equally
  // likely offsets, the chance that 400 draws miss a given one is (15/16)^400, about 6 in a
  // million million.
  for (int i = 0; i < 400; ++i) {
    player_shoot_assult_rifle(p);
    // The shot leaves its muzzle point in xx and yy, so the unspread aim can be worked out again;
    // the difference is irandom(15) - 7, from 0 - 7 = -7 to 15 - 7 = 8.
    const double aim = eng::point_direction(p.xx, p.yy, eng::mouse_x(), eng::mouse_y());
    for (const obj_Projectile* s : shots())
      offsets.insert(eng::round(eng::angle_difference(s->direction, aim)));
    clear_shots();
  }
  // The set is sorted, so its ends are the smallest and largest offset; 16 entries between -7 and
  // 8 mean that no whole degree is missing.
  EXPECT_EQ(*offsets.begin(), -7);
  EXPECT_EQ(*offsets.rbegin(), 8);
  EXPECT_EQ(offsets.size(), 16u);
  EXPECT_EQ(rounds("assaultRifle"), 600);
}

TEST_F(WeaponsTest, MuzzlePointsLieAheadAlongTheFacing) {
  obj_Player& p = start();
  give("rifle", 10);
  struct Case {
    void (*shoot)(obj_Player&);
    double facing;
    // Offset from the commander's position, with y growing downwards. The rifle's two forward
    // offsets add up to 17 + 4 = 21, so facing 90 (up) gives dy = -21.
    double dx, dy;
  };
  const Case cases[] = {
      {player_shoot_pistol, 0, 20, 0},
      {player_shoot_pistol, 90, 0, 0},  // the pistol takes the offset on x only
      {player_shoot_pistol, 180, -20, 0},
      {player_shoot_rifle, 0, 21, 0},
      {player_shoot_rifle, 90, 0, -21},
      {player_shoot_rifle, 225, -21 / std::sqrt(2.0), 21 / std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing);
    p.image_angle = c.facing;
    // No step passes between the cases, so the latch that the previous shot closed has to be
    // opened by hand.
    p.canShoot = 1;
    c.shoot(p);
    const std::vector<obj_Projectile*> fired = shots();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0]->x - p.x, c.dx, 1e-4);
    EXPECT_NEAR(fired[0]->y - p.y, c.dy, 1e-4);
    clear_shots();
  }
}

TEST_F(WeaponsTest, TheDamageUpgradeAndTheBoostTileRaiseEveryShotUnrounded) {
  struct Case {
    const char* name;
    bool upgrade, on_tile;
    double pistol, rifle;
  };
  // The factors multiply: with both, the pistol does 5 * 1.5 * 2 = 15 and the rifle 18 * 1.5 * 2 =
  // 54. The 7.5 shows that fractions are kept.
  const Case cases[] = {{"plain", false, false, 5, 18},
                        {"upgrade", true, false, 7.5, 27},
                        {"boost tile", false, true, 10, 36},
                        {"both", true, true, 15, 54}};
  obj_Player& p = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::first<obj_PlayerUpgradesController>()->hasDamageBoost1 = c.upgrade;
    // Clears the tile laid by an earlier case as well as the room's own, so only the tile added
    // below can boost.
    for (eng::TileId t : eng::tile_get_ids()) eng::tile_delete(t);
    // The damage-boost tile is cut from (0, 224) of the path layer's tile set.
    if (c.on_tile)
      eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), 0, 224, 32, 32, p.x - 16,
                    p.y - 16, kPathLayerDepth);
    p.canShoot = 1;
    player_shoot_pistol(p);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(shots()[0]->damage, c.pistol);
    clear_shots();
    // Each rifle shot uses up its single round; without a refill the next case would switch
    // weapons and fire nothing.
    give("rifle", 1);
    p.canShoot = 1;
    player_shoot_rifle(p);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(shots()[0]->damage, c.rifle);
    clear_shots();
  }
}

TEST_F(WeaponsTest, OnTheBoostTileAClickedShotAndSwingHitTwiceAsHard) {
  struct Case {
    const char* name;
    bool on_tile;
    double shot, swing;
  };
  const Case cases[] = {{"off the tile", false, 5, 6}, {"on the tile", true, 10, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTest::TearDown();
    SetUp();
    // Fetched after the restart, since a reference from the previous case would point at a
    // commander who is gone.
    obj_Player& p = start();
    // A tile wide enough that the swing's hit area, ahead of him, lies on it too.
    if (c.on_tile)
      eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), 0, 224, 32, 32, p.x - 16,
                    p.y - 16, kPathLayerDepth);
    click_at(p.x + 100, p.y);  // the pistol
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(shots()[0]->damage, c.shot);
    clear_shots();
    tap('1');  // the sword
    step();
    ASSERT_EQ(p.weapon, kSword);
    click_at(p.x + 100, p.y);
    // -1 means that no hit area has been seen yet. The loop looks before it steps because a hit
    // area lasts for one step only.
    double swing = -1;
    for (int i = 0; i < 10 && swing < 0; ++i) {
      for (const obj_PlayerMeleeCone* cone : all_of<obj_PlayerMeleeCone>()) swing = cone->damage;
      step();
    }
    EXPECT_EQ(swing, c.swing);
  }
}

TEST_F(WeaponsTest, ChangingWeaponNeedsRoundsForTheFirearms) {
  obj_Player& p = start();
  scr_change_weapon(kShotgun);  // -1 rounds at the start
  EXPECT_EQ(p.weapon, kPistol);
  EXPECT_EQ(last_text(), "No ammo!");
  EXPECT_TRUE(playing("sfx_NoAmmo"));
  // The refusal leaves sprite_walking alone, so this is still the starting sprite and not the
  // pistol's sprite from the weapon table.
  EXPECT_EQ(p.sprite_index, eng::asset_get_index("spr_PlayerWalking"));

  give("shotgun", 2);
  scr_change_weapon(kShotgun);
  EXPECT_EQ(p.weapon, kShotgun);
  EXPECT_EQ(last_text(), "Shotgun");
  EXPECT_EQ(p.sprite_walking, eng::asset_get_index("spr_PlayerWalkingShotgun"));
  EXPECT_EQ(p.sprite_shoot, eng::asset_get_index("spr_PlayerShootShotgun"));
  EXPECT_EQ(p.sprite_index, p.sprite_walking);

  // Silences the shotgun's switch sound, which would otherwise be taken for a sound of the next
  // call.
  eng::audio_stop_all();
  scr_change_weapon(7);  // no such weapon: the text and the sprite reset, no sound
  EXPECT_EQ(p.weapon, kShotgun);
  EXPECT_EQ(last_text(), "No ammo!");
  EXPECT_FALSE(playing("sfx_NoAmmo"));
  EXPECT_FALSE(playing("sfx_SwitchWeapon"));

  scr_change_weapon(kSword);
  EXPECT_EQ(last_text(), "Sword");
  EXPECT_EQ(p.sprite_shoot, eng::asset_get_index("spr_PlayerShootMelee"));
}

TEST_F(WeaponsTest, SwitchingCyclesToTheNextWeaponWithRounds) {
  struct Case {
    double from;
    std::vector<const char*> loaded;
    double to;
  };
  // From the pistol with shotgun and rifle loaded, the assault rifle has 0 rounds and is passed
  // over, and the shotgun is the first that qualifies. Rounds for the weapon being left play no
  // part.
  const Case cases[] = {
      {kSword, {"assaultRifle"}, kPistol},  // the pistol always follows the sword
      {kPistol, {}, kSword},
      {kPistol, {"shotgun", "rifle"}, kShotgun},
      {kPistol, {"assaultRifle"}, kAssaultRifle},
      {kAssaultRifle, {"assaultRifle", "rifle"}, kSniperRifle},
      {kShotgun, {}, kSword},
      {kSniperRifle, {"rifle", "shotgun"}, kSword},
  };
  obj_Player& p = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from);
    for (const char* key : {"assaultRifle", "shotgun", "rifle"}) give(key, 0);
    for (const char* key : c.loaded) give(key, 5);
    // Written directly, because scr_change_weapon would refuse a firearm that this case leaves
    // empty.
    p.weapon = c.from;
    switch_weapon();
    EXPECT_EQ(p.weapon, c.to);
  }
}

TEST_F(WeaponsTest, TheRKeySwitchesOnItsReleaseWithTheSwitchSoundTwice) {
  obj_Player& p = start();
  give("rifle", 3);
  hold('R');
  step();
  // Holding the key for a step changes nothing yet.
  EXPECT_EQ(p.weapon, kPistol);
  // The change of weapon sounds once and the cycle once more after it.
  const std::filesystem::path played = std::filesystem::path(user_dir()) / "played";
  ASSERT_TRUE(eng::audio_record_played(played.string()));
  let_go('R');
  step();
  eng::audio_record_played("");
  EXPECT_EQ(p.weapon, kSniperRifle);
  std::ifstream list(played / "played.tsv");
  int switches = 0;
  for (std::string line; std::getline(list, line);)
    switches += line.starts_with("sfx_SwitchWeapon\t");
  EXPECT_EQ(switches, 2);
}

TEST_F(WeaponsTest, ASwordSwingPlacesOneHitAreaOnItsFifthFrame) {
  obj_Player& p = start();
  scr_change_weapon(kSword);
  face(90);  // facing up: 13 ahead is up, 11 to the right is right
  player_shoot_fist(p);
  EXPECT_EQ(p.meleeActive, 1);
  step(4);
  EXPECT_TRUE(all_of<obj_PlayerMeleeCone>().empty());
  step();  // the Step that sees frame 4
  const std::vector<obj_PlayerMeleeCone*> cones = all_of<obj_PlayerMeleeCone>();
  ASSERT_EQ(cones.size(), 1u);
  // Facing 90, the right-hand offset points along 0 degrees and gives x + 11, while the forward
  // offset gives y - 13.
  EXPECT_NEAR(p.xx - p.x, 11, 1e-4);
  EXPECT_NEAR(p.yy - p.y, -13, 1e-4);
  EXPECT_EQ(cones[0]->image_angle, 90);
  EXPECT_EQ(cones[0]->damage, 6);
  step();
  EXPECT_TRUE(all_of<obj_PlayerMeleeCone>().empty());  // lived for one collision pass
  EXPECT_EQ(p.meleeActive, 0);
  EXPECT_EQ(p.sprite_index, p.sprite_walking);

  // A new swing hits again; a press while it plays does not restart it.
  player_shoot_fist(p);
  step(2);
  player_shoot_fist(p);
  // Two steps and three make the five a swing needs. Had the second press restarted it, only three
  // would have passed and no hit area would exist.
  step(3);
  EXPECT_EQ(all_of<obj_PlayerMeleeCone>().size(), 1u);
}

}  // namespace
}  // namespace game::test
