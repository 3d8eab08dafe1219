// Looking assets up by name: the lowest index that holds a name wins, through names placed at
// stated indices, names replaced in their slots and the gaps a stated index leaves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"

namespace eng {
namespace {

struct Placed {
  std::string name;
  AssetIndex index;  ///< -1: the next free one, or the one that already holds the name
};

struct Case {
  const char* what;
  std::vector<Placed> placed;
  std::vector<std::pair<std::string, AssetIndex>> found;
};

TEST(AssetNames, TheLowestIndexHoldingANameIsFound) {
  const Case cases[] = {
      {"appended in order", {{"a", -1}, {"b", -1}}, {{"a", 0}, {"b", 1}, {"c", -1}}},
      {"a name placed again is where it stands", {{"a", -1}, {"b", -1}, {"a", -1}}, {{"a", 0}}},
      {"the same name at two indices", {{"a", 3}, {"a", 1}}, {{"a", 1}}},
      {"a replaced name leaves its slot", {{"a", -1}, {"b", 0}}, {{"a", -1}, {"b", 0}}},
      {"a replaced name still found higher up",
       {{"a", 0}, {"x", 1}, {"a", 2}, {"b", 0}},
       {{"a", 2}, {"b", 0}, {"x", 1}}},
      {"a name after a gap", {{"a", 0}, {"b", 4}}, {{"b", 4}, {"a", 0}, {"", -1}}},
  };
  for (const Case& c : cases) {
    AssetRegistry r;
    for (const Placed& p : c.placed) r.add_name(AssetKind::Path, p.name, p.index);
    for (const auto& [name, index] : c.found)
      EXPECT_EQ(r.find(AssetKind::Path, name), index) << c.what << ": " << name;
  }
}

// A name asked for without an index takes the first gap's place only by its own name: the gaps
// stay gaps, and each kind keeps its own names.
TEST(AssetNames, GapsAndKindsKeepApart) {
  AssetRegistry r;
  r.add_name(AssetKind::Path, "a", 0);
  r.add_name(AssetKind::Path, "b", 3);
  EXPECT_EQ(r.add_name(AssetKind::Path, "", -1), 1);  // the first gap holds the empty name
  EXPECT_EQ(r.add_name(AssetKind::Path, "c", 1), 1);
  EXPECT_EQ(r.add_name(AssetKind::Path, "", -1), 2);  // the next gap, now the lowest
  EXPECT_EQ(r.add_name(AssetKind::Path, "d", -1), 4);
  EXPECT_EQ(r.find(AssetKind::Timeline, "a"), -1);
  r.add_name(AssetKind::Timeline, "a", 5);
  EXPECT_EQ(r.find(AssetKind::Timeline, "a"), 5);
  EXPECT_EQ(r.find(AssetKind::Path, "a"), 0);
  r.clear();
  EXPECT_EQ(r.find(AssetKind::Path, "a"), -1);
}

}  // namespace
}  // namespace eng
