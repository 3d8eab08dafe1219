// Portal fragments: taken by a right-click close by, counted on the objective panel, refused
// from too far, held over a pause; their glow and enemy-grid cell go with them.
#include "world/collectables.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "hud/text_emitter.h"
#include "lighting/lights.h"
#include "missions/objective_panel.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kFragX = 640, kFragY = 640;
// The same 16-pixel offset that collect() uses for its text, which puts the centre at (656, 656).
constexpr double kCentreX = kFragX + 16, kCentreY = kFragY + 16;

class FragmentTest : public GameTest {
 protected:
  /// The commander with his box `gap` pixels left of the reach centre, and one fragment.
  obj_ObjectivePortalFragment& start_by_fragment(double gap) {
    start_commander(100, 100, {at("obj_ObjectivePortalFragment", kFragX, kFragY)});
    obj_Player& p = me();
    // Shifts him by the difference between the wanted and the present right edge, so the sprite's
    // origin does not matter. A gap of 20 puts the edge at 656 - 20 - 1 = 635.
    p.x = p.x + (kCentreX - gap - 1) - p.bbox_right();
    // Levels the middle of his box with the centre, which leaves the horizontal gap as the only
    // distance under test.
    p.y = p.y + kCentreY - (p.bbox_top() + p.bbox_bottom()) / 2;
    return the<obj_ObjectivePortalFragment>();
  }
  static double pieces() { return the<obj_ObjectivePanel>().piecesCollected; }
  // Accepts any of the three crate sounds, so the tests do not depend on which one is played.
  static bool any_crate_sound() {
    return playing("sfx_crate001") || playing("sfx_crate002") || playing("sfx_crate003");
  }
};

TEST_F(FragmentTest, ARightClickCloseByTakesTheFragmentAndCountsAPiece) {
  obj_ObjectivePortalFragment& frag = start_by_fragment(20);
  // Both ids are copied before the click, because the fragment is destroyed by it and frag must
  // not be read afterwards.
  const eng::InstanceId id = frag.id, light = frag.light;
  ASSERT_TRUE(eng::instance_exists(light));
  EXPECT_TRUE(closed_at(kFragX, kFragY).enemies_all);
  EXPECT_EQ(pieces(), 0);
  right_click(id);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(light)) << "its glow goes with it";
  EXPECT_EQ(pieces(), 1);
  const auto texts = all_of<obj_TextEmitter>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "Part collected!");
  // collect() creates the text at x + 16, so it starts at 656 and not at the fragment's corner.
  EXPECT_EQ(texts[0]->xstart, kCentreX);
  EXPECT_TRUE(any_crate_sound());
  EXPECT_EQ(controller().playerMode, 0);
  // destroy() has opened the cell that create() closed.
  EXPECT_FALSE(closed_at(kFragX, kFragY).enemies_all);
  EXPECT_EQ(stock("gold"), 0) << "nothing goes into the stock";
}

TEST_F(FragmentTest, WithinFortyEightButOutsideThirtyTwoPixelsTheClickIsTooFar) {
  // A gap of 40 lies between the two distances in the test's name.
  const eng::InstanceId id = start_by_fragment(40).id;
  right_click(id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(eng::as<obj_ObjectivePortalFragment>(id)->beingThresked, 0);
  EXPECT_EQ(pieces(), 0);
}

TEST_F(FragmentTest, OpenedDuringAPauseItIsTakenAtTheFirstUnpausedStep) {
  const eng::InstanceId id = start_by_fragment(20).id;
  // The pause stops step() but not right_released(), so the click opens the fragment and nothing
  // collects it yet.
  global.Paused = 1;
  right_click(id);
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(eng::as<obj_ObjectivePortalFragment>(id)->beingThresked, 1);
  EXPECT_EQ(controller().playerMode, 6);
  EXPECT_EQ(me().target, id);
  // Each of these steps returns at the pause check, before the opening is advanced or the bank is
  // tested.
  step(5);
  EXPECT_EQ(pieces(), 0);
  global.Paused = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(pieces(), 1);
  EXPECT_EQ(controller().playerMode, 0);
}

TEST_F(FragmentTest, LeavingAnOpenedFragmentClosesIt) {
  const eng::InstanceId id = start_by_fragment(20).id;
  global.Paused = 1;
  right_click(id);
  // He is moved while the game is still paused; otherwise the first running step would take the
  // fragment before he had left. The gap grows from 20 to 120 pixels.
  me().x -= 100;
  global.Paused = 0;
  step();
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(eng::as<obj_ObjectivePortalFragment>(id)->beingThresked, 0);
  EXPECT_EQ(controller().playerMode, 0);
  // The opening closed without calling collect(), so the bank is still full and take() did not
  // run.
  EXPECT_EQ(pieces(), 0);
}

}  // namespace
}  // namespace game::test
