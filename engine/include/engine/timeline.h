// Timelines: assets whose moments are C++ functions, run by the instance that has the timeline
// (its timeline_index) after begin step. Moments between the previous position and the new one
// run once each, in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ids.h"

namespace eng {

using Moment = std::function<void()>;

/// Creates (or finds) a timeline asset by name.
AssetIndex timeline_add(std::string_view name);
/// Adds a moment at step `at`; a second function at the same step runs after the first.
void timeline_moment_add(AssetIndex tl, double at, Moment fn);
void timeline_clear(AssetIndex tl);
bool timeline_exists(AssetIndex tl);
std::string timeline_get_name(AssetIndex tl);
/// The last moment's step, 0 for an empty timeline.
double timeline_max_moment(AssetIndex tl);

}  // namespace eng
