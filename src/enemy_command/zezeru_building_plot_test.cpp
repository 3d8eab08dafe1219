// The Zezeru build their own: a construction node's paid order lays out a plot, the plot counts
// down to its building unless paused, clears the ground under it, shows its progress, and turns
// back into a node when the player shoots it.
#include "enemy_command/zezeru_building_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "player/projectile.h"

namespace game::test {
namespace {

constexpr double kX = 2048, kY = 2048;  // far from the commander

class ZezeruBuildingPlotTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room({at("obj_Player", 200, 200)}), 4096, 4096);
    ai().alarm[0] = -1;  // no purchase rounds unless a test runs one
  }
  static obj_ZezeruController& ai() { return *eng::first<obj_ZezeruController>(); }
  static eng::InstanceId make(const std::string& object, double x = kX, double y = kY) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
  static obj_ZezeruBuildingPlot& plot(const std::string& target = "noone") {
    auto& p = *eng::as<obj_ZezeruBuildingPlot>(make("obj_ZezeruBuildingPlot"));
    p.buildTarget = target;
    return p;
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  static int queued() { return eng::ds_priority_size(ai().actionQueue); }
};

TEST_F(ZezeruBuildingPlotTest, APlotBecomesItsBuildingAfterFortyFiveSecondsOfUnpausedPlay) {
  struct Case {
    std::string target;
    const char* built;  ///< the object standing at its place afterwards; nullptr none
  };
  const std::vector<Case> cases{
      {"obj_ZezeruWall", "obj_ZezeruWall"},
      {"obj_ZezeruTurret", "obj_ZezeruTurret"},
      {"noone", nullptr},
      {"spr_ZezeruPlot1", nullptr},  // a name that is no object's builds nothing
  };
  capture_debug();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const int walls = count("obj_ZezeruWall"), turrets = count("obj_ZezeruTurret");
    auto& p = plot(c.target);
    const eng::InstanceId id = p.id;
    EXPECT_EQ(p.buildTime, 45 * 30);
    EXPECT_EQ(p.maxTime, 45 * 30);
    EXPECT_EQ(p.hasShadow, 0);
    EXPECT_EQ(p.shadSize, 10);
    EXPECT_EQ(p.hp, 1);
    EXPECT_TRUE(eng::objects().info(p.object_index)->solid);
    p.buildTime = 4;
    global.Paused = 1;
    step(10);
    EXPECT_EQ(p.buildTime, 4);  // paused, the countdown stands
    global.Paused = 0;
    step(3);
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_EQ(p.buildTime, 1);
    p.isTargeted = 5;
    step();
    EXPECT_FALSE(eng::instance_exists(id));
    const int built = count("obj_ZezeruWall") - walls + count("obj_ZezeruTurret") - turrets;
    EXPECT_EQ(built, c.built ? 1 : 0);
    if (c.built) {
      const auto* b = eng::as<eng::Instance>(eng::instance_find(
          eng::objects().find(c.built), count(c.built) - 1));
      EXPECT_EQ(b->x, kX);
      EXPECT_EQ(b->y, kY);
      eng::instance_destroy(b->id);
    }
  }
  bool told = false;
  for (const auto& line : debug_lines) told |= line.find("spr_ZezeruPlot1") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(ZezeruBuildingPlotTest, APlayerShotTurnsThePlotBackIntoANodeOtherSidesDoNothing) {
  for (double faction : {1.0, 2.0, 0.0}) {
    SCOPED_TRACE(faction);
    auto& p = plot("obj_ZezeruTurret");
    p.size = 64;
    p.buildTime = 2;  // a step from completion
    const eng::InstanceId id = p.id;
    const int orders = queued();
    const eng::InstanceId s = scr_create_projectile_simple(kX + 10, kY + 10, faction, 0, 100, 0, 5);
    step();
    if (faction != 0) {
      EXPECT_TRUE(eng::instance_exists(id));
      EXPECT_EQ(count("obj_ZezeruConstructionNode"), 0);
      eng::instance_destroy(id);
      eng::instance_destroy(s);
      continue;
    }
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_TRUE(eng::instance_exists(s));  // the shot goes on
    EXPECT_EQ(count("obj_ZezeruTurret"), 0);
    ASSERT_EQ(count("obj_ZezeruConstructionNode"), 1);
    const auto& node = *eng::first<obj_ZezeruConstructionNode>();
    EXPECT_EQ(node.x, kX);
    EXPECT_EQ(node.y, kY);
    EXPECT_EQ(node.size, 64);
    EXPECT_EQ(node.type, "obj_ZezeruTurret");
    EXPECT_EQ(node.alarm[0], -1);  // waiting for a new paid order
    EXPECT_EQ(queued(), orders + 1);
  }
}

TEST_F(ZezeruBuildingPlotTest, APlotClearsTheTreesFishStonesAndMushroomsItOverlaps) {
  std::vector<eng::InstanceId> ground;
  for (const char* object :
       {"obj_Tree", "obj_TreeThickBottom", "obj_Fish", "obj_MoveableStone", "obj_GlowMushroom"})
    ground.push_back(make(object, kX + 8, kY + 8));
  const eng::InstanceId apart = make("obj_Fish", kX + 200, kY);
  plot();
  step();
  for (auto g : ground) EXPECT_FALSE(eng::instance_exists(g)) << g;
  EXPECT_TRUE(eng::instance_exists(apart));
}

