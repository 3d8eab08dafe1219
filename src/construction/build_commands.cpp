// The build commands' table.
#include "construction/build_commands.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "render/path_tiles.h"

namespace game {
namespace {

// One constant table describes what each build command places and how its button looks, and the
// functions after it are views of that table. Lookups go by command, by the name of what is
// placed, or by category, and hand out pointers and spans into the table itself, which stay valid
// for the whole run and need no freeing. The same rows are also turned into large and small button
// faces and passed to add_face_rows. The order of rows matters, since a category is returned as
// one unbroken run.
constexpr auto kMilitary = BuildCategory::Military, kEconomy = BuildCategory::Economy,
               kTown = BuildCategory::Town, kUnlisted = BuildCategory::None;
constexpr auto kObject = BuildMode::Object, kTile = BuildMode::Tile;
constexpr auto kCentred = FaceLook::Centred, kOnCentre = FaceLook::OnCentre,
               kCornerOnCentre = FaceLook::CornerOnCentre, kStretched = FaceLook::Stretched;
// These fill a tile's biome flag. With true, the face rows carry no sheet name; with false, they
// name bgd_EnvironmentTiles.
constexpr bool kBiome = true, kGrassland = false;
constexpr double kFloor = kFloorLayerDepth, kPath = kPathLayerDepth;

// Keep the rows of a category together, or build_commands_in will miss those after the first gap.
// Object rows give a large face and may add a small one; a row without the second group, such as
// obj_Forge, has no small face. Tile rows leave both groups empty and give the tile instead: flag,
// left, top, layer depth and, where wanted, true for a small face. So tile_DefenseBoost takes its
// picture from 32, 224 and has no small face.
constexpr BuildCommand kCommands[] = {
    // Military.
    {"btnBuildWall", "Wall", kMilitary, kObject, "obj_Wall", {kCentred, "spr_Wall"}, {"spr_Wall"}},
    {"btnBuildTurret", "Pulser", kMilitary, kObject, "obj_Tower",
     {kCentred, "spr_Wall", 0, "spr_Tower"}, {"spr_Tower"}},
    {"btnBuildHealingTurret", "Healing Pulser", kMilitary, kObject, "obj_HealingTower",
     {kCentred, "spr_Wall", 0, "spr_HealingTower"}},
    {"btnBuildAutoturret", "Autoturret", kMilitary, kObject, "obj_AutoTurret",
     {kOnCentre, "spr_AutoTurret", 2}, {"spr_AutoTurret", 2}},
    {"btnBuildImmturret", "Immobilization Turret", kMilitary, kObject, "obj_ImmTurret",
     {kOnCentre, "spr_ImmTurret", 2}, {"spr_ImmTurret", 2}},
    {"btnBuildRepairTurret", "Repair Turret", kMilitary, kObject, "obj_RepairTurret",
     {kOnCentre, "spr_RepairTurret", 2}},
    {"btnBuildPortalDisabler", "Portal Disabler", kMilitary, kObject, "obj_PortalDisabler",
     {kCentred, "spr_PortalDisabler"}, {"spr_PortalDisabler"}},
    {"btnBuildBarracks", "Barracks", kMilitary, kObject, "obj_Barracks",
     {kStretched, "spr_Barracks"}, {"spr_StrucIcons", 10}},
    {"btnBuildArmory", "Armory", kMilitary, kObject, "obj_Armory", {kStretched, "spr_Armory"},
     {"spr_AssultAmmo"}},
    {"btnBuildForge", "Forge", kMilitary, kObject, "obj_Forge", {kStretched, "spr_Forge"}},
    {"btnBuildTeleporter", "Teleporter", kMilitary, kObject, "obj_Teleporter",
     {kStretched, "spr_Teleporter", 2}, {"spr_Teleporter", 2}},
    {"btnBuildFountain", "Fountain", kMilitary, kObject, "obj_HealingFountain",
     {kStretched, "spr_Fountain", 2}, {"spr_Fountain", 2}},
    {"btnBuildHiddenSpikes", "Hidden Spikes", kMilitary, kObject, "obj_HiddenSpikes",
     {kCornerOnCentre, "spr_HiddenSpikes"}},
    // Economy. Fish, trees and bushes are planted as the buildings are placed.
    {"btnBuildMill", "Lumber Mill", kEconomy, kObject, "obj_LumberCamp",
     {kStretched, "spr_LumberCamp"}, {"spr_StrucIcons", 5}},
    {"btnBuildMine", "Mining Camp", kEconomy, kObject, "obj_MiningCamp",
     {kStretched, "spr_MiningCamp"}, {"spr_StrucIcons", 6}},
    {"btnBuildWharf", "Fishing Wharf", kEconomy, kObject, "obj_Wharf", {kStretched, "spr_Wharf"},
     {"spr_StrucIcons", 7}},
    {"btnBuildWorkshop", "Workshop", kEconomy, kObject, "obj_Workshop",
     {kStretched, "spr_Workshop"}, {"spr_Workshop", 2}},
    {"btnBuildGranary", "Granary", kEconomy, kObject, "obj_Granary", {kStretched, "spr_Granary"},
     {"spr_Granary"}},
    {"btnBuildFarm", "Farm", kEconomy, kObject, "obj_Farm", {kStretched, "spr_FarmSmall", 4},
     {"spr_FarmSmall", 4}},
    {"btnBuildTownCenter", "Town Shelter", kEconomy, kObject, "obj_TownHall",
     {kStretched, "spr_TownHall"}, {"spr_StrucIcons", 11}},
    {"btnBuildFish", "Fish", kEconomy, kObject, "obj_Fish", {kStretched, "spr_StrucIcons", 14},
     {"spr_StrucIcons", 14}},
    {"btnBuildTree", "Tree", kEconomy, kObject, "obj_Tree", {kStretched, "spr_Tree"},
     {"spr_Tree"}},
    {"btnBuildBush", "Bush", kEconomy, kObject, "obj_BerryBush", {kCentred, "spr_BerryBush"},
     {"spr_BerryBush"}},
    // Town. The boost paths are always the grassland's ground, whatever the map's biome.
    {"btnBuildSLight", "Small Light", kTown, kObject, "obj_SmallLight",
     {kCentred, "spr_SmallLight"}, {"spr_SmallLight"}},
    {"btnBuildLLight", "Large Light", kTown, kObject, "obj_StreetLamp",
     {kCentred, "spr_StreetLamp"}, {"spr_StreetLamp"}},
    {"btnBuildSearchlight", "Searchlight", kTown, kObject, "obj_Searchlight",
     {kOnCentre, "spr_Searchlight", 2}},
    {"btnBuildDamageBoostPath", "Damage Boost Path", kTown, kTile, "tile_DamageBoost", {}, {},
     {kGrassland, 0, 224, kPath}},
    {"btnBuildDefenseBoostPath", "Defense Boost Path", kTown, kTile, "tile_DefenseBoost", {}, {},
     {kGrassland, 32, 224, kPath}},
    {"btnBuildRegenBoostPath", "Health Regeneration Boost Path", kTown, kTile, "tile_RegenBoost",
     {}, {}, {kGrassland, 64, 224, kPath}},
    {"btnBuildDirtRoad", "Dirt Road", kTown, kTile, "tile_DirtRoad", {}, {},
     {kBiome, 32, 64, kPath, true}},
    {"btnBuildStoneRoad", "Stone Road", kTown, kTile, "tile_StoneRoad", {}, {},
     {kBiome, 0, 64, kPath, true}},
    {"btnBuildGrass", "Grass", kTown, kTile, "tile_Grass", {}, {}, {kBiome, 0, 0, kFloor, true}},
    {"btnBuildWater", "Water", kTown, kTile, "tile_Water", {}, {}, {kBiome, 32, 0, kFloor, true}},
    {"btnBuildDirt", "Dirt", kTown, kTile, "tile_Dirt", {}, {}, {kBiome, 64, 0, kFloor, true}},
    {"btnBuildBlueFlowers", "Blue Flowers", kTown, kTile, "tile_BlueFlowers", {}, {},
     {kBiome, 0, 32, kFloor, true}},
    {"btnBuildRedFlowers", "Red Flowers", kTown, kTile, "tile_RedFlowers", {}, {},
     {kBiome, 32, 32, kFloor, true}},
    // Not in the build panel.
    {"btnBuildBarrel", "", kUnlisted, kObject, "obj_Barrel", {kCentred, "spr_Barrel"},
     {"spr_Barrel"}},
    {"btnBuildTransporter", "", kUnlisted, kObject, "obj_Transporter",
     {kStretched, "spr_Transporter"}},
    {"btnBuildRocks", "", kUnlisted, kTile, "tile_Rocks", {}, {}, {kBiome, 64, 32, kFloor, true}},
    {"btnBuildStone", "", kUnlisted, kTile, "tile_Stone", {}, {}, {kBiome, 64, 64, kFloor, true}},
    {"btnBuildRoughGrass", "", kUnlisted, kTile, "tile_RoughGrass", {}, {},
     {kBiome, 64, 96, kFloor, true}},
    {"btnBuildFarmland", "", kUnlisted, kTile, "tile_Farmland", {}, {},
     {kBiome, 64, 128, kFloor, true}},
};

// An object's face is copied from its row, including the sprite laid over it, while a tile's face
// is built from its position in the sheet. The zeros before the overlay fill the left and top that
// only tiles use.
FaceRow large_face(const BuildCommand& c) {
  if (c.mode == BuildMode::Object)
    return {c.command, c.face.look, c.face.sprite, c.face.frame, 0, 0, c.face.over};
  // A null sheet marks a tile that depends on the biome, so no fixed name can be stored.
  // tile_RegenBoost gives bgd_EnvironmentTiles at 64, 224; tile_Dirt gives null at 64, 0.
  return {c.command, FaceLook::Tile, c.tile.biome ? nullptr : "bgd_EnvironmentTiles", 0,
          c.tile.left, c.tile.top};
}

// The two modes record this differently: an object has a small face when its small sprite is
// named, a tile when its flag is set.
bool has_small_face(const BuildCommand& c) {
  return c.mode == BuildMode::Object ? c.small.sprite != nullptr : c.tile.small_face;
}

// Call this only when has_small_face is true, since otherwise an object's row would carry a null
// sprite.
FaceRow small_face(const BuildCommand& c) {
  // The small face is stretched whatever the large one does. obj_AutoTurret is drawn on its centre
  // when large but stretched when small, both from frame 2.
  if (c.mode == BuildMode::Object)
    return {c.command, FaceLook::Stretched, c.small.sprite, c.small.frame};
  return {c.command, FaceLook::ShrunkTile, c.tile.biome ? nullptr : "bgd_EnvironmentTiles", 0,
          c.tile.left, c.tile.top};
}

}  // namespace

std::span<const BuildCommand> build_commands() {
  return kCommands;
}

std::span<const BuildCommand> build_commands_in(BuildCategory category) {
  // Unlisted rows exist in the table but are not offered as a category, so asking for None gives
  // an empty span instead of those rows.
  if (category == BuildCategory::None) return {};
  const auto in = [&](const BuildCommand& c) { return c.category == category; };
  const BuildCommand* first = std::find_if(std::begin(kCommands), std::end(kCommands), in);
  // The run ends at the first row of another category: Economy starts at btnBuildMill and stops
  // before btnBuildSLight. If no row matches, first is already the end, the second search stays
  // there and the span is empty.
  const BuildCommand* last = std::find_if_not(first, std::end(kCommands), in);
  return {first, last};
}

// The match is exact, including case, and an unknown command gives null, so the result must be
// tested before use.
const BuildCommand* find_build_command(std::string_view command) {
  for (const BuildCommand& c : kCommands)
    if (command == c.command) return &c;
  return nullptr;
}

// This is the reverse lookup, from what is placed to its command. Should two rows ever place the
// same name, the earlier one is returned.
const BuildCommand* find_build_command_placing(std::string_view placed) {
  for (const BuildCommand& c : kCommands)
    if (placed == c.placed) return &c;
  return nullptr;
}

// Gives the placed name as the build mode, so btnBuildMill yields obj_LumberCamp. An unknown
// command yields an empty string, which spares the caller a null test.
std::string build_mode_of_command(const std::string& command) {
  const BuildCommand* c = find_build_command(command);
  return c ? c->placed : "";
}

void add_build_command_faces() {
  // The rows are built on the first call only and kept for the rest of the run; later calls pass
  // the same two lists again.
  static const auto [large, small] = [] {
    std::vector<FaceRow> l, s;
    for (const BuildCommand& c : kCommands) {
      l.push_back(large_face(c));
      // Every command gets a large row, but only some get a small one, so the two lists differ in
      // length and must not be paired by index.
      if (has_small_face(c)) s.push_back(small_face(c));
    }
    return std::pair{l, s};
  }();
  // Both lists use the same command names, so the size passed here is what tells a command's two
  // faces apart.
  add_face_rows(FaceSize::Large, large);
  add_face_rows(FaceSize::Small, small);
}

}  // namespace game
