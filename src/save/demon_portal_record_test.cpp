// The demon-portal record: each portal comes back with its health, its pending battalion and
// exactly its own saved anchors, in their order, linked to it; the anchors its Create placed go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy_command/portals.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"
#include "save/save_test_support.h"
#include "world/barrier.h"

namespace game::test {
namespace {

// Takes portals through saving, loading and checking with the helpers of SaveRecordTest, starting
// from live portals or from an ini file built by one_portal, and compares live instances as well
// as dumped sections. A portal's keys end in its index; an anchor's end in that index and its
// position in the portal's list, so the second section is read by the counts in the first. start()
// has to come before portals are made or loaded.
constexpr const char* kPortals = "obj_MobSpawner";
// Used as a section name; the live anchors are counted as obj_DemonPortalAnchor.
constexpr const char* kAnchors = "obj_MobSpawnerAnchor";

class DemonPortalRecordTest : public SaveRecordTest {
 protected:
  static void start() { start_room(play_room()); }
  static obj_MobSpawner& portal_at(double x, double y) {
    return *eng::as<obj_MobSpawner>(eng::instance_create<obj_MobSpawner>(x, y));
  }
  // Keeps the list's order, which is also the order of the saved positions. The list holds ids as
  // reals, hence the cast; an id that is no live anchor would give a null pointer here and not a
  // shorter result.
  static std::vector<obj_DemonPortalAnchor*> anchors_of(const obj_MobSpawner& p) {
    std::vector<obj_DemonPortalAnchor*> out;
    for (int i = 0; i < eng::ds_list_size(p.anchorList); ++i)
      out.push_back(eng::as<obj_DemonPortalAnchor>(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(p.anchorList, i).real())));
    return out;
  }
  static int count(const char* object) { return eng::instance_number(eng::objects().find(object)); }
  /// One portal at (640, 640) with these anchors, each {x, y, hp}.
  static eng::IniFile one_portal(double hp, double alarm3,
                                 const std::vector<std::vector<double>>& anchors) {
    eng::IniFile f;
    f.write_real(kPortals, "x0", 640);
    f.write_real(kPortals, "y0", 640);
    f.write_real(kPortals, "hp0", hp);
    f.write_real(kPortals, "startHealth0", 300);
    // The last digit is the portal's index: "alarm30" is alarm3 of portal 0. In the same way the
    // second anchor below gets keys such as "x0_1".
    f.write_real(kPortals, "alarm30", alarm3);
    f.write_real(kPortals, "anchorCount0", static_cast<double>(anchors.size()));
    for (std::size_t j = 0; j < anchors.size(); ++j) {
      const std::string n = "0_" + std::to_string(j);
      f.write_real(kAnchors, "x" + n, anchors[j][0]);
      f.write_real(kAnchors, "y" + n, anchors[j][1]);
      f.write_real(kAnchors, "hp" + n, anchors[j][2]);
      f.write_real(kAnchors, "startHealth" + n, 60);
    }
    // A test that adds a portal has to write count again, or the reader stops after portal 0.
    f.write_real(kPortals, "count", 1);
    return f;
  }
};

TEST_F(DemonPortalRecordTest, EachPortalComesBackWithItsOwnAnchors) {
  start();
  auto& a = portal_at(640, 640);
  auto& b = portal_at(1280, 640);
  a.hp = 200;
  a.startHealth = 300;
  a.alarm[3] = 40;
  // Of three anchors the middle one goes: the last moves up and is saved as "x0_1", so "x0_2" must
  // not appear, while b still has its third as "x1_2".
  eng::instance_destroy(anchors_of(a)[1]->id);
  anchors_of(a)[0]->hp = 12;
  anchors_of(b)[2]->hp = 34;
  b.alarm[3] = -1;
  const eng::IniFile first = save_kinds({kPortals});
  EXPECT_NE(dump(first, kAnchors).find("x1_2="), std::string::npos) << dump(first, kAnchors);
  EXPECT_EQ(dump(first, kAnchors).find("x0_2="), std::string::npos) << "a has two anchors left";

  fresh();
  start();
  load_kinds(first, {kPortals});
  const eng::IniFile second = save_kinds({kPortals});
  EXPECT_EQ(dump(second, kPortals), dump(first, kPortals));
  EXPECT_EQ(dump(second, kAnchors), dump(first, kAnchors));
  EXPECT_TRUE(check_kinds(first, {kPortals}).empty());

  const auto portals = all_of<obj_MobSpawner>();
  ASSERT_EQ(portals.size(), 2u);
  EXPECT_EQ(portals[0]->hp, 200);
  EXPECT_EQ(portals[0]->alarm[3], 40);
  EXPECT_EQ(portals[1]->alarm[3], -1);
  ASSERT_EQ(anchors_of(*portals[0]).size(), 2u);
  ASSERT_EQ(anchors_of(*portals[1]).size(), 3u);
  // 2 + 3 from the file. Each Create places three by itself, so anchors left from there would
  // bring the count to 11.
  EXPECT_EQ(count("obj_DemonPortalAnchor"), 5) << "none of the anchors their Creates placed";
  // No id is among the saved keys, so each link has to name the portal made by this load.
  for (const obj_MobSpawner* p : portals)
    for (const obj_DemonPortalAnchor* an : anchors_of(*p)) EXPECT_EQ(an->connectedPortal, p->id);
  EXPECT_EQ(anchors_of(*portals[0])[0]->hp, 12);
  EXPECT_EQ(anchors_of(*portals[1])[2]->hp, 34);
}

TEST_F(DemonPortalRecordTest, ARestoredPortalKeepsItsHealthAndLosesItsShareAsAnAnchorFalls) {
  start();
  load_kinds(one_portal(200, -1, {{704, 544, 50}, {544, 704, 60}}), {kPortals});
  auto& p = the<obj_MobSpawner>();
  EXPECT_EQ(p.hp, 200);
  EXPECT_EQ(p.startHealth, 300);
  // The file's anchorCount0 is 2 here; it says how many anchors to read and does not set this
  // field.
  EXPECT_EQ(p.anchorCount, 3) << "what its Create placed";
  const auto anchors = anchors_of(p);
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_EQ(anchors[0]->x, 704);
  EXPECT_EQ(anchors[0]->y, 544);
  EXPECT_EQ(anchors[0]->hp, 50);
  EXPECT_EQ(anchors[1]->x, 544);
  EXPECT_EQ(anchors[1]->startHealth, 60);
  eng::instance_destroy(anchors[0]->id);
  // One share is 300 / 3 = 100, by the three anchors of the Create, so 200 falls to 100. Divided
  // by the two restored anchors, a share would be 150.
  EXPECT_EQ(p.hp, 100);
}

TEST_F(DemonPortalRecordTest, APendingBattalionComesOutWhenItWasDueAndASentOneDoesNotAgain) {
  for (double alarm3 : {40.0, -1.0}) {
    SCOPED_TRACE(alarm3);
    fresh();
    start();
    load_kinds(one_portal(300, alarm3, {{704, 544, 60}}), {kPortals});
    const int before = count("obj_Battalion");
    // Alarm 3 drops by one a step: 40 is at 1 after 39 steps and fires on the next, while -1 stays
    // idle.
    step(39);
    EXPECT_EQ(count("obj_Battalion"), before);
    step();
    EXPECT_EQ(count("obj_Battalion"), before + (alarm3 > 0 ? 1 : 0));
    step(60);
    EXPECT_EQ(count("obj_Battalion"), before + (alarm3 > 0 ? 1 : 0));
  }
}

// The file holds nothing but count. The missing anchorCount0 reads as 0, so the Create's three
// anchors go and none takes their place; the missing alarm gives -1, unlike x and hp, which give
// 0.
TEST_F(DemonPortalRecordTest, MissingKeysAndNoAnchorsGiveAnEmptyPortal) {
  start();
  eng::IniFile f;
  f.write_real(kPortals, "count", 1);
  load_kinds(f, {kPortals});
  auto& p = the<obj_MobSpawner>();
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.hp, 0);
  EXPECT_EQ(p.alarm[3], -1) << "no battalion is pending";
  EXPECT_EQ(eng::ds_list_size(p.anchorList), 0);
  EXPECT_EQ(count("obj_DemonPortalAnchor"), 0);
}

