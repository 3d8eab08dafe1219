// Loot crates, the large crate and searchable rubble: opening and paying out in reach, breaking
// under shots, the pickup rolls, the enemy-grid cell and the drawing jitter.
#include "world/caches.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "hud/text_emitter.h"
#include "player/projectile.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kCrateX = 640, kCrateY = 640;
// The commander stands at (620, 656), the spot from which the clicks in these tests are in reach.
constexpr double kX = kCrateX - 20, kY = kCrateY + 16;  // the commander, within reach

class CacheTest : public GameTest {
 protected:
  /// The commander beside a cache of `object` holding `bank` of `type` (set after its creation).
  template <class T>
  T& start_by(const char* object, const std::string& type, double bank, double cx = kX,
              double cy = kY) {
    start_commander(cx, cy, {at(object, kCrateX, kCrateY)});
    T& cache = the<T>();
    cache.resType = type;
    // Bank and payout are set together because create() made them equal; with only one changed,
    // the first payout would no longer empty the cache exactly.
    cache.resBank = cache.resGive = bank;
    return cache;
  }
  static bool any_crate_sound() {
    return playing("sfx_crate001") || playing("sfx_crate002") || playing("sfx_crate003");
  }
  static int rubble_particles() { return eng::part_particles_count(global.P_System); }
  /// The one floating text made at (x, y), checked for its resource and text.
  static void expect_text(double x, double y, const std::string& resource,
                          const std::string& text) {
    std::vector<const obj_TextEmitter*> texts;
    for (const obj_TextEmitter* t : all_of<obj_TextEmitter>())
      if (t->xstart == x && t->ystart == y) texts.push_back(t);
    // This has to stop the helper when it fails, since the lines below index the first element.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->resource, resource);
    EXPECT_EQ(texts[0]->text, text);
  }
  /// A cache of T made now at (x, y), holding `bank` of `type`.
  template <class T>
  static T& make(double x, double y, const std::string& type, double bank) {
    // create() has already rolled a type and an amount by the time the instance is returned; the
    // lines below overwrite both.
    T& cache = *eng::as<T>(eng::instance_create<T>(x, y));
    cache.resType = type;
    cache.resBank = cache.resGive = bank;
    return cache;
  }
  /// Every pickup lies at one of `points`.
  static void expect_pickups_at(const std::set<std::pair<double, double>>& points) {
    // With no pickup at all the check passes. Whether one drops is a roll, so the tests fix only
    // the place.
    for (const obj_Drop* d : all_of<obj_Drop>())
      EXPECT_TRUE(points.count({d->x, d->y})) << d->x << "," << d->y;
  }
  static eng::InstanceId shoot(double faction, double x = kCrateX, double y = kCrateY) {
    // The shot starts 16 pixels right and down of the given corner, which puts it on the cache, so
    // the next step can bring the collision.
    return scr_create_projectile_simple(x + 16, y + 16, faction, 0, 30, 0, 1);
  }
};

// The click pays all 27 and leaves the bank at 0, and the crate's step() in that frame breaks it.
// The test calls step() only afterwards, for the commander's own tick.
TEST_F(CacheTest, ARightClickInReachPaysTheWholeCrateAndBreaksItInTheSameFrame) {
  obj_LootCrate& crate = start_by<obj_LootCrate>("obj_LootCrate", "wood", 27);
  const eng::InstanceId id = crate.id;
  const double wood = stock("wood");
  // The count is taken before the click, so that the check sees only the particles this crate
  // adds.
  const int particles = rubble_particles();
  right_click(id);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(stock("wood"), wood + 27);
  expect_text(kCrateX + 16, kCrateY + 16, "wood", "27");
  EXPECT_TRUE(any_crate_sound());
  EXPECT_EQ(rubble_particles() - particles, 15);
  EXPECT_EQ(controller().playerMode, 0);
  // The break point is half the sprite from the corner, here 32 right and 16 down: (672, 656).
  expect_pickups_at({{kCrateX + 32, kCrateY + 16}});
  step();  // his gather tick finds the crate gone
  EXPECT_EQ(me().target, eng::noone);
}

