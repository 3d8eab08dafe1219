// The two objects with particle effects of their own: the collapse's burst and the story intro's
// portal.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "render/building_collapse.h"
#include "render/menu_portal_particles.h"

namespace game::test {
namespace {

using ParticleEffectsTest = GameTest;

// The steps add up from the first collapse's creation: 10, then 19 makes 29, then 31 makes 60, the
// value its alarm[0] starts at. The second, made ten steps later, is then only 50 steps old, so it
// must still be running.
TEST_F(ParticleEffectsTest, ACollapseBurstsOnceFromItsOwnSystemAndFreesItWithItself) {
  start_room(std::vector<eng::PlacedInstance>{});
  auto* first = eng::as<obj_PSystemBuildingCollapse>(
      eng::instance_create<obj_PSystemBuildingCollapse>(500, 400));
  ASSERT_NE(first, nullptr);
  // The id and system are copied out because the second collapse overwrites global.ps and the
  // first instance is gone by the final checks.
  const eng::InstanceId first_id = first->id;
  const eng::PartSystemId first_system = global.ps;
  EXPECT_EQ(first->depth, -20);
  EXPECT_EQ(eng::part_particles_count(first_system), 20 + 5) << "dust and chips";
  EXPECT_EQ(first->alarm[0], 60);
  step(10);

  auto* second = eng::as<obj_PSystemBuildingCollapse>(
      eng::instance_create<obj_PSystemBuildingCollapse>(900, 400));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(global.ps, first_system) << "the globals name the latest collapse's";
  EXPECT_EQ(global.ps, second->system);
  EXPECT_EQ(global.pt_Dust_copy, second->dust);
  EXPECT_EQ(global.pt_RockEffect, second->rock);
  EXPECT_NE(global.pe_Dust_copy, global.pe_Effect2);
  EXPECT_TRUE(eng::part_emitter_exists(global.ps, global.pe_Dust_copy));
  EXPECT_TRUE(eng::part_emitter_exists(global.ps, global.pe_Effect2));
  EXPECT_EQ(eng::part_particles_count(global.ps), 25) << "its own burst, the first's untouched";

  // The chips live 30 to 50 steps, the dust 10 to 60: all five chips outlive the 29th step.
  step(19);
  // Lifetimes are drawn at random, so the count is bounded rather than exact.
  EXPECT_GE(eng::part_particles_count(first_system), 5);
  EXPECT_LT(eng::part_particles_count(first_system), 25) << "the shortest-lived dust is gone";
  step(31);
  EXPECT_FALSE(eng::instance_exists(first_id)) << "gone two seconds after it burst";
  EXPECT_FALSE(eng::part_system_exists(first_system));
  EXPECT_TRUE(eng::part_system_exists(global.ps)) << "the second still runs";
}

// The instance's own depth, -20 in the test above, would draw the particles after both markers.
// The order marker, particles, marker therefore shows that the system has a depth of its own,
// between 0 and -2.
TEST_F(ParticleEffectsTest, ACollapseBurstsOverItsSquareJustOverTheInstances) {
  start_draw_log();
  start_room(std::vector<eng::PlacedInstance>{});
  // Two self-drawing instances, under and over the burst's depth of -1.
  const eng::ObjectIndex marker = eng::objects().find("obj_WaterAnimationTile");
  eng::Instance& under = *eng::as<eng::Instance>(eng::instance_create(100, 100, marker));
  eng::Instance& over = *eng::as<eng::Instance>(eng::instance_create(100, 100, marker));
  under.depth = 0;
  over.depth = -2;
  eng::instance_create<obj_PSystemBuildingCollapse>(500, 400);
  // Without updates the particles neither move nor age during the logged step, so their positions
  // are those the emitters gave them.
  eng::part_system_automatic_update(global.ps, false);  // drawn where they were made
  const auto log = draws_of_a_step();
  const int marker_texture = eng::sprite_get_texture(under.sprite_index, 0);
  std::vector<char> order;  // 'm' a marker, 'p' particles
  constexpr size_t kPerParticle = 6;
  size_t particles = 0;
  for (const auto& c : log) {
    if (c.target != eng::application_surface || c.vertices.empty()) continue;
    if (c.texture >= marker_texture && c.texture < marker_texture + 8) {
      order.push_back('m');
      continue;
    }
    // Consecutive particle draws collapse into one 'p', so the result does not depend on how many
    // batches the particles are split into.
    if (order.empty() || order.back() != 'p') order.push_back('p');
    for (size_t v = 0; v + kPerParticle <= c.vertices.size(); v += kPerParticle) {
      ++particles;
      double cx = 0, cy = 0;
      for (size_t k = v; k < v + kPerParticle; ++k) {
        // The mean of the six corners is the particle's centre: the two triangles share opposite
        // corners of the quad, and counting both twice leaves the mean unmoved.
        cx += c.vertices[k].x / kPerParticle;
        cy += c.vertices[k].y / kPerParticle;
      }
      EXPECT_GE(cx, 500 - 33 - 1e-6);
      EXPECT_LE(cx, 500 + 31 + 1e-6);
      EXPECT_GE(cy, 400 - 32 - 1e-6);
      EXPECT_LE(cy, 400 + 32 + 1e-6);
    }
  }
  EXPECT_EQ(order, (std::vector<char>{'m', 'p', 'm'}));
  EXPECT_EQ(particles, 5u) << "the chips; the dust fades in from nothing";
}

TEST_F(ParticleEffectsTest, ThePortalStreamsFromTheRoomsCentreWhereverItStands) {
  start_draw_log();
  start_room({at("obj_MenuPortalParticles", 100, 50)}, 800, 600);
  const obj_MenuPortalParticles& portal = the<obj_MenuPortalParticles>();
  const eng::PartSystemId system = portal.ps_PortalFront;
  const eng::PartTypeId rim = portal.part_PortalRim;
  ASSERT_TRUE(eng::part_system_exists(system));
  EXPECT_TRUE(eng::part_emitter_exists(system, portal.emitt));
  // One step streams one batch. Its size depends on the clock, but the rate stays from 0 * 20 + 10
  // = 10 to 1 * 20 + 10 = 30.
  const auto log = draws_of_a_step();
  const int made = eng::part_particles_count(system);
  EXPECT_GE(made, 10);
  EXPECT_LE(made, 30);
  // The flares go to the room as one list of triangles, two to a flare.
  constexpr size_t kPerFlare = 6;
  int flares = 0;
  for (const auto& c : log) {
    if (c.target != eng::application_surface) continue;
    ASSERT_EQ(c.vertices.size() % kPerFlare, 0u);
    for (size_t v = 0; v < c.vertices.size(); v += kPerFlare) {
      ++flares;
      // The emitter's region has no width or height, so each flare starts exactly at (400, 300)
      // and its distance from there is its travel alone.
      double cx = 0, cy = 0;
      for (size_t k = v; k < v + kPerFlare; ++k) {
        cx += c.vertices[k].x / kPerFlare;
        cy += c.vertices[k].y / kPerFlare;
      }
      // One step out from the centre, at 30 to 40 pixels a step.
      EXPECT_LE(std::hypot(cx - 400, cy - 300), 40 + 1e-6);
    }
  }
  // Flares start out black and add no light yet, but they are still drawn, so each one made
  // appears in the log.
  EXPECT_EQ(flares, made);

  eng::RoomData elsewhere;
  elsewhere.name = "rm_Elsewhere";
  // The room change leads to room_end, where free_effect destroys the type in a call of its own;
  // the type is therefore checked separately from the system.
  eng::room_goto(eng::room_add(std::move(elsewhere)));
  step();
  EXPECT_FALSE(eng::part_system_exists(system)) << "the room's end frees it";
  EXPECT_FALSE(eng::part_type_exists(rim));
}

TEST_F(ParticleEffectsTest, ThePortalsStreamPulsesBetweenTenAndThirty) {
  EXPECT_DOUBLE_EQ(portal_rim_rate(0), 10);
  EXPECT_DOUBLE_EQ(portal_rim_rate(500 * std::numbers::pi / 2), 30);
  // The sine of the double nearest pi is about 1.2e-16 rather than 0, so the expected value is
  // built from the same expression.
  EXPECT_DOUBLE_EQ(portal_rim_rate(500 * std::numbers::pi),
                   10 + 20 * std::abs(std::sin(std::numbers::pi)));
  EXPECT_DOUBLE_EQ(portal_rim_rate(-500), portal_rim_rate(500)) << "swells either way of zero";
}

}  // namespace
}  // namespace game::test
