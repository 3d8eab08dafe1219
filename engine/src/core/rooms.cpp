/*
 * Reads room files, enters and leaves rooms, and moves the views after the instances they follow.
 * A change of room takes two steps: room_goto only notes the wanted room, and perform_room_change
 * later reads it, leaves the current room and enters the new one. load_room keeps the data, or the
 * reason a file was refused, in the RoomState behind rs(), which also holds the registered code
 * and hooks. Objects, code and hooks have to be registered before the room that uses them is
 * entered, because entering looks them up.
 */
#include "engine/rooms.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "core/alarms.h"
#include "core/frame.h"
#include "core/json_fields.h"
#include "core/world.h"
#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "files/paths.h"

namespace eng {

namespace {

struct RoomState {
  // room_data hands out pointers into this map, and enter_room holds one while game code runs.
  // Loading another room leaves them valid, since std::map does not move its entries.
  std::map<AssetIndex, RoomData> loaded;
  std::map<AssetIndex, std::string> failed;  ///< why a room's file was refused
  std::map<std::string, RoomCode, std::less<>> room_code;
  // Keyed by room name and instance name, so two rooms may use the same instance name.
  std::map<std::pair<std::string, std::string>, RoomCode> instance_code;
  std::vector<std::function<void(const RoomData&)>> enter_hooks;
  std::vector<std::function<void()>> leave_hooks;
  std::function<void(AssetIndex, const std::string&)> refused;
  // Placed instances deactivated by an earlier Create before their own ran: they run it, with
  // their fields and creation code, when first activated.
  std::map<InstanceId, std::pair<std::string, PlacedInstance>> deferred_create;
  // The room asked for by room_goto, -1 when no change is waiting.
  AssetIndex pending = -1;
  // Set once Game Start has been sent, so later rooms do not send it again.
  bool started = false;
};

RoomState& rs() {
  static RoomState s;
  return s;
}

// The range of every number a room file holds: wide beyond any room the game makes, narrow
// enough that what is sized by them (the tile cell index, the grids a room's size makes, the cells
// a scaled instance marks) stays small. A file outside them is refused.
namespace room_ranges {
using detail::NumberRange;
constexpr NumberRange kRoomSide{1, 32768};
constexpr NumberRange kSpeed{1, 1000};
constexpr NumberRange kColour{0, 16777215, true};
// Fractions pass as well; the parser takes anything above 0.5 as set.
constexpr NumberRange kFlag{0, 1};
constexpr NumberRange kPosition{-1e6, 1e6};
constexpr NumberRange kViewSide{1, 8192};
constexpr NumberRange kPortOffset{0, 8192};
constexpr NumberRange kBorder{0, 1e6};
// A negative speed lets update_views move the view any distance in one call.
constexpr NumberRange kViewSpeed{-1, 1e6};
constexpr NumberRange kDepth{-1e9, 1e9};
constexpr NumberRange kTilePart{0, 8192};  ///< a tile's left, top, width and height
constexpr NumberRange kScale{-256, 256};   ///< a 32-pixel mask may stretch across the widest room
constexpr NumberRange kAngle{-360, 360};
constexpr NumberRange kAlpha{0, 1};
}  // namespace room_ranges

// Null, arrays and objects become undefined.
Value to_value(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_string()) return v.get<std::string>();
  return undefined;
}

void apply_view_defs(const RoomData& r) {
  view_enabled = r.views_enabled;
  for (int v = 0; v < kViewCount; ++v) {
    const ViewDef& d = r.views[v];
    view_visible[v] = d.visible;
    view_xview[v] = d.xview;
    view_yview[v] = d.yview;
    view_wview[v] = d.wview;
    view_hview[v] = d.hview;
    view_xport[v] = d.xport;
    view_yport[v] = d.yport;
    view_wport[v] = d.wport;
    view_hport[v] = d.hport;
    view_angle[v] = 0;
    view_object[v] = d.object.empty() ? noone : objects().find(d.object);
    // find answers -1 for an unknown object, while update_views tests for noone, so the one is
    // turned into the other.
    if (view_object[v] < 0) view_object[v] = noone;
    view_hborder[v] = d.hborder;
    view_vborder[v] = d.vborder;
    view_hspeed[v] = d.hspeed;
    view_vspeed[v] = d.vspeed;
  }
}

// Looks in the merged field table, so a room can also set fields that the object inherits. An
// unknown name costs a message and the remaining fields are still applied.
void apply_fields(Instance& inst, const PlacedInstance& p) {
  const ObjectInfo* info = objects().info(inst.object_index);
  for (auto& [name, value] : p.fields) {
    auto it = info->fields.find(name);
    if (it == info->fields.end()) {
      show_debug_message("room: " + info->name + " has no field " + name);
      continue;
    }
    it->second(inst, value);
  }
}

// Create, then the room's field values and the instance's creation code.
void create_placed(Instance& inst, const std::string& room_name, const PlacedInstance& p) {
  world().run_create(inst, nullptr);
  // Create may destroy its own instance, and then neither the fields nor the creation code may run
  // on it.
  if (!InstanceBook::alive(inst)) return;
  // After Create, so that the room's values replace those Create has set.
  apply_fields(inst, p);
  if (p.name.empty()) return;
  auto it = rs().instance_code.find({room_name, p.name});
  if (it != rs().instance_code.end()) {
    // The creation code takes no arguments, so the guard names the instance it runs for as long as
    // the call lasts.
    ContextGuard guard(&inst, &inst);
    it->second();
  }
}

// Enters room r: the placed instances, their Create and creation code, Game Start on the first
// room, the room's creation code, then Room Start.
bool enter_room(AssetIndex r) {
  const RoomData* data = room_data(r);
  if (!data) return false;
  room = r;
  room_width = data->width;
  room_height = data->height;
  room_speed = data->speed;
  room_persistent = data->persistent;
  background_colour = data->colour;
  background_showcolour = data->show_colour;
  background_index.fill(-1);
  // Names beyond the number of background slots are ignored, and slots without a name stay at -1.
  for (std::size_t i = 0; i < data->backgrounds.size() && i < background_index.size(); ++i)
    background_index[i] = assets().find(AssetKind::Background, data->backgrounds[i]);
  apply_view_defs(*data);
  // The hooks see the new room's variables and views, but not yet the instances it places.
  for (auto& hook : rs().enter_hooks) hook(*data);

  // Two passes: every placed instance is made and given its scale, angle, blend and alpha before
  // the first Create runs, so a Create can find instances placed after its own. The list holds ids
  // rather than instance pointers because a Create may destroy an instance whose turn has not
  // come.
  std::vector<std::pair<InstanceId, const PlacedInstance*>> placed;
  for (const PlacedInstance& p : data->instances) {
    const ObjectIndex obj = objects().find(p.object);
    if (obj < 0) {
      show_debug_message("room " + data->name + ": unknown object " + p.object);
      continue;
    }
    Instance* inst = world().enter(obj, p.x, p.y);
    if (!inst) continue;
    inst->image_xscale = p.xscale;
    inst->image_yscale = p.yscale;
    inst->image_angle = p.angle;
    inst->image_blend = p.blend;
    inst->image_alpha = p.alpha;
    placed.emplace_back(inst->id, &p);
  }
  for (auto& [id, p] : placed) {
    Instance* inst = find_instance(id);
    if (!inst || !InstanceBook::alive(*inst)) continue;  // an earlier Create destroyed it
    if (!InstanceBook::active(*inst)) {
      // Kept as a copy, because run_deferred_create may need the placement long after this pass.
      rs().deferred_create[id] = {data->name, *p};
      continue;
    }
    create_placed(*inst, data->name, *p);
  }
  // Comes after the Create pass, so Game Start finds the first room's instances set up.
  if (!rs().started) {
    rs().started = true;
    dispatch_all(Event::game_start);
  }
  if (auto it = rs().room_code.find(data->name); it != rs().room_code.end()) it->second();
  dispatch_all(Event::room_start);
  // The room's instances count from its first step, however late in a step the change came.
  detail::release_held_alarms();
  return true;
}

void leave_room() {
  // Room End and the hooks run before anything is destroyed, so they can still use the room's
  // instances. Persistent instances are left alone and carry over into the next room.
  dispatch_all(Event::room_end);
  for (auto& hook : rs().leave_hooks) hook();
  for (Instance* inst : world().all_live())
    if (!inst->persistent) world().destroy(*inst, false);
}

}  // namespace

