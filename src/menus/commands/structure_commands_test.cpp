// The info box's orders for a soldier: the home and the target wait for the next click on the
// map, and the later order replaces the earlier one; on open ground only a home moves him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "game/controller.h"
#include "hud/info_box_owner.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

using StructureCommandTest = GameTest;

TEST_F(StructureCommandTest, TheLastOrderBeforeTheMapClickIsTheOneGiven) {
  struct Case {
    std::vector<const char*> commands;
    double cursorMode;
    bool homeMoves;
  };
  for (const Case& c : {Case{{"btnSetHome"}, 3, true}, Case{{"btnSetTarget"}, 2, false},
                        Case{{"btnSetHome", "btnSetTarget"}, 2, false},
                        Case{{"btnSetTarget", "btnSetHome"}, 3, true}}) {
    SCOPED_TRACE(std::string(c.commands.front()) + " first of " +
                 std::to_string(c.commands.size()));
    fresh();
    start_building(0, 0);
    auto& soldier = *eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(900, 600));
    const eng::InstanceId box = dynamic_cast<const InfoBoxOwner&>(soldier).infoBox;
    for (const char* command : c.commands) press_button(command, box);
    EXPECT_EQ(controller().cursorMode, c.cursorMode);
    EXPECT_EQ(controller().targetFor, soldier.id);
    const double homeX = soldier.homeX;
    click_at(1200, 700);
    EXPECT_EQ(controller().cursorMode, 0) << "the map click gave the order";
    EXPECT_EQ(soldier.homeX == 1200, c.homeMoves);
    if (!c.homeMoves) {
      EXPECT_EQ(soldier.homeX, homeX);
    }
  }
}

}  // namespace
}  // namespace game::test
