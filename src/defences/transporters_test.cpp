// The colour network: transporters join red and pair up, tuning moves a member on and unpairs its
// old colour, a full colour refuses a third, and a destroyed member keeps its place.
#include "construction/construction_test_support.h"
#include "defences/transporters.h"
#include "engine/colour.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game::test {
namespace {

class TransporterTest : public GameTest {
 protected:
  static obj_Transporter& make(double x) {
    return *eng::as<obj_Transporter>(eng::instance_create<obj_Transporter>(x, 640));
  }
  static int members(double c) {
    return eng::ds_list_size(eng::first<obj_TransporterController>()->list_of(c));
  }
  static double colour(const obj_Transporter& t) {
    return glr_light_get_color(eng::as<obj_Light>(t.light)->light);
  }
};

TEST_F(TransporterTest, TransportersPairInRedAndATuningMovesOneOnAndUnpairsItsOldColour) {
  start_building(0, 0);
  EXPECT_FALSE(eng::first<obj_TransporterController>());  // made by the first member
  auto& a = make(640);
  auto& b = make(768);
  auto& c = make(896);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TransporterController>()), 1);
  EXPECT_EQ(a.connection, b.id);
  EXPECT_EQ(b.connection, a.id);
  EXPECT_EQ(c.connection, eng::noone);  // red was full
  EXPECT_EQ(members(0), 2);
  EXPECT_EQ(a.image_index, 0);
  EXPECT_EQ(colour(a), eng::make_colour_rgb(255, 254, 100));  // the light's own until tuned
  EXPECT_FALSE(eng::is_true(glr_light_get_active(eng::as<obj_Light>(a.light)->light)));
  step();
  EXPECT_TRUE(eng::is_true(glr_light_get_active(eng::as<obj_Light>(a.light)->light)));

  scr_transporter_next_tuning(c.id);  // alone into aqua
  EXPECT_EQ(c.colorIndex, 1);
  press_button("btnTransporterChangeTuning", a.infoBox);  // out of the red pair, to c
  EXPECT_EQ(a.colorIndex, 1);
  EXPECT_EQ(a.connection, c.id);
  EXPECT_EQ(c.connection, a.id);
  EXPECT_EQ(b.connection, eng::noone);  // left alone in red
  EXPECT_EQ(members(0), 1);
  EXPECT_EQ(a.image_index, 1);
  EXPECT_EQ(colour(a), 16776960);

  scr_transporter_next_tuning(b.id);  // into full aqua: recoloured, in no list
  EXPECT_EQ(b.colorIndex, 1);
  EXPECT_EQ(b.image_index, 1);
  EXPECT_EQ(colour(b), 16776960);
  EXPECT_EQ(b.connection, eng::noone);
  EXPECT_EQ(members(0), 0);
  EXPECT_EQ(members(1), 2);
  scr_transporter_next_tuning(b.id);
  EXPECT_EQ(colour(b), 65535);
  EXPECT_EQ(members(2), 1);
  scr_transporter_next_tuning(b.id);  // from yellow back to red
  EXPECT_EQ(b.colorIndex, 0);
  EXPECT_EQ(colour(b), 255);
  EXPECT_EQ(members(0), 1);
  EXPECT_EQ(members(2), 0);
  scr_transporter_next_tuning(eng::noone);  // names nobody: nothing changes
  EXPECT_EQ(b.colorIndex, 0);
}

TEST_F(TransporterTest, ADestroyedMemberKeepsItsPlaceAndItsPartnersConnection) {
  start_building(0, 0);
  auto& a = make(640);
  const eng::InstanceId gone = make(768).id;
  eng::instance_destroy(gone);
  EXPECT_EQ(a.connection, gone);
  EXPECT_EQ(members(0), 2);
  auto& late = make(896);  // red still counts two
  EXPECT_EQ(late.connection, eng::noone);
  scr_transporter_next_tuning(a.id);  // the dead id stays alone in red
  EXPECT_EQ(members(0), 1);
  scr_transporter_next_tuning(late.id);
  scr_transporter_next_tuning(late.id);
  scr_transporter_next_tuning(late.id);  // back in red, paired with a connection to nowhere
  EXPECT_EQ(late.connection, gone);
}

}  // namespace
}  // namespace game::test
