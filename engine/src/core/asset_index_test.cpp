// The checked-in index lists and asset manifest of data/: the indices the game relies on, the
// orders its events rely on, and that the manifest, the lists and the data sprites agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace eng {
namespace {

// The folder is fixed at compile time by THRESKED_SOURCE_DIR, so the tests check the source tree's
// own data.
const std::string kData = std::string(THRESKED_SOURCE_DIR) + "/data";

// A file that can't be opened gives an empty string and no error here. A missing index list then
// reads as one without entries, and nlohmann's parse throws on a missing manifest.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct IndexList {
  // Where a name repeats, the index of its first line stays, as the later line goes to problems
  // instead.
  std::map<std::string, int> index_of;
  std::vector<std::string> problems;  ///< repeated names or indices, malformed lines
};

// Read independently of the engine's reader, which lets a later line win.
IndexList read_index_list(const std::string& kind) {
  IndexList list;
  std::set<int> seen;
  std::istringstream in(read_text(kData + "/index/" + kind + ".tsv"));
  std::string line;
  while (std::getline(in, line)) {
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    // The \r is there for files with Windows line ends, whose blank lines would otherwise count as
    // malformed.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream ls(line);
    int index = -1;
    std::string name, extra;
    // A line must hold exactly two words, the first a number from 0 up: "7 spr_a" passes, while
    // "7", "-7 spr_a" and "7 spr_a old" are reported. The third read is meant to fail, and extra
    // only catches a surplus word.
    if (!(ls >> index >> name) || (ls >> extra) || index < 0) {
      list.problems.push_back(kind + ": bad line '" + line + "'");
    } else if (!seen.insert(index).second || list.index_of.count(name)) {
      // The index went into seen before the name was looked at. After "3 a" and "4 a", a later "4
      // b" is therefore reported as well, though index 4 was never stored.
      list.problems.push_back(kind + ": " + name + " or index " + std::to_string(index) +
                              " repeats");
    } else {
      list.index_of[name] = index;
    }
  }
  // Problems are returned rather than asserted here, so a caller that only needs the indices can
  // ignore them.
  return list;
}

const char* const kKinds[] = {"sprites", "backgrounds", "sounds", "fonts",  "shaders",
                              "paths",   "timelines",   "rooms",  "objects"};

TEST(AssetIndex, ListsAreWellFormedAndTheManifestLoads) {
  for (const char* kind : kKinds) {
    const IndexList list = read_index_list(kind);
    EXPECT_TRUE(list.problems.empty()) << ::testing::PrintToString(list.problems);
  }
  AssetRegistry registry;
  // load() returns true only if no file was refused and each name in the manifest's five sections
  // was found in its list.
  EXPECT_TRUE(registry.load(kData));
  // AssetRegistry::load() leaves the object list out, so it is checked through the registry that
  // takes it.
  ObjectRegistry objects_list;
  EXPECT_TRUE(objects_list.load_index_list(read_text(kData + "/index/objects.tsv")));
  // count() is the highest index plus one, gaps included, so this asks for a sprite index of at
  // least 300, not for 301 sprites.
  EXPECT_GT(registry.count(AssetKind::Sprite), 300);
  EXPECT_GT(registry.count(AssetKind::Sound), 250);
}

// The check runs one way: a name may stand in an index list without a manifest entry, but not the
// reverse, because load() returns false for such a manifest.
TEST(AssetIndex, EveryManifestEntryIsInItsIndexList) {
  const auto manifest = nlohmann::json::parse(read_text(kData + "/assets.json"));
  for (const char* kind : {"sprites", "backgrounds", "sounds", "fonts", "shaders"}) {
    const IndexList list = read_index_list(kind);
    // This has to stop the test, since reading an absent key of a const JSON object with [] is
    // undefined.
    ASSERT_TRUE(manifest.contains(kind)) << kind;
    for (const auto& [name, entry] : manifest[kind].items())
      EXPECT_TRUE(list.index_of.count(name)) << kind << ": " << name << " has no index";
  }
}

// The kind must be spelled as in kKinds, because it is the key under which StatedIndicesHold looks
// up the list.
struct StatedIndex {
  const char* kind;
  const char* name;
  int index;
};

