// Ids, existence, unknown ids and the whole-store walk.
#include <functional>

#include "ds/ds_fixture.h"

namespace eng::test {
namespace {

using DsIds = DsTest;

TEST_F(DsIds, EachKindCountsFromZeroAndReusesTheLowestFreeId) {
  EXPECT_EQ(ds_list_create(), 0);
  EXPECT_EQ(ds_list_create(), 1);
  EXPECT_EQ(ds_list_create(), 2);
  EXPECT_EQ(ds_map_create(), 0);  // kinds count apart
  EXPECT_EQ(ds_grid_create(1, 1), 0);

  // Freeing 1 before 0 tells the lowest free id from the one freed earliest: handing ids out in
  // the order they were freed would give 1 first.
  ds_list_destroy(1);
  ds_list_destroy(0);
  // A stale id names the next list created: the lowest free one first.
  EXPECT_EQ(ds_list_create(), 0);
  EXPECT_EQ(ds_list_create(), 1);
  // Id 2 was live all along, so with 0 and 1 taken again the next free one is 3.
  EXPECT_EQ(ds_list_create(), 3);
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsIds, ExistsTellsKindsApartAndTakesOnlyWholeReals) {
  // One container of each of three kinds, all with id 0, so in the cases below only the type can
  // tell them apart.
  const DsId list = ds_list_create();
  const DsId grid = ds_grid_create(2, 2);
  const DsId queue = ds_queue_create();
  EXPECT_EQ(list, 0);
  EXPECT_EQ(grid, 0);
  EXPECT_EQ(queue, 0);
  struct Case {
    // The id is a general value, not a DsId, so that the table can also ask about a fraction, a
    // string and undefined.
    Value id;
    DsType type;
    bool exists;
  };
  const Case cases[] = {
      {0, ds_type_list, true},        {0, ds_type_grid, true},
      {0, ds_type_queue, true},       {0, ds_type_map, false},
      {0, ds_type_priority, false},   {0, ds_type_stack, false},
      {1, ds_type_list, false},       {-1, ds_type_list, false},
      {0.5, ds_type_list, false},     {"0", ds_type_list, false},
      {Value(), ds_type_list, false}, {100001, ds_type_list, false},  // an instance id
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ds_exists(c.id, c.type), c.exists) << enc(c.id) << " type " << c.type;
  }
  // Destroying the list ends only the list's claim to id 0.
  ds_list_destroy(list);
  EXPECT_FALSE(ds_exists(list, ds_type_list));
  EXPECT_TRUE(take_lines().empty());  // asking is no fault
}

// Every built-in on an id that names nothing: one debug line naming the call, an empty answer.
TEST_F(DsIds, UnknownIdsReportOnceAndReadAsEmpty) {
  // Each of the six kinds gets a container that is destroyed at once, so the id 0 used in the
  // table has been valid before and is now stale.
  const DsId gone = ds_list_create();
  ds_list_destroy(gone);
  ds_map_destroy(ds_map_create());
  ds_grid_destroy(ds_grid_create(3, 3));
  ds_queue_destroy(ds_queue_create());
  ds_stack_destroy(ds_stack_create());
  ds_priority_destroy(ds_priority_create());
  // Drops lines collected during the setup, so that the counts below belong to the table's calls
  // alone.
  take_lines();

  struct Case {
    const char* fn;
    std::function<std::string()> call;  // the answer, as text
    std::string expect;
  };
  // A call with no answer.
  auto quiet = [](void (*f)()) {
    // The function pointer is captured by value, because the returned lambda is called long after
    // quiet has returned. The lambdas passed in capture nothing, which is what lets them convert
    // to a plain pointer.
    return [f] {
      f();
      return std::string();
    };
  };
  // The text of undefined, which the value reads in the table give for an unknown id.
  const std::string u = enc(Value());
  // The empty answer depends on what the call returns: undefined for a value, 0 for a size or a
  // sum, -1 for a search, true for an emptiness test, false for an add or a read, and an empty
  // string for a write.
  const Case cases[] = {
      {"ds_list_destroy", quiet([] { ds_list_destroy(0); }), ""},
      {"ds_list_add", quiet([] { ds_list_add(0, 1, 2); }), ""},
      {"ds_list_size", [] { return std::to_string(ds_list_size(0)); }, "0"},
      {"ds_list_empty", [] { return std::to_string(ds_list_empty(0)); }, "1"},
      {"ds_list_find_value", [] { return enc(ds_list_find_value(0, 0)); }, u},
      {"ds_list_find_index", [] { return std::to_string(ds_list_find_index(0, 1)); }, "-1"},
      {"ds_list_set", quiet([] { ds_list_set(0, 3, 1); }), ""},
      {"ds_list_read", [] { return std::to_string(ds_list_read(0, "L1,0,")); }, "0"},
      {"ds_map_find_value", [] { return enc(ds_map_find_value(0, "k")); }, u},
      {"ds_map_add", [] { return std::to_string(ds_map_add(0, "k", 1)); }, "0"},
      {"ds_map_set", quiet([] { ds_map_set(0, "k", 1); }), ""},
      {"ds_map_find_first", [] { return enc(ds_map_find_first(0)); }, u},
      {"ds_map_destroy", quiet([] { ds_map_destroy(0); }), ""},
      {"ds_grid_get", [] { return enc(ds_grid_get(0, 0, 0)); }, u},
      {"ds_grid_set", quiet([] { ds_grid_set(0, 0, 0, 1); }), ""},
      {"ds_grid_width", [] { return std::to_string(ds_grid_width(0)); }, "0"},
      {"ds_grid_get_sum", [] { return enc(ds_grid_get_sum(0, 0, 0, 9, 9)); }, enc(0)},
      {"ds_grid_write", [] { return ds_grid_write(0); }, ""},
      {"ds_grid_read", [] { return std::to_string(ds_grid_read(0, "G1,0,0,")); }, "0"},
      {"ds_queue_dequeue", [] { return enc(ds_queue_dequeue(0)); }, u},
      {"ds_queue_enqueue", quiet([] { ds_queue_enqueue(0, 1); }), ""},
      {"ds_stack_pop", [] { return enc(ds_stack_pop(0)); }, u},
      {"ds_priority_delete_min", [] { return enc(ds_priority_delete_min(0)); }, u},
      {"ds_priority_empty", [] { return std::to_string(ds_priority_empty(0)); }, "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), c.expect) << c.fn;
    const auto lines = take_lines();
    // ASSERT, not EXPECT: with no line collected, reading lines[0] below would go past the end of
    // the vector.
    ASSERT_EQ(lines.size(), 1u) << c.fn;
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // line begins with the call's name.
    EXPECT_EQ(lines[0].rfind(c.fn, 0), 0u) << lines[0];
  }
  // Nothing was created along the way.
  int live = 0;
  // The table includes adds, sets and reads on unknown ids. Counting what is still live shows that
  // none of them made a container to write into.
  ds_visit_all([&](DsType, DsId, const std::string&) { ++live; });
  EXPECT_EQ(live, 0);
}

TEST_F(DsIds, OneListSharedByTwoOwnersIsDestroyedOnceSafely) {
  const DsId shared = ds_list_create();
  // The entry is an unmarked number, so destroying the list has nothing else to destroy with it.
  ds_list_add(shared, 100001);
  ds_list_destroy(shared);  // the first owner
  ds_list_destroy(shared);  // the second finds it gone
  // Only the second destroy reports. It does no harm here because no list was created in between;
  // otherwise id 0 would name that new list.
  EXPECT_EQ(take_lines().size(), 1u);
  EXPECT_FALSE(ds_exists(shared, ds_type_list));
}

TEST_F(DsIds, VisitAllWalksKindsThenIdsWithTheirTexts) {
  // The stack is made first but is expected last, so the walk cannot be following the order of
  // creation.
  const DsId s = ds_stack_create();
  const DsId first = ds_list_create();
  const DsId second = ds_list_create();
  ds_list_destroy(first);
  // The new list takes over id 0 from the destroyed one, so it is visited before the older list
  // with id 1.
  const DsId reused = ds_list_create();
  const DsId m = ds_map_create();
  ds_list_add(second, 1);
  ds_map_set(m, "gold", 50);
  ds_stack_push(s, "a");
  // A third live list, empty and with id 2, made after the map and the stack but still visited
  // among the lists.
  ds_list_create();

  std::vector<std::string> seen;
  ds_visit_all([&](DsType kind, DsId id, const std::string& text) {
    seen.push_back(std::to_string(kind) + ":" + std::to_string(id) + ":" + text);
  });
  EXPECT_EQ(reused, 0);
  // Each text is a tag, the number of entries and then the entries, with a comma after each part.
  // Strings carry an s in front, so the map from "gold" to 50 reads "M1,1,sgold,50,".
  EXPECT_EQ(seen, (std::vector<std::string>{
                      std::to_string(ds_type_map) + ":0:M1,1,sgold,50,",
                      std::to_string(ds_type_list) + ":0:L1,0,",
                      std::to_string(ds_type_list) + ":1:L1,1,1,",
                      std::to_string(ds_type_list) + ":2:L1,0,",
                      std::to_string(ds_type_stack) + ":0:S1,1,sa,",
                  }));
}

TEST_F(DsIds, ResetDestroysEverythingAndRestartsIds) {
  ds_list_create();
  ds_list_create();
  ds_grid_create(4, 4);
  // Two kinds are live at this point, so both the removal and the restart of ids are seen on more
  // than one store.
  ds_reset_all();
  int live = 0;
  ds_visit_all([&](DsType, DsId, const std::string&) { ++live; });
  EXPECT_EQ(live, 0);
  // Without a restart the next list would get id 2.
  EXPECT_EQ(ds_list_create(), 0);
  EXPECT_EQ(ds_grid_create(1, 1), 0);
}

}  // namespace
}  // namespace eng::test