// Writes to out only when the whole text is accepted, so a refused file leaves it unchanged. A
// faulty number is replaced by its default and reading goes on; the ok() test near the end then
// refuses the file. The room's name is not read here, and load_room fills it in.
bool parse_room(std::string_view json_text, RoomData& out, std::string& error) {
  // The last argument turns exceptions off: a syntax error gives a discarded value, which the next
  // test catches.
  nlohmann::json j = nlohmann::json::parse(json_text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not valid JSON";
    return false;
  }
  using namespace room_ranges;
  detail::JsonFields f;
  RoomData r;
  r.width = f.num(j, "width", 1024, kRoomSide);
  r.height = f.num(j, "height", 768, kRoomSide);
  r.speed = f.num(j, "speed", 30, kSpeed);
  r.colour = f.num(j, "colour", 0, kColour);
  r.show_colour = f.num(j, "show_colour", 1, kFlag) > 0.5;
  r.persistent = f.num(j, "persistent", 0, kFlag) > 0.5;
  r.views_enabled = f.num(j, "views_enabled", 0, kFlag) > 0.5;
  if (auto v = j.find("views"); v != j.end() && v->is_array()) {
    // Views past kViewCount are ignored. An entry that is skipped still uses up its number, so
    // entry 2 sets view 2 even when entry 1 is no object.
    for (std::size_t i = 0; i < v->size() && i < static_cast<std::size_t>(kViewCount); ++i) {
      const auto& o = (*v)[i];
      if (!o.is_object()) continue;
      f.at("view " + std::to_string(i));
      ViewDef& d = r.views[i];
      d.visible = f.num(o, "visible", 0, kFlag) > 0.5;
      d.xview = f.num(o, "xview", 0, kPosition);
      d.yview = f.num(o, "yview", 0, kPosition);
      d.wview = f.num(o, "wview", 1024, kViewSide);
      d.hview = f.num(o, "hview", 768, kViewSide);
      d.xport = f.num(o, "xport", 0, kPortOffset);
      d.yport = f.num(o, "yport", 0, kPortOffset);
      // A port without a size of its own takes the view's: a wview of 640 gives a wport of 640.
      d.wport = f.num(o, "wport", d.wview, kViewSide);
      d.hport = f.num(o, "hport", d.hview, kViewSide);
      d.object = f.str(o, "object");
      d.hborder = f.num(o, "hborder", 32, kBorder);
      d.vborder = f.num(o, "vborder", 32, kBorder);
      d.hspeed = f.num(o, "hspeed", -1, kViewSpeed);
      d.vspeed = f.num(o, "vspeed", -1, kViewSpeed);
    }
  }
  if (auto b = j.find("backgrounds"); b != j.end() && b->is_array())
    for (const auto& name : *b)
      if (name.is_string()) r.backgrounds.push_back(name.get<std::string>());
  if (auto t = j.find("tile_layers"); t != j.end() && t->is_array()) {
    for (std::size_t li = 0; li < t->size(); ++li) {
      const auto& layer = (*t)[li];
      if (!layer.is_object()) continue;
      f.at("tile layer " + std::to_string(li));
      TileLayer tl;
      tl.depth = f.num(layer, "depth", 1000000, kDepth);
      if (auto tiles = layer.find("tiles"); tiles != layer.end() && tiles->is_array()) {
        for (std::size_t ti = 0; ti < tiles->size(); ++ti) {
          const auto& o = (*tiles)[ti];
          if (!o.is_object()) continue;
          f.at("tile " + std::to_string(ti) + " of tile layer " + std::to_string(li));
          TilePlacement p;
          p.background = f.str(o, "bg");
          p.left = f.num(o, "left", 0, kTilePart);
          p.top = f.num(o, "top", 0, kTilePart);
          p.width = f.num(o, "w", 0, kTilePart);
          p.height = f.num(o, "h", 0, kTilePart);
          p.x = f.num(o, "x", 0, kPosition);
          p.y = f.num(o, "y", 0, kPosition);
          p.xscale = f.num(o, "xscale", 1, kScale);
          p.yscale = f.num(o, "yscale", 1, kScale);
          p.alpha = f.num(o, "alpha", 1, kAlpha);
          tl.tiles.push_back(std::move(p));
        }
      }
      r.tile_layers.push_back(std::move(tl));
    }
  }
  if (auto is = j.find("instances"); is != j.end() && is->is_array()) {
    for (std::size_t ii = 0; ii < is->size(); ++ii) {
      const auto& o = (*is)[ii];
      f.at("instance " + std::to_string(ii));
      PlacedInstance p;
      if (o.is_object()) p.object = f.str(o, "object");
      // A view or tile that is no object is skipped, but an instance without one refuses the whole
      // file.
      if (p.object.empty()) f.fail("an instance without an object");
      // Also stops on a fault recorded in the parts above, since the file is refused in any case.
      if (!f.ok()) break;
      p.x = f.num(o, "x", 0, kPosition);
      p.y = f.num(o, "y", 0, kPosition);
      p.xscale = f.num(o, "xscale", 1, kScale);
      p.yscale = f.num(o, "yscale", 1, kScale);
      p.angle = f.num(o, "angle", 0, kAngle);
      p.blend = f.num(o, "blend", 16777215, kColour);
      p.alpha = f.num(o, "alpha", 1, kAlpha);
      p.name = f.str(o, "name");
      // nlohmann::json keeps members sorted by name, so the fields are later applied in that order
      // and not in the order they have in the file.
      if (auto fl = o.find("fields"); fl != o.end() && fl->is_object())
        for (auto& [k, v] : fl->items()) p.fields.emplace_back(k, to_value(v));
      r.instances.push_back(std::move(p));
    }
  }
  if (!f.ok()) {
    error = f.error();
    return false;
  }
  out = std::move(r);
  return true;
}