// Indices the game stores in saves, hard-codes or relies on for event order.
const StatedIndex kStated[] = {
    {"objects", "obj_Barrier", 0},
    {"objects", "obj_Buff", 19},
    {"objects", "obj_PlayerNPC", 20},
    {"objects", "obj_PlayerSoldierBattalion", 21},
    {"objects", "obj_PlayerSoldier", 22},
    {"objects", "obj_HeroParent", 29},
    {"objects", "obj_Kestermole", 31},
    {"objects", "obj_Elswerth", 32},
    {"objects", "obj_Scientist", 33},
    {"objects", "obj_ZezeruBuilder", 34},
    {"objects", "obj_GenericEnemy", 43},
    {"objects", "obj_AmbientBeetle", 45},
    {"objects", "obj_AmbientDeer", 46},
    {"objects", "obj_AmbientHerd", 47},
    {"objects", "obj_AmbientHerdBeetle", 48},
    {"objects", "obj_AmbientHerdDeer", 49},
    {"objects", "obj_PSoldierAIController", 53},
    {"objects", "obj_FogOfWar", 66},
    {"objects", "obj_Wall", 91},
    {"objects", "obj_TowerPulse", 97},
    {"objects", "obj_RepairTurret", 107},
    {"objects", "obj_PortalDisabler", 108},
    {"objects", "obj_MarbleWall", 109},
    {"objects", "obj_HiddenSpikes", 111},
    {"objects", "obj_PlayerStructure", 123},
    {"objects", "obj_PlayerBuilding", 124},
    {"objects", "obj_Structure", 125},
    {"objects", "obj_EnemyStructure", 127},
    {"objects", "obj_AoE", 184},
    {"objects", "obj_Projectile", 186},
    {"objects", "obj_PlayerMeleeCone", 191},
    {"objects", "obj_FoWController", 196},
    {"objects", "obj_WaterAnimationTile", 242},
    {"objects", "obj_DeepWater", 243},
    {"objects", "obj_FadeToBlack", 280},
    {"objects", "obj_DialogController", 283},
    {"objects", "obj_CutsceneFade", 284},
    {"objects", "obj_textbox", 285},
    {"objects", "ui_editbox", 363},
    {"objects", "ui_keyboard", 374},
    {"objects", "obj_lut_start", 378},
    {"objects", "obj_lut_stop", 379},
    {"objects", "obj_BrightnessShader", 385},
    {"sprites", "spr_ZombieBody", 67},
    {"sprites", "spr_ZezeruMeleeWalk", 112},
    {"sprites", "spr_ZezeruMeleeDeath", 113},
    {"sprites", "spr_ZezeruMeleeAttack", 114},
    {"sprites", "spr_ArmorDrop", 247},
    {"sprites", "spr_Health", 248},
    {"sprites", "spr_Pistol", 249},
    {"sprites", "spr_Shotgun", 250},
    {"sprites", "spr_AssultRifle", 252},
    {"sprites", "spr_Rifle", 253},
    {"sprites", "spr_ui", 314},
    {"backgrounds", "bgd_EnvironmentTiles", 2},
    {"backgrounds", "bgd_concept_art_main", 13},
    {"fonts", "fnt_Interface", 0},
    {"fonts", "fnt_InterfaceLarge", 2},
    {"shaders", "sh_lut", 19},
    {"shaders", "sh_saturation", 56},
    {"timelines", "tml_P01M01_cutscene", 0},
    {"timelines", "tml_P01M01", 1},
    {"timelines", "tml_P01M02", 2},
    {"rooms", "rm_MainMenu", 0},
    {"rooms", "rm_P01M01", 1},
    {"rooms", "rm_P01M04", 4},
    {"rooms", "rm_P02M01", 5},
    {"rooms", "rm_P03M01", 9},
    {"rooms", "rm_P04M01", 13},
    {"rooms", "rm_P04M03", 15},
    {"rooms", "rm_P05M01", 16},
    {"rooms", "rm_P05M04", 19},
    {"rooms", "rm_StoryIntro", 32},
};

TEST(AssetIndex, StatedIndicesHold) {
  std::map<std::string, IndexList> lists;
  for (const char* kind : kKinds) lists[kind] = read_index_list(kind);
  for (const StatedIndex& s : kStated) {
    // A kind missing from kKinds would get an empty list here, and the assertion below would then
    // report the name as having no index.
    const auto& index_of = lists[s.kind].index_of;
    auto it = index_of.find(s.name);
    // A missing name ends the test because the iterator is read next. A wrong index does not, so
    // one run shows all that moved.
    ASSERT_NE(it, index_of.end()) << s.kind << ": " << s.name << " has no index";
    EXPECT_EQ(it->second, s.index) << s.kind << ": " << s.name;
  }
}