TEST_F(CacheTest, AShotOfThePlayersSideBreaksACrateForHalfItsPayout) {
  struct Case {
    double bank;
    double paid;  // half of it, halves to the even neighbour
  };
  start_commander(100, 100);
  double gold = 0;
  for (const Case c : {Case{27, 14}, Case{21, 10}}) {
    SCOPED_TRACE(c.paid);
    // Sounds are stopped at the start of each case, so the check for no crate sound cannot be met
    // by one still playing from before.
    eng::audio_stop_all();
    // Each case has its own x, so expect_text() finds exactly one text there even if the first
    // case's is still floating.
    const double cx = kCrateX + 256 * c.paid;
    const eng::InstanceId id = make<obj_LootCrate>(cx, kCrateY, "gold", c.bank).id;
    const eng::InstanceId shot = shoot(0, cx);
    step();
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_FALSE(eng::instance_exists(shot));
    // The expected stock runs along with the cases: 14 after the first, 14 + 10 = 24 after the
    // second.
    EXPECT_EQ(stock("gold"), gold += c.paid);
    expect_text(cx + 16, kCrateY + 16, "gold", eng::string(c.paid));
    EXPECT_FALSE(any_crate_sound());
    EXPECT_EQ(controller().playerMode, 0);
  }
}

TEST_F(CacheTest, EnemyShotsLeaveACrateAndAnyShotPassesTheLargeCrate) {
  start_commander(100, 100);
  const eng::InstanceId crate = make<obj_LootCrate>(kCrateX, kCrateY, "food", 30).id;
  const eng::InstanceId large = make<obj_LootCrateLarge>(kCrateX + 256, kCrateY, "food", 30).id;
  const eng::InstanceId enemy_shot = shoot(1);
  const eng::InstanceId own_shot = shoot(0, kCrateX + 256);
  step();
  for (const eng::InstanceId c : {crate, large}) {
    ASSERT_TRUE(eng::instance_exists(c));
    EXPECT_EQ(eng::as<obj_LootCrate>(c)->resBank, 30);
  }
  // Neither shot is used up: the crate returns early on faction 1, and the large crate's handler
  // is empty even for the player's own side.
  EXPECT_TRUE(eng::instance_exists(enemy_shot));
  EXPECT_TRUE(eng::instance_exists(own_shot));
  EXPECT_EQ(stock("food"), 0);
}

TEST_F(CacheTest, ALargeCratePaysAnEvenFortyToEightyAndRollsTwice) {
  start_commander(kX, kY);
  std::set<double> paid;
  for (int seed = 0; seed < 40; ++seed) {
    // A fixed seed for each round makes every roll repeatable, while forty of them spread the
    // amounts.
    eng::random_set_seed(seed);
    const auto& crate =
        *eng::as<obj_LootCrateLarge>(eng::instance_create<obj_LootCrateLarge>(kCrateX, kCrateY));
    EXPECT_EQ(crate.resBank, crate.resGive);
    // The resource is random too, so the stock to compare is looked up by the rolled type, and it
    // is copied because the click destroys the crate.
    const std::string type = crate.resType;
    const double before = stock(type);
    right_click(crate.id);
    const double got = stock(type) - before;
    // The base roll of 20 to 40, doubled, gives these limits, and the doubling is also why the
    // amount is even.
    EXPECT_GE(got, 40);
    EXPECT_LE(got, 80);
    EXPECT_EQ(static_cast<int>(got) % 2, 0) << got;
    paid.insert(got);
    EXPECT_FALSE(eng::first<obj_LootCrateLarge>());
    EXPECT_LE(all_of<obj_Drop>().size(), 2u);
    // The first roll lands at half the sprite, (672, 656), and the second 4 pixels further each
    // way, (676, 660).
    expect_pickups_at({{kCrateX + 32, kCrateY + 16}, {kCrateX + 36, kCrateY + 20}});
    // Pickups are cleared after each round; otherwise those of earlier seeds would pile up and
    // break the limit of two.
    for (obj_Drop* d : all_of<obj_Drop>()) d->instance_destroy();
  }
  EXPECT_GT(paid.size(), 5u) << "the content is random";
}

