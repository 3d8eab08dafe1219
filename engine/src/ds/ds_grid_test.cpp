// Grids: cells, regions, disks, searches, whole-grid operations.
#include <cmath>

#include "ds/ds_fixture.h"
#include "engine/random.h"

namespace eng::test {
namespace {

using DsGrid = DsTest;

/// The grid's cells row by row, rows separated by '|'.
std::string cells(DsId g) {
  // Each cell's text ends in its own comma, so a 2 x 1 grid of ones reads "1,1,". The bar is put
  // before a row, not after it, so none trails the last one, and a grid without cells gives an
  // empty string.
  std::string out;
  for (int y = 0; y < ds_grid_height(g); ++y) {
    if (y > 0) out += '|';
    for (int x = 0; x < ds_grid_width(g); ++x) out += enc(ds_grid_get(g, x, y));
  }
  return out;
}

TEST_F(DsGrid, CellsStartAtZeroAndCoordinatesTruncate) {
  // Sizes drop their fraction: 3.9 becomes 3, so the last column is 2.
  const DsId g = ds_grid_create(3.9, 2);  // 3 x 2
  EXPECT_EQ(ds_grid_width(g), 3);
  EXPECT_EQ(ds_grid_height(g), 2);
  EXPECT_EQ(cells(g), "0,0,0,|0,0,0,");
  // Filling with -1 first gives the add and the multiply below a start that shows their effect; on
  // zeros the multiply would prove nothing.
  ds_grid_clear(g, -1);
  // 100 / 64.0 is 1.5625 and 1.99 stays below 2, so both truncate to 1. Rounding would aim at (2,
  // 2), which is outside.
  ds_grid_set(g, 100 / 64.0, 1.99, 1);  // cell (1, 1)
  // x 2.5 truncates to 2, and -1 + 10 leaves 9 in cell (2, 0).
  ds_grid_add(g, 2.5, 0, 10);
  ds_grid_multiply(g, 0, 0, 4);
  EXPECT_EQ(cells(g), "-4,-1,9,|-1,1,-1,");

  // Outside: reads are undefined, writes ignored, quietly (callers skip edges themselves).
  EXPECT_TRUE(ds_grid_get(g, 3, 0).is_undefined());
  EXPECT_TRUE(ds_grid_get(g, -1, 0).is_undefined());
  EXPECT_TRUE(ds_grid_get(g, 0, std::nan("")).is_undefined());
  // Row 2 is the first one past the end, since a height of 2 has rows 0 and 1.
  ds_grid_set(g, 0, 2, 5);
  ds_grid_add(g, -1, -1, 5);
  EXPECT_EQ(cells(g), "-4,-1,9,|-1,1,-1,");
  EXPECT_TRUE(take_lines().empty());
}

TEST_F(DsGrid, AddJoinsStringsAndLeavesMismatchedCellsWithOneLine) {
  const DsId g = ds_grid_create(2, 1);
  ds_grid_set(g, 0, 0, "ab");
  ds_grid_add(g, 0, 0, "cd");
  EXPECT_EQ(ds_grid_get(g, 0, 0), Value("abcd"));
  // The region spans both cells. "abcd" cannot take the number and stays, with one debug line,
  // while its neighbour still goes from 0 to 1: a refused cell does not stop the rest of the
  // region.
  ds_grid_add_region(g, 0, 0, 1, 0, 1);  // the string cell refuses a real
  EXPECT_EQ(cells(g), enc({"abcd", 1}));
  // Multiplying the string cell is refused as well and gives the second of the two lines counted
  // below.
  ds_grid_multiply(g, 0, 0, 2);
  EXPECT_EQ(take_lines().size(), 2u);
}

TEST_F(DsGrid, RegionsTakeCornersInAnyOrderAndClip) {
  struct Case {
    double x1, y1, x2, y2;
    std::string expect;
  };
  // Both corners are inclusive and truncate before use: 3.7 and 3.1 both become column 3, so that
  // case sets one cell. In the clipped case, x from -5 to 1 leaves columns 0 and 1, and y from 2
  // to 9 leaves row 2. A NaN corner selects no cells.
  const Case cases[] = {
      {1, 0, 2, 1, "0,1,1,0,|0,1,1,0,|0,0,0,0,"},
      {2, 1, 1, 0, "0,1,1,0,|0,1,1,0,|0,0,0,0,"},   // corners swapped
      {-5, 2, 1, 9, "0,0,0,0,|0,0,0,0,|1,1,0,0,"},  // clipped
      {3.7, 0.2, 3.1, 0.9, "0,0,0,1,|0,0,0,0,|0,0,0,0,"},
      {4, 0, 9, 9, "0,0,0,0,|0,0,0,0,|0,0,0,0,"},  // wholly outside
      {0, 0, std::nan(""), 2, "0,0,0,0,|0,0,0,0,|0,0,0,0,"},
  };
  for (const Case& c : cases) {
    // A fresh grid of zeros for each case keeps one region's ones out of the next expected text.
    const DsId g = ds_grid_create(4, 3);
    ds_grid_set_region(g, c.x1, c.y1, c.x2, c.y2, 1);
    EXPECT_EQ(cells(g), c.expect) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    ds_grid_destroy(g);
  }
}

TEST_F(DsGrid, DisksHoldTheCellsWithinTheRadius) {
  const DsId g = ds_grid_create(5, 5);
  // The diagonal neighbours lie about 1.414 from the centre, inside 1.5, so the disk fills a 3 x 3
  // block. Cells two steps away are outside.
  ds_grid_set_disk(g, 2, 2, 1.5, 1);
  EXPECT_EQ(cells(g), "0,0,0,0,0,|0,1,1,1,0,|0,1,1,1,0,|0,1,1,1,0,|0,0,0,0,0,");
  // Cells (1, 0) and (0, 1) are exactly 1 away and get the 2 added. Cell (1, 1) is about 1.414
  // away and keeps its 1.
  ds_grid_add_disk(g, 0, 0, 1, 2);  // clipped at the corner, radius edge included
  EXPECT_EQ(cells(g), "2,2,0,0,0,|2,1,1,1,0,|0,1,1,1,0,|0,1,1,1,0,|0,0,0,0,0,");
  // The centre is not truncated as a cell position would be: (2, 2) and (3, 2) are each 0.5 from x
  // 2.5, so both become 10. A centre cut to 2 would reach only the first.
  ds_grid_multiply_disk(g, 2.5, 2, 0.5, 10);
  EXPECT_EQ(cells(g), "2,2,0,0,0,|2,1,1,1,0,|0,1,10,10,0,|0,1,1,1,0,|0,0,0,0,0,");
  ds_grid_set_disk(g, 2, 2, -1, 7);  // no cells
  // Only the centre cell is within 0.9, so the sum is its 10. It also shows that the negative
  // radius above wrote no 7 there.
  EXPECT_EQ(ds_grid_get_disk_sum(g, 2, 2, 0.9), 10);
  EXPECT_EQ(ds_grid_get_disk_max(g, 0, 0, 1), 2);
  EXPECT_EQ(ds_grid_get_disk_min(g, 2, 2, 1), 1);
  // The disk holds the centre, its right neighbour at 10 and three neighbours at 1: 23 / 5 = 4.6.
  EXPECT_DOUBLE_EQ(ds_grid_get_disk_mean(g, 2, 2, 1), (10 + 10 + 1 + 1 + 1) / 5.0);
}

TEST_F(DsGrid, ReductionsSkipCellsThatAreNotReals) {
  const DsId g = ds_grid_create(3, 2);
  ds_grid_set(g, 0, 0, -2);
  ds_grid_set(g, 1, 0, 7.5);
  // A string of digits is still a string: were "99" converted, it would be the maximum and change
  // the sum.
  ds_grid_set(g, 2, 0, "99");
  ds_grid_set(g, 0, 1, Value());
  struct Case {
    // The four reductions share this signature, so one table can hold pointers to them.
    double (*fn)(DsId, double, double, double, double);
    double x1, y1, x2, y2, expect;
  };
  // Over the whole grid the reals are -2, 7.5 and two zeros, so the mean divides 5.5 by 4, not by
  // the 6 cells. A region with no reals, or none inside the grid, gives 0. The last case has
  // swapped corners and covers 7.5, "99" and two zeros, hence 7.5 / 3.
  const Case cases[] = {
      {ds_grid_get_max, 0, 0, 2, 1, 7.5},   {ds_grid_get_min, 0, 0, 2, 1, -2},
      {ds_grid_get_sum, 0, 0, 2, 1, 5.5},   {ds_grid_get_mean, 0, 0, 2, 1, 5.5 / 4},
      {ds_grid_get_max, 2, 0, 2, 0, 0},     {ds_grid_get_min, 5, 5, 9, 9, 0},
      {ds_grid_get_max, -9, -9, -3, -3, 0}, {ds_grid_get_mean, 2, 1, 1, 0, 7.5 / 3},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.fn(g, c.x1, c.y1, c.x2, c.y2), c.expect)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(DsGrid, ValueSearchesScanRowByRowAndGiveMinusOneWhenAbsent) {
  const DsId g = ds_grid_create(4, 4);
  ds_grid_set(g, 3, 1, 5);
  ds_grid_set(g, 1, 2, 5.0 + 1e-12);  // equal within the tolerance
  ds_grid_set(g, 0, 3, "5");
  EXPECT_TRUE(ds_grid_value_exists(g, 0, 0, 3, 3, 5));
  // Going column by column would meet (1, 2) first and answer 1.
  EXPECT_EQ(ds_grid_value_x(g, 0, 0, 3, 3, 5), 3);  // row 1 comes before row 2
  EXPECT_EQ(ds_grid_value_y(g, 0, 0, 3, 3, 5), 1);
  // Starting at row 2 leaves out (3, 1), so the value that is only nearly 5 is the match.
  EXPECT_EQ(ds_grid_value_x(g, 0, 2, 3, 3, 5), 1);
  // A string search passes over the real fives and finds the string in row 3.
  EXPECT_EQ(ds_grid_value_y(g, 0, 0, 3, 3, "5"), 3);
  // This region stops at column 2 and row 1, just short of both fives.
  EXPECT_FALSE(ds_grid_value_exists(g, 0, 0, 2, 1, 5));
  EXPECT_EQ(ds_grid_value_x(g, 0, 0, 2, 1, 5), -1);
  EXPECT_EQ(ds_grid_value_y(g, 0, 0, 2, 1, 5), -1);
  EXPECT_TRUE(ds_grid_value_disk_exists(g, 1, 1, 1.1, 5));  // reaches (1, 2)
  EXPECT_EQ(ds_grid_value_disk_x(g, 1, 1, 1.1, 5), 1);
  EXPECT_EQ(ds_grid_value_disk_y(g, 1, 1, 1.1, 5), 2);
  EXPECT_FALSE(ds_grid_value_disk_exists(g, 0, 0, 1, 5));
}

TEST_F(DsGrid, ResizeKeepsTheOverlapAndNewCellsAreZero) {
  const DsId g = ds_grid_create(2, 2);
  ds_grid_clear(g, 1);
  ds_grid_set(g, 1, 1, 4);
  // Row 1 is cut away together with its 4, and the new column 2 starts at 0.
  ds_grid_resize(g, 3, 1);
  EXPECT_EQ(cells(g), "1,1,0,");
  // Growing again does not bring the 4 back: rows 1 and 2 come in as zeros.
  ds_grid_resize(g, 2, 3);
  EXPECT_EQ(cells(g), "1,1,|0,0,|0,0,");
  // A refused size leaves the grid exactly as it was and says so in one line.
  ds_grid_resize(g, -1, 3);
  EXPECT_EQ(take_lines().size(), 1u);
  EXPECT_EQ(cells(g), "1,1,|0,0,|0,0,");
}

TEST_F(DsGrid, CreateRefusesImpossibleSizes) {
  for (double w : {-1.0, std::nan(""), 1e9}) {
    EXPECT_EQ(ds_grid_create(w, 2), -1) << w;
    EXPECT_EQ(take_lines().size(), 1u) << w;
  }
  // A width of 0 is allowed, unlike the sizes above. Getting id 0 also shows that the refused
  // calls used up no id.
  const DsId empty = ds_grid_create(0, 5);
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(ds_grid_get_sum(empty, 0, 0, 9, 9), 0);
}

TEST_F(DsGrid, GridRegionsCopyIntoPlaceEvenOverlapping) {
  const DsId g = ds_grid_create(4, 1);
  for (int x = 0; x < 4; ++x) ds_grid_set(g, x, 0, x + 1);
  // Cells 0 to 2 hold 1, 2, 3 and land on 1 to 3. Writing from left to right without a copy would
  // read cells already overwritten and give 1,1,1,1.
  ds_grid_set_grid_region(g, g, 0, 0, 2, 0, 1, 0);  // shift right onto itself
  EXPECT_EQ(cells(g), "1,1,2,3,");

  const DsId src = ds_grid_create(3, 3);
  ds_grid_clear(src, 2);
  ds_grid_set(src, 0, 0, 5);
  const DsId dest = ds_grid_create(3, 3);
  ds_grid_clear(dest, 1);
  // A region reaching left of the source keeps its unclipped corner at (xpos, ypos).
  ds_grid_add_grid_region(dest, src, -1, 0, 0, 1, 1, 1);
  // Source column -1 lines up with column 1 of the destination, so source (0, 0) lands on (2, 1)
  // as 1 + 5 = 6 and source (0, 1) on (2, 2) as 1 + 2 = 3. Clipping first would have moved both
  // one column left.
  EXPECT_EQ(cells(dest), "1,1,1,|1,1,6,|1,1,3,");
  // Only source (0, 0), a 5, falls inside the destination, at (2, 2): 3 * 5 = 15.
  ds_grid_multiply_grid_region(dest, src, 0, 0, 2, 2, 2, 2);  // mostly off the grid
  EXPECT_EQ(cells(dest), "1,1,1,|1,1,6,|1,1,15,");
}

TEST_F(DsGrid, SortMovesWholeRowsAndShuffleKeepsEveryCell) {
  const DsId g = ds_grid_create(2, 4);
  const double keys[] = {3, 1, 2, 1};
  for (int y = 0; y < 4; ++y) {
    // Column 0 remembers the row's first position, so the text shows whether the row travelled
    // with its key and how equal keys are ordered.
    ds_grid_set(g, 0, y, y);  // row tag
    ds_grid_set(g, 1, y, keys[y]);
  }
  ds_grid_sort(g, 1, true);
  EXPECT_EQ(cells(g), "1,1,|3,1,|2,2,|0,3,");  // equal keys keep their order
  ds_grid_sort(g, 1, false);
  // Rows 1 and 3 share key 1 and stay in that order here too. Simply reversing the ascending
  // result would put row 3 first.
  EXPECT_EQ(cells(g), "0,3,|2,2,|1,1,|3,1,");

  const DsId s = ds_grid_create(5, 5);
  for (int i = 0; i < 25; ++i) ds_grid_set(s, i % 5, i / 5, i);
  // A fixed seed makes the shuffle, and so the check that something moved, the same on each run.
  random_set_seed(3);
  ds_grid_shuffle(s);
  int in_place = 0;
  for (int i = 0; i < 25; ++i) {
    // The 25 values differ and there are 25 cells, so finding each of them proves that none was
    // lost or doubled.
    EXPECT_TRUE(ds_grid_value_exists(s, 0, 0, 4, 4, i)) << i;
    in_place += ds_grid_get(s, i % 5, i / 5) == Value(i);
  }
  EXPECT_LT(in_place, 25);
}

TEST_F(DsGrid, CopyTakesSizeAndCells) {
  const DsId src = ds_grid_create(2, 3);
  ds_grid_set(src, 1, 2, "x");
  // The destination starts larger than the source, so the copy has to shrink it and not just
  // overwrite a corner.
  const DsId dest = ds_grid_create(7, 7);
  ds_grid_copy(dest, src);
  EXPECT_EQ(ds_grid_width(dest), 2);
  EXPECT_EQ(ds_grid_height(dest), 3);
  EXPECT_EQ(cells(dest), cells(src));
  // Changing the source afterwards shows that the two grids share no cells.
  ds_grid_set(src, 0, 0, 1);
  EXPECT_EQ(ds_grid_get(dest, 0, 0), Value(0));
}

}  // namespace
}  // namespace eng::test
