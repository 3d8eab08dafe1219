// Loot crates, the large crate and searchable rubble, and what every cache shares: its roll, the
// payout, breaking open and the jittered drawing.
#include "world/caches.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "world/enemy_grid.h"
#include "world/gathering.h"

namespace game {
namespace {

constexpr double kOpenMode = 6;        // the controller's playerMode while a cache is open
constexpr double kTextOffset = 16;     // the floating text stands at (x + 16, y + 16)
constexpr double kCoolDownSteps = 60;  // two seconds between payouts
constexpr double kRubbleParticles = 15;
constexpr double kCrateGrade = 1;       // the grade of a crate's pickup roll
constexpr double kLargeCrateGrade = 2;  // the large crate's second roll
constexpr double kLargeRollShift = 4;   // the second roll's point, pixels right and down

bool is_stock_key(const std::string& key) {
  return key == "food" || key == "wood" || key == "gold";
}

}  // namespace

void Cache::create_cache(const std::string& type) {
  obj_Barrier::create();
  shadSize = 5;
  hasShadow = 1;
  xOffset = eng::irandom(6) - 3;
  yOffset = eng::irandom(6) - 3;
  if (type.empty()) {
    static const char* const kTypes[] = {"food", "wood", "gold"};
    // irandom(2) includes both ends, so the index is 0, 1 or 2 and stays within the table.
    resType = kTypes[static_cast<int>(eng::irandom(2))];
  } else {
    resType = type;
  }
  image_speed = 0;
  // random(20) rounded gives 0 to 20, hence a bank of 20 to 40: a roll of 7.4 makes 27. As resGive
  // equals it, the first payout empties the cache.
  resBank = eng::round(eng::random(20)) + 20;
  resGive = resBank;
  isThresked = 0;
  beingThresked = 0;
  canThresk = 1;
  isTargeted = 0;
}

void Cache::pay_out() {
  textEmitter = floating_resource_text(x + kTextOffset, y + kTextOffset, resType, resGive);
  resBank -= resGive;
  canThresk = 0;
  // The kind's own handler for alarm 2 decides what follows: a loot crate becomes payable again
  // with a new amount, while the large crate and rubble bind an empty one and keep canThresk at 0.
  alarm[2] = kCoolDownSteps;
  scr_crate_sound();
  // Only the three stock keys raise a stock; with another type the text, the sound and the lowered
  // bank still happen.
  if (is_stock_key(resType)) add_to_stock(resType, resGive);
}

void Cache::break_open() {
  beingThresked = 0;
  // The commander's target is left as it is: his next gather tick finds it gone.
  if (const obj_Player* p = commander(); p && p->target == id) set_player_mode(0);
  isTargeted = 0;
  instance_destroy();
  rubble_burst();
}

void Cache::rubble_burst() const {
  eng::part_particles_create(global.P_System, break_x(), break_y(), global.Part_Rubble,
                             kRubbleParticles);
}

void Cache::cool_down_over() {
  canThresk = 1;
  // Later payouts are 5 to 10, however large the first one was.
  resGive = eng::round(eng::random(5)) + 5;
}

void Cache::draw_jittered() {
  eng::draw_sprite(sprite_index, image_index, x + xOffset, y + yOffset);
}

// ---- loot crates ----

void obj_LootCrate::events(eng::EventTable<obj_LootCrate>& t) {
  t.alarm(0, &obj_LootCrate::allow_payout);
  t.alarm(2, &obj_LootCrate::cool_down);
  t.collision(&obj_LootCrate::shot);
}

void obj_LootCrate::create() {
  create_cache("");
  // This closes the crate's cell for enemies, and destroy() opens it again at the same x and y, so
  // the crate must not move in between.
  scr_modify_enemy_grid(*this, x, y, 1);
}

void obj_LootCrate::right_released() {
  if (!eng::is_true(scr_player_in_range_to_thresk(id))) {
    scr_player_is_too_far();
    return;
  }
  // The first click opens the crate and goes on to pay at the line below. A later click skips the
  // opening and pays only if the cool-down is over.
  if (!eng::is_true(beingThresked)) {
    beingThresked = 1;
    set_player_mode(kOpenMode);
    if (obj_Player* p = commander()) {
      p->target = id;
      p->alarm[6] = 1;
    }
    image_index = 1;
  }
  if (eng::is_true(beingThresked) && eng::is_true(canThresk)) pay_out();
}

void obj_LootCrate::step() {
  if (eng::is_true(global.Paused)) return;
  // The payout itself never destroys the crate; an emptied bank is noticed here, which also covers
  // a payout larger than what was left.
  if (eng::real_le(resBank, 0)) break_open();
}

void obj_LootCrate::shot(obj_Projectile& projectile) {
  // Shots of another faction return here, leaving crate and shot as they were.
  if (!eng::real_eq(projectile.faction, 0)) return;
  // Halves round to the even neighbour: 27 / 2 = 13.5 pays 14, and 21 / 2 = 10.5 pays 10.
  const double half = eng::round(resGive / 2);
  textEmitter = floating_resource_text(x + kTextOffset, y + kTextOffset, resType, half);
  if (is_stock_key(resType)) add_to_stock(resType, half);
  rubble_burst();
  projectile.instance_destroy();
  instance_destroy();
}

// Pickup roll and grid cell are handled here, so they follow both an emptied bank and a shot.
void obj_LootCrate::destroy() {
  obj_Barrier::destroy();
  drop_item(*this, break_x(), break_y(), kCrateGrade);
  scr_modify_enemy_grid(*this, x, y, 0);
}

void obj_LootCrateLarge::events(eng::EventTable<obj_LootCrateLarge>& t) {
  t.alarm(2, &obj_LootCrateLarge::stay_cooling);
  t.collision(&obj_LootCrateLarge::ignore_shot);
}

void obj_LootCrateLarge::create() {
  obj_LootCrate::create();
  // Doubling after the base roll keeps bank and payout equal and even: 27 becomes 54.
  resBank *= 2;
  resGive *= 2;
}

void obj_LootCrateLarge::destroy() {
  obj_LootCrate::destroy();
  drop_item(*this, break_x() + kLargeRollShift, break_y() + kLargeRollShift, kLargeCrateGrade);
}

// ---- searchable rubble ----

void obj_RubbleSearchable::events(eng::EventTable<obj_RubbleSearchable>& t) {
  t.alarm(2, &obj_RubbleSearchable::stay_cooling);
  t.alarm(3, &obj_RubbleSearchable::remove);
  t.collision(&obj_RubbleSearchable::crumble);
}

// The crate's create() closes the enemies' cell, so the cell has to be opened after it.
void obj_RubbleSearchable::create() {
  obj_LootCrate::create();
  shadSize = 10;
  resBank = eng::round(resBank * 0.5);
  resGive = eng::round(resGive * 0.5);
  // Enemies walk through rubble.
  scr_modify_enemy_grid(*this, x, y, 0);
}

// No faction check and no stock, but destroy() still rolls for a pickup.
void obj_RubbleSearchable::crumble(obj_Projectile& projectile) {
  projectile.instance_destroy();
  instance_destroy();
}

void obj_RubbleSearchable::draw() {
  draw_jittered();
  draw_self();
}

}  // namespace game
