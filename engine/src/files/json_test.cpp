// JSON: decoding into owned nested maps and lists, the "default" wrapper, encoding, and refusing
// text that is not JSON without leaving structures behind.
#include "engine/json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/debug.h"
#include "engine/ds.h"

namespace eng::test {
namespace {

// Structures and the debug sink are global, so both are reset around each test, and a count of
// live structures starts from zero.
class JsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ds_reset_all();
    set_debug_sink([this](const std::string& line) { messages.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be removed before the fixture is gone.
    set_debug_sink(nullptr);
    ds_reset_all();
  }
  // Counts maps, lists and whatever other kinds the visit reports, so a structure left behind
  // shows up even when no id for it is known.
  static int live_structures() {
    int n = 0;
    ds_visit_all([&](DsType, DsId, const std::string&) { ++n; });
    return n;
  }
  std::vector<std::string> messages;
};

TEST_F(JsonTest, ObjectsBecomeOwnedMapsWithRealsAndFlags) {
  const char* one_line =
      R"({"obj_Wall":{"gold":5,"wood":10.5,"size":32,"requireWater":false,"reserveSpace":true,)"
      R"("title":"Wall","desc":"A \"stone\" wall\u00e9","none":null}})";
  const char* spread =
      "{\n  \"obj_Wall\": {\n    \"gold\": 5, \"wood\": 1.05e1, \"size\": 32,\n"
      "    \"requireWater\": false, \"reserveSpace\": true,\n    \"title\": \"Wall\",\n"
      "    \"desc\": \"A \\\"stone\\\" wall\xC3\xA9\", \"none\": null\n  }\n}\n";
  for (const char* text : {one_line, spread}) {
    const DsId costs = json_decode(text);
    ASSERT_GE(costs, 0);
    ASSERT_TRUE(ds_map_is_map(costs, "obj_Wall"));
    const DsId wall = static_cast<DsId>(ds_map_find_value(costs, "obj_Wall").real());
    EXPECT_EQ(ds_map_find_value(wall, "gold"), Value(5));
    EXPECT_EQ(ds_map_find_value(wall, "wood"), Value(10.5));
    EXPECT_EQ(ds_map_find_value(wall, "requireWater"), Value(0));
    EXPECT_EQ(ds_map_find_value(wall, "reserveSpace"), Value(1));
    EXPECT_EQ(ds_map_find_value(wall, "desc"), Value("A \"stone\" wall\xC3\xA9"));
    // A null member stays in the map with an undefined value, so only ds_map_exists tells it from
    // a missing key such as obj_Tower below.
    EXPECT_TRUE(ds_map_exists(wall, "none"));
    EXPECT_TRUE(ds_map_find_value(wall, "none").is_undefined());
    EXPECT_FALSE(ds_map_exists(costs, "obj_Tower"));
    // Destroying the outer map frees the entry's map with it.
    ds_map_destroy(costs);
    EXPECT_EQ(live_structures(), 0);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(JsonTest, ATopLevelArrayIsHeldUnderDefaultAsListsOfLists) {
  // Five structures result: the wrapping map, the outer list and three point lists.
  const DsId m = json_decode("[[0,0],[8,0],[8,8]]");
  ASSERT_GE(m, 0);
  ASSERT_TRUE(ds_map_is_list(m, "default"));
  const DsId points = static_cast<DsId>(ds_map_find_value(m, "default").real());
  ASSERT_EQ(ds_list_size(points), 3);
  EXPECT_TRUE(ds_list_is_list(points, 2));
  const DsId last = static_cast<DsId>(ds_list_find_value(points, 2).real());
  EXPECT_EQ(ds_list_find_value(last, 0), Value(8));
  EXPECT_EQ(ds_list_find_value(last, 1), Value(8));
  // The mesh builder frees the point array first, then the map: that must not free twice.
  ds_list_destroy(points);
  ds_map_destroy(m);
  EXPECT_EQ(live_structures(), 0);

  // An object with a "default" member reads the same way; a bare value is wrapped too.
  const DsId d = json_decode(R"({"default":[[1,2]]})");
  EXPECT_TRUE(ds_map_is_list(d, "default"));
  // Spaces around the value are skipped, and the number lands in a fresh map under "default".
  const DsId n = json_decode(" 42 ");
  EXPECT_EQ(ds_map_find_value(n, "default"), Value(42));
}

TEST_F(JsonTest, ListsMarkTheirNestedStructures) {
  const DsId m = json_decode(R"({"l":[{"a":1},[2],"s",true]})");
  const DsId l = static_cast<DsId>(ds_map_find_value(m, "l").real());
  EXPECT_TRUE(ds_list_is_map(l, 0));
  EXPECT_TRUE(ds_list_is_list(l, 1));
  EXPECT_FALSE(ds_list_is_map(l, 2));
  EXPECT_EQ(ds_list_find_value(l, 3), Value(1));
  // The four are the outer map, the list under "l", the map {"a":1} and the list [2].
  EXPECT_EQ(live_structures(), 4);
  ds_map_destroy(m);
  EXPECT_EQ(live_structures(), 0);
}

TEST_F(JsonTest, ARepeatedKeyKeepsTheFirstValueAndLeavesNothingBehind) {
  const DsId m = json_decode(R"({"k":{"a":1},"k":{"b":[2]},"n":1,"n":2})");
  ASSERT_GE(m, 0);
  const DsId k = static_cast<DsId>(ds_map_find_value(m, "k").real());
  EXPECT_TRUE(ds_map_exists(k, "a"));
  EXPECT_EQ(ds_map_find_value(m, "n"), Value(1));
  // Only the outer map and the first "k" remain. The second "k" was built as an orphan together
  // with its list [2], and both were freed when it closed.
  EXPECT_EQ(live_structures(), 2);
}

TEST_F(JsonTest, TextThatIsNotJsonGivesMinusOneAndBuildsNothing) {
  // The cases fail at different stages. The unfinished {"a":[1,2,{"b": stops with three containers
  // open, and the one with trailing text fails after its map is complete, so a finished root must
  // be freed too. A leading byte order mark is skipped by the parser, which leaves the stray 0x01
  // as the error. The 100000 brackets run into the depth limit.
  const std::string cases[] = {
      "",
      "   ",
      "{",
      R"({"a":})",
      R"({"a":[1,2,{"b":)",
      "[1,2",
      "nul",
      R"({"a":1} trailing)",
      R"({'a':1})",
      R"({"a":01})",
      "\xEF\xBB\xBF{}\x01",
      std::string(100000, '['),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 30));
    // Cleared for each text, so the count below shows that one failure logs exactly one message.
    messages.clear();
    EXPECT_EQ(json_decode(text), -1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("json_decode: not JSON"), std::string::npos);
    EXPECT_EQ(live_structures(), 0);
  }
}