TEST_F(CacheTest, ARightClickOutOfReachOnlySoundsTooFar) {
  // The commander starts 200 pixels further left, at x = 420.
  obj_LootCrate& crate = start_by<obj_LootCrate>("obj_LootCrate", "wood", 27, kX - 200, kY);
  right_click(crate.id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_TRUE(eng::instance_exists(crate.id));
  // The reach is tested before anything is changed, so the crate is still closed and shows frame
  // 0.
  EXPECT_EQ(crate.beingThresked, 0);
  EXPECT_EQ(crate.image_index, 0);
  EXPECT_EQ(stock("wood"), 0);
  EXPECT_FALSE(any_crate_sound());
}

TEST_F(CacheTest, ACrateWithContentLeftCoolsDownTwoSecondsBetweenPayouts) {
  obj_LootCrate& crate = start_by<obj_LootCrate>("obj_LootCrate", "food", 30);
  // Paying 10 out of 30 leaves 20 in the bank, so the crate survives its first payout and the
  // cool-down can be seen at all.
  crate.resGive = 10;
  right_click(crate.id);
  EXPECT_EQ(crate.image_index, 1);
  EXPECT_EQ(stock("food"), 10);
  EXPECT_EQ(crate.canThresk, 0);
  right_click(crate.id);  // cooling down: nothing
  EXPECT_EQ(stock("food"), 10);
  // Alarm 2 was set to 60 at the payout, so 60 more steps are enough for it to have run.
  step(60);
  EXPECT_EQ(crate.canThresk, 1);
  EXPECT_GE(crate.resGive, 5);
  EXPECT_LE(crate.resGive, 10);
  // The amount was rolled anew when the cool-down ended, so it is read before the click and used
  // as the expected gain.
  const double give = crate.resGive;
  right_click(crate.id);
  EXPECT_EQ(stock("food"), 10 + give);
}

TEST_F(CacheTest, ACrateEmptiedWhileTheCommanderWorksSomethingElseLeavesHisMode) {
  obj_LootCrate& crate = start_by<obj_LootCrate>("obj_LootCrate", "food", 30, 100, 100);
  controller().playerMode = 2;
  // The commander's target is made something other than the crate, so break_open() must leave his
  // mode at 2.
  me().target = me().id;
  const eng::InstanceId id = crate.id;
  // Emptying the bank by hand breaks the crate without a payout and without a click that would
  // change the commander's target.
  crate.resBank = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(controller().playerMode, 2);
}

TEST_F(CacheTest, ACrateClosesItsEnemyGridCellWhileItStandsAndRubbleNever) {
  start_commander(100, 100);
  const char* objects[] = {"obj_LootCrate", "obj_LootCrateLarge", "obj_RubbleSearchable"};
  std::vector<obj_LootCrate*> caches;
  for (int i = 0; i < 3; ++i)
    caches.push_back(eng::as<obj_LootCrate>(eng::instance_create(
        kCrateX + 128 * i, kCrateY, eng::objects().find(objects[i]))));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(objects[i]);
    // The first two names are the crates that close their cell; index 2 is rubble, which opens its
    // cell again at the end of create().
    const bool blocks = i < 2;
    const double cx = kCrateX + 128 * i;
    EXPECT_EQ(closed_at(cx, kCrateY).enemies_all, blocks);
    EXPECT_EQ(closed_at(cx, kCrateY).enemies_walls, blocks);
    EXPECT_TRUE(closed_at(cx, kCrateY).soldiers) << "a barrier in the soldiers' grid";
    // All three are emptied here and break together in the one step after the loop.
    caches[i]->resBank = 0;
  }
  step();
  for (int i = 0; i < 3; ++i) {
    // Rubble is checked as well: its cell was already open, and its destruction must leave it so.
    EXPECT_FALSE(closed_at(kCrateX + 128 * i, kCrateY).enemies_all);
    EXPECT_FALSE(closed_at(kCrateX + 128 * i, kCrateY).enemies_walls);
  }
}

