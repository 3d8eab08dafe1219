// Damaged room files, manifests and index lists: every number has a stated range, and a file
// outside one is refused with a line saying where and what, before anything is sized by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/rooms.h"

namespace eng {
namespace {

// Gives the parser's message for a refused room and "" for an accepted one, so a case that is
// wrongly accepted fails its search for the expected text.
std::string room_error(const std::string& json) {
  RoomData r;
  std::string error;
  return parse_room(json, r, error) ? "" : error;
}

// Each case breaks one number or field and leaves out whatever it does not need. Layers, tiles,
// instances and views are counted from 0 in the messages: the bad height in the second tile of the
// second layer is reported as "tile 1 of tile layer 1".
TEST(RoomRanges, NumbersOutsideTheirRangeRefuseTheRoomAndSayWhere) {
  const struct {
    const char* json;
    // A fragment of the expected error, not the whole: some cases leave out the place, others the
    // limits.
    const char* message;
  } cases[] = {
      {R"({"width": 1e9, "height": 100})", "width 1000000000 is outside 1 to 32768"},
      {R"({"width": 100, "height": 0})", "height 0 is outside 1 to 32768"},
      {R"({"speed": 0})", "speed 0 is outside 1 to 1000"},
      {R"({"width": "wide"})", "width is not a number"},
      {R"({"tile_layers": [{"tiles": [{"bg": "b", "w": 1e9, "h": 32}]}]})",
       "tile 0 of tile layer 0: w 1000000000 is outside 0 to 8192"},
      {R"({"tile_layers": [{}, {"tiles": [{}, {"h": 1e9}]}]})",
       "tile 1 of tile layer 1: h 1000000000 is outside 0 to 8192"},
      {R"({"tile_layers": [{"tiles": [{"w": 32, "h": 32, "xscale": 1e9}]}]})",
       "xscale 1000000000 is outside -256 to 256"},
      {R"({"tile_layers": [{"tiles": [{"w": 32, "h": 32, "yscale": -1e9}]}]})",
       "yscale -1000000000 is outside -256 to 256"},
      {R"({"tile_layers": [{"tiles": [{"w": 32, "h": 32, "x": 1e300}]}]})",
       "x 1e+300 is outside -1000000 to 1000000"},
      {R"({"tile_layers": [{"depth": 1e300}]})", "tile layer 0: depth 1e+300 is outside"},
      {R"({"instances": [{"object": "o"}, {"object": "o", "xscale": 2147483648}]})",
       "instance 1: xscale 2147483648 is outside -256 to 256"},
      {R"({"instances": [{"object": "o", "y": -1e7}]})", "instance 0: y -10000000 is outside"},
      {R"({"instances": [{"object": "o", "alpha": 2}]})", "alpha 2 is outside 0 to 1"},
      {R"({"instances": [{"object": "o", "blend": 0.5}]})", "blend 0.5 is not a whole number"},
      {R"({"instances": [{"object": 7}]})", "instance 0: object is not a text"},
      {R"({"instances": [{"x": 3}]})", "instance 0: an instance without an object"},
      {R"({"views": [{"wview": 0}]})", "view 0: wview 0 is outside 1 to 8192"},
      {R"({"views": [{"wport": 1e6}]})", "view 0: wport 1000000 is outside 1 to 8192"},
      {R"({"colour": -1})", "colour -1 is outside 0 to 16777215"},
  };
  // The JSON and the full error are printed on a mismatch, since the loop gives the cases no names
  // of their own.
  for (const auto& c : cases) {
    const std::string error = room_error(c.json);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n" << error;
  }
}

// The counterpart of the refusals above: limits are inclusive, so a width of 32768 and a height of
// 1 must both load. A tile may have a height of 0, though a room may not.
TEST(RoomRanges, NumbersAtTheEdgesOfTheirRangesAreRead) {
  RoomData r;
  std::string error;
  // ASSERT rather than EXPECT: after a refusal the vectors indexed below may be empty.
  ASSERT_TRUE(parse_room(R"({"width": 32768, "height": 1, "speed": 1000,
      "tile_layers": [{"depth": -1e9, "tiles": [{"bg": "b", "w": 8192, "h": 0, "x": -1e6,
                                                 "y": 1e6, "xscale": -16, "yscale": 16}]}],
      "instances": [{"object": "o", "xscale": 16, "yscale": -16, "angle": -360, "alpha": 0,
                     "blend": 16777215, "x": 1e6, "y": -1e6}]})",
                         r, error))
      << error;
  EXPECT_EQ(r.width, 32768);
  // The sign of a scale has to survive reading as well as its size.
  EXPECT_EQ(r.tile_layers[0].tiles[0].xscale, -16);
  EXPECT_EQ(r.instances[0].yscale, -16);
}