// With a negative index the room takes the one already known for its name, if there is one. Data
// for a room already loaded is replaced, and a remembered failure is dropped so that
// room_load_error no longer reports it.
AssetIndex room_add(RoomData data, AssetIndex index) {
  if (index < 0) index = assets().find(AssetKind::Room, data.name);
  index = assets().add_name(AssetKind::Room, data.name, index);
  rs().loaded[index] = std::move(data);
  rs().failed.erase(index);
  room_last = std::max(room_last, index);
  return index;
}

namespace {

// Room r's data, reading its file on first use. A file that cannot be read is remembered with
// the reason, which goes to the debug output when `report` is set.
const RoomData* load_room(AssetIndex r, bool report) {
  auto it = rs().loaded.find(r);
  if (it != rs().loaded.end()) return &it->second;
  // A failed file is neither read nor reported again until room_add or reset_rooms clears the
  // failure; the reason stays available from room_load_error.
  if (!room_exists(r) || rs().failed.count(r)) return nullptr;
  const std::string name = room_get_name(r);
  const std::string path = assets().data_dir() + "/rooms/" + name + ".json";
  std::string error;
  RoomData data;
  if (const std::optional<std::string> text = files::read_whole_file(path, error)) {
    if (parse_room(*text, data, error)) {
      // The asset table's name is used because enter_room looks up the room and instance code by
      // it.
      data.name = name;
      return &(rs().loaded[r] = std::move(data));
    }
  }
  // Whichever step failed, reading or parsing, has left its reason in error.
  std::string& why = rs().failed[r];
  why = "room " + name + " (" + path + "): " + error;
  if (report) show_debug_message(why);
  return nullptr;
}

}  // namespace