// Its cloud of particles follows hp over its full health: a file with a full health of 0 would
// make that infinite, so the portal keeps its own.
TEST_F(DemonPortalRecordTest, AFullHealthNotAboveZeroKeepsThePortalsOwn) {
  start();
  // Read from a live portal, so the test does not depend on the number. The load below removes
  // that portal and leaves a single one to look at.
  const double own = portal_at(1200, 1200).startHealth;
  ASSERT_GT(own, 0);
  eng::IniFile f = one_portal(150, -1, {{544, 640, 60}});
  f.write_real(kPortals, "startHealth0", 0);
  load_kinds(f, {kPortals});
  const obj_MobSpawner& p = the<obj_MobSpawner>();
  EXPECT_EQ(p.startHealth, own);
  EXPECT_TRUE(std::isfinite(p.hp / p.startHealth));
}

TEST_F(DemonPortalRecordTest, ASaveWithoutPortalsRemovesEveryPortalWithItsAnchors) {
  start();
  const eng::IniFile file = save_kinds({kPortals});
  EXPECT_EQ(dump(file, kPortals), "count=\"0.000000\"\n");
  EXPECT_EQ(dump(file, kAnchors), "");
  portal_at(640, 640);
  ASSERT_EQ(count("obj_DemonPortalAnchor"), 3);
  load_kinds(file, {kPortals});
  EXPECT_EQ(count("obj_MobSpawner"), 0);
  EXPECT_EQ(count("obj_DemonPortalAnchor"), 0);
}

