// Maps: add / set / replace, keys and their order, copies, nested ownership, text.
#include "ds/ds_fixture.h"

namespace eng::test {
namespace {

using DsMap = DsTest;

/// Every key in iteration order, forwards and backwards, as enc() text.
std::string keys_forward(DsId m) {
  std::string out;
  // Undefined can end the walk because valid_key refuses it as a key, so it cannot be mistaken for
  // an entry.
  for (Value k = ds_map_find_first(m); !k.is_undefined(); k = ds_map_find_next(m, k)) {
    out += enc(k);
  }
  return out;
}
std::string keys_backward(DsId m) {
  std::string out;
  for (Value k = ds_map_find_last(m); !k.is_undefined(); k = ds_map_find_previous(m, k)) {
    // Each key goes in front of the text so far, so a correct backward walk yields the same string
    // as keys_forward and the two can be compared directly.
    out = enc(k) + out;
  }
  return out;
}

TEST_F(DsMap, AddKeepsTheFirstValueSetAndReplaceOverwrite) {
  const DsId m = ds_map_create();
  EXPECT_TRUE(ds_map_add(m, "elswerth", 100001));
  EXPECT_FALSE(ds_map_add(m, "elswerth", 100002));  // the first registration stays
  EXPECT_EQ(ds_map_find_value(m, "elswerth"), Value(100001));

  ds_map_set(m, "gold", 10);
  // A read, add and store on the same key: 10 + 5 gives 15, with the old value fetched before the
  // set overwrites it.
  ds_map_set(m, "gold", ds_map_find_value(m, "gold").real() + 5);
  EXPECT_EQ(ds_map_find_value(m, "gold"), Value(15));

  EXPECT_TRUE(ds_map_replace(m, "gold", 3));      // was present
  EXPECT_FALSE(ds_map_replace(m, "medkits", 1));  // added
  EXPECT_EQ(ds_map_find_value(m, "gold"), Value(3));
  EXPECT_EQ(ds_map_find_value(m, "medkits"), Value(1));
  // The three keys are elswerth, gold and medkits; neither the refused add nor the overwrites
  // created another.
  EXPECT_EQ(ds_map_size(m), 3);
  EXPECT_TRUE(ds_map_find_value(m, "wood").is_undefined());
  EXPECT_TRUE(take_lines().empty());  // a missing key is no fault
}

// Four keys come out of five sets: real 1, string 1, zero and the sum. The two zeros share an
// entry although their signs differ, while a real and a string with the same digits stay apart.
TEST_F(DsMap, KeysAreRealsOrStringsAndMatchExactly) {
  const DsId m = ds_map_create();
  ds_map_set(m, 1, "real one");
  ds_map_set(m, "1", "string one");
  ds_map_set(m, 0.0, "zero");
  ds_map_set(m, -0.0, "minus zero");  // the same key
  ds_map_set(m, 0.1 + 0.2, "sum");
  EXPECT_EQ(ds_map_size(m), 4);
  EXPECT_EQ(ds_map_find_value(m, 1), Value("real one"));
  EXPECT_EQ(ds_map_find_value(m, "1"), Value("string one"));
  EXPECT_EQ(ds_map_find_value(m, 0), Value("minus zero"));
  // 0.1 + 0.2 is not the same double as 0.3, so this lookup misses while the one repeating the sum
  // hits.
  EXPECT_TRUE(ds_map_find_value(m, 0.3).is_undefined());  // no tolerance on keys
  EXPECT_TRUE(ds_map_exists(m, 0.1 + 0.2));
  EXPECT_FALSE(ds_map_exists(m, "0"));
  EXPECT_FALSE(ds_map_exists(m, Value()));  // reads as 0, yet is no key
  EXPECT_TRUE(ds_map_find_value(m, Value(Array{})).is_undefined());
  // Lookups with an undefined or array key are plain misses and print nothing; the two stores
  // below each print a line and change nothing.
  EXPECT_TRUE(take_lines().empty());

  EXPECT_FALSE(ds_map_add(m, Value(), 1));
  ds_map_set(m, Value(Array{1}), 1);
  EXPECT_EQ(take_lines().size(), 2u);
  EXPECT_EQ(ds_map_size(m), 4);
}

// The walking order depends on slots in the entry vector, so this covers what moves a key and what
// does not.
TEST_F(DsMap, KeysWalkInInsertionOrderBothWays) {
  const DsId m = ds_map_create();
  for (const char* k : {"wood", "food", "gold", "population", "medkits"}) ds_map_set(m, k, 0);
  ds_map_set(m, "food", 7);  // overwriting keeps the place
  const std::string order = enc({"wood", "food", "gold", "population", "medkits"});
  EXPECT_EQ(keys_forward(m), order);
  EXPECT_EQ(keys_backward(m), order);

  // Deleting leaves a hole in slot 1 and adding again appends in slot 5, so the step from wood to
  // gold has to pass over the hole. One hole is too few to start compaction.
  ds_map_delete(m, "food");
  ds_map_add(m, "food", 1);  // back in, at the end
  EXPECT_EQ(keys_forward(m), enc({"wood", "gold", "population", "medkits", "food"}));
  EXPECT_TRUE(ds_map_find_next(m, "food").is_undefined());
  EXPECT_TRUE(ds_map_find_previous(m, "wood").is_undefined());
  EXPECT_TRUE(ds_map_find_next(m, "stone").is_undefined());
}

// Enough deletions to make compact() run: at the 101st, 99 entries are live and the holes go. The
// remaining 32 leave fresh holes, so the walks and lookups below cover renumbered positions and
// holes together.
TEST_F(DsMap, OrderSurvivesManyDeletions) {
  const DsId m = ds_map_create();
  for (int i = 0; i < 200; ++i) ds_map_set(m, i, i * 10);
  std::string expect;
  for (int i = 0; i < 200; ++i) {
    if (i % 3 == 0) {
      expect += enc(Value(i));
    } else {
      ds_map_delete(m, i);
    }
  }
  // The multiples of 3 from 0 to 198 are 67 keys, so 133 were deleted.
  EXPECT_EQ(ds_map_size(m), 67);
  EXPECT_EQ(keys_forward(m), expect);
  EXPECT_EQ(keys_backward(m), expect);
  // Key 198 began in slot 198 and was moved down by the compaction, so a stale index position
  // would fail here.
  EXPECT_EQ(ds_map_find_value(m, 198), Value(1980));
  EXPECT_FALSE(ds_map_exists(m, 199));
}

TEST_F(DsMap, CopyTakesEntriesInOrderButNotOwnership) {
  const DsId src = ds_map_create();
  const DsId inner = ds_list_create();
  ds_map_set(src, "b", 2);
  ds_map_add_list(src, "a", inner);
  const DsId dest = ds_map_create();
  ds_map_set(dest, "old", 1);
  ds_map_copy(dest, src);
  // The texts match although ownership differs, because the text holds keys and values alone. It
  // also shows that the old entry is gone and that b still comes before a.
  EXPECT_EQ(ds_map_write(dest), ds_map_write(src));
  EXPECT_FALSE(ds_map_is_list(dest, "a"));

  // The order matters: destroying the copy first shows that it leaves the inner list alone, and
  // the source can then still prove its own claim on it.
  ds_map_destroy(dest);  // the copy owns nothing
  EXPECT_TRUE(ds_exists(inner, ds_type_list));
  ds_map_destroy(src);
  EXPECT_FALSE(ds_exists(inner, ds_type_list));
}

// A decoded JSON record: a map owning a map and a list, the list owning a list.
TEST_F(DsMap, DestroyingTheOuterStructureDestroysWhatItOwns) {
  // The chain runs outer, record, points, point, so one destroy call has to pass through maps and
  // lists alike. Lists record ownership by marking a stored id, maps by adding it with the owning
  // call.
  const DsId outer = ds_map_create();
  const DsId record = ds_map_create();
  const DsId points = ds_list_create();
  const DsId point = ds_list_create();
  ds_list_add(point, 3, 4);
  ds_list_add(points, point);
  ds_list_mark_as_list(points, 0);
  ds_map_add_map(outer, "hut", record);
  ds_map_add_list(record, "default", points);
  const DsId loose = ds_list_create();
  // A plain set stores the same kind of number as the owning calls do, yet leaves no ownership
  // record, so the list must outlive the map.
  ds_map_set(outer, "loose", loose);  // an id, not owned

  EXPECT_TRUE(ds_map_is_map(outer, "hut"));
  EXPECT_TRUE(ds_map_is_list(record, "default"));
  EXPECT_TRUE(ds_list_is_list(points, 0));
  EXPECT_FALSE(ds_map_is_list(outer, "loose"));

  ds_map_destroy(outer);
  EXPECT_FALSE(ds_exists(record, ds_type_map));
  EXPECT_FALSE(ds_exists(points, ds_type_list));
  EXPECT_FALSE(ds_exists(point, ds_type_list));
  EXPECT_TRUE(ds_exists(loose, ds_type_list));
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsMap, AnOwnedChildDestroyedFirstIsSkippedEvenWhenItsIdIsReused) {
  const DsId outer = ds_map_create();
  const DsId points = ds_list_create();
  ds_map_add_list(outer, "default", points);
  ds_list_destroy(points);  // the builder frees the inner list first
  const DsId newcomer = ds_list_create();
  // An assertion that stops the test, since the checks below mean nothing unless the id really was
  // reused.
  ASSERT_EQ(newcomer, points);  // same number, another list
  EXPECT_FALSE(ds_map_is_list(outer, "default"));
  ds_map_destroy(outer);
  EXPECT_TRUE(ds_exists(newcomer, ds_type_list));
  EXPECT_TRUE(take_lines().empty());
}

// Each of the three children loses its owner in a different way: a by overwriting, b by deleting,
// c by clearing. All must survive, and the program then has to destroy them itself.
TEST_F(DsMap, OverwritingDeletingOrClearingDropsOwnershipWithoutDestroying) {
  const DsId outer = ds_map_create();
  const DsId a = ds_list_create(), b = ds_list_create(), c = ds_map_create();
  ds_map_add_list(outer, "a", a);
  ds_map_add_list(outer, "b", b);
  ds_map_add_map(outer, "c", c);
  ds_map_set(outer, "a", 5);
  ds_map_delete(outer, "b");
  EXPECT_TRUE(ds_exists(a, ds_type_list));
  EXPECT_TRUE(ds_exists(b, ds_type_list));
  ds_map_clear(outer);
  EXPECT_TRUE(ds_exists(c, ds_type_map));
  EXPECT_EQ(ds_map_size(outer), 0);

  // Only live structures of the right kind can be owned, and a present key is kept.
  ds_map_set(outer, "k", 1);
  // List a is still alive here, so the refusal comes from the present key and prints nothing. The
  // two lines counted below come from the ids 99 and 42, which name no live structure.
  EXPECT_FALSE(ds_map_add_list(outer, "k", a));
  EXPECT_FALSE(ds_map_add_list(outer, "x", 99));
  EXPECT_FALSE(ds_map_add_map(outer, "y", 42));
  EXPECT_EQ(take_lines().size(), 2u);
}

TEST_F(DsMap, TextRoundTripsAndDamageLeavesTheMapAlone) {
  const DsId m = ds_map_create();
  ds_map_set(m, "name", "a,b;c");
  ds_map_set(m, 2.5, -0.0);
  ds_map_set(m, "list", Value(Array{1, "x"}));
  const std::string text = ds_map_write(m);
  const DsId back = ds_map_create();
  ASSERT_TRUE(ds_map_read(back, text));
  EXPECT_EQ(ds_map_write(back), text);
  EXPECT_EQ(keys_forward(back), enc({"name", 2.5, "list"}));

  // In order: an empty text, a missing value, a repeated key, an undefined key and the tag of a
  // list. The map already holds good entries, so a partial read would show in its text, and one
  // message per text shows that no failure is reported twice.
  for (const char* bad : {"", "M1,1,sk,", "M1,2,sk,1,sk,2,", "M1,1,u,1,", "L1,0,"}) {
    EXPECT_FALSE(ds_map_read(back, bad)) << bad;
    EXPECT_EQ(take_lines().size(), 1u) << bad;
    EXPECT_EQ(ds_map_write(back), text) << bad;
  }
}

}  // namespace
}  // namespace eng::test
