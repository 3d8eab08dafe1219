// The lamps: lit from the step after their creation, the colour cycle of seven through the info
// box's command, and their end with their light.
#include "construction/construction_test_support.h"
#include "defences/lamps.h"
#include "engine/colour.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game::test {
namespace {

// Drives real lamps through creation, steps and button presses, then reads the result back from
// the lighting library rather than from the lamp. The helpers go from lamp to obj_Light to library
// handle, so they work only while the light instance exists. Each test calls start_building before
// it makes a lamp.
class LampTest : public GameTest {
 protected:
  template <class T>
  static T& make(double x = 640, double y = 320) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  static double lib(const obj_Lamp& l) { return eng::as<obj_Light>(l.light)->light; }
  static double colour(const obj_Lamp& l) { return glr_light_get_color(lib(l)); }
  static constexpr double kWhite = 16777215;
};

TEST_F(LampTest, ALampLightsUpTheStepAfterItIsMadeWithItsKindsLight) {
  start_building(0, 0);
  auto& lamp = make<obj_StreetLamp>(650, 330);
  auto& lantern = make<obj_SmallLight>(704, 320);
  // Made at 650, the lamp moves to 640, a multiple of the 32-pixel cell.
  EXPECT_EQ(lamp.x, 640);  // snapped
  EXPECT_EQ(lamp.title, "Street Lamp");
  EXPECT_EQ(lantern.title, "Lantern");
  EXPECT_EQ(lamp.startHealth, 20);
  EXPECT_EQ(lantern.startHealth, 10);
  EXPECT_EQ(lamp.targetPriority, 0.001);
  EXPECT_EQ(glr_light_get_intensity(lib(lamp)), 0.25);
  EXPECT_EQ(glr_light_get_intensity(lib(lantern)), 0.15);
  EXPECT_EQ(eng::as<obj_Light>(lamp.light)->fogMod, 2);
  EXPECT_EQ(eng::as<obj_Light>(lantern.light)->fogMod, 1);
  EXPECT_EQ(colour(lamp), kWhite);
  EXPECT_EQ(colour(lantern), eng::make_colour_rgb(255, 254, 100));
  // Alarm 0 was set to 1 on creation and has not run yet, so both lights exist but are still off.
  EXPECT_FALSE(eng::is_true(glr_light_get_active(lib(lamp))));
  EXPECT_FALSE(eng::is_true(glr_light_get_active(lib(lantern))));
  step();
  EXPECT_TRUE(eng::is_true(glr_light_get_active(lib(lamp))));
  EXPECT_TRUE(eng::is_true(glr_light_get_active(lib(lantern))));
}

TEST_F(LampTest, TheColourButtonWalksTheSevenColoursAndBackToWhite) {
  start_building(0, 0);
  auto& lantern = make<obj_SmallLight>();
  auto& lamp = make<obj_StreetLamp>(704, 320);
  step();
  // Eight presses cover the whole cycle and its wrap: the first gives 255, the seventh white, the
  // eighth 255 again.
  const double cycle[] = {255, 16776960, 65535, 8388736, 32768, 16711935, kWhite, 255};
  for (int i = 0; i < 8; ++i) {
    press_button("btnLightToggleColor", lantern.infoBox);
    EXPECT_EQ(colour(lantern), cycle[i]) << i;
    // The index is one ahead of the colour showing: after the first press it is 1, and after the
    // seventh (i = 6) it is back to 0.
    EXPECT_EQ(lantern.colorIndex, (i + 1) % 7) << i;
  }
  EXPECT_EQ(colour(lamp), kWhite);  // only the button's lamp changes
  EXPECT_EQ(lamp.colorIndex, 0);

  scr_light_next_color(eng::noone);  // names nobody
  EXPECT_EQ(colour(lamp), kWhite);
  // An object index is accepted in place of an instance id and reaches each instance of that kind,
  // here the single street lamp.
  scr_light_next_color(eng::object_index_of<obj_StreetLamp>());  // every street lamp
  EXPECT_EQ(colour(lamp), 255);
  EXPECT_EQ(colour(lantern), 255);  // the lantern was already one past red
  EXPECT_EQ(lantern.colorIndex, 1);
}

TEST_F(LampTest, ALampAtNoHitPointsFallsAndTakesItsLight) {
  start_building(0, 0);
  auto& lamp = make<obj_SmallLight>();
  // Both ids are copied first, because the step destroys the lamp and its reference can't be read
  // afterwards.
  const eng::InstanceId id = lamp.id, light = lamp.light;
  lamp.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(light));
}

}  // namespace
}  // namespace game::test