TEST_F(DemonPortalRecordTest, APortalWithNoRoomForAnAnchorIsLeftOutAndTheNextKeepsItsOwn) {
  capture_debug();
  start();
  // Rock all round (640, 640): no anchor spot is free.
  for (double x = 480; x <= 800; x += 32)
    for (double y = 480; y <= 800; y += 32)
      if (x != 640 || y != 640) eng::instance_create<obj_Block>(x, y);
  // The 11 by 11 grid without its middle is 120 blocks, reaching 160 out from the portal on each
  // side. Portal 0 has a saved anchor, yet it is dropped as a whole because its Create finds no
  // spot.
  eng::IniFile f = one_portal(300, -1, {{704, 544, 60}});
  f.write_real(kPortals, "x1", 1280);
  f.write_real(kPortals, "y1", 640);
  f.write_real(kPortals, "hp1", 150);
  f.write_real(kPortals, "anchorCount1", 1);
  f.write_real(kAnchors, "x1_0", 1344);
  f.write_real(kAnchors, "y1_0", 608);
  f.write_real(kPortals, "count", 2);
  load_kinds(f, {kPortals});
  const auto portals = all_of<obj_MobSpawner>();
  ASSERT_EQ(portals.size(), 1u);
  EXPECT_EQ(portals[0]->hp, 150);
  ASSERT_EQ(anchors_of(*portals[0]).size(), 1u);
  // This is x1_0 of the file: the portal left out does not shift the index by which the next one
  // finds its anchors.
  EXPECT_EQ(anchors_of(*portals[0])[0]->x, 1344);
  EXPECT_EQ(count("obj_DemonPortalAnchor"), 1);
  bool told = false;
  for (const std::string& l : debug_lines)
    told = told || l.find("had no room for an anchor") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(DemonPortalRecordTest, TheCheckRefusesAnAnchorCountThatIsNoCountAndAnchorsThatAreNoNumbers) {
  start();
  struct Case {
    const char* key;
    const char* section;
    const char* text;
  };
  for (const Case& c :
       {Case{"anchorCount0", kPortals, "-1"}, Case{"anchorCount0", kPortals, "1.5"},
        Case{"anchorCount0", kPortals, "2000000"}, Case{"anchorCount0", kPortals, "three"},
        Case{"hp0_1", kAnchors, "lots"}, Case{"alarm30", kPortals, "soon"}}) {
    SCOPED_TRACE(c.text);
    eng::IniFile f = one_portal(300, -1, {{704, 544, 60}, {544, 704, 60}});
    // Valid before the one key is spoilt, so the single problem below comes from that key. With
    // two anchors in the file, hp0_1 is within the count and gets looked at.
    EXPECT_TRUE(check_kinds(f, {kPortals}).empty());
    f.write_string(c.section, c.key, c.text);
    EXPECT_EQ(check_kinds(f, {kPortals}).size(), 1u);
  }
  // Counts that each pass but together hold more anchors than a section may.
  eng::IniFile f;
  // 1000000 is accepted alone; with the single anchor of portal 1 the sum is 1000001.
  f.write_real(kPortals, "anchorCount0", 1000000);
  f.write_real(kPortals, "anchorCount1", 1);
  f.write_real(kPortals, "count", 2);
  ASSERT_EQ(check_kinds(f, {kPortals}).size(), 1u);
  EXPECT_NE(check_kinds(f, {kPortals})[0].find("more than"), std::string::npos);
}

// Names are given without an index. The anchors' section has no count of its own, since each
// portal's anchorCount says how many follow.
TEST_F(DemonPortalRecordTest, ItsKeysNameBothSections) {
  const auto keys = save::demon_portal_record(kPortals).keys(eng::objects().find(kPortals));
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].section, kPortals);
  EXPECT_EQ(keys[0].keys, (std::vector<std::string>{"x", "y", "hp", "startHealth", "alarm3",
                                                    "anchorCount", "count"}));
  EXPECT_EQ(keys[1].section, kAnchors);
  EXPECT_EQ(keys[1].keys, (std::vector<std::string>{"x", "y", "hp", "startHealth"}));
}

}  // namespace
}  // namespace game::test
