// Pickups: the loot roll, their kinds' sprites and effects, and their lifetime.
#include "world/drop.h"

#include <array>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/message_log.h"
#include "player/player.h"

namespace game {
namespace {

constexpr double kLifetimeMinutes = 20;
constexpr double kRollSides = 15;   // the roll is irandom(15)
constexpr double kRollNothing = 7;  // rolls below this leave nothing
constexpr double kArmorHealth = 200;
constexpr double kShadowAlpha = 0.5;

struct Kind {
  const char* sprite;
  const char* ammo;  ///< the commander's weaponMap key, nullptr for none
  double rounds;
  const char* log;
};
// By type; the medkit and body armour have effects of their own.
constexpr std::array<Kind, 5> kKinds{{
    {"spr_Health", nullptr, 0, "+1 Healthpack (E)"},
    {"spr_ArmorDrop", nullptr, 0, "Body armor aquired!"},
    {"spr_AssultRifle", "assaultRifle", 75, "+75 Assault Rifle Ammo (R)"},
    {"spr_Shotgun", "shotgun", 15, "+15 Shotgun Ammo (R)"},
    {"spr_Rifle", "rifle", 15, "+15 Sniper Rifle Ammo (R)"},
}};

/// The kind of a type, or nullptr for a type outside 0 to 4.
const Kind* kind_of(double type) {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (eng::real_eq(type, static_cast<double>(i))) return &kKinds[i];
  return nullptr;
}

void set_kind_sprite(obj_Drop& drop) {
  if (const Kind* k = kind_of(drop.type)) drop.sprite_index = eng::asset_get_index(k->sprite);
}

void add_medkit() {
  const eng::DsId stock =
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
  if (eng::ds_exists(stock, eng::ds_type_map))
    eng::ds_map_replace(stock, "medkits", eng::ds_map_find_value(stock, "medkits").real() + 1);
}

}  // namespace

void obj_Drop::events(eng::EventTable<obj_Drop>& t) {
  t.alarm(0, &obj_Drop::expire);
  t.alarm(1, &obj_Drop::show_kind);
  t.collision(&obj_Drop::picked_up);
}

void obj_Drop::fields(eng::FieldTable<obj_Drop>& t) { t.field("type", &obj_Drop::type); }

void obj_Drop::create() {
  alarm[0] = eng::room_speed * 60 * kLifetimeMinutes;
  alarm[1] = 1;
  range = 64;
  type = kDropMedkit;
  image_angle = eng::irandom(360);
}

void obj_Drop::show_kind() { set_kind_sprite(*this); }

void obj_Drop::picked_up(obj_Player& commander) {
  emitText = "none";
  if (const Kind* k = kind_of(type)) {
    // Armour is refused while he is at full armoured health: it stays for a later touch.
    if (eng::real_eq(type, kDropBodyArmor) && eng::real_ge(global.Health, kArmorHealth)) return;
    scr_play_sound(sound_asset("sfx_PickupItem"), false);
    if (eng::real_eq(type, kDropBodyArmor)) {
      eng::ds_map_set(commander.weaponMap, "bodyArmor", 0);
      commander.maxHealth = kArmorHealth;
      global.Health = kArmorHealth;
    } else if (k->ammo) {
      eng::ds_map_set(commander.weaponMap, k->ammo,
                      eng::ds_map_find_value(commander.weaponMap, k->ammo).real() + k->rounds);
    } else {
      add_medkit();
    }
    emitText = k->log;
  }
  if (emitText != "none") scr_add_to_log(emitText, 0);
  instance_destroy();
}

void obj_Drop::draw() {
  eng::draw_sprite_ext(sprite_index, image_index, x - 1, y + 1, image_xscale, image_yscale,
                       image_angle, eng::c_black, kShadowAlpha);
  draw_self();
}

eng::InstanceId drop_item(LootRoller& roller, double x, double y, double grade) {
  roller.dropChoice = eng::irandom(kRollSides);
  if (eng::real_lt(roller.dropChoice, kRollNothing)) return eng::noone;
  const eng::DsId list = eng::get(eng::object_index_of<obj_Controller>(),
                                  &obj_Controller::commonItemsList, eng::DsId{-1});
  // Only the list's size counts: every kind is as likely.
  const double type = eng::irandom(eng::ds_list_size(list) - 1);
  return scr_create_drop(x, y, type, grade);
}

eng::InstanceId scr_create_drop(double x, double y, double type, double grade) {
  const eng::InstanceId id = eng::instance_create<obj_Drop>(x, y);
  auto* drop = eng::as<obj_Drop>(id);
  if (!drop) return id;
  drop->type = type;
  if (!eng::real_eq(type, kDropBodyArmor) || eng::real_gt(grade, 1)) set_kind_sprite(*drop);
  return id;
}

}  // namespace game
