// The colony's stock.
#include "game/stock.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

double stock_amount(const std::string& key) {
  const obj_Controller* c = eng::first<obj_Controller>();
  return c ? eng::ds_map_find_value(c->itemMap, key).real() : 0;
}

bool stock_covers(const std::string& key, double amount) {
  // Without a controller the stock reads 0, so a cost of 0 is covered and a cost of 5 is not.
  return eng::real_ge(stock_amount(key), amount);
}

void add_to_stock(const std::string& key, double amount) {
  const eng::DsId stock =
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
  // Without a controller the id is the fallback -1, and this test ends the call before the map is
  // touched.
  if (!eng::ds_exists(stock, eng::ds_type_map)) return;
  eng::ds_map_set(stock, key, eng::ds_map_find_value(stock, key).real() + amount);
}

// Does not stop at zero: taking 5 from 3 leaves -2, so ask stock_covers first where that matters.
void stock_take(const std::string& key, double amount) { add_to_stock(key, -amount); }

}  // namespace game
