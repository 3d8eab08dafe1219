// The message log's lists.
#include "hud/message_log.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"

namespace game {
namespace {

// The test comes before the append, so a list grows to maxSize + 1 entries and stays there.
void add_entry(eng::DsId list, double maxSize, const std::string& text) {
  if (eng::ds_list_size(list) > maxSize) eng::ds_list_delete(list, 0);
  eng::ds_list_add(list, text);
}

}  // namespace

void obj_LogBox::create() {
  logAll = eng::ds_list_create();
  logDialog = eng::ds_list_create();
  maxSize = 100;
}

void obj_LogBox::room_end() {
  eng::ds_list_destroy(logAll);
  eng::ds_list_destroy(logDialog);
  logAll = logDialog = -1;
}

double scr_add_to_log(const std::string& text, double isDialog) {
  eng::each<obj_LogBox>([&](obj_LogBox& box) {
    add_entry(box.logAll, box.maxSize, text);
    if (eng::is_true(isDialog)) add_entry(box.logDialog, box.maxSize, text);
  });
  return 0;
}

}  // namespace game
