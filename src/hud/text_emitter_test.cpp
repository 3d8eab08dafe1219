// Floating notices: their rise and fade, their icons, pausing, and the payment notices.
#include "hud/text_emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/pause.h"
#include "gui/face_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 400, kY = 300;

class TextEmitterTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_room(std::vector<eng::PlacedInstance>{});
  }
  /// A notice made as its creators make one, between two steps.
  static obj_TextEmitter& notice(const std::string& text, const std::string& resource = "none",
                                 double x = kX, double y = kY) {
    auto& t = *eng::as<obj_TextEmitter>(eng::instance_create<obj_TextEmitter>(x, y));
    t.text = text;
    t.resource = resource;
    return t;
  }
  static const obj_TextEmitter* alive(eng::InstanceId id) { return eng::as<obj_TextEmitter>(id); }
  static Log drawing(obj_TextEmitter& t) {
    return draws_of([&] { t.draw(); });
  }
  /// Whether the log holds the notice's text where it belongs beside its icon, left and top
  /// aligned, in the small font and the notice's colour.
  static bool drew_own_text(const Log& log, const obj_TextEmitter& t) {
    return drew_text(log, "fnt_SmallInterface", eng::fa_left, t.color, t.x + 18, t.y + 2, t.text,
                     eng::fa_top);
  }
};

TEST_F(TextEmitterTest, ANoticeRisesOpaqueForASecondThenFadesOutAndIsGoneAfterFortyFiveSteps) {
  const eng::InstanceId id = notice("+5", "gold").id;
  struct Point {
    int step;
    double alpha;
  };
  // One pixel up and right a step; alarm 0 fires in the 30th step, whose step already fades.
  const std::vector<Point> timeline = {
      {1, 1}, {29, 1}, {30, 14.0 / 15}, {31, 13.0 / 15}, {37, 7.0 / 15}, {44, 0},
  };
  int done = 0;
  for (const Point& p : timeline) {
    step(p.step - done);
    done = p.step;
    const obj_TextEmitter* t = alive(id);
    ASSERT_NE(t, nullptr) << "step " << p.step;
    EXPECT_DOUBLE_EQ(t->x, kX + p.step) << "step " << p.step;
    EXPECT_DOUBLE_EQ(t->y, kY - p.step) << "step " << p.step;
    EXPECT_NEAR(t->alpha, p.alpha, 1e-9) << "step " << p.step;
    EXPECT_EQ(t->fade, p.step >= 30 ? 1 : 0) << "step " << p.step;
  }
  step();
  EXPECT_EQ(alive(id), nullptr) << "gone in the 45th step";
}

TEST_F(TextEmitterTest, TheResourceWordChoosesTheIconAndTheTextKeepsItsPlaceBesideIt) {
  struct Case {
    const char* resource;
    double frame;  ///< -1: no icon
  };
  const Case cases[] = {
      {"food", 0}, {"gold", 1},  {"wood", 2},  {"population", 3}, {"health", 4},
      {"xp", 9},   {"none", -1}, {"Gold", -1}, {"stone", -1},
  };
  for (const Case& c : cases) {
    obj_TextEmitter& t = notice("12", c.resource);
    step();
    EXPECT_EQ(t.resourceIndex, c.frame) << c.resource;
    const Log log = drawing(t);
    EXPECT_TRUE(drew_own_text(log, t)) << c.resource;
    if (c.frame < 0) {
      EXPECT_EQ(sprite_draw_count(log, "spr_resourceIcons"), 0) << c.resource;
    } else {
      const auto icons = sprite_draws(log, "spr_resourceIcons", c.frame);
      ASSERT_EQ(icons.size(), 1u) << c.resource;
      // A 16-pixel icon with its corner at the notice's place, tilted a degree about that
      // corner, so its top-right corner rises a little above it.
      const double rise = 16 * std::sin(std::numbers::pi / 180);
      EXPECT_NEAR(icons[0].left, t.x, 0.01) << c.resource;
      EXPECT_NEAR(icons[0].top, t.y - rise, 0.01) << c.resource;
      EXPECT_NEAR(icons[0].right, t.x + 16 + rise, 0.01) << c.resource;
      EXPECT_NEAR(icons[0].bottom, t.y + 16, 0.01) << c.resource;
    }
    t.instance_destroy();
  }

  // A word outside the table leaves the icon the notice had.
  obj_TextEmitter& t = notice("3", "wood");
  step();
  t.resource = "stone";
  step();
  EXPECT_EQ(t.resourceIndex, 2);
}

