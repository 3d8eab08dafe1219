// The build panel's catalogue.
#include "hud_panels/build_catalogue.h"

#include "engine/input.h"

namespace game {

namespace {

constexpr BuildButtonEntry kMilitary[] = {
    {"btnBuildWall", "Wall"},
    {"btnBuildTurret", "Pulser"},
    {"btnBuildHealingTurret", "Healing Pulser"},
    {"btnBuildAutoturret", "Autoturret"},
    {"btnBuildImmturret", "Immobilization Turret"},
    {"btnBuildRepairTurret", "Repair Turret"},
    {"btnBuildPortalDisabler", "Portal Disabler"},
    {"btnBuildBarracks", "Barracks"},
    {"btnBuildArmory", "Armory"},
    {"btnBuildForge", "Forge"},
    {"btnBuildTeleporter", "Teleporter"},
    {"btnBuildFountain", "Fountain"},
    {"btnBuildHiddenSpikes", "Hidden Spikes"},
};

// Fish, trees and bushes are planted as the buildings are placed.
constexpr BuildButtonEntry kEconomy[] = {
    {"btnBuildMill", "Lumber Mill"},
    {"btnBuildMine", "Mining Camp"},
    {"btnBuildWharf", "Fishing Wharf"},
    {"btnBuildWorkshop", "Workshop"},
    {"btnBuildGranary", "Granary"},
    {"btnBuildFarm", "Farm"},
    {"btnBuildTownCenter", "Town Shelter"},
    {"btnBuildFish", "Fish"},
    {"btnBuildTree", "Tree"},
    {"btnBuildBush", "Bush"},
};

// The boost paths, roads and ground from "Damage Boost Path" on lay ground tiles.
constexpr BuildButtonEntry kTown[] = {
    {"btnBuildSLight", "Small Light"},
    {"btnBuildLLight", "Large Light"},
    {"btnBuildSearchlight", "Searchlight"},
    {"btnBuildDamageBoostPath", "Damage Boost Path"},
    {"btnBuildDefenseBoostPath", "Defense Boost Path"},
    {"btnBuildRegenBoostPath", "Health Regeneration Boost Path"},
    {"btnBuildDirtRoad", "Dirt Road"},
    {"btnBuildStoneRoad", "Stone Road"},
    {"btnBuildGrass", "Grass"},
    {"btnBuildWater", "Water"},
    {"btnBuildDirt", "Dirt"},
    {"btnBuildBlueFlowers", "Blue Flowers"},
    {"btnBuildRedFlowers", "Red Flowers"},
};

constexpr const char* kTitles[kBuildCategoryCount] = {"Military", "Economy", "Town"};

constexpr int kHotKeys[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', eng::vk_minus,
                            eng::vk_equals};

}  // namespace

std::span<const BuildButtonEntry> build_catalogue(int category) {
  switch (category) {
    case 0:
      return kMilitary;
    case 1:
      return kEconomy;
    case 2:
      return kTown;
    default:
      return {};
  }
}

const char* build_category_title(int category) {
  return category >= 0 && category < kBuildCategoryCount ? kTitles[category] : "";
}

int build_hot_key(int n) {
  constexpr int kKeyed = sizeof(kHotKeys) / sizeof(kHotKeys[0]);
  return n >= 0 && n < kKeyed ? kHotKeys[n] : eng::vk_nokey;
}

}  // namespace game
