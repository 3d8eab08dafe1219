// Rich text: any string parsed into a formatted-text record under every combination of the
// library's switches, with keywords, named constants and user tags set, at a wrap width taken
// from the input; the record drawn (typewriter count too), measured as a text object, and the
// markup taken apart a unit at a time from its end, with the caret and word finders run over it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/gfx.h"
#include "engine/strings.h"
#include "session/register_objects.h"
#include "text/rich_text_draw.h"
#include "text/rich_text_format.h"
#include "text/rich_text_markup.h"
#include "text/rich_text_settings.h"
#include "text/string_measure.h"
#include "text/text_objects.h"

namespace {

void start_engine() {
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = (std::filesystem::temp_directory_path() /
                      ("thresked-rich-text-fuzz-" + std::to_string(::getpid())))
                         .string();
  options.headless = true;
  eng::engine_init(options);
  game::register_game_objects();
  game::ts_init();
  // Keywords and constants the fuzzer can find in the seeds, and the example user tags.
  game::ts_add_keyword("%c", "<<tag#3|255|>>");
  game::ts_add_keyword("%", "%%");
  game::ts_constant("RED", 255);
  game::ts_constant("back", 10);
  game::usertag_add("{img ", 2, "}", eng::asset_get_index("scr_insert_images"));
  game::usertag_add("{big ", -1, "}", eng::asset_get_index("scr_insert_images_big"));
  game::usertag_add("{link ", 1, "}", eng::asset_get_index("scr_insert_link"));
  game::usertag_add("{/link}", 0, "", eng::asset_get_index("scr_endlink"));
}

}  // namespace

extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (start_engine(), true);
  (void)started;
  if (size < 2) return 0;
  // The first byte sets the four switches, the second the wrap width; the rest is the text.
  const std::uint8_t switches = data[0];
  game::usertag_enable(switches & 1);
  game::ts_wordwrapping((switches >> 1) & 1);
  game::ts_justify((switches >> 2) & 1);
  game::ts_effects((switches >> 3) & 1);
  const double width = data[1] == 0 ? -1 : data[1] * 4.0;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const double font = eng::asset_get_index("fnt_Interface");

  const eng::DsId record = game::text_format(text, font, width);
  game::text_format_draw(100, 100, record, switches >> 4 & 3, switches >> 6 & 3, font);
  game::text_format_draw(100, 100, record, 0, 0, font, static_cast<double>(size % 17));
  game::text_format_destroy(record);

  const eng::DsId object = game::text_create(text, font, width);
  (void)game::text_width(object);
  (void)game::text_height(object);
  game::text_render(object, 50, 50, 1, 1);
  game::text_destroy(object);

  std::string rest(text);
  for (int units = 0; !rest.empty() && units < 64; ++units) {
    const double length = eng::string_length(rest);
    (void)game::string_find_position_x(rest, 0, data[1], -1 + units % 3);
    (void)game::string_find_character_x(rest, 0, data[1]);
    (void)game::string_find_word_endpoints(rest, units % (static_cast<int>(length) + 2));
    std::string shorter = game::ts_delete_lastchar(rest);
    if (eng::string_length(shorter) >= length) std::abort();  // every call removes something
    rest = std::move(shorter);
  }
  eng::gfx_flush();
  return 0;
}