TEST_F(JsonTest, EncodingKeepsTheMapsOrderAndRoundTrips) {
  const std::string text =
      R"({"b":1,"a":"x","c":[1,2.5,null,[true]],"d":{"e":0,"f":-3.25},"g":"\u00e9\n"})";
  const DsId m = json_decode(text);
  EXPECT_EQ(json_encode(m),
            R"({"b":1,"a":"x","c":[1,2.5,null,[1]],"d":{"e":0,"f":-3.25},"g":"é\n"})");
  // The first pass has already settled such changes, so a second decode and encode must give
  // identical text.
  const DsId again = json_decode(json_encode(m));
  EXPECT_EQ(json_encode(again), json_encode(m));

  // Values the text cannot hold as they are.
  const DsId odd = ds_map_create();
  // A number as key is written as the text "7", since JSON keys are strings.
  ds_map_add(odd, 7, 0.1);
  ds_map_add(odd, "inf", std::numeric_limits<double>::infinity());
  ds_map_add(odd, "bytes", std::string("\xff"));
  ds_map_add(odd, "arr", array_create(2, "z"));
  const DsId unowned = ds_list_create();
  ds_map_add(odd, "id", unowned);  // not entered with ds_map_add_list: just a number
  EXPECT_EQ(json_encode(odd),
            "{\"7\":0.1,\"inf\":null,\"bytes\":\"\xEF\xBF\xBD\",\"arr\":[\"z\",\"z\"],\"id\":" +
                std::to_string(unowned) + "}");
}

TEST_F(JsonTest, EncodingABadIdOrASelfHoldingMapNeverFails) {
  EXPECT_EQ(json_encode(12345), "{}");
  ASSERT_EQ(messages.size(), 1u);
  const DsId m = ds_map_create();
  const DsId l = ds_list_create();
  ds_map_add_list(m, "l", l);
  // The map owns the list and the list is marked as owning the map, which closes a loop. Encoding
  // enters m, then l, then finds m already on its path and writes null.
  ds_list_add(l, m);
  ds_list_mark_as_map(l, 0);
  EXPECT_EQ(json_encode(m), R"({"l":[null]})");
}

}  // namespace
}  // namespace eng::test
