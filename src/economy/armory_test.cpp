// The armory: its buy commands sell medkits and ammunition at prices that fall with its level.
#include "construction/upgrades.h"
#include "economy/hubs.h"
#include "engine/ds.h"
#include "game/controller.h"
#include "game/stock.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "player/player.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

class ArmoryTest : public SettlerTest {
 protected:
  static void set_stock(double gold, double wood) {
    add_to_stock("gold", gold - stock("gold"));
    add_to_stock("wood", wood - stock("wood"));
  }
  /// A left click on a buy button of the armory's info box, through the window.
  void buy(const char* command) {
    auto& button = *eng::as<obj_Btn>(eng::instance_create<obj_BtnSquare>(400, 200));
    button.uiControlName = command;
    button.master = the<obj_Armory>().infoBox;
    step();
    left_click(button.id);
    eng::instance_destroy(button.id);
  }
  static double rounds(const char* weapon) {
    return eng::ds_map_find_value(the<obj_Player>().weaponMap, weapon).real();
  }
  static double medkits() {
    return eng::ds_map_find_value(the<obj_Controller>().itemMap, "medkits").real();
  }
};

TEST_F(ArmoryTest, PricesFallFiftyALevelAndEachBuyAddsItsGoods) {
  start_commander(200, 200, {at("obj_Armory", 800, 800)});
  auto& armory = the<obj_Armory>();
  EXPECT_EQ(armory.hp, 300);
  EXPECT_EQ(armory.maxLevel, 3);
  struct Case {
    double gold_after_medkit, wood_after_medkit, gold_after_rifle;
  };
  const Case cases[] = {{850, 850, 700}, {900, 900, 800}, {950, 950, 900}};  // levels 1, 2, 3
  for (const Case& c : cases) {
    set_stock(1000, 1000);
    const double kits = medkits(), ar = rounds("assaultRifle");
    buy("btnBuyMedkit");
    EXPECT_EQ(stock("gold"), c.gold_after_medkit) << armory.level;
    EXPECT_EQ(stock("wood"), c.wood_after_medkit);
    EXPECT_EQ(medkits(), kits + 1);
    buy("btnBuyAssault");
    EXPECT_EQ(stock("gold"), c.gold_after_rifle);
    EXPECT_EQ(stock("wood"), c.wood_after_medkit);  // ammunition takes no wood
    EXPECT_EQ(rounds("assaultRifle"), ar + 100);
    scr_perform_structure_upgrade(armory.id);
  }
  // The two dearer rounds cost the same and come twenty at a time, so each buy is checked alone
  // against both counts: a button selling the other's rounds shows only this way.
  const struct {
    const char* command;
    double shotgun, rifle;
  } upper_goods[] = {{"btnBuyShotgun", 20, 0}, {"btnBuyRifle", 0, 20}};
  for (const auto& c : upper_goods) {
    SCOPED_TRACE(c.command);
    set_stock(1000, 1000);
    const double shells = rounds("shotgun"), sniper = rounds("rifle");
    buy(c.command);
    EXPECT_EQ(rounds("shotgun"), shells + c.shotgun);
    EXPECT_EQ(rounds("rifle"), sniper + c.rifle);
  }
}

TEST_F(ArmoryTest, AShortStockBuysNothingAndAnExactOneIsEnough) {
  start_commander(200, 200, {at("obj_Armory", 800, 800)});
  set_stock(149, 1000);
  const double kits = medkits();
  buy("btnBuyMedkit");
  EXPECT_EQ(medkits(), kits);
  EXPECT_EQ(stock("gold"), 149);
  set_stock(150, 150);
  buy("btnBuyMedkit");
  EXPECT_EQ(medkits(), kits + 1);
  EXPECT_EQ(stock("gold"), 0);
  EXPECT_EQ(stock("wood"), 0);
  scr_buy_from_armory(the<obj_Armory>().id, 1);  // the pistol is not sold
  scr_buy_from_armory(eng::noone, 0);
  EXPECT_EQ(medkits(), kits + 1);
}

}  // namespace
}  // namespace game::test
