// Lists: values in order, each optionally owning the list or map whose id it holds.
#include <algorithm>

#include "ds/shuffle.h"
#include "ds/store.h"
#include "ds/text.h"
#include "engine/debug.h"
#include "engine/math.h"

namespace eng {

using ds::List;
using ds::list_of;
using ds::ListEntry;
using ds::to_index;

namespace {

// Valid positions run from 0 to size - 1. The size is cast to a signed type so that the comparison
// stays signed.
bool in_range(const List& l, long long i) {
  return i >= 0 && i < static_cast<long long>(l.entries.size());
}

// Makes the entry own the list or map whose id it holds, so that ds_list_destroy destroys that
// too. fn is the public caller's name, used in debug lines. A position outside the list is ignored
// quietly.
void mark(DsId id, double pos, ds::Nest kind, const char* fn) {
  List* l = list_of(id, fn);
  if (!l) return;
  const long long i = to_index(pos);
  if (!in_range(*l, i)) return;
  ListEntry& e = l->entries[i];
  const ds::Owned owned = ds::own(kind, e.value);
  // Returning here leaves an earlier mark in place: an entry marked as a list stays one after a
  // failed try to mark it as a map.
  if (owned.kind == ds::Nest::none) {
    show_debug_message(std::string(fn) + ": the entry at " + std::to_string(i) + " is no live " +
                       (kind == ds::Nest::list ? "list" : "map"));
    return;
  }
  e.owned = owned;
}

bool is_marked(DsId id, double pos, ds::Nest kind, const char* fn) {
  List* l = list_of(id, fn);
  const long long i = to_index(pos);
  if (!l || !in_range(*l, i)) return false;
  const ListEntry& e = l->entries[i];
  // The stored mark is not enough by itself: still_owned must also accept it for the value the
  // entry holds now.
  return e.owned.kind == kind && ds::still_owned(e.owned, e.value);
}

}  // namespace

DsId ds_list_create() {
  return ds::lists().create();
}

void ds_list_destroy(DsId id) {
  // The list leaves the store before its entries are followed. If lists a and b own each other,
  // destroying a reaches b, and b then finds a already gone, so the walk ends. The local pointer
  // keeps the entries alive during the loop.
  std::unique_ptr<List> l = ds::lists().take(id);
  if (!l) {
    // Called only for its debug line about the unknown id.
    list_of(id, __func__);
    return;
  }
  for (const ListEntry& e : l->entries) ds::destroy_owned(e.owned, e.value);
}

void ds_list_clear(DsId id) {
  // Marks go with the entries, but what they owned is not destroyed; it stays live under its own
  // id.
  if (List* l = list_of(id, __func__)) l->entries.clear();
}

bool ds_list_empty(DsId id) {
  List* l = list_of(id, __func__);
  // An unknown id counts as empty, in step with the size of 0 that ds_list_size gives.
  return !l || l->entries.empty();
}

int ds_list_size(DsId id) {
  List* l = list_of(id, __func__);
  return l ? static_cast<int>(l->entries.size()) : 0;
}

void detail::ds_list_append(DsId id, std::initializer_list<Value> values) {
  // The name is spelled out because __func__ would put ds_list_append in the debug line instead of
  // the call users make.
  List* l = list_of(id, "ds_list_add");
  if (!l) return;
  for (const Value& v : values) l->entries.push_back({v, {}});
}

void ds_list_insert(DsId id, double pos, const Value& value) {
  List* l = list_of(id, __func__);
  const long long i = to_index(pos);
  // A position equal to the size is allowed and appends. With three entries, 3 works and 4 does
  // nothing.
  if (!l || i < 0 || i > static_cast<long long>(l->entries.size())) return;
  l->entries.insert(l->entries.begin() + i, {value, {}});
}

void ds_list_replace(DsId id, double pos, const Value& value) {
  List* l = list_of(id, __func__);
  const long long i = to_index(pos);
  // The new entry starts unmarked, and whatever the old one owned stays live.
  if (l && in_range(*l, i)) l->entries[i] = {value, {}};
}

void ds_list_set(DsId id, double pos, const Value& value) {
  List* l = list_of(id, __func__);
  const long long i = to_index(pos);
  if (!l || i < 0) return;
  // Checked before the resize below, which would otherwise try to allocate an entry for each
  // position up to i.
  if (i >= kDsMaxCells) {
    show_debug_message("ds_list_set: position " + std::to_string(i) + " is beyond any list");
    return;
  }
  // Fills the gap with real zeros: setting position 5 in a list of 3 grows it to 6, with zeros at
  // 3 and 4 and the value written at 5.
  if (i >= static_cast<long long>(l->entries.size())) l->entries.resize(i + 1, {Value(0.0), {}});
  l->entries[i] = {value, {}};
}

void ds_list_delete(DsId id, double pos) {
  List* l = list_of(id, __func__);
  const long long i = to_index(pos);
  if (l && in_range(*l, i)) l->entries.erase(l->entries.begin() + i);
}

int ds_list_delete_where(DsId id, const std::function<bool(const Value&)>& drop) {
  List* l = list_of(id, __func__);
  if (!l) return 0;
  // Entries that stay are moved forward over dropped ones in a single pass, keeping their order
  // and marks. Dropping reals over 2 from 3, 1, "x", 4, 2 leaves 1, "x", 2 in front with kept at
  // 3, so 2 are gone. drop must not change this list, as e refers straight to its entries.
  std::vector<ListEntry>& e = l->entries;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (drop(e[i].value)) continue;
    // The test avoids moving an entry onto itself while nothing has been dropped yet.
    if (kept != i) e[kept] = std::move(e[i]);
    ++kept;
  }
  const int gone = static_cast<int>(e.size() - kept);
  e.erase(e.begin() + static_cast<std::ptrdiff_t>(kept), e.end());
  return gone;
}

