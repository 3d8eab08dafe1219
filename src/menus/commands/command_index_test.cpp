// The dispatcher's index: every command string the game's controls and hot keys can carry finds
// its action, by exact match only.
#include "menus/commands/command_index.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace game::test {
namespace {

// Every command, in the order the dispatcher knows them.
constexpr std::string_view kAllCommands[] = {
    "btnMainMenu", "btnQuit", "btnContinue", "btnMuteAudio", "btnMuteMusic", "btnResolution",
    "btnWebsite", "btnStartCampaign", "btnStartSurvival", "btnGotoTutorial", "btnGotoCampaign",
    "btnGotoSurvival", "btnGoToTopOfMainMenu", "btnGotoSettings",
    // the build panel
    "btnToggleBuild", "btnToggleObjectives", "btnBuildWall", "btnBuildTurret",
    "btnBuildHealingTurret", "btnBuildRepairTurret", "btnBuildHiddenSpikes", "btnBuildSLight",
    "btnBuildLLight", "btnBuildSearchlight", "btnBuildBarrel", "btnDelete", "btnBuildGrass",
    "btnBuildWater", "btnBuildDirt", "btnBuildBlueFlowers", "btnBuildRedFlowers", "btnBuildRocks",
    "btnBuildStone", "btnBuildDirtRoad", "btnBuildStoneRoad", "btnBuildRoughGrass",
    "btnBuildFarmland", "btnBuildDamageBoostPath", "btnBuildDefenseBoostPath",
    "btnBuildRegenBoostPath", "btnBuildMill", "btnBuildMine", "btnBuildWharf", "btnBuildFarm",
    "btnBuildGranary", "btnBuildTownCenter", "btnBuildArmory", "btnBuildForge", "btnBuildBarracks",
    "btnBuildFish", "btnBuildTree", "btnBuildBush", "btnBuildAutoturret", "btnBuildImmturret",
    "btnBuildTeleporter", "btnBuildFountain", "btnBuildPortalDisabler", "btnBuildWorkshop",
    "btnBuildDelete", "btnBuildTransporter",
    // windows and the game's flow
    "btnCloseWindow", "btnExit", "btnPause", "btnRestart", "btnSkipTutorial",
    // settings
    "btnSetting", "btnApplySettings", "btnApplySettingsExit", "btnOpenSettingsPanel",
    "btnCloseSettingsMenu", "btnToggleSettings",
    // the action bar and the HUD
    "btnToggleLog", "btnToggleFlashlight", "btnUseMedkit", "btnNextConstCategory", "btnConstTab",
    "btnSwapWeapon", "btnGarrison", "btnSwapKnife", "btnSwapPistol", "btnSwapAssault",
    "btnSwapShotgun", "btnSwapSniper",
    // recruits, the armory, colour and tuning
    "btnRecruitLumberjack", "btnRecruitFisherman", "btnRecruitMiner", "btnRecruitFarmer",
    "btnRecruitBuilder", "btnRecruitSoldier", "btnLightToggleColor", "btnTransporterChangeTuning",
    "btnBuyMedkit", "btnBuyAssault", "btnBuyRifle", "btnBuyShotgun", "btnToggleActionPanel",
    // the info box
    "btnDestroyStructure", "btnUpgradeStructure", "btnSleepStructure", "btnRepairStructure",
    "btnSetTarget", "btnFollowStay", "btnSetHome", "btnTransformUnit",
    // the pause menu's panels and the saved-game lists
    "btnClosePauseMenu", "btnOpenMissionPanel", "btnCloseMissionPanel", "btnOpenSaveScreen",
    "btnOpenSavePanel", "btnOpenLoadScreen", "btnOpenLoadPanel", "btnCloseSavePanel",
    "btnCloseLoadPanel", "btnSaveAndCloseSavePanel", "btnLoadAndCloseLoadPanel",
    "btnRadioMenuScrollDown", "btnRadioMenuScrollUp",
    // the forge
    "btnBuyDamageBoost1", "btnBuyHitpointsBoost1", "btnBuySpeedBoost1", "btnBuyRegenBoost1"};

TEST(CommandIndexTest, EveryCommandFindsAnActionAndNoneIsListedTwice) {
  EXPECT_EQ(std::size(kAllCommands), 121u);
  std::set<std::string_view> seen;
  for (const std::string_view command : kAllCommands) {
    SCOPED_TRACE(std::string(command));
    EXPECT_TRUE(seen.insert(command).second) << "listed twice";
    EXPECT_NE(find_command(command), nullptr);
  }
}

// A button and its twin do exactly the same.
TEST(CommandIndexTest, TwinCommandsShareOneAction) {
  const std::pair<std::string_view, std::string_view> twins[] = {
      {"btnOpenSettingsPanel", "btnCloseSettingsMenu"},
      {"btnOpenSettingsPanel", "btnToggleSettings"},
      {"btnOpenMissionPanel", "btnCloseMissionPanel"},
      {"btnOpenSaveScreen", "btnOpenSavePanel"},
      {"btnOpenLoadScreen", "btnOpenLoadPanel"}};
  for (const auto& [a, b] : twins) {
    SCOPED_TRACE(std::string(a) + " and " + std::string(b));
    EXPECT_NE(find_command(a), nullptr);
    EXPECT_EQ(find_command(a), find_command(b));
  }
}

// Letter case, blanks and prefixes count; the recruitment slots' command is none of the game's.
TEST(CommandIndexTest, ANearMissFindsNoAction) {
  for (const std::string_view miss :
       {"btnmainmenu", "BTNMAINMENU", "btnMainMenu ", " btnMainMenu", "btnMainMen", "btnMainMenus",
        "", "null", "btn", "btnRecruitmentSlot", "btnBuildWall\n", "btnSwapKnife2"}) {
    SCOPED_TRACE("\"" + std::string(miss) + "\"");
    EXPECT_EQ(find_command(miss), nullptr);
  }
}

}  // namespace
}  // namespace game::test
