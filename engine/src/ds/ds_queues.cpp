// Queues, stacks and priority queues.
#include <cmath>

#include "ds/store.h"
#include "ds/text.h"

namespace eng {

using ds::Priority;
using ds::priority_of;
using ds::PriorityEntry;
using ds::Queue;
using ds::queue_of;
using ds::Stack;
using ds::stack_of;

// ---- queues ----

DsId ds_queue_create() {
  return ds::queues().create();
}

void ds_queue_destroy(DsId id) {
  // Taking the queue out of the store and dropping the result destroys it. When nothing was there,
  // queue_of deals with the bad id. Values that are ids of other structures are not followed.
  if (!ds::queues().take(id)) queue_of(id, __func__);
}

void ds_queue_clear(DsId id) {
  if (Queue* q = queue_of(id, __func__)) q->values.clear();
}

bool ds_queue_empty(DsId id) {
  Queue* q = queue_of(id, __func__);
  // A bad id counts as empty, so a loop that runs until the queue is empty ends instead of
  // spinning.
  return !q || q->values.empty();
}

int ds_queue_size(DsId id) {
  Queue* q = queue_of(id, __func__);
  return q ? static_cast<int>(q->values.size()) : 0;
}

void detail::ds_queue_append(DsId id, std::initializer_list<Value> values) {
  // The public name is spelled out because __func__ would give the name of this helper. Values go
  // in at the back in argument order, so the first argument is dequeued first.
  if (Queue* q = queue_of(id, "ds_queue_enqueue")) q->values.insert(q->values.end(), values);
}

Value ds_queue_dequeue(DsId id) {
  Queue* q = queue_of(id, __func__);
  if (!q || q->values.empty()) return undefined;
  // The value is moved out before pop_front destroys its slot. An empty queue gives undefined
  // without a message, as a stored undefined would, so test for emptiness when the difference
  // matters.
  Value v = std::move(q->values.front());
  q->values.pop_front();
  return v;
}

Value ds_queue_head(DsId id) {
  Queue* q = queue_of(id, __func__);
  return q && !q->values.empty() ? q->values.front() : Value();
}

Value ds_queue_tail(DsId id) {
  Queue* q = queue_of(id, __func__);
  return q && !q->values.empty() ? q->values.back() : Value();
}

void ds_queue_copy(DsId dest, DsId src) {
  Queue* d = queue_of(dest, __func__);
  Queue* s = queue_of(src, __func__);
  // Replaces the whole contents, and does nothing if either id is bad. Afterwards the two queues
  // are separate, so draining one leaves the other full.
  if (d && s) d->values = s->values;
}

std::string ds::write(const Queue& q) {
  std::string out = "Q1,";
  text::put_count(out, static_cast<long long>(q.values.size()));
  // Runs from head to tail, the order in which the values would be dequeued.
  for (const Value& v : q.values) text::put_value(out, v);
  return out;
}

// ---- stacks ----

DsId ds_stack_create() {
  return ds::stacks().create();
}

void ds_stack_destroy(DsId id) {
  if (!ds::stacks().take(id)) stack_of(id, __func__);
}

void ds_stack_clear(DsId id) {
  if (Stack* s = stack_of(id, __func__)) s->values.clear();
}

bool ds_stack_empty(DsId id) {
  Stack* s = stack_of(id, __func__);
  return !s || s->values.empty();
}

int ds_stack_size(DsId id) {
  Stack* s = stack_of(id, __func__);
  return s ? static_cast<int>(s->values.size()) : 0;
}

void detail::ds_stack_append(DsId id, std::initializer_list<Value> values) {
  // The last argument ends up on top: after pushing 1, 2 the first pop gives 2.
  if (Stack* s = stack_of(id, "ds_stack_push")) s->values.insert(s->values.end(), values);
}

Value ds_stack_pop(DsId id) {
  Stack* s = stack_of(id, __func__);
  if (!s || s->values.empty()) return undefined;
  // Same move before removal as in the queue, but at the back, where pushes arrive.
  Value v = std::move(s->values.back());
  s->values.pop_back();
  return v;
}

Value ds_stack_top(DsId id) {
  Stack* s = stack_of(id, __func__);
  return s && !s->values.empty() ? s->values.back() : Value();
}

void ds_stack_copy(DsId dest, DsId src) {
  Stack* d = stack_of(dest, __func__);
  Stack* s = stack_of(src, __func__);
  if (d && s) d->values = s->values;
}

std::string ds::write(const Stack& s) {
  std::string out = "S1,";
  text::put_count(out, static_cast<long long>(s.values.size()));
  // Runs from bottom to top, so the last value in the text is the top of the stack.
  for (const Value& v : s.values) text::put_value(out, v);
  return out;
}

// ---- priority queues ----

namespace {

/// Index of the front-most entry whose priority beats every earlier one by the tolerance
/// (smallest when want_min, else largest); -1 when empty.
long long extreme(const Priority& p, bool want_min) {
  // A single pass that compares each entry with the best so far, not with its neighbour. For a
  // minimum, an entry lower by 0.6 of the tolerance does not win, but a later one lower by 1.2
  // does. Small differences therefore count as ties, and the earlier slot keeps them.
  long long best = -1;
  for (std::size_t i = 0; i < p.entries.size(); ++i) {
    const double d = p.entries[i].priority;
    if (best < 0) {
      best = static_cast<long long>(i);
      continue;
    }
    const double b = p.entries[best].priority;
    // The difference is taken in the wanted direction and must reach the tolerance. Comparing the
    // priorities with a bare less-than would let rounding noise decide between equals.
    if (want_min ? b - d >= kDsPriorityTolerance : d - b >= kDsPriorityTolerance) {
      best = static_cast<long long>(i);
    }
  }
  return best;
}

// A linear search that stops at the first match. When a value was added twice, repricing, finding
// and deleting by value all act on the copy in the earlier slot.
long long position_of(const Priority& p, const Value& v) {
  for (std::size_t i = 0; i < p.entries.size(); ++i) {
    if (p.entries[i].value == v) return static_cast<long long>(i);
  }
  return -1;
}

/// Removes entry i by moving the last entry into its place.
Value remove_at(Priority& p, long long i) {
  // Needs a valid index. Removing slot 0 from M1, M2, M3, R1, M4 gives M4, M2, M3, R1, so M4 now
  // wins ties against M2 and M3. Shifting the entries down instead would change the order in which
  // equals come out.
  Value v = std::move(p.entries[i].value);
  // The test skips the move when the last entry is itself the one removed, which would otherwise
  // be moved onto itself.
  if (i + 1 != static_cast<long long>(p.entries.size())) p.entries[i] = std::move(p.entries.back());
  p.entries.pop_back();
  return v;
}

// The four min and max calls share this search, so finding and then deleting picks the same entry
// as long as the queue is unchanged in between. A bad id and an empty queue both give undefined.
Value take_extreme(DsId id, bool want_min, bool remove, const char* fn) {
  Priority* p = priority_of(id, fn);
  if (!p) return undefined;
  const long long i = extreme(*p, want_min);
  if (i < 0) return undefined;
  return remove ? remove_at(*p, i) : p->entries[i].value;
}

}  // namespace

DsId ds_priority_create() {
  return ds::priorities().create();
}

void ds_priority_destroy(DsId id) {
  if (!ds::priorities().take(id)) priority_of(id, __func__);
}

void ds_priority_clear(DsId id) {
  if (Priority* p = priority_of(id, __func__)) p->entries.clear();
}

bool ds_priority_empty(DsId id) {
  Priority* p = priority_of(id, __func__);
  return !p || p->entries.empty();
}

int ds_priority_size(DsId id) {
  Priority* p = priority_of(id, __func__);
  return p ? static_cast<int>(p->entries.size()) : 0;
}

void ds_priority_add(DsId id, const Value& value, double priority) {
  // Entries are kept unsorted and searched on demand, so adding is a plain append. No check for
  // duplicates is made, and the new entry sits behind existing equals until a removal moves it.
  if (Priority* p = priority_of(id, __func__)) p->entries.push_back({value, priority});
}

void ds_priority_change_priority(DsId id, const Value& value, double priority) {
  Priority* p = priority_of(id, __func__);
  const long long i = p ? position_of(*p, value) : -1;
  // Only the number changes; the entry keeps its slot and with it its standing among equals. An
  // absent value is ignored, not added.
  if (i >= 0) p->entries[i].priority = priority;
}

Value ds_priority_find_priority(DsId id, const Value& value) {
  Priority* p = priority_of(id, __func__);
  const long long i = p ? position_of(*p, value) : -1;
  return i >= 0 ? Value(p->entries[i].priority) : Value();
}

void ds_priority_delete_value(DsId id, const Value& value) {
  Priority* p = priority_of(id, __func__);
  const long long i = p ? position_of(*p, value) : -1;
  // Goes through remove_at, so deleting by value also brings the last entry forward and can change
  // which equal comes next.
  if (i >= 0) remove_at(*p, i);
}

Value ds_priority_delete_min(DsId id) {
  return take_extreme(id, true, true, __func__);
}
Value ds_priority_delete_max(DsId id) {
  return take_extreme(id, false, true, __func__);
}
Value ds_priority_find_min(DsId id) {
  return take_extreme(id, true, false, __func__);
}
Value ds_priority_find_max(DsId id) {
  return take_extreme(id, false, false, __func__);
}

void ds_priority_copy(DsId dest, DsId src) {
  Priority* d = priority_of(dest, __func__);
  Priority* s = priority_of(src, __func__);
  // The slots are copied as they stand, so both queues break ties in the same way.
  if (d && s) d->entries = s->entries;
}

std::string ds::write(const Priority& p) {
  std::string out = "P1,";
  text::put_count(out, static_cast<long long>(p.entries.size()));
  // Entries are written in slot order, value before priority, and not sorted. Slot order decides
  // ties, so sorting here would lose information.
  for (const PriorityEntry& e : p.entries) {
    text::put_value(out, e.value);
    text::put_value(out, e.priority);
  }
  return out;
}

}  // namespace eng