TEST_F(TextEmitterTest, ANoticeWithoutTextShowsNullAndDrawsAtItsOwnOpacity) {
  auto& t = *eng::as<obj_TextEmitter>(eng::instance_create<obj_TextEmitter>(kX, kY));
  EXPECT_EQ(t.text, "null");
  EXPECT_EQ(t.resource, "none");
  EXPECT_EQ(t.color, eng::c_white);
  t.resource = "xp";
  step(35);
  const Log log = drawing(t);
  EXPECT_TRUE(drew_own_text(log, t));
  const auto icons = sprite_draws(log, "spr_resourceIcons", 9);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_NEAR(icons[0].alpha, t.alpha, 1.0 / 255);
  for (const auto& c : log)
    if (c.texture != eng::sprite_get_texture(eng::asset_get_index("spr_resourceIcons"), 9)) {
      EXPECT_NEAR(draw_box(c).alpha, t.alpha, 1.0 / 255) << "the text fades with the icon";
    }
  // The drawing leaves full opacity behind, and its font.
  EXPECT_EQ(eng::draw_get_alpha(), 1);
  EXPECT_EQ(eng::draw_get_font(), eng::asset_get_index("fnt_SmallInterface"));
}

TEST_F(TextEmitterTest, PausingHoldsAnOpaqueNoticeInPlaceButAFadingOneFadesOn) {
  const eng::InstanceId early = notice("early").id;
  step(5);
  const eng::InstanceId fading = notice("fading").id;
  step(27);  // the early one is 32 steps old and fading; the other 27 and opaque
  const double early_alpha = alive(early)->alpha;
  ASSERT_LT(early_alpha, 1);
  pause_game();
  step(100);
  const obj_TextEmitter* opaque = alive(fading);
  ASSERT_NE(opaque, nullptr);
  EXPECT_EQ(opaque->alpha, 1);
  EXPECT_EQ(opaque->x, kX + 27);
  EXPECT_EQ(opaque->y, kY - 27);
  const obj_TextEmitter* faded = alive(early);
  ASSERT_NE(faded, nullptr) << "its end waits for the resume";
  EXPECT_EQ(faded->x, kX + 32);
  EXPECT_LT(faded->alpha, 0) << "it fades on below nothing";
  EXPECT_NO_THROW(drawing(*eng::as<obj_TextEmitter>(early)));

  pause_game();
  step(2);
  EXPECT_EQ(alive(fading)->alpha, 1) << "its first second goes on from where it stood";
  EXPECT_EQ(alive(fading)->x, kX + 29);
  step();
  EXPECT_LT(alive(fading)->alpha, 1);
  step(9);
  EXPECT_NE(alive(early), nullptr);
  step();
  EXPECT_EQ(alive(early), nullptr) << "45 running steps after it came";
  step(4);
  EXPECT_NE(alive(fading), nullptr);
  step();
  EXPECT_EQ(alive(fading), nullptr);
}

TEST_F(TextEmitterTest, APaymentStacksARedMinusNoticePerCostInTheOrderGoldWoodFood) {
  struct Shown {
    double dy;
    const char* text;
    const char* resource;
  };
  struct Case {
    double gold, wood, food;
    std::vector<Shown> shown;
  };
  const Case cases[] = {
      {0, 30, 0, {{0, "-30", "wood"}}},
      {5, 30, 60, {{0, "-5", "gold"}, {20, "-30", "wood"}, {40, "-60", "food"}}},
      {10, 0, 7, {{0, "-10", "gold"}, {20, "-7", "food"}}},
      {-5, 0, 2.5, {{0, "-2.50", "food"}}},
      {0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::to_string(c.gold) + "/" + std::to_string(c.wood) + "/" + std::to_string(c.food);
    EXPECT_EQ(scr_cost_emitter(kX, kY, c.gold, c.wood, c.food), 0);
    const auto made = all_of<obj_TextEmitter>();
    ASSERT_EQ(made.size(), c.shown.size()) << name;
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i]->x, kX) << name;
      EXPECT_EQ(made[i]->y, kY + c.shown[i].dy) << name;
      EXPECT_EQ(made[i]->text, c.shown[i].text) << name;
      EXPECT_EQ(made[i]->resource, c.shown[i].resource) << name;
      EXPECT_EQ(made[i]->color, 255) << name;
    }
    for (obj_TextEmitter* t : made) t->instance_destroy();
  }

  // Seen: the minus amount in red beside the wood icon.
  scr_cost_emitter(kX, kY, 0, 30, 0);
  step();
  obj_TextEmitter& wood = the<obj_TextEmitter>();
  const Log log = drawing(wood);
  EXPECT_TRUE(drew_own_text(log, wood));
  EXPECT_EQ(sprite_draws(log, "spr_resourceIcons", 2).size(), 1u);
}

}  // namespace
}  // namespace game::test