TEST_F(CacheTest, RubbleHoldsHalfACratesRollRoundedToEven) {
  // The same seed makes the same roll for a crate and for rubble.
  std::set<double> seen;
  start_commander(100, 100);
  for (int seed = 0; seed < 60; ++seed) {
    eng::random_set_seed(seed);
    const double roll = eng::as<obj_LootCrate>(eng::instance_create<obj_LootCrate>(0, 0))->resBank;
    // The seed is set again so that rubble repeats the crate's rolls. This works because both go
    // through create_cache() and draw the same random numbers in the same order.
    eng::random_set_seed(seed);
    const auto* rubble =
        eng::as<obj_RubbleSearchable>(eng::instance_create<obj_RubbleSearchable>(0, 0));
    const int r = static_cast<int>(roll);
    // Half, an odd roll's half going to the even neighbour: 27 -> 14, 25 -> 12.
    const int half = r % 2 == 0 ? r / 2 : ((r - 1) / 2 % 2 == 0 ? (r - 1) / 2 : (r + 1) / 2);
    EXPECT_EQ(rubble->resBank, half) << "from " << roll;
    EXPECT_EQ(rubble->resGive, half);
    EXPECT_EQ(rubble->shadSize, 10);
    seen.insert(roll);
  }
  // Without an odd roll the rounding of halves would go untested, so the test insists that the
  // seeds produced 25 or 27.
  EXPECT_TRUE(seen.count(25) || seen.count(27)) << "an odd roll was tried";
}

TEST_F(CacheTest, RubbleIsSearchedLikeACrateAndAnyShotCrumblesItWithoutPay) {
  obj_RubbleSearchable& rubble = start_by<obj_RubbleSearchable>("obj_RubbleSearchable", "gold", 12);
  right_click(rubble.id);
  EXPECT_FALSE(eng::first<obj_RubbleSearchable>());
  EXPECT_EQ(stock("gold"), 12);
  expect_text(kCrateX + 16, kCrateY + 16, "gold", "12");
  EXPECT_TRUE(any_crate_sound());
  // Here half the sprite is 16 both ways, so the pickup lies at (656, 656) rather than at a
  // crate's (672, 656).
  expect_pickups_at({{kCrateX + 16, kCrateY + 16}});

  me().x = 100;  // out of reach of what follows
  for (obj_Drop* d : all_of<obj_Drop>()) d->instance_destroy();
  for (double faction : {0.0, 1.0}) {
    SCOPED_TRACE(faction);
    // The heaps stand at x = 896 for faction 0 and 1152 for faction 1, both away from the heap
    // searched above.
    const double hx = kCrateX + 256 * (faction + 1);
    const eng::InstanceId heap = make<obj_RubbleSearchable>(hx, kCrateY, "gold", 12).id;
    const int particles = rubble_particles();
    const std::size_t texts = all_of<obj_TextEmitter>().size();
    const eng::InstanceId shot = shoot(faction, hx);
    step();
    EXPECT_FALSE(eng::instance_exists(heap));
    EXPECT_FALSE(eng::instance_exists(shot));
    EXPECT_EQ(stock("gold"), 12);
    // The limit is an upper one, so an older text may vanish during the step without failing the
    // test, while a new one would raise the count.
    EXPECT_LE(all_of<obj_TextEmitter>().size(), texts) << "no floating text";
    EXPECT_LE(rubble_particles(), particles) << "no rubble burst";
    // Crumbling pays nothing, yet destroy() still rolls for a pickup at the heap's break point.
    expect_pickups_at({{hx + 16, kCrateY + 16}});
    for (obj_Drop* d : all_of<obj_Drop>()) d->instance_destroy();
  }
}

TEST_F(CacheTest, ACachesJitterIsRolledOnceAndTheMaskStaysPut) {
  std::set<double> offsets;
  start_commander(100, 100);
  for (int seed = 0; seed < 20; ++seed) {
    eng::random_set_seed(seed);
    obj_LootCrate& crate = *eng::as<obj_LootCrate>(
        eng::instance_create<obj_LootCrate>(kCrateX + 64 * seed, kCrateY));
    const double ox = crate.xOffset, oy = crate.yOffset;
    for (double o : {ox, oy}) {
      EXPECT_GE(o, -3);
      EXPECT_LE(o, 3);
      // The cast drops any fraction, so equality proves that the offset is a whole number of
      // pixels.
      EXPECT_EQ(o, static_cast<int>(o));
      offsets.insert(o);
    }
    // Several steps pass so that an offset rolled again during the crate's life would show up as a
    // change.
    step(5);
    EXPECT_EQ(crate.xOffset, ox);
    EXPECT_EQ(crate.yOffset, oy);
    EXPECT_EQ(crate.bbox_left(), crate.x) << "the mask stays where the crate is";
  }
  // More than three different values over twenty seeds rules out a jitter stuck at one or two
  // places.
  EXPECT_GT(offsets.size(), 3u);
}

}  // namespace
}  // namespace game::test