TEST_F(ZezeruBuildingPlotTest, ThePlotsProgressBarGrowsFromItsLeftEdgeInBlue) {
  eng::GfxOptions o;
  o.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, o);
  auto& p = plot();
  p.sprite_index = eng::asset_get_index("spr_ZezeruPlot2");
  auto bar_right = [&] {
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    double right = -1;
    for (const auto& c : eng::gfx_draw_log())
      if (!c.vertices.empty() && c.vertices[0].colour == eng::c_blue &&
          std::abs(c.vertices[0].alpha - 0.85) < 0.01 && std::abs(c.vertices[0].x - kX) < 0.01)
        for (const auto& v : c.vertices) right = std::max(right, v.x);
    return right - kX;
  };
  p.buildTime = 1351;  // a step takes one off: a quarter of the way
  p.maxTime = 1800;
  EXPECT_NEAR(bar_right(), 64 * 0.25, 1.01);
  global.Paused = 1;
  p.buildTime = 901;
  EXPECT_NEAR(bar_right(), 64 * (1800 - 901) / 1800.0, 1.01);  // paused: it stays
  EXPECT_NEAR(bar_right(), 64 * (1800 - 901) / 1800.0, 1.01);
}

TEST_F(ZezeruBuildingPlotTest, ANodeLaysOutItsPlotOnlyOnAFreeSquareOfItsSizeAndOnlyOnce) {
  struct Case {
    double size;
    const char* blocker;  ///< a barrier whose box starts `blocker_x` right of the node
    double blocker_x;
    bool laid;
    const char* sprite;
  };
  const std::vector<Case> cases{
      {32, nullptr, 0, true, "spr_ZezeruPlot1"},
      {64, nullptr, 0, true, "spr_ZezeruPlot2"},
      {96, nullptr, 0, true, "spr_ZezeruPlot3"},
      {48, nullptr, 0, true, "spr_ZezeruPlot1"},
      {48, "obj_LootCrate", 40, false, nullptr},  // its square is 48 pixels, not the sprite's 32
      {32, "obj_LootCrate", 40, true, "spr_ZezeruPlot1"},
      {32, "obj_Wall", 0, false, nullptr},  // a player's wall on the spot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " " + (c.blocker ? c.blocker : "free"));
    auto& node = *eng::as<obj_ZezeruConstructionNode>(make("obj_ZezeruConstructionNode"));
    node.size = c.size;
    eng::InstanceId blocker = eng::noone;
    if (c.blocker) {
      blocker = make(c.blocker, kX + c.blocker_x, kY);
      auto& b = *eng::as<eng::Instance>(blocker);
      b.x = b.x + (kX + c.blocker_x - b.bbox_left());
      ASSERT_EQ(b.bbox_left(), kX + c.blocker_x);
    }
    node.alarm[0] = 1;
    step();
    const auto* p = eng::first<obj_ZezeruBuildingPlot>();
    ASSERT_EQ(p != nullptr, c.laid);
    if (!c.laid) {
      EXPECT_EQ(node.alarm[0], 30);  // it looks again in a second
      step(30);
      EXPECT_EQ(count("obj_ZezeruBuildingPlot"), 0);  // while the blocker stands
    } else {
      EXPECT_EQ(node.plot, p->id);
      EXPECT_EQ(p->sprite_index, eng::asset_get_index(c.sprite));
      EXPECT_EQ(p->size, c.size);
      EXPECT_EQ(p->buildTarget, "obj_ZezeruWall");
      EXPECT_EQ(node.alarm[0], -1);
      eng::instance_destroy(p->id);
    }
    eng::instance_destroy(blocker);
    eng::instance_destroy(node.id);
  }
}

TEST_F(ZezeruBuildingPlotTest, TheZezeruBuyAWallOnANodeAndItStandsFortyFiveSecondsLater) {
  const eng::InstanceId node = make("obj_ZezeruConstructionNode");
  ai().resources = 50;
  ai().alarm[0] = 1;
  step();  // the round pays for the node's order
  EXPECT_EQ(ai().resources, 0);
  step(15);  // half a second later the site is laid out
  ASSERT_EQ(count("obj_ZezeruBuildingPlot"), 1);
  EXPECT_EQ(eng::as<obj_ZezeruConstructionNode>(node)->alarm[0], -1);
  auto& p = *eng::first<obj_ZezeruBuildingPlot>();
  EXPECT_GE(p.buildTime, 45 * 30 - 1);  // counting from the step it came
  step(static_cast<int>(p.buildTime) - 1);
  EXPECT_EQ(count("obj_ZezeruWall"), 0);
  step();
  EXPECT_EQ(count("obj_ZezeruBuildingPlot"), 0);
  ASSERT_EQ(count("obj_ZezeruWall"), 1);
  eng::with(eng::objects().find("obj_ZezeruWall"), [](eng::Instance& wall) {
    EXPECT_EQ(wall.x, kX);
    EXPECT_EQ(wall.y, kY);
  });
  EXPECT_TRUE(eng::instance_exists(node));  // the node stays, idle
}

}  // namespace
}  // namespace game::test