// A manifest of one sprite, background, sound or font with the given fields.
std::string manifest_error(const std::string& section, const std::string& fields) {
  // The one name is registered under all four kinds, so the same entry can be put in whichever
  // section a case names. The registry is new for each call, so nothing carries over between
  // cases.
  AssetRegistry a;
  a.add_name(AssetKind::Sprite, "spr_zzz");
  a.add_name(AssetKind::Background, "spr_zzz");
  a.add_name(AssetKind::Sound, "spr_zzz");
  a.add_name(AssetKind::Font, "spr_zzz");
  // For "sprites" and "w": 1.5 this builds {"sprites": {"spr_zzz": {"w": 1.5}}}.
  const std::string error =
      a.load_manifest("{\"" + section + "\": {\"spr_zzz\": {" + fields + "}}}");
  // Refusal must leave no sprite behind, even though its name was already registered at index 0.
  if (!error.empty()) {
    EXPECT_EQ(a.sprite(0), nullptr) << "a refused manifest adds nothing";
  }
  return error;
}

// Covers wrong types, fractions where whole numbers are needed, and values past either limit. The
// last font case is about a pair: 200 and 100 are each allowed, but a first character after the
// last is not.
TEST(ManifestRanges, NumbersOutsideTheirRangeOrOfTheWrongKindRefuseTheManifest) {
  const struct {
    const char* section;
    const char* fields;
    const char* message;
  } cases[] = {
      {"sprites", R"("bbox": ["a", 0, 1, 1])", "sprite spr_zzz: bbox left is not a number"},
      {"sprites", R"("bbox": "0 0 1 1")", "sprite spr_zzz: bbox is not four numbers"},
      {"sprites", R"("bbox": [0, 0, 1])", "bbox is not four numbers"},
      {"sprites", R"("bbox": [0, 0, 1, 1e300])", "bbox bottom 1e+300 is outside"},
      {"sprites", R"("w": 1e8)", "sprite spr_zzz: w 100000000 is outside 1 to 8192"},
      {"sprites", R"("h": 0)", "h 0 is outside 1 to 8192"},
      {"sprites", R"("w": 1.5)", "w 1.5 is not a whole number"},
      {"sprites", R"("frames": 1e8)", "frames 100000000 is outside 1 to 1024"},
      {"sprites", R"("mask": 3)", "mask is not a text"},
      {"backgrounds", R"("tile_h": 1e300)", "background spr_zzz: tile_h 1e+300 is outside"},
      {"backgrounds", R"("w": -3)", "w -3 is outside 1 to 8192"},
      {"sounds", R"("length": 1e9)", "sound spr_zzz: length 1000000000 is outside 0 to 600"},
      {"sounds", R"("kind": 2)", "kind 2 is outside 0 to 1"},
      {"fonts", R"("size": 0)", "font spr_zzz: size 0 is outside 1 to 512"},
      {"fonts", R"("last": 1e9)", "last 1000000000 is outside 0 to 1114111"},
      {"fonts", R"("first": 200, "last": 100)", "first comes after last"},
  };
  for (const auto& c : cases) {
    const std::string error = manifest_error(c.section, c.fields);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.fields << "\n" << error;
  }
  // Everything at its limit at once must load without an error. The box edges are inclusive pixel
  // positions, so an image 8192 wide and 1 high ends at right 8191 and bottom 0.
  EXPECT_EQ(manifest_error("sprites", R"("w": 8192, "h": 1, "frames": 1024,
                                          "bbox": [0, 0, 8191, 0])"),
            "");
}

// Gives each test a data directory on disk, because AssetRegistry::load() takes a path. The
// manifest holds a single sprite with no fields, and each test writes the index list it needs.
class IndexListRanges : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("thresked-ranges-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir_ / "index");
    write("assets.json", R"({"sprites": {"spr_zzz": {}}})");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it. Opening it also empties the file, so each pass of a loop replaces the list of
    // the one before.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::filesystem::path dir_;
};

TEST_F(IndexListRanges, AnIndexBeyondTheLargestRefusesTheListAndNamesTheLine) {
  // The last value, 65536, is just one past the largest index; 2147483647 is the largest a 32-bit
  // int holds.
  for (const char* index : {"2147483647", "168169181", "65536"}) {
    write("index/sprites.tsv", std::string("0\tspr_a\n") + index + "\tspr_zzz\n");
    AssetRegistry a;
    EXPECT_FALSE(a.load(dir_.string()));
    EXPECT_NE(a.load_error().find("sprites.tsv line 2: index " + std::string(index) +
                                  " is outside 0 to 65535"),
              std::string::npos)
        << a.load_error();
    // Whether the good first line is kept is left open, but the count must not have grown towards
    // the refused index.
    EXPECT_LE(a.count(AssetKind::Sprite), 1);
  }
  // The largest index is itself allowed, and the sprite is found there through the name it shares
  // with the manifest.
  write("index/sprites.tsv", "65535\tspr_zzz\n");
  AssetRegistry a;
  EXPECT_TRUE(a.load(dir_.string())) << a.load_error();
  EXPECT_NE(a.sprite(65535), nullptr);
}

TEST(ObjectIndexListRanges, AnIndexBeyondTheLargestIsRefusedWithItsLine) {
  ObjectRegistry r;
  std::string refused;
  // The object registry is given text, not a path, so its message starts at the line number;
  // engine_init() puts the file name in front.
  EXPECT_FALSE(r.load_index_list("0\tobj_A\n168169181\tobj_B\n", &refused));
  EXPECT_EQ(refused, "line 2: index 168169181 is outside 0 to 65535");
}

}  // namespace
}  // namespace eng