const RoomData* room_data(AssetIndex r) {
  return load_room(r, true);
}

// A room that does not exist is never tried, so no reason is recorded for it.
std::string room_load_error(AssetIndex r) {
  auto it = rs().failed.find(r);
  return it == rs().failed.end() ? "" : it->second;
}

void register_room_code(std::string_view room_name, RoomCode code) {
  rs().room_code[std::string(room_name)] = std::move(code);
}

// Code given again for the same room and instance replaces the earlier one.
void register_instance_code(std::string_view room_name, std::string_view instance, RoomCode code) {
  rs().instance_code[{std::string(room_name), std::string(instance)}] = std::move(code);
}

void on_room_enter(std::function<void(const RoomData&)> fn) {
  rs().enter_hooks.push_back(std::move(fn));
}
void on_room_leave(std::function<void()> fn) {
  rs().leave_hooks.push_back(std::move(fn));
}

// Holds a single callback, and a new one replaces the old, whereas the enter and leave hooks add
// up.
void on_room_change_refused(std::function<void(AssetIndex, const std::string&)> fn) {
  rs().refused = std::move(fn);
}

bool room_exists(AssetIndex r) {
  return r >= 0 && r < assets().count(AssetKind::Room) && assets().name(AssetKind::Room, r) != "";
}

std::string room_get_name(AssetIndex r) {
  return assets().name(AssetKind::Room, r);
}

// Skips indices that hold no room: if 3 holds none, the room after 2 is 4. Gives -1 after the
// last.
AssetIndex room_next(AssetIndex r) {
  for (AssetIndex n = r + 1; n < assets().count(AssetKind::Room); ++n)
    if (room_exists(n)) return n;
  return -1;
}

AssetIndex room_previous(AssetIndex r) {
  for (AssetIndex n = r - 1; n >= 0; --n)
    if (room_exists(n)) return n;
  return -1;
}

// The last request before the change wins. A request for a room that does not exist leaves an
// earlier one standing.
void room_goto(AssetIndex r) {
  if (!room_exists(r)) {
    show_debug_message("room_goto: no room " + std::to_string(r));
    return;
  }
  rs().pending = r;
}

// In the last room room_next gives -1, which room_goto reports and otherwise ignores.
void room_goto_next() {
  room_goto(room_next(room));
}
void room_goto_previous() {
  room_goto(room_previous(room));
}
// Goes through the normal change, so persistent instances survive and the data already loaded is
// used again.
void room_restart() {
  room_goto(room);
}

