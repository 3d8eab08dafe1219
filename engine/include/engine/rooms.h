// Rooms and views. A room is data (data/rooms/<name>.json): size, speed, colour, views, tile
// layers and placed instances in placement order. Code that a room or a placed instance runs
// beyond setting fields is registered here by room and instance name.
//
// Room start order: every placed instance is entered (object defaults, then the room's position,
// scale, angle, blend) before the first Create runs; then each runs Create and its creation code
// in placement order; then Game Start (first room of the run only), the room's creation code and
// Room Start for every instance.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/value.h"

namespace eng {

inline constexpr int kViewCount = 8;

struct PlacedInstance {
  std::string object;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
  double blend = 16777215, alpha = 1;
  std::string name;  ///< optional; keys instance creation code
  std::vector<std::pair<std::string, Value>> fields;
};

struct TilePlacement {
  std::string background;
  double left = 0, top = 0, width = 0, height = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double alpha = 1;
};

struct TileLayer {
  double depth = 0;
  std::vector<TilePlacement> tiles;
};

struct ViewDef {
  bool visible = false;
  double xview = 0, yview = 0, wview = 1024, hview = 768;
  double xport = 0, yport = 0, wport = 1024, hport = 768;
  std::string object{};  ///< the object the view follows; none when empty
  double hborder = 32, vborder = 32, hspeed = -1, vspeed = -1;
};

struct RoomData {
  std::string name;
  double width = 1024, height = 768;
  double speed = 30;
  double colour = 0;
  bool show_colour = true;
  bool persistent = false;
  bool views_enabled = false;
  std::array<ViewDef, kViewCount> views;
  std::vector<std::string> backgrounds;  ///< background slots, first is slot 0
  std::vector<TileLayer> tile_layers;
  std::vector<PlacedInstance> instances;
};

/// Parses a room file's text; false with a message in `error` when it is not a room. Every number
/// has a stated range (rooms.cpp, written down in engine/README.md); a file outside one is refused.
bool parse_room(std::string_view json_text, RoomData& out, std::string& error);

/// Rooms known to the game: the index list order, each loaded from data/rooms/ when entered.
/// Rooms registered in code (tests) need no file.
AssetIndex room_add(RoomData data, AssetIndex index = -1);
/// The room data of an index (loading its file on first use); nullptr when it cannot be read.
const RoomData* room_data(AssetIndex r);
/// Why room r's file could not be read ("room NAME (PATH): what is wrong"), "" when it was read or
/// has not been tried.
std::string room_load_error(AssetIndex r);

using RoomCode = std::function<void()>;
/// Runs after Game Start, before Room Start, when the room is entered.
void register_room_code(std::string_view room, RoomCode code);
/// Runs right after the named placed instance's Create, as that instance.
void register_instance_code(std::string_view room, std::string_view instance, RoomCode code);

/// Engine modules: called when a room is entered (before its instances) and when it is left
/// (after Room End, before the instances leave).
void on_room_enter(std::function<void(const RoomData&)> fn);
void on_room_leave(std::function<void()> fn);

/// Called in place of a room change whose room's file cannot be read: the change is dropped and
/// the current room runs on. `why` is room_load_error of that room. One listener: a new one
/// replaces the last; none by default.
void on_room_change_refused(std::function<void(AssetIndex room, const std::string& why)> fn);

bool room_exists(AssetIndex r);
std::string room_get_name(AssetIndex r);
/// Leaves the current room at the end of the stage that asked; unknown rooms are refused with a
/// debug message, and a room whose file cannot be read is refused then (on_room_change_refused).
void room_goto(AssetIndex r);
void room_goto_next();
void room_goto_previous();
void room_restart();
AssetIndex room_next(AssetIndex r);
AssetIndex room_previous(AssetIndex r);
/// Enters the first room of a run now (outside any step): Game Start runs in it. False when the
/// room's file cannot be read; room_load_error says why, for the caller to report.
bool room_start_run(AssetIndex r);
/// Performs a room change asked for outside any step (room_goto after room_start_run) at once, as
/// the end of a step would: a run can start in one room and go on to another before its first
/// step. False when no change was asked for.
bool room_change_now();

// ---- the current room (read by the game as plain variables) ----
inline AssetIndex room = -1;
inline double room_width = 0;
inline double room_height = 0;
inline double room_speed = 30;
inline bool room_persistent = false;
inline double background_colour = 0;
inline bool background_showcolour = true;
inline std::array<double, 8> background_index{-1, -1, -1, -1, -1, -1, -1, -1};
inline AssetIndex room_first = 0;
inline AssetIndex room_last = 0;

// ---- views ----
inline bool view_enabled = false;
inline int view_current = 0;
inline std::array<bool, kViewCount> view_visible{};
inline std::array<double, kViewCount> view_xview{};
inline std::array<double, kViewCount> view_yview{};
inline std::array<double, kViewCount> view_wview{};
inline std::array<double, kViewCount> view_hview{};
inline std::array<double, kViewCount> view_xport{};
inline std::array<double, kViewCount> view_yport{};
inline std::array<double, kViewCount> view_wport{};
inline std::array<double, kViewCount> view_hport{};
inline std::array<double, kViewCount> view_angle{};
/// An object index or instance id the view follows; noone for none.
inline std::array<double, kViewCount> view_object{};
inline std::array<double, kViewCount> view_hborder{};
inline std::array<double, kViewCount> view_vborder{};
inline std::array<double, kViewCount> view_hspeed{};
inline std::array<double, kViewCount> view_vspeed{};

/// Moves each visible view that follows something so that it keeps the border, stopping at the
/// room's edges (the frame calls this before drawing).
void update_views();

}  // namespace eng
