// Lists: positions, searches, growth, sorting, shuffling, marks and text.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ds/ds_fixture.h"
#include "engine/random.h"

namespace eng::test {
namespace {

using DsList = DsTest;

TEST_F(DsList, AddIsVariadicAndKeepsArgumentOrder) {
  const DsId l = ds_list_create();
  ds_list_add(l, 100005, 100003);
  // The second call appends after the first one's entries and mixes kinds of value, including
  // undefined.
  ds_list_add(l, "a", 2.5, Value(), 100005);  // duplicates allowed
  EXPECT_EQ(list_text(l), enc({100005, 100003, "a", 2.5, Value(), 100005}));
  EXPECT_EQ(ds_list_find_index(l, 100005), 0);  // the first of equal entries
}

// One table over the position-taking calls, starting from [10, 11, 12] each time.
TEST_F(DsList, PositionsTruncateAndOutsideTheListNothingHappens) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*op)(DsId);
    std::string expect;
  };
  // Truncation goes toward zero, so -0.5 means position 0 and deletes the 10, while -1 is outside.
  // Insert also accepts the size itself as a position. Set is the call that grows the list:
  // position 5 fills 3 and 4 with zeros.
  const Case cases[] = {
      {"insert at 0", [](DsId l) { ds_list_insert(l, 0, 9); }, enc({9, 10, 11, 12})},
      {"insert at size appends", [](DsId l) { ds_list_insert(l, 3, 13); }, enc({10, 11, 12, 13})},
      {"insert past the end", [](DsId l) { ds_list_insert(l, 4, 13); }, enc({10, 11, 12})},
      {"insert at 1.9 is at 1", [](DsId l) { ds_list_insert(l, 1.9, 5); }, enc({10, 5, 11, 12})},
      {"delete shifts up", [](DsId l) { ds_list_delete(l, 0); }, enc({11, 12})},
      {"delete at -1", [](DsId l) { ds_list_delete(l, -1); }, enc({10, 11, 12})},
      {"delete at size", [](DsId l) { ds_list_delete(l, 3); }, enc({10, 11, 12})},
      {"delete at -0.5 is at 0", [](DsId l) { ds_list_delete(l, -0.5); }, enc({11, 12})},
      {"delete at NaN", [](DsId l) { ds_list_delete(l, std::nan("")); }, enc({10, 11, 12})},
      {"replace inside", [](DsId l) { ds_list_replace(l, 2, "z"); }, enc({10, 11, "z"})},
      {"replace outside", [](DsId l) { ds_list_replace(l, 3, "z"); }, enc({10, 11, 12})},
      {"set past the end fills 0", [](DsId l) { ds_list_set(l, 5, 1); },
       enc({10, 11, 12, 0, 0, 1})},
      {"set at -1", [](DsId l) { ds_list_set(l, -1, 1); }, enc({10, 11, 12})},
      {"set absurdly far", [](DsId l) { ds_list_set(l, 1e12, 1); }, enc({10, 11, 12})},
  };
  for (const Case& c : cases) {
    const DsId l = ds_list_create();
    ds_list_add(l, 10, 11, 12);
    c.op(l);
    // list_text gives the entries alone, without the tag and count that ds_list_write puts in
    // front, so it compares directly with enc.
    EXPECT_EQ(list_text(l), c.expect) << c.what;
    ds_list_destroy(l);
  }
  // Only the absurd growth is worth a debug line.
  EXPECT_EQ(take_lines().size(), 1u);
}

TEST_F(DsList, ReadsOutsideGiveUndefinedAndSearchesUseTheTolerance) {
  const DsId l = ds_list_create();
  EXPECT_TRUE(ds_list_find_value(l, 0).is_undefined());  // an empty list
  EXPECT_TRUE(ds_list_empty(l));
  ds_list_add(l, 1.0, "1", 0.3);
  EXPECT_TRUE(ds_list_find_value(l, 3).is_undefined());
  EXPECT_TRUE(ds_list_find_value(l, -1).is_undefined());
  // 2.99 truncates to 2, the last entry; rounding would give 3, which is outside.
  EXPECT_EQ(ds_list_find_value(l, 2.99), Value(0.3));
  // In doubles 0.1 + 0.2 is not exactly 0.3, so this match depends on the tolerance.
  EXPECT_EQ(ds_list_find_index(l, 0.1 + 0.2), 2);
  EXPECT_EQ(ds_list_find_index(l, 1.0 + 1e-11), 0);
  // With the line above, this places the tolerance at 1.0 between 1e-11 and 1e-9.
  EXPECT_EQ(ds_list_find_index(l, 1.0 + 1e-9), -1);
  // The real 1.0 at position 0 is passed over, because a string equals only a string.
  EXPECT_EQ(ds_list_find_index(l, "1"), 1);
  EXPECT_EQ(ds_list_find_index(l, Value()), -1);
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsList, ClearEmptiesButLeavesTheList) {
  const DsId l = ds_list_create();
  ds_list_add(l, 1, 2);
  ds_list_clear(l);
  EXPECT_TRUE(ds_list_empty(l));
  EXPECT_TRUE(ds_exists(l, ds_type_list));
  // Adding after the clear shows that the same id still takes entries, from position 0 on.
  ds_list_add(l, 3);
  EXPECT_EQ(list_text(l), enc({3}));
}