// Enters without leaving a room first. A failure to read the file is not written to the debug
// output here; the caller can fetch it with room_load_error.
bool room_start_run(AssetIndex r) {
  if (!load_room(r, false)) return false;
  return enter_room(r);
}

// True means that a request was waiting, not that the room changed: a room that cannot be read
// gives true as well.
bool room_change_now() {
  if (!detail::room_change_pending()) return false;
  detail::perform_room_change();
  return true;
}

void update_views() {
  if (!view_enabled) return;
  for (int v = 0; v < kViewCount; ++v) {
    if (!view_visible[v] || view_object[v] == noone) continue;
    // view_object holds an instance id or an object index. Ids start at kFirstInstanceId, and a
    // smaller number is taken as an object, whose first instance is followed.
    const InstanceId target = static_cast<InstanceId>(view_object[v]);
    Instance* inst = find_active(target >= kFirstInstanceId ? target : instance_find(target, 0));
    if (!inst) continue;
    // A border wider than half the view keeps the followed instance centred.
    const double hb = std::min(view_hborder[v], view_wview[v] / 2);
    const double vb = std::min(view_vborder[v], view_hview[v] / 2);
    double nx = view_xview[v], ny = view_yview[v];
    // The view moves just far enough to keep the instance hb inside its edges. With xview 0, wview
    // 1024, hb 32 and x 1000 only 24 are left on the right, so nx becomes 1000 + 32 - 1024 = 8.
    if (inst->x - nx < hb) nx = inst->x - hb;
    if (nx + view_wview[v] - inst->x < hb) nx = inst->x + hb - view_wview[v];
    if (inst->y - ny < vb) ny = inst->y - vb;
    if (ny + view_hview[v] - inst->y < vb) ny = inst->y + vb - view_hview[v];
    // In a room smaller than the view the upper limit is held at 0, since std::clamp needs its
    // limits in order.
    nx = std::clamp(nx, 0.0, std::max(0.0, room_width - view_wview[v]));
    ny = std::clamp(ny, 0.0, std::max(0.0, room_height - view_hview[v]));
    // The speed limit comes last and counts from the old position: a wanted move of 8 at speed 4
    // gives 4 now and leaves the rest to later calls. Speed 0 holds the view still.
    if (view_hspeed[v] >= 0)
      nx = view_xview[v] + std::clamp(nx - view_xview[v], -view_hspeed[v], view_hspeed[v]);
    if (view_vspeed[v] >= 0)
      ny = view_yview[v] + std::clamp(ny - view_yview[v], -view_vspeed[v], view_vspeed[v]);
    view_xview[v] = nx;
    view_yview[v] = ny;
  }
}

namespace detail {

bool room_change_pending() {
  return rs().pending >= 0;
}

void perform_room_change() {
  const AssetIndex next = rs().pending;
  // Cleared before any game code runs, so a room_goto made in Room End, a Create or the refusal
  // callback is kept as the next request.
  rs().pending = -1;
  // The room is read before the one the player is in is left: a room that cannot be read is
  // refused and the current room runs on.
  if (!load_room(next, true)) {
    if (rs().refused) rs().refused(next, room_load_error(next));
    return;
  }
  leave_room();
  if (!enter_room(next))
    show_debug_message("room change: room " + std::to_string(next) + " failed");
}

// Persistent instances are destroyed too, unlike in leave_room.
void end_game() {
  dispatch_all(Event::game_end);
  for (Instance* inst : world().all_live()) world().destroy(*inst, false);
}

void run_deferred_create(Instance& inst) {
  // One woken before its turn in the room's start has no entry yet: its turn will come.
  auto it = rs().deferred_create.find(inst.id);
  if (it == rs().deferred_create.end()) return;
  const auto [room_name, placed] = std::move(it->second);
  // Removed before Create runs: if that code deactivates the instance and it is woken again, the
  // next call finds no entry and Create does not run twice.
  rs().deferred_create.erase(it);
  create_placed(inst, room_name, placed);
}

// The enter and leave hooks stay registered, while the room code, the instance code and the
// refusal callback have to be given again.
void reset_rooms() {
  RoomState& s = rs();
  s.deferred_create.clear();
  s.pending = -1;
  s.started = false;
  s.loaded.clear();
  s.failed.clear();
  s.room_code.clear();
  s.instance_code.clear();
  s.refused = nullptr;
  room = -1;
  room_width = room_height = 0;
  room_speed = 30;
  view_enabled = false;
}

}  // namespace detail

}  // namespace eng
