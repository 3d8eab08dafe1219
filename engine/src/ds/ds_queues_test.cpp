// Queues, stacks and priority queues, with the priority queue's exact order for equal priorities.
#include <string>
#include <vector>

#include "ds/ds_fixture.h"

namespace eng::test {
namespace {

using DsQueues = DsTest;

/// Takes everything out of a priority queue, smallest first (or largest), as enc() text.
std::string drain(DsId q, bool min_first) {
  std::string out;
  while (!ds_priority_empty(q)) {
    out += enc(min_first ? ds_priority_delete_min(q) : ds_priority_delete_max(q));
  }
  return out;
}

TEST_F(DsQueues, QueueIsFirstInFirstOut) {
  const DsId q = ds_queue_create();
  EXPECT_TRUE(ds_queue_head(q).is_undefined());
  EXPECT_TRUE(ds_queue_dequeue(q).is_undefined());
  ds_queue_enqueue(q, "line one", "line two");
  ds_queue_enqueue(q, 3);
  EXPECT_EQ(ds_queue_size(q), 3);
  EXPECT_EQ(ds_queue_head(q), Value("line one"));
  EXPECT_EQ(ds_queue_tail(q), Value(3));

  // A copy can be consumed while the original stays for the next draw.
  const DsId copy = ds_queue_create();
  ds_queue_copy(copy, q);
  std::string out;
  while (!ds_queue_empty(copy)) out += enc(ds_queue_dequeue(copy));
  EXPECT_EQ(out, enc({"line one", "line two", 3}));
  EXPECT_EQ(ds_queue_size(q), 3);
  ds_queue_clear(q);
  EXPECT_TRUE(ds_queue_empty(q));
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsQueues, StackIsLastInFirstOut) {
  const DsId s = ds_stack_create();
  EXPECT_TRUE(ds_stack_pop(s).is_undefined());
  ds_stack_push(s, 1, 2);
  ds_stack_push(s, "top");
  EXPECT_EQ(ds_stack_top(s), Value("top"));
  const DsId copy = ds_stack_create();
  ds_stack_copy(copy, s);
  std::string out;
  while (!ds_stack_empty(copy)) out += enc(ds_stack_pop(copy));
  EXPECT_EQ(out, enc({"top", 2, 1}));
  EXPECT_EQ(ds_stack_size(s), 3);
}

// Battalion members M1, M2, M3, R1, M4 by class (melee 1, ranged 2): removal fills the hole
// from the back, so the order among equals is not insertion order.
TEST_F(DsQueues, DeleteMinTakesTheFrontMostMinimumAndFillsTheHoleFromTheBack) {
  const DsId q = ds_priority_create();
  ds_priority_add(q, "M1", 1);
  ds_priority_add(q, "M2", 1);
  ds_priority_add(q, "M3", 1);
  ds_priority_add(q, "R1", 2);
  ds_priority_add(q, "M4", 1);
  EXPECT_EQ(drain(q, true), enc({"M1", "M4", "M2", "M3", "R1"}));
}

TEST_F(DsQueues, EqualPrioritiesWithinTheToleranceGoToTheEarliest) {
  struct Case {
    const char* what;
    std::vector<double> priorities;  // for values 0, 1, 2 ...
    std::string min_order, max_order;
  };
  const Case cases[] = {
      {"plain ties", {5, 5, 5}, enc({0, 2, 1}), enc({0, 2, 1})},
      {"within the tolerance", {5, 5 - 4e-9, 5 + 4e-9}, enc({0, 2, 1}), enc({0, 2, 1})},
      {"beyond the tolerance", {5, 5 - 2e-8, 5 + 2e-8}, enc({1, 0, 2}), enc({2, 0, 1})},
      {"distinct", {3, 1, 2, 0}, enc({3, 1, 2, 0}), enc({0, 2, 1, 3})},
      {"negative and fractional", {-0.5, -2.25, 0.75}, enc({1, 0, 2}), enc({2, 0, 1})},
  };
  for (const Case& c : cases) {
    const DsId lo = ds_priority_create(), hi = ds_priority_create();
    for (std::size_t i = 0; i < c.priorities.size(); ++i) {
      ds_priority_add(lo, static_cast<int>(i), c.priorities[i]);
      ds_priority_add(hi, static_cast<int>(i), c.priorities[i]);
    }
    EXPECT_EQ(drain(lo, true), c.min_order) << c.what;
    EXPECT_EQ(drain(hi, false), c.max_order) << c.what;
    ds_priority_destroy(lo);
    ds_priority_destroy(hi);
  }
}

TEST_F(DsQueues, FindLooksWithoutTakingAndAnEmptyQueueGivesUndefined) {
  const DsId q = ds_priority_create();
  EXPECT_TRUE(ds_priority_find_min(q).is_undefined());
  EXPECT_TRUE(ds_priority_delete_max(q).is_undefined());
  ds_priority_add(q, 100002, 40);
  ds_priority_add(q, 100003, 40 + 1e-9);  // the same hp: the unit added first is chosen
  ds_priority_add(q, 100004, 90);
  EXPECT_EQ(ds_priority_find_min(q), Value(100002));
  EXPECT_EQ(ds_priority_find_max(q), Value(100004));
  EXPECT_EQ(ds_priority_size(q), 3);
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsQueues, ValuesCanBeRepricedFoundAndDeleted) {
  const DsId q = ds_priority_create();
  for (int i = 0; i < 5; ++i) ds_priority_add(q, i, 10);
  ds_priority_change_priority(q, 3, 1);  // keeps its place
  EXPECT_EQ(ds_priority_find_priority(q, 3), Value(1));
  EXPECT_TRUE(ds_priority_find_priority(q, 9).is_undefined());
  ds_priority_change_priority(q, 9, 1);  // absent: nothing
  ds_priority_delete_value(q, 1);        // the last entry (4) moves into place 1
  ds_priority_delete_value(q, 9);
  EXPECT_EQ(ds_priority_size(q), 4);

  const DsId copy = ds_priority_create();
  ds_priority_copy(copy, q);
  EXPECT_EQ(drain(copy, true), enc({3, 0, 2, 4}));
  EXPECT_EQ(drain(q, false), enc({0, 4, 2, 3}));
}

TEST_F(DsQueues, ReplacingAQueueByAnotherKeepsBothUsable) {
  // A pass drains the queue, then the kept actions' queue takes its place.
  const DsId action = ds_priority_create();
  const DsId trash = ds_priority_create();
  ds_priority_add(action, 100010, 5000);
  ds_priority_add(action, 100011, 1);
  ds_priority_add(action, 100012, 5000);
  std::string order;
  while (!ds_priority_empty(action)) {
    const Value a = ds_priority_delete_max(action);
    order += enc(a);
    ds_priority_add(trash, a, a == Value(100011) ? 2 : 4999);
  }
  ds_priority_destroy(action);
  const DsId next = ds_priority_create();  // the freed id comes straight back
  EXPECT_EQ(next, action);
  EXPECT_EQ(order, enc({100010, 100012, 100011}));
  EXPECT_EQ(drain(trash, false), enc({100010, 100012, 100011}));
}

}  // namespace
}  // namespace eng::test
