#include "core/slabs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/instance_book.h"
#include "engine/instance.h"
#include "motion/paths.h"

namespace eng::test {
namespace {

std::uintptr_t address(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

TEST(SlabTest, RecordsOfEverySizeAreAlignedAndDistinct) {
  // Nothing, a line, a part line, several lines, and beyond a slab's quarter (from the heap).
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{64}, std::size_t{100},
                           std::size_t{1000}, std::size_t{300000}}) {
    SCOPED_TRACE(size);
    void* a = slabs::allocate(size);
    void* b = slabs::allocate(size);
    EXPECT_NE(a, b);
    EXPECT_EQ(address(a) % 64, 0u);
    EXPECT_EQ(address(b) % 64, 0u);
    std::memset(a, 1, size);
    std::memset(b, 2, size);
    if (size > 0) {
      EXPECT_EQ(static_cast<unsigned char*>(a)[size - 1], 1);
    }
    slabs::release(b, size);
    slabs::release(a, size);
  }
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(SlabTest, AClassFillsItsSlabsInOrderAndTakesBackWhatWasGiven) {
  // A size no other record has: its class starts a slab of its own, at a slab's boundary within
  // an aligned block, and four records fill the slab.
  constexpr std::size_t kSize = 64000;
  std::vector<char*> records;
  for (int i = 0; i < 4; ++i) records.push_back(static_cast<char*>(slabs::allocate(kSize)));
  EXPECT_EQ(address(records[0]) % (256 * 1024), 0u);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(records[i], records[i - 1] + kSize);
  // Every byte of the slab is the program's to use, and the next class's slab is another.
  for (char* r : records) std::memset(r, 7, kSize);
  char* other = static_cast<char*>(slabs::allocate(kSize + 64));
  EXPECT_TRUE(other >= records[0] + 256 * 1024 || other + kSize + 64 <= records[0]);
  slabs::release(other, kSize + 64);
  slabs::release(records[2], kSize);
  EXPECT_EQ(slabs::allocate(kSize), records[2]);
  for (char* r : records) slabs::release(r, kSize);
}

TEST(SlabTest, InstancesPathRecordsAndTheirSmallBuffersComeFromTheSlabs) {
  // A record given back is the next one of its size; the heap never hands it out.
  void* slot = slabs::allocate(sizeof(Instance));
  slabs::release(slot, sizeof(Instance));
  auto inst = std::make_unique<Instance>();
  EXPECT_EQ(inst.get(), slot);

  void* spare = slabs::allocate(sizeof(paths::Path));
  slabs::release(spare, sizeof(paths::Path));
  auto path = std::make_unique<paths::Path>();
  EXPECT_EQ(path.get(), spare);

  void* buffer = slabs::allocate(8 * sizeof(paths::PathPoint));
  slabs::release(buffer, 8 * sizeof(paths::PathPoint));
  paths::PointList points;
  points.reserve(8);
  EXPECT_EQ(points.data(), buffer);

  // A large buffer comes from the heap and goes back to it.
  paths::DistanceList far(10000, 1.5);
  EXPECT_EQ(far.back(), 1.5);
}
#endif

// A path follower's step reads these with the instance's position, motion and mask lines: on one
// line of their own, a horde's step fetches one line for them, not three.
TEST(InstanceLayoutTest, APathFollowersFieldsShareOneLine) {
  Instance inst;
  const auto base = address(&inst);
  const std::uintptr_t offsets[] = {address(&inst.path_index) - base,
                                    address(&inst.path_position) - base,
                                    address(&inst.path_positionprevious) - base,
                                    address(&inst.path_speed) - base,
                                    address(&inst.path_scale) - base,
                                    address(&inst.path_orientation) - base,
                                    address(&InstanceBook::path_xstart(inst)) - base,
                                    address(&InstanceBook::path_ystart(inst)) - base + 7};
  for (std::uintptr_t off : offsets) EXPECT_EQ(off / 64, offsets[0] / 64) << off;
  // Not one of the three lines the motion stage and the broad phase read.
  EXPECT_GE(offsets[0] / 64, 3u);
}

}  // namespace
}  // namespace eng::test
