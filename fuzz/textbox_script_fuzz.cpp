// Text-box scripts: the first line is the pointer of the box to open, the rest the script file.
// The box is opened as the game opens it, every page of the box has its commands run at their
// positions, and each option's pointer is loaded as a confirmed choice would load it. A script the
// box cannot play must close the box; nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sanitizer/lsan_interface.h>

#include "dialogue/textbox.h"
#include "dialogue/textbox_commands.h"
#include "dialogue/textbox_script.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/value.h"

namespace {

std::filesystem::path start_engine() {
  std::string d = (std::filesystem::temp_directory_path() / "thresked-fuzz-XXXXXX").string();
  if (!mkdtemp(d.data())) std::abort();
  eng::set_debug_sink([](const std::string&) {});
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = d;
  options.headless = true;
  eng::engine_init(options);
  eng::objects().add<game::obj_textbox, game::GameObject>(
      {"obj_textbox", "", "", 0, true, false, false});
  eng::RoomData room;
  room.name = "rm_TextboxFuzz";
  room.width = room.height = 640;
  eng::room_start_run(eng::room_add(std::move(room)));
  eng::view_wview[0] = eng::view_wport[0] = 640;
  eng::view_hview[0] = eng::view_hport[0] = 360;
  // The engine keeps instance memory for good: its block is taken here, and is no leak.
  __lsan_disable();
  game::textbox_create("none", 0, 0);
  eng::run_step();
  __lsan_enable();
  return d;
}

void check(bool ok) {
  if (!ok) __builtin_trap();
}

// Runs each page's commands in order, each when the typing has reached its position.
void run_pages(game::obj_textbox& box) {
  for (double page = 0; page <= box.total_boxes; ++page) {
    box.current_text = page;
    box.current_chr = 0;
    eng::ds_queue_clear(box.cmd_data_queue);
    eng::ds_queue_clear(box.cmd_pos_queue);
    game::textbox_cmd_load(box, box.input_text[static_cast<std::size_t>(page)]);
    while (!eng::ds_queue_empty(box.cmd_data_queue)) {
      box.current_chr = eng::ds_queue_dequeue(box.cmd_pos_queue).real();
      game::textbox_cmd_execute(box, eng::ds_queue_dequeue(box.cmd_data_queue).str());
    }
    check(eng::ds_queue_empty(box.cmd_pos_queue));
    check(box.current_colors <= game::kTextboxMaxColors);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path dir = start_engine();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = input.find('\n');
  const std::string_view pointer_text = input.substr(0, line_end);
  const std::string_view script =
      line_end == std::string_view::npos ? std::string_view() : input.substr(line_end + 1);
  std::ofstream(dir / "fuzz.txt", std::ios::binary | std::ios::trunc)
      .write(script.data(), static_cast<std::streamsize>(script.size()));

  const eng::InstanceId id = game::textbox_create("fuzz", eng::real(pointer_text), 1);
  if (auto* box = eng::as<game::obj_textbox>(id)) {
    check(box->total_boxes >= 0 && box->input_text.size() == box->edited_text.size());
    run_pages(*box);
    // Each option leads to the box its pointer names, or closes the box.
    const auto pointers = box->textbox_cursor_option_pointer;
    for (const double p : pointers) {
      if (!eng::instance_exists(id)) break;
      box->current_text = 0;
      box->current_chr = 0;
      if (game::textbox_loadbox(*box, "fuzz.txt", p)) run_pages(*box);
      else check(!eng::instance_exists(id));
    }
    if (eng::instance_exists(id)) box->instance_destroy();
  }
  eng::run_step();  // frees the closed box
  return 0;
}
