// The build panel's catalogue.
#include "hud_panels/build_catalogue.h"

#include "engine/input.h"

namespace game {

namespace {

// Indexed by category number, so the order here must match the cases of build_catalogue.
constexpr const char* kTitles[kBuildCategoryCount] = {"Military", "Economy", "Town"};

constexpr int kHotKeys[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', eng::vk_minus,
                            eng::vk_equals};

}  // namespace

std::span<const BuildCommand> build_catalogue(int category) {
  switch (category) {
    case 0:
      return build_commands_in(BuildCategory::Military);
    case 1:
      return build_commands_in(BuildCategory::Economy);
    case 2:
      return build_commands_in(BuildCategory::Town);
    default:
      return {};
  }
}

const char* build_category_title(int category) {
  return category >= 0 && category < kBuildCategoryCount ? kTitles[category] : "";
}

int build_hot_key(int n) {
  // Counted from the table itself, 12 keys here: n = 11 gives equals, while n = 12 or a negative n
  // gives vk_nokey, which the build panel takes as no key to test.
  constexpr int kKeyed = sizeof(kHotKeys) / sizeof(kHotKeys[0]);
  return n >= 0 && n < kKeyed ? kHotKeys[n] : eng::vk_nokey;
}

}  // namespace game