// The rooms number 4 + 4 + 4 + 3 + 4 = 19. Chapter 4 starts at 13 after three chapters of four,
// and its three missions make rm_P05M01 number 16.
TEST(AssetIndex, CampaignRoomsAreRoomsOneToNineteenInOrder) {
  const IndexList rooms = read_index_list("rooms");
  int expected = 1;
  for (int chapter = 1; chapter <= 5; ++chapter) {
    const int missions = chapter == 4 ? 3 : 4;
    for (int mission = 1; mission <= missions; ++mission) {
      const std::string name = "rm_P0" + std::to_string(chapter) + "M0" + std::to_string(mission);
      ASSERT_TRUE(rooms.index_of.count(name)) << name;
      // The expected number goes up by one per room whatever the list says, so one misplaced room
      // fails by itself and doesn't shift the rest.
      EXPECT_EQ(rooms.index_of.at(name), expected++) << name;
    }
  }
}

// (lower, higher): events of one kind run by ascending object index, and these pairs must run in
// this order within one step.
const std::pair<const char*, const char*> kObjectOrder[] = {
    {"obj_MessageStack", "obj_MessageBox"},      // the stack lays out before the boxes act
    {"obj_zovov_controller", "obj_Controller"},  // lights cleared before the room is torn down
    {"obj_zovov_controller", "obj_MapEditorController"},
    {"obj_Controller", "obj_DemonVent"},      // particles torn down before the vent's end
    {"obj_Controller", "obj_LoadingScreen"},  // Escape reaches the controller first
    {"obj_PressurePlate", "hidden_door"},     // a plate opens its door in the same step
    {"obj_Player", "obj_WoodSource"},         // the commander steps before the sources
    {"obj_Player", "obj_GoldSource"},
    {"obj_Player", "obj_FoodSource"},
    {"obj_Searchlight", "obj_SearchlightLight"},  // the beam follows this step's head angle
    {"ui_editbox", "ui_keyboard"},
};

TEST(AssetIndex, ObjectOrdersHold) {
  const IndexList objects_list = read_index_list("objects");
  for (const auto& [lower, higher] : kObjectOrder) {
    // Both names are asserted first because at() throws on a missing one.
    ASSERT_TRUE(objects_list.index_of.count(lower)) << lower;
    ASSERT_TRUE(objects_list.index_of.count(higher)) << higher;
    EXPECT_LT(objects_list.index_of.at(lower), objects_list.index_of.at(higher))
        << lower << " must run before " << higher;
  }
}

// Width and height from a PNG's header; {0, 0} when the file is missing or not a PNG.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& path) {
  const std::string bytes = read_text(path);
  // A PNG opens with an 8-byte signature whose bytes 1 to 3 are "PNG", then the header chunk's
  // length and type (4 bytes each), its width and its height: 24 bytes in all.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    // PNG numbers are big-endian: 00 00 01 40 gives 1 * 256 + 64 = 320. Without the cast, a byte
    // of 0x80 or more could be sign-extended and spoil the higher bits.
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

// Frames lie side by side in one image, so a sprite of w 32, h 48 and 4 frames needs a file 128
// wide and 48 high.
TEST(AssetIndex, DataSpritesExistAtTheirListedSize) {
  const auto manifest = nlohmann::json::parse(read_text(kData + "/assets.json"));
  int data_sprites = 0;
  for (const auto& [name, e] : manifest["sprites"].items()) {
    // Entries without a generator are not expected to have an image in data/sprites.
    if (!e.contains("generator")) continue;
    ++data_sprites;
    // A missing or unreadable image comes back as 0 by 0 and so fails against any listed size
    // above 0.
    const auto [w, h] = png_size(kData + "/sprites/" + name + ".png");
    EXPECT_EQ(w, e["w"].get<std::uint32_t>() * e["frames"].get<std::uint32_t>()) << name;
    EXPECT_EQ(h, e["h"].get<std::uint32_t>()) << name;
  }
  // The grading tables, the light masks and the fog brush at least.
  EXPECT_GE(data_sprites, 12);
  // The loop above skips an entry that has lost its generator key, so these names are asked for
  // directly.
  for (const char* name :
       {"s_lut", "spr_SmallCircle", "spr_light_mask_point", "spr_light_mask_spot"})
    EXPECT_TRUE(manifest["sprites"][name].contains("generator")) << name;
}

}  // namespace
}  // namespace eng