int ds_list_find_index(DsId id, const Value& value) {
  List* l = list_of(id, __func__);
  if (!l) return -1;
  // Most searches are for an id or a number in a long list of them: compared here in one
  // loop, as the general comparison would compare them.
  if (value.is_real()) {
    const double x = value.real();
    for (std::size_t i = 0; i < l->entries.size(); ++i) {
      const Value& e = l->entries[i].value;
      // Reals match within a tolerance. Strings are skipped, so searching for 1 does not find "1".
      if (e.is_real() && real_eq(e.real(), x)) return static_cast<int>(i);
    }
    return -1;
  }
  for (std::size_t i = 0; i < l->entries.size(); ++i) {
    if (l->entries[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

Value ds_list_find_value(DsId id, double pos) {
  List* l = list_of(id, __func__);
  const long long i = to_index(pos);
  return l && in_range(*l, i) ? l->entries[i].value : Value();
}

void ds_list_sort(DsId id, bool ascending) {
  List* l = list_of(id, __func__);
  if (!l) return;
  // Descending order swaps the arguments and does not reverse the result, so equal entries keep
  // their order both ways. Whole entries move, and their marks with them.
  std::stable_sort(
      l->entries.begin(), l->entries.end(), [ascending](const ListEntry& a, const ListEntry& b) {
        return ascending ? ds::value_less(a.value, b.value) : ds::value_less(b.value, a.value);
      });
}

void ds_list_shuffle(DsId id) {
  if (List* l = list_of(id, __func__)) ds::shuffle(l->entries);
}

void ds_list_copy(DsId dest, DsId src) {
  List* d = list_of(dest, __func__);
  List* s = list_of(src, __func__);
  // Copying a list onto itself must stop here, since the clear below would empty the source as
  // well.
  if (!d || !s || d == s) return;
  d->entries.clear();
  d->entries.reserve(s->entries.size());
  // Copies are unmarked, so the source remains the only owner and destroying the copy leaves
  // nested lists and maps alive.
  for (const ListEntry& e : s->entries) d->entries.push_back({e.value, {}});
}

void ds_list_mark_as_list(DsId id, double pos) {
  // __func__ is passed along so that debug lines name this call and not the shared helper.
  mark(id, pos, ds::Nest::list, __func__);
}
void ds_list_mark_as_map(DsId id, double pos) {
  mark(id, pos, ds::Nest::map, __func__);
}

bool ds_list_is_list(DsId id, double pos) {
  return is_marked(id, pos, ds::Nest::list, __func__);
}

bool ds_list_is_map(DsId id, double pos) {
  return is_marked(id, pos, ds::Nest::map, __func__);
}

std::string ds::write(const List& l) {
  std::string out = "L1,";
  text::put_count(out, static_cast<long long>(l.entries.size()));
  // Only values are written, not marks, so a list read back from its text owns nothing.
  for (const ListEntry& e : l.entries) text::put_value(out, e.value);
  return out;
}

std::string ds_list_write(DsId id) {
  List* l = list_of(id, __func__);
  return l ? ds::write(*l) : std::string();
}

bool ds_list_read(DsId id, std::string_view t) {
  List* l = list_of(id, __func__);
  if (!l) return false;
  ds::text::Reader r(t);
  long long n = 0;
  std::vector<ListEntry> staged;
  // The count is held to half the characters left, so a short text claiming a huge number of
  // entries cannot make the reserve below ask for that much memory.
  if (r.tag("L1") && r.count(n, r.left() / 2)) {
    staged.reserve(n);
    for (long long i = 0; i < n; ++i) {
      Value v;
      if (!r.value(v)) break;
      staged.push_back({std::move(v), {}});
    }
  }
  // One check covers a wrong tag, a bad count, a value that broke the loop and text left over
  // after the last entry.
  if (!r.finish()) {
    show_debug_message("ds_list_read: refused damaged text (" + r.error() + ")");
    return false;
  }
  // The list changes only here, after the whole text was accepted, so damaged text leaves its
  // entries and marks as they were.
  l->entries = std::move(staged);
  return true;
}

}  // namespace eng