TEST_F(DsList, SortOrdersRealsThenStringsAndIsStable) {
  const Array a1{1}, a2{2};
  // Two arrays with different contents that the sort nevertheless treats as equal, so their order
  // shows whether it is stable.
  const Value first(a1), second(a2);
  const DsId l = ds_list_create();
  // 2.0 + 1e-12 is added after 2 although a search would take them for equal. The sort compares
  // them exactly, which the descending pass confirms by putting the larger one first.
  ds_list_add(l, "b", 3, first, -1, "a", 2, second, "B", 2.0 + 1e-12);
  ds_list_sort(l, true);
  // Equal arrays keep their order; 2 and 2+1e-12 are distinct reals, in value order.
  EXPECT_EQ(list_text(l), enc({-1, 2, 2.0 + 1e-12, 3, "B", "a", "b", first, second}));
  ds_list_sort(l, false);
  // The kinds are reversed, arrays first and reals last, but the two arrays stay in their order: a
  // sort that merely turned the ascending result round would swap them.
  EXPECT_EQ(list_text(l), enc({first, second, "b", "a", "B", 3, 2.0 + 1e-12, 2, -1}));
  EXPECT_EQ(ds_list_find_value(l, 0).array(), first.array());
}

TEST_F(DsList, ShuffleIsAPermutationDrawnFromTheEngineGenerator) {
  auto shuffled = [](double seed) {
    const DsId l = ds_list_create();
    for (int i = 0; i < 20; ++i) ds_list_add(l, i);
    // Seeded right before the shuffle, so that each run draws the same numbers for the same seed.
    random_set_seed(seed);
    ds_list_shuffle(l);
    std::string text = list_text(l);
    // Only the text is needed for comparing, so the list can go before the next run.
    ds_list_destroy(l);
    return text;
  };
  const std::string a = shuffled(7), b = shuffled(7), c = shuffled(8);
  EXPECT_EQ(a, b);  // a seeded run repeats
  EXPECT_NE(a, c);
  std::string sorted;
  // Builds the text of 0 to 19 in order, the form list_text would give for the unshuffled list.
  for (int i = 0; i < 20; ++i) sorted += enc(Value(i));
  EXPECT_NE(a, sorted);
  const DsId l = ds_list_create();
  // The shuffled text lacks a header, so the tag and the count of 20 are put in front to read it
  // back. If sorting then gives 0 to 19, no entry was lost or doubled.
  ASSERT_TRUE(ds_list_read(l, "L1,20," + a));
  ds_list_sort(l, true);
  EXPECT_EQ(list_text(l), sorted);
}

TEST_F(DsList, CopyIsIndependentAndDropsMarks) {
  const DsId src = ds_list_create();
  const DsId inner = ds_list_create();
  ds_list_add(src, 1, inner);
  ds_list_mark_as_list(src, 1);
  const DsId dest = ds_list_create();
  // This entry must be gone after the copy, which replaces the contents and does not append.
  ds_list_add(dest, "old");
  ds_list_copy(dest, src);
  // Added after the copy, so it must not appear in the destination.
  ds_list_add(src, 2);
  EXPECT_EQ(list_text(dest), enc({1, inner}));
  EXPECT_FALSE(ds_list_is_list(dest, 1));
  // If the mark had been copied, this would destroy inner as well and leave the source with an id
  // that names nothing.
  ds_list_destroy(dest);
  EXPECT_TRUE(ds_exists(inner, ds_type_list));
}

TEST_F(DsList, MarksFollowTheirEntryAndOnlyDestroyOnDestroy) {
  const DsId outer = ds_list_create();
  const DsId a = ds_list_create(), m = ds_map_create();
  ds_list_add(outer, "head", a, m);
  // The marks sit at positions 1 and 2, after an entry without one, so that deleting the head has
  // to shift both.
  ds_list_mark_as_list(outer, 1);
  ds_list_mark_as_map(outer, 2);
  ds_list_delete(outer, 0);  // marks move up with their entries
  EXPECT_TRUE(ds_list_is_list(outer, 0));
  EXPECT_TRUE(ds_list_is_map(outer, 1));
  EXPECT_FALSE(ds_list_is_map(outer, 0));

  // outer took list id 0, so a is 1, while the only map has id 0: read as a map id, the entry
  // names nothing live. The attempt costs one line and leaves the list mark in place, which is why
  // destroying outer still destroys a.
  ds_list_mark_as_map(outer, 0);   // a is no map
  ds_list_mark_as_list(outer, 5);  // outside: ignored quietly
  EXPECT_EQ(take_lines().size(), 1u);

  ds_list_destroy(outer);
  EXPECT_FALSE(ds_exists(a, ds_type_list));
  EXPECT_FALSE(ds_exists(m, ds_type_map));
}

