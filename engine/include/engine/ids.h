// Plain-number handles the game stores, compares and saves: instance ids, object indices, asset
// indices and data-structure ids. This header includes nothing, so any file can name the types.
#pragma once

namespace eng {

/// An instance id. Real instances count up from 100001; the special targets below are negative.
using InstanceId = int;
/// An object index, fixed by the checked-in object list.
using ObjectIndex = int;
/// A sprite, background, sound, font, shader, path, timeline or room index.
using AssetIndex = int;
/// A data-structure id (map, list, grid, queue, priority queue, stack). Each kind counts its own.
using DsId = int;

inline constexpr InstanceId self = -1;
inline constexpr InstanceId other = -2;
inline constexpr InstanceId all = -3;
inline constexpr InstanceId noone = -4;

/// First id handed to an instance.
inline constexpr InstanceId kFirstInstanceId = 100001;

}  // namespace eng
