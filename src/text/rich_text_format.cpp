// The rich-text parser.
#include "text/rich_text_format.h"

#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/text.h"

namespace game {

// Stand-in: the markup is not parsed yet; every text gives one empty line.
eng::DsId text_format(std::string_view, double font, double width) {
  eng::draw_set_font(font);
  const eng::DsId lines = eng::ds_queue_create();
  eng::ds_queue_enqueue(lines, 0, 0, 0, 1, 0, eng::Value(eng::Array{eng::Value("")}), 0, 0);
  eng::ds_queue_enqueue(lines, 0, 0, 0, 0, 0, 0, 0, 0);
  const eng::DsId record = eng::ds_list_create();
  eng::ds_list_add(record, width == -1 ? 0.0 : width, 0, static_cast<double>(lines));
  return record;
}

}  // namespace game
