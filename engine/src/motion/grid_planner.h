// Path-planning grids: free or blocked cells over a rectangle of the room, and the A* search over
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/motion.h"

namespace eng::planner {

class Grid {
 public:
  double left = 0, top = 0, cellw = 1, cellh = 1;
  int w = 0, h = 0;

  /// A grid of w x h free cells.
  void reset(int width, int height);
  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < w && cy < h; }
  bool is_blocked(int cx, int cy) const { return m_blocked[static_cast<std::size_t>(cy) * w + cx]; }
  void set(int cx, int cy, bool b);
  /// Per cell (row * w + column), the steps a route may take out of it: bit d for the d-th of
  /// right, left, down, up, then the diagonals down-right, up-right, down-left, up-left; set when
  /// the step stays on the grid, ends on a free cell and, diagonally, cuts no blocked corner.
  /// Valid until the grid next changes.
  const std::uint8_t* steps() const {
    if (!m_steps) work_out();
    return m_steps->data();
  }
  void clear_all();
  /// Whether a route joins two free cells (given as row * w + column). Routes step between
  /// side neighbours; a diagonal step needs both cells beside it free, so it joins nothing the
  /// straight steps do not.
  bool connected(std::int32_t a, std::int32_t b) const;
  /// The column / row holding a room coordinate (outside the grid when out of range).
  int column(double x) const;
  int row(double y) const;
  /// A route whose search expanded fewer cells is searched for again when asked again, not kept:
  /// a search that small costs about what keeping it does, and most of a horde's plans are
  /// members' few steps to their places beside a leader, which are seldom asked twice.
  static constexpr std::size_t kSmallestKept = 16;
  /// The cells of the route search() gives between two free cells inside the grid, both ends
  /// included; empty when there is none. Valid until the next call or change.
  std::span<const std::int32_t> route(int sx, int sy, int gx, int gy, bool diagonal) const;
  /// How many routes are kept for being asked again.
  std::size_t routes_kept() const { return m_kept.size(); }

 private:
  /// A route found, kept while the cells its search read stay as they were.
  struct Kept {
    std::uint64_t key;                ///< start cell, goal cell and whether diagonal steps count
    std::vector<std::int32_t> cells;  ///< the route
    std::vector<std::int32_t> read;   ///< the cells the search expanded, in order of cell
    int left, top, right, bottom;     ///< the box round them
  };
  /// The kept routes by key: an open-addressed table of keys beside a packed list of routes. A
  /// slot holds what a route asked for again while nothing changed needs, so such a question
  /// reads the slot and the route's cells, where a table of nodes chases a chain of them through
  /// a few hundred thousand routes spread over memory.
  class KeptRoutes {
   public:
    struct Slot {
      std::uint64_t key;
      std::uint32_t route;        ///< its place in the list
      std::uint32_t checked;      ///< the changes looked at already
      const std::int32_t* cells;  ///< the route's cells, which stay put while it is kept
      std::size_t count;
    };
    /// The key's slot, nullptr when it is not kept. Valid until the next change.
    Slot* find(std::uint64_t key);
    const Kept& route(const Slot& s) const { return m_routes[s.route]; }
    /// Adds a route whose key is not kept yet, with the changes looked at already.
    const Slot& add(Kept&& k, std::size_t checked);
    void erase(std::uint64_t key);
    void clear();
    std::size_t size() const { return m_routes.size(); }
    bool empty() const { return m_routes.empty(); }

   private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    std::size_t home(std::uint64_t key) const;
    /// The slot holding the key, or the empty slot where it would go.
    std::size_t slot_of(std::uint64_t key) const;
    void grow();
    std::vector<Slot> m_slots;  ///< a power of two of them, never more than half full
    std::vector<Kept> m_routes;
  };
  /// Whether the changes from the `from`-th on leave the cells the route's search read as they
  /// were.
  bool still_holds(const Kept& k, std::size_t from) const;
  void forget_routes() const;
  /// The connected free regions of one layout of blocked cells.
  struct Regions {
    std::vector<std::int32_t> region;  ///< per cell: a label, -1 for a blocked cell
    std::vector<std::int32_t> parent;  ///< per label: the label it was merged into
  };
  std::int32_t root(std::int32_t label) const;
  void label_regions() const;
  /// Works out the regions and step masks that are missing, or takes the last layout's.
  void work_out() const;
  std::uint8_t steps_of(int cx, int cy) const;

  std::vector<std::uint8_t> m_blocked;  ///< row by row, 1 for blocked
  // The step masks, kept with every change once worked out (none until a search needs them), so
  // the search tests one mask per cell instead of up to three cells and the grid's edges for each
  // step. Shared like the regions.
  mutable std::shared_ptr<std::vector<std::uint8_t>> m_steps;
  // The regions, kept so a goal that cannot be reached is refused without a search; none when
  // they are to be worked out again. A cell that is freed joins its neighbours' regions at once;
  // a cell that is blocked may split one, so they are worked out again before the next question.
  // Grids marked alike (a grid made afresh for each plan) share one set, copied before a change.
  mutable std::shared_ptr<Regions> m_regions;
  // The routes found, by start cell, goal cell and whether diagonal steps were allowed. A search
  // reads nothing of the grid but the step masks of the cells it expands, and a mask only the
  // cell's eight neighbours; so while none of those cells changes, searching again would take
  // the same steps in the same order and end on the same route, ties included. Each change adds
  // its cell to the list the kept routes are checked against when they are next asked for.
  mutable KeptRoutes m_kept;
  mutable std::size_t m_keptCells = 0;
  mutable std::vector<std::int32_t> m_changed;
};

/// The grid with this id, or nullptr.
Grid* find(MpGridId id);

/// Cells of the shortest route from (sx, sy) to (gx, gy), both ends included, into `out`; false
/// when there is none. Both cells must lie inside the grid. Reuses its buffers between calls.
/// With `visited`, the cells the search expanded are added to it.
bool search(const Grid& g, int sx, int sy, int gx, int gy, bool diagonal,
            std::vector<std::int32_t>& out, std::vector<std::int32_t>* visited = nullptr);

}  // namespace eng::planner
