// Data structures the game builds at run time: maps, lists, grids, queues, priority queues and
// stacks of values, each named by a plain integer id. Each kind counts its ids from 0 and hands
// out the lowest free one, so a destroyed structure's id names the next one of its kind created.
// An unknown id reports one debug line and acts as an empty structure; nothing here stops the game.
//
// Positions and grid cells given as reals lose their fraction (toward zero); a position outside
// the structure reads as undefined and is ignored on write, silently, since the game relies on
// that (deleting at the -1 a failed search returns, reading an empty list).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ids.h"
#include "engine/value.h"

namespace eng {

enum DsType : int {
  ds_type_map,
  ds_type_list,
  ds_type_grid,
  ds_type_queue,
  ds_type_priority,
  ds_type_stack,
};

/// True when `id` (a real; anything else is false) names a live structure of that kind.
bool ds_exists(const Value& id, DsType type);

/// Largest number of cells a grid, or of entries a list grown by ds_list_set, may have; larger
/// requests are refused with a debug line.
inline constexpr long long kDsMaxCells = 1LL << 24;

// ---- maps -------------------------------------------------------------------------------------
// Keys are reals or strings (a real key never equals a string key; real keys match exactly).
// Iteration (find_first / find_next ...) runs in insertion order; deleting a key and adding it
// again moves it to the end.

DsId ds_map_create();
/// Also destroys the lists and maps entered with ds_map_add_list / ds_map_add_map, unless they
/// were destroyed already (a later structure that got the same id is left alone).
void ds_map_destroy(DsId map);
/// Removes every entry; nested structures are not destroyed.
void ds_map_clear(DsId map);
/// Adds key -> value only when the key is absent; true when it was added.
bool ds_map_add(DsId map, const Value& key, const Value& value);
/// Adds or overwrites.
void ds_map_set(DsId map, const Value& key, const Value& value);
/// Adds or overwrites, as ds_map_set; true when the key was present.
bool ds_map_replace(DsId map, const Value& key, const Value& value);
void ds_map_delete(DsId map, const Value& key);
bool ds_map_exists(DsId map, const Value& key);
/// The value of key, or undefined when the key is absent.
Value ds_map_find_value(DsId map, const Value& key);
/// First / last key in insertion order; undefined for an empty map.
Value ds_map_find_first(DsId map);
Value ds_map_find_last(DsId map);
/// The key after / before `key`; undefined at either end or when `key` is absent.
Value ds_map_find_next(DsId map, const Value& key);
Value ds_map_find_previous(DsId map, const Value& key);
int ds_map_size(DsId map);
/// True for an empty map (and an unknown id).
bool ds_map_empty(DsId map);
/// Makes dest hold src's entries in src's order. Ownership of nested structures is not copied.
void ds_map_copy(DsId dest, DsId src);
/// ds_map_add of a list / map id that the outer map then owns (see ds_map_destroy). False, and
/// no ownership, when the key is present or `inner` names no live structure of that kind.
bool ds_map_add_list(DsId map, const Value& key, DsId list);
bool ds_map_add_map(DsId map, const Value& key, DsId inner);
/// True when the key's value was entered as an owned list / map and is still that structure.
bool ds_map_is_list(DsId map, const Value& key);
bool ds_map_is_map(DsId map, const Value& key);
/// The map as text (see ds_grid_write); nested structures are written as their ids.
std::string ds_map_write(DsId map);
/// Replaces the map's entries by those in `text`. False, with a debug line and the map
/// unchanged, when the text is not a map text.
bool ds_map_read(DsId map, std::string_view text);

// ---- lists ------------------------------------------------------------------------------------

DsId ds_list_create();
/// Also destroys entries marked with ds_list_mark_as_list / _map (as ds_map_destroy).
void ds_list_destroy(DsId list);
/// Removes every entry; marked structures are not destroyed.
void ds_list_clear(DsId list);
bool ds_list_empty(DsId list);
int ds_list_size(DsId list);
namespace detail {
void ds_list_append(DsId list, std::initializer_list<Value> values);
}
/// Appends every value, in argument order.
template <class... Vs>
void ds_list_add(DsId list, Vs&&... values) {
  detail::ds_list_append(list, {Value(std::forward<Vs>(values))...});
}
/// Inserts before `pos` (0..size; size appends). Outside that range nothing happens.
void ds_list_insert(DsId list, double pos, const Value& value);
/// Overwrites an existing position; outside the list nothing happens.
void ds_list_replace(DsId list, double pos, const Value& value);
/// Overwrites `pos`; past the end the list grows to pos + 1, the gap filled with the real 0.
void ds_list_set(DsId list, double pos, const Value& value);
/// Removes `pos`; the entries behind it move up one place. Outside the list nothing happens.
void ds_list_delete(DsId list, double pos);
/// Deletes, in one pass, every entry for which `drop` is true; the others keep their order and
/// their marks. `drop` sees each entry once, front to back, and must not change the list. The
/// number deleted (0 for no list).
int ds_list_delete_where(DsId list, const std::function<bool(const Value&)>& drop);
/// First position holding a value equal to `value` (reals within kEpsilon), or -1.
int ds_list_find_index(DsId list, const Value& value);
/// The entry at `pos`, or undefined outside the list.
Value ds_list_find_value(DsId list, double pos);
/// Stable sort: reals by value, then strings by bytes, then anything else; descending reverses
/// that order and keeps equal entries in their order.
void ds_list_sort(DsId list, bool ascending);
/// Random order from the engine's random generator.
void ds_list_shuffle(DsId list);
/// Makes dest hold src's entries; marks are not copied.
void ds_list_copy(DsId dest, DsId src);
/// Marks the list / map id held at `pos` as owned by this list (see ds_list_destroy). Ignored,
/// with a debug line, when the entry names no live structure of that kind.
void ds_list_mark_as_list(DsId list, double pos);
void ds_list_mark_as_map(DsId list, double pos);
bool ds_list_is_list(DsId list, double pos);
bool ds_list_is_map(DsId list, double pos);
/// The list as text (see ds_grid_write).
std::string ds_list_write(DsId list);
/// Replaces the list's entries by those in `text`. False, with a debug line and the list
/// unchanged, when the text is not a list text.
bool ds_list_read(DsId list, std::string_view text);

// ---- grids ------------------------------------------------------------------------------------
// A grid is w x h cells addressed (x, y), 0-based, every cell starting as the real 0. A region
// is the rectangle of cells between two corners given in any order, both included, clipped to
// the grid. A disk is every cell whose (x, y) lies within distance r of (xm, ym).

/// -1, with a debug line, for a negative size or one above kDsMaxCells.
DsId ds_grid_create(double w, double h);
void ds_grid_destroy(DsId grid);
int ds_grid_width(DsId grid);
int ds_grid_height(DsId grid);
/// Sets every cell.
void ds_grid_clear(DsId grid, const Value& value);
/// Keeps the cells inside both sizes where they were; new cells hold 0.
void ds_grid_resize(DsId grid, double w, double h);
/// The cell's value, or undefined outside the grid.
Value ds_grid_get(DsId grid, double x, double y);
void ds_grid_set(DsId grid, double x, double y, const Value& value);
/// Adds a real to a real cell or appends a string to a string cell; a cell of the other kind is
/// left alone, with one debug line per call.
void ds_grid_add(DsId grid, double x, double y, const Value& value);
/// Multiplies a real cell by a real; other cells are left alone, as ds_grid_add.
void ds_grid_multiply(DsId grid, double x, double y, const Value& value);
void ds_grid_set_region(DsId grid, double x1, double y1, double x2, double y2, const Value& value);
void ds_grid_add_region(DsId grid, double x1, double y1, double x2, double y2, const Value& value);
void ds_grid_multiply_region(DsId grid, double x1, double y1, double x2, double y2,
                             const Value& value);
void ds_grid_set_disk(DsId grid, double xm, double ym, double r, const Value& value);
void ds_grid_add_disk(DsId grid, double xm, double ym, double r, const Value& value);
void ds_grid_multiply_disk(DsId grid, double xm, double ym, double r, const Value& value);
/// Sets / adds / multiplies the region (x1, y1)-(x2, y2) of `source` into `grid` with its corner
/// at (xpos, ypos); cells falling outside `grid` are dropped. `source` may be `grid` itself.
void ds_grid_set_grid_region(DsId grid, DsId source, double x1, double y1, double x2, double y2,
                             double xpos, double ypos);
void ds_grid_add_grid_region(DsId grid, DsId source, double x1, double y1, double x2, double y2,
                             double xpos, double ypos);
void ds_grid_multiply_grid_region(DsId grid, DsId source, double x1, double y1, double x2,
                                  double y2, double xpos, double ypos);
/// Over the real cells of the region (other cells are skipped); 0 when it holds none.
double ds_grid_get_max(DsId grid, double x1, double y1, double x2, double y2);
double ds_grid_get_min(DsId grid, double x1, double y1, double x2, double y2);
double ds_grid_get_sum(DsId grid, double x1, double y1, double x2, double y2);
double ds_grid_get_mean(DsId grid, double x1, double y1, double x2, double y2);
double ds_grid_get_disk_max(DsId grid, double xm, double ym, double r);
double ds_grid_get_disk_min(DsId grid, double xm, double ym, double r);
double ds_grid_get_disk_sum(DsId grid, double xm, double ym, double r);
double ds_grid_get_disk_mean(DsId grid, double xm, double ym, double r);
/// Whether, and where first, a cell equal to `value` (reals within kEpsilon) lies in the region
/// or disk, scanning row by row from the top (y, then x); -1 when none does.
bool ds_grid_value_exists(DsId grid, double x1, double y1, double x2, double y2,
                          const Value& value);
int ds_grid_value_x(DsId grid, double x1, double y1, double x2, double y2, const Value& value);
int ds_grid_value_y(DsId grid, double x1, double y1, double x2, double y2, const Value& value);
bool ds_grid_value_disk_exists(DsId grid, double xm, double ym, double r, const Value& value);
int ds_grid_value_disk_x(DsId grid, double xm, double ym, double r, const Value& value);
int ds_grid_value_disk_y(DsId grid, double xm, double ym, double r, const Value& value);
/// Makes dest the same size as src with the same cells.
void ds_grid_copy(DsId dest, DsId src);
/// Random cell order from the engine's random generator.
void ds_grid_shuffle(DsId grid);
/// Reorders whole rows by the values in `column`, as ds_list_sort orders values.
void ds_grid_sort(DsId grid, double column, bool ascending);
/// The grid as one line of printable ASCII without quotes or backslashes, so it can be stored as
/// an INI string: width, height and every cell. Reals come back bit for bit (a NaN as a NaN),
/// strings byte for byte; an array is written by value and reads back as a new array.
std::string ds_grid_write(DsId grid);
/// Gives the grid the size and cells stored in `text`. An empty or damaged text is refused: false,
/// a debug line, and the grid unchanged.
bool ds_grid_read(DsId grid, std::string_view text);

// ---- queues (first in, first out) -------------------------------------------------------------

DsId ds_queue_create();
void ds_queue_destroy(DsId queue);
void ds_queue_clear(DsId queue);
bool ds_queue_empty(DsId queue);
int ds_queue_size(DsId queue);
namespace detail {
void ds_queue_append(DsId queue, std::initializer_list<Value> values);
}
/// Appends every value, in argument order.
template <class... Vs>
void ds_queue_enqueue(DsId queue, Vs&&... values) {
  detail::ds_queue_append(queue, {Value(std::forward<Vs>(values))...});
}
/// Takes out the head; undefined when empty.
Value ds_queue_dequeue(DsId queue);
/// The head / the last value entered, left in place; undefined when empty.
Value ds_queue_head(DsId queue);
Value ds_queue_tail(DsId queue);
/// Makes dest hold src's values in src's order.
void ds_queue_copy(DsId dest, DsId src);

// ---- stacks (last in, first out) --------------------------------------------------------------

DsId ds_stack_create();
void ds_stack_destroy(DsId stack);
void ds_stack_clear(DsId stack);
bool ds_stack_empty(DsId stack);
int ds_stack_size(DsId stack);
namespace detail {
void ds_stack_append(DsId stack, std::initializer_list<Value> values);
}
/// Pushes every value in argument order (the last one ends on top).
template <class... Vs>
void ds_stack_push(DsId stack, Vs&&... values) {
  detail::ds_stack_append(stack, {Value(std::forward<Vs>(values))...});
}
/// Takes off the top; undefined when empty.
Value ds_stack_pop(DsId stack);
/// The top, left in place; undefined when empty.
Value ds_stack_top(DsId stack);
void ds_stack_copy(DsId dest, DsId src);

// ---- priority queues --------------------------------------------------------------------------
// Entries (value, priority) sit in the order they were added. The minimum (maximum) is the entry
// nearest the front whose priority is smaller (larger) than every earlier one by at least
// kDsPriorityTolerance, so among equal priorities the earliest wins. Removing any entry moves the
// last entry into its place.

/// Priorities closer than this count as equal.
inline constexpr double kDsPriorityTolerance = 1e-8;

DsId ds_priority_create();
void ds_priority_destroy(DsId queue);
void ds_priority_clear(DsId queue);
bool ds_priority_empty(DsId queue);
int ds_priority_size(DsId queue);
void ds_priority_add(DsId queue, const Value& value, double priority);
/// Gives the first entry holding `value` a new priority; it keeps its place.
void ds_priority_change_priority(DsId queue, const Value& value, double priority);
/// The priority of the first entry holding `value`, or undefined.
Value ds_priority_find_priority(DsId queue, const Value& value);
/// Removes the first entry holding `value`, if any.
void ds_priority_delete_value(DsId queue, const Value& value);
/// Takes out / looks at the minimum or maximum entry's value; undefined when empty.
Value ds_priority_delete_min(DsId queue);
Value ds_priority_delete_max(DsId queue);
Value ds_priority_find_min(DsId queue);
Value ds_priority_find_max(DsId queue);
void ds_priority_copy(DsId dest, DsId src);

// ---- every structure --------------------------------------------------------------------------

/// Calls `fn` for every live structure, by kind (in DsType order) then id, with its text in the
/// form of ds_grid_write. Used for the world hash of headless runs.
void ds_visit_all(const std::function<void(DsType kind, DsId id, const std::string& text)>& fn);
/// Destroys every structure and starts every kind's ids from 0 again (tests, game restart).
void ds_reset_all();

}  // namespace eng
