// The rich-text library's settings.
#include "text/rich_text_settings.h"

#include <string>

#include "engine/ds.h"
#include "game/globals.h"

namespace game {

// Keeps the rich-text settings in `global`: ts_init makes the tables the adding functions append
// to, so it has to run before them. The keyword table is one flat list, a keyword at each even
// index and its replacement right after it, while a user tag is a list of its own whose id goes
// into ts_usertags.
void ts_init() {
  global.ts_usertag_use = 0;
  global.ts_j = 0;
  global.ts_ww = 0;
  global.ts_symb_effects = 0;
  global.ts_flist = eng::ds_list_create();
  global.ts_varmap = eng::ds_map_create();
  global.ts_usertags = eng::ds_list_create();
}

void ts_add_keyword(std::string_view keyword, std::string_view replacement) {
  eng::ds_list_add(global.ts_flist, keyword, replacement);
}

void ts_replace_keyword(std::string_view keyword, std::string_view replacement) {
  const int size = eng::ds_list_size(global.ts_flist);
  // Steps by whole pairs, so a replacement is never matched as a keyword: in "a", "b", "b", "c",
  // looking for "b" passes index 0, matches index 2 and writes index 3.
  for (int k = 0; k < size; k += 2) {
    if (eng::ds_list_find_value(global.ts_flist, k) == eng::Value(keyword)) {
      eng::ds_list_set(global.ts_flist, k + 1, replacement);
      return;
    }
  }
}

void ts_constant(std::string_view name, const eng::Value& value) {
  // Held as text, so 0.5 is kept as "0.50".
  eng::ds_map_set(global.ts_varmap, name, eng::string(value));
}

void usertag_add(std::string_view name, double count, std::string_view terminator,
                 eng::AssetIndex script) {
  const eng::DsId tag = eng::ds_list_create();
  eng::ds_list_add(tag, name, count, terminator, static_cast<double>(script));
  eng::ds_list_add(global.ts_usertags, static_cast<double>(tag));
}

void usertag_enable(double on) {
  global.ts_usertag_use = on;
}
void ts_justify(double on) {
  global.ts_j = on;
}
void ts_effects(double on) {
  global.ts_symb_effects = on;
}
void ts_wordwrapping(double on) {
  global.ts_ww = on;
}

}  // namespace game