// A deletion by a test of each entry: what stays keeps its order and its marks, the test sees
// every entry once from the front (so a test that counts can take "the first two equal to 5").
TEST_F(DsList, DeleteWhereKeepsTheRestInOrderWithTheirMarks) {
  struct Case {
    const char* what;
    std::vector<Value> entries;
    // A std::function, not a plain pointer, because one of the tests below captures a counter.
    std::function<bool(const Value&)> drop;
    std::string expect;
    int gone;
  };
  // Counts across calls and is never reset, which works because only one case uses it and runs
  // once. In 5, 1, 5, 5, 2 the first two fives bring it to 1 and 2 and are dropped; the third
  // makes it 3 and stays.
  int fives = 0;
  const std::string none = enc(std::initializer_list<Value>{});
  const Case cases[] = {
      {"nothing", {1, 2, 3}, [](const Value&) { return false; }, enc({1, 2, 3}), 0},
      {"everything", {1, "a", 3}, [](const Value&) { return true; }, none, 3},
      {"the reals over 2", {3, 1, "x", 4, 2},
       [](const Value& v) { return v.is_real() && v.real() > 2; }, enc({1, "x", 2}), 2},
      {"the first two fives", {5, 1, 5, 5, 2}, [&fives](const Value& v) {
         return v.is_real() && v.real() == 5 && ++fives <= 2;
       }, enc({1, 5, 2}), 2},
      {"an empty list", {}, [](const Value&) { return true; }, none, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DsId l = ds_list_create();
    for (const Value& v : c.entries) ds_list_add(l, v);
    std::vector<Value> seen;
    // Wraps the case's own test to record what it is given, so that order and number of calls are
    // checked together with the result.
    EXPECT_EQ(ds_list_delete_where(l, [&](const Value& v) {
                seen.push_back(v);
                return c.drop(v);
              }),
              c.gone);
    EXPECT_EQ(list_text(l), c.expect);
    EXPECT_EQ(seen, c.entries) << "each entry once, front to back";
  }

  const DsId outer = ds_list_create();
  const DsId inner = ds_list_create();
  ds_list_add(outer, "head", 7, inner);
  ds_list_mark_as_list(outer, 2);
  // Drops "head", so 7 moves to position 0 and inner, with its mark, from 2 to 1.
  ds_list_delete_where(outer, [](const Value& v) { return v.is_string(); });
  EXPECT_TRUE(ds_list_is_list(outer, 1)) << "the mark moves with its entry";
  // Position 0 now holds 7, which was never marked; a mark left at a fixed place or shifted too
  // far would show up here.
  EXPECT_FALSE(ds_list_is_list(outer, 0));
  // An unknown id deletes nothing and returns 0. Its debug line is discarded by the next call.
  EXPECT_EQ(ds_list_delete_where(-5, [](const Value&) { return true; }), 0);
  take_lines();
  ds_list_destroy(outer);
  // The moved mark still owns its list, so destroying outer reaches inner.
  EXPECT_FALSE(ds_exists(inner, ds_type_list));
}

TEST_F(DsList, ListsThatOwnEachOtherAreDestroyedOnce) {
  const DsId a = ds_list_create(), b = ds_list_create();
  ds_list_add(a, b);
  ds_list_add(b, a);
  // Both marks are needed for the loop: a owns b, and b owns a.
  ds_list_mark_as_list(a, 0);
  ds_list_mark_as_list(b, 0);
  ds_list_destroy(a);
  EXPECT_FALSE(ds_exists(a, ds_type_list));
  EXPECT_FALSE(ds_exists(b, ds_type_list));
  // Coming back to a, which is already gone, must not be reported as an unknown id.
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsList, TextRoundTripsAndDamageLeavesTheListAlone) {
  const DsId l = ds_list_create();
  // Covers a string, a negative number, an array holding an empty array and a fraction, and
  // undefined.
  ds_list_add(l, "x", -1, Value(Array{Value(Array{}), 0.5}), Value());
  const std::string text = ds_list_write(l);
  const DsId back = ds_list_create();
  ASSERT_TRUE(ds_list_read(back, text));
  // Comparing the texts compares tag, count and entries at once, nested arrays included.
  EXPECT_EQ(ds_list_write(back), text);

  // In turn: no text, fewer values than the count says, a value too many, the tag of a grid, a
  // count far beyond the text, and a good text without its last character.
  for (const std::string& bad :
       {std::string(), std::string("L1,2,1,"), std::string("L1,1,1,2,"), std::string("G1,0,0,"),
        std::string("L1,99999999999,"), text.substr(0, text.size() - 1)}) {
    EXPECT_FALSE(ds_list_read(back, bad)) << bad;
    EXPECT_EQ(take_lines().size(), 1u) << bad;
    // The list still holds the entries read before the loop, so a refused text neither clears it
    // nor leaves part of itself behind.
    EXPECT_EQ(ds_list_write(back), text) << bad;
  }
}

}  // namespace
}  // namespace eng::test
