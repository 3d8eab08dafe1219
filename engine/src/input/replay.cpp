// Replays as an input source, the recorder that writes them, and the pointer targets a replay may
// name.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "files/paths.h"
#include "input/input_state.h"
#include "input/replay_format.h"
#include "input/sources.h"

namespace eng {

namespace input {

namespace {

ControlResolver& control_resolver() {
  static ControlResolver r;
  return r;
}

RoomPoint centre(const Instance& i) {
  return {(i.bbox_left() + i.bbox_right()) / 2, (i.bbox_top() + i.bbox_bottom()) / 2};
}

// The live instance the current room placed under `name`: the one of the placement's object that
// still has the placement's position as its start.
std::optional<RoomPoint> placed_instance(std::string_view name) {
  const RoomData* data = room_data(room);
  if (!data) return std::nullopt;
  for (const PlacedInstance& p : data->instances) {
    if (p.name != name) continue;
    const ObjectIndex obj = objects().find(p.object);
    for (Instance* i : collect(obj))
      if (i->object_index == obj && i->xstart == p.x && i->ystart == p.y) return centre(*i);
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<WindowPoint> resolve(const PointerTarget& t) {
  using Kind = PointerTarget::Kind;
  std::optional<RoomPoint> in_room;
  switch (t.kind) {
    case Kind::Window:
      return WindowPoint{t.x, t.y};
    case Kind::Gui:
      return gui_to_window({t.x, t.y});
    case Kind::Room:
      in_room = RoomPoint{t.x, t.y};
      break;
    case Kind::Instance:
      in_room = placed_instance(t.name);
      break;
    case Kind::Control:
      if (control_resolver()) in_room = control_resolver()(t.name);
      break;
  }
  if (!in_room) return std::nullopt;
  return room_to_window(*in_room);
}

class ReplaySource final : public InputSource {
 public:
  ReplaySource(std::string name, std::unique_ptr<ReplayReader> reader)
      : m_name(std::move(name)), m_reader(std::move(reader)) {}

  InputFrame next_frame() override {
    ++m_step;
    ReplayStep s = m_reader->step(m_step);
    InputFrame f = std::move(s.frame);
    if (s.pointer) {
      if (auto w = resolve(*s.pointer)) {
        f.pointer = *w;
      } else {
        show_debug_message(
            m_name + " line " + std::to_string(s.pointer_line) + ": " +
            (s.pointer->kind == PointerTarget::Kind::Control ? "control " : "instance ") +
            s.pointer->name + " is not there; the step's button changes are dropped");
        f.buttons.clear();
      }
    }
    return f;
  }
  bool answers_prompts() const override { return true; }
  bool has_steps() const { return m_step < m_reader->last_step(); }
  std::uint64_t step() const { return m_step; }
  const std::string& name() const { return m_name; }

 private:
  std::string m_name;
  std::unique_ptr<ReplayReader> m_reader;
  std::uint64_t m_step = 0;
};

struct Replays {
  std::unique_ptr<ReplaySource> replay;
  ReplayHeader header;  ///< of the replay last opened
  std::string folder;   ///< the folder it lies in
  std::ofstream record;
  std::string record_path;
  std::string record_error;  ///< the first write that failed, "" while all went well
  std::uint64_t record_step = 0;
  std::optional<WindowPoint> recorded_pointer;
};

Replays& rp() {
  static Replays r;
  return r;
}

// Flushes what was written; a write that failed (a full disk) ends the recording, and
// record_stop reports it.
void flush_record() {
  Replays& r = rp();
  r.record.flush();
  if (r.record) return;
  r.record_error =
      "cannot write recording " + r.record_path + ": " + std::strerror(errno ? errno : EIO);
  r.record.close();
}

// The calendar start that makes a replay (whose calendar runs from a fixed start) show the dates
// and times this run shows now.
std::int64_t calendar_of_this_run() {
  std::tm t{};
  t.tm_year = current_year() - 1900;
  t.tm_mon = current_month() - 1;
  t.tm_mday = current_day();
  t.tm_hour = current_hour();
  t.tm_min = current_minute();
  t.tm_sec = current_second();
  return static_cast<std::int64_t>(timegm(&t)) -
         static_cast<std::int64_t>(std::floor(current_time() / 1000));
}

}  // namespace

InputSource* active_replay() {
  Replays& r = rp();
  if (!r.replay) return nullptr;
  if (r.replay->has_steps()) return r.replay.get();
  show_debug_message(r.replay->name() + ": replay finished after step " +
                     std::to_string(r.replay->step()));
  r.replay.reset();
  return nullptr;
}

void record_frame(const InputFrame& f) {
  Replays& r = rp();
  if (!r.record.is_open()) return;
  ++r.record_step;
  InputFrame g = f;
  if (g.pointer && g.pointer == r.recorded_pointer) g.pointer.reset();
  if (g.pointer) r.recorded_pointer = g.pointer;
  r.record << format_frame(r.record_step, g);
  flush_record();  // a recording is most useful when the game crashes
}

void record_question(bool yes) {
  Replays& r = rp();
  if (!r.record.is_open() || r.record_step == 0) return;
  r.record << "@" << r.record_step << " question " << (yes ? "yes" : "no") << "\n";
  flush_record();
}

void reset_replays() {
  record_stop();
  rp() = Replays{};
  control_resolver() = nullptr;
}

}  // namespace input

std::string replay_open(const std::string& path) {
  std::string error;
  std::optional<std::string> text = files::read_whole_file(path, error);
  if (!text) return "cannot read replay " + path + ": " + error;
  const std::string base = std::filesystem::path(path).parent_path().string();
  auto reader = std::make_unique<input::ReplayReader>(std::move(*text), path, base);
  if (!reader->check(error)) return error;
  auto& r = input::rp();
  r.header = reader->header();
  r.folder = base.empty() ? "." : base;
  r.replay = std::make_unique<input::ReplaySource>(path, std::move(reader));
  return "";
}

const ReplayHeader& replay_header() {
  return input::rp().header;
}

bool replay_active() {
  return input::rp().replay && input::rp().replay->has_steps();
}

std::string replay_copy_user_dir(std::string& error) {
  namespace fs = std::filesystem;
  const input::Replays& r = input::rp();
  const std::string& fixture = r.header.user_dir;
  std::error_code ec;
  if (fixture.empty() || !fs::is_directory(fixture, ec)) {
    error = "no user-directory fixture at " + fixture;
    return "";
  }
  // The header only names folders inside the replay's folder; a link on the way must not lead
  // the copy elsewhere either.
  const fs::path root = fs::weakly_canonical(fs::absolute(r.folder, ec), ec);
  const fs::path real = fs::weakly_canonical(fs::absolute(fixture, ec), ec);
  const fs::path rel = real.lexically_relative(root);
  if (ec || rel.empty() || *rel.begin() == "..") {
    error = "the user-directory fixture " + fixture + " lies outside the replay's folder";
    return "";
  }
  std::string dir = (fs::temp_directory_path(ec) / "thresked-user-XXXXXX").string();
  if (ec || !mkdtemp(dir.data())) {
    error = "cannot make a temporary user directory: " + std::string(std::strerror(errno));
    return "";
  }
  // Folders and plain files only: a link is left out rather than followed or copied, since the
  // game would write through it.
  for (auto it = fs::recursive_directory_iterator(real, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path to = fs::path(dir) / it->path().lexically_relative(real);
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_directory(st)) {
      fs::create_directory(to, ec);
    } else if (fs::is_regular_file(st)) {
      fs::copy_file(it->path(), to, ec);
    } else {
      show_debug_message("replay: " + it->path().string() +
                         " is not copied into the user directory (only folders and files are)");
    }
  }
  if (ec) {
    error = "cannot copy " + fixture + " to " + dir + ": " + ec.message();
    fs::remove_all(dir, ec);
    return "";
  }
  return dir;
}

std::string record_start(const std::string& path, const ReplayHeader& header) {
  auto& r = input::rp();
  record_stop();
  r.record_error.clear();
  r.record_path = path;
  r.record.open(path, std::ios::binary | std::ios::trunc);
  if (!r.record) return "cannot write recording " + path + ": " + std::strerror(errno);
  ReplayHeader h = header;
  if (!h.calendar) h.calendar = input::calendar_of_this_run();
  if (!h.user_dir.empty()) {
    // A replay names its fixture from its own folder, and only one inside it.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path from = fs::absolute(fs::path(path).parent_path(), ec).lexically_normal();
    const fs::path rel = fs::absolute(h.user_dir, ec).lexically_normal().lexically_relative(from);
    if (rel.empty() || *rel.begin() == "..") {
      show_debug_message("recording " + path + ": the user-directory fixture " + h.user_dir +
                         " lies outside its folder, so the recording names none");
      h.user_dir.clear();
    } else {
      h.user_dir = rel.string();
    }
  }
  r.record << "# Thresked input, one step per @ line; the format is described in "
              "engine/include/engine/input.h\n"
           << input::format_header(h);
  input::flush_record();
  if (!r.record_error.empty()) {
    // Nothing of the run is in it yet: no empty file is left behind.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return std::exchange(r.record_error, "");
  }
  r.record_step = 0;
  r.recorded_pointer.reset();
  return "";
}

std::string record_stop() {
  auto& r = input::rp();
  if (r.record.is_open()) {
    r.record.close();
    if (r.record.fail() && r.record_error.empty())
      r.record_error =
          "cannot finish recording " + r.record_path + ": " + std::strerror(errno ? errno : EIO);
  }
  return std::exchange(r.record_error, "");
}

void set_control_resolver(ControlResolver resolver) {
  input::control_resolver() = std::move(resolver);
}

}  // namespace eng
