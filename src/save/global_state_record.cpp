// The global-state record: what belongs to the running game as a whole. The writer copies values
// out of the play room's singletons; the reader writes them back into the running game's.
#include <array>

#include "enemy_command/portal_controller.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/difficulty_controller.h"
#include "game/globals.h"
#include "hud_panels/top_panel.h"
#include "player/player.h"
#include "render/shadow_layers.h"
#include "save/fixed_records.h"

namespace game::save {
namespace {

/// One saved value of a singleton. A row without a constant default reads with the running
/// game's value as its default, so a missing key leaves it as it is.
struct GlobalRow {
  std::string_view section;
  std::string_view key;
  double (*get)();
  void (*set)(double);
  double def;
  bool current_default = false;
};

template <class T>
T* one() {
  return eng::first<T>();
}

/// A member of singleton T.
template <class T, auto M>
GlobalRow member(std::string_view section, std::string_view key, double def = 0,
                 bool current = false) {
  return {section,
          key,
          [] {
            T* t = one<T>();
            return t ? static_cast<double>(t->*M) : 0.0;
          },
          [](double v) {
            if (T* t = one<T>()) t->*M = v;
          },
          def,
          current};
}
/// Alarm n of singleton T.
template <class T, int N>
GlobalRow alarm(std::string_view section, std::string_view key, bool current = false) {
  return {section,
          key,
          [] {
            T* t = one<T>();
            return t ? static_cast<double>(t->alarm[N]) : 0.0;
          },
          [](double v) {
            if (T* t = one<T>()) t->alarm[N] = v;
          },
          0,
          current};
}
/// A global number; a missing key leaves the running game's.
template <double Globals::*M>
GlobalRow global_value(std::string_view section, std::string_view key) {
  return {section, key, [] { return global.*M; }, [](double v) { global.*M = v; }, 0, true};
}

/// An entry of a map that singleton T holds.
template <class T, auto Map>
double map_entry(const char* entry) {
  T* t = one<T>();
  return t ? eng::ds_map_find_value(t->*Map, entry).real() : 0.0;
}
template <class T, auto Map>
void set_map_entry(const char* entry, double v) {
  if (T* t = one<T>()) eng::ds_map_replace(t->*Map, entry, v);
}

#define STOCK(key)                                                                             \
  GlobalRow {                                                                                  \
    "resources", key, [] { return map_entry<obj_Controller, &obj_Controller::itemMap>(key); }, \
        [](double v) { set_map_entry<obj_Controller, &obj_Controller::itemMap>(key, v); }, 0   \
  }
#define AMMO(key, entry)                                                                 \
  GlobalRow {                                                                            \
    "player", key, [] { return map_entry<obj_Player, &obj_Player::weaponMap>(entry); },  \
        [](double v) { set_map_entry<obj_Player, &obj_Player::weaponMap>(entry, v); }, 0 \
  }

/// Every value after the map's name and difficulty, in the order written. The reader gives them
/// back in this order too.
const std::array<GlobalRow, 37>& rows() {
  static const std::array<GlobalRow, 37> r = {
      // The dawns the colony has seen: the night's attacks grow with it, and the days a mission
      // asks to hold count it.
      global_value<&Globals::Level>("map", "level"),
      // Day or night, and the clock that turns one into the other: the portals open at dusk,
      // the colony eats at dawn. A file saved before they were kept leaves them as they run.
      global_value<&Globals::Day>("clock", "day"),
      member<obj_TopPanel, &obj_TopPanel::cntMinutes>("clock", "hour", 0, true),
      member<obj_TopPanel, &obj_TopPanel::cntTens>("clock", "tens", 0, true),
      member<obj_TopPanel, &obj_TopPanel::cntSeconds>("clock", "units", 0, true),
      member<obj_TopPanel, &obj_TopPanel::active>("clock", "running", 0, true),
      alarm<obj_TopPanel, 0>("clock", "alarm0", true),
      STOCK("gold"),
      STOCK("wood"),
      STOCK("food"),
      STOCK("medkits"),
      member<obj_Player, &obj_Player::x>("player", "x", 0, true),
      member<obj_Player, &obj_Player::y>("player", "y", 0, true),
      AMMO("assaultRifleAmmo", "assaultRifle"),
      AMMO("shotgunAmmo", "shotgun"),
      AMMO("rifleAmmo", "rifle"),
      member<obj_Player, &obj_Player::maxHealth>("player", "maxHealth", 100),
      GlobalRow{"player", "curHP", [] { return global.Health; },
                [](double v) { global.Health = v; }, 100},
      member<obj_Player, &obj_Player::charge>("player", "charge"),
      member<obj_Player, &obj_Player::stamina>("player", "stamina"),
      member<obj_ZezeruController, &obj_ZezeruController::aiIsActive>("zezeruController",
                                                                      "aiIsActive"),
      member<obj_ZezeruController, &obj_ZezeruController::attackMode>("zezeruController",
                                                                      "attackMode"),
      member<obj_ZezeruController, &obj_ZezeruController::newBattalionsAttack>(
          "zezeruController", "newBattalionsAttack"),
      member<obj_ZezeruController, &obj_ZezeruController::resources>("zezeruController",
                                                                     "resources"),
      member<obj_ZezeruController, &obj_ZezeruController::maxBattalions>("zezeruController",
                                                                         "maxBattalions"),
      alarm<obj_ZezeruController, 0>("zezeruController", "alarm0"),
      alarm<obj_ZezeruController, 1>("zezeruController", "alarm1"),
      alarm<obj_PortalController, 0>("portalController", "alarm0"),
      alarm<obj_PortalController, 1>("portalController", "alarm1"),
      alarm<obj_PortalController, 2>("portalController", "alarm2"),
      member<obj_ShadowLayer, &obj_ShadowLayer::lighting>("shadowLayer", "lighting", 0, true),
      member<obj_PlayerUpgradesController, &obj_PlayerUpgradesController::hasDamageBoost1>(
          "playerUpgrades", "hasDamageBoost1"),
      member<obj_PlayerUpgradesController, &obj_PlayerUpgradesController::hasHitpointBoost1>(
          "playerUpgrades", "hasHitpointBoost1"),
      member<obj_PlayerUpgradesController, &obj_PlayerUpgradesController::hasSpeedBoost1>(
          "playerUpgrades", "hasSpeedBoost1"),
      member<obj_PlayerUpgradesController, &obj_PlayerUpgradesController::hasRegenBoost1>(
          "playerUpgrades", "hasRegenBoost1"),
      // A cutscene under way: the HUD hidden and the commander's input taken away until its
      // timeline, which the objectives keep, gives both back at its end. A file saved before
      // they were kept shows the HUD and gives the commander his input, as out of a cutscene.
      member<obj_Controller, &obj_Controller::hideGUI>("controller", "hideGUI"),
      member<obj_Controller, &obj_Controller::cutsceneActive>("controller", "cutsceneActive"),
  };
  return r;
}

#undef STOCK
#undef AMMO

constexpr std::array<std::string_view, 9> kSections = {
    "map",         "resources",      "player", "zezeruController", "portalController",
    "shadowLayer", "playerUpgrades", "clock",  "controller"};

void write(eng::IniFile& f) {
  for (std::string_view s : kSections) f.section_delete(s);
  f.write_string("map", "name", eng::room_get_name(eng::room));
  f.write_real("map", "difficulty", global.difficulty);
  for (const GlobalRow& r : rows()) f.write_real(r.section, r.key, r.get());
}

/// The difficulty, and the difficulty controller's when it is one of the four.
void read_difficulty(const eng::IniFile& f) {
  global.difficulty = read_value(f, "map", "difficulty", ValueKind::Real, 1.0).real();
  const double d = global.difficulty;
  if (d == 0 || d == 1 || d == 2 || d == 3)
    eng::each<obj_DifficultyController>(
        [&](obj_DifficultyController& c) { c.currentDifficulty = d; });
}

void read(const eng::IniFile& f) {
  read_difficulty(f);
  for (const GlobalRow& r : rows()) {
    const double def = r.current_default ? r.get() : r.def;
    r.set(read_value(f, r.section, r.key, ValueKind::Real, def).real());
  }
  // While the load runs, a chunk that an instance joins or leaves only drops its cached surface.
  eng::each<obj_MountainLayer>([](obj_MountainLayer& l) { l.hasGenerated = 0; });
  eng::each<obj_ShadowLayer>([](obj_ShadowLayer& l) { l.hasGenerated = 0; });
  eng::each<obj_ShadowLayerTop>([](obj_ShadowLayerTop& l) { l.hasGenerated = 0; });
}

void check(const eng::IniFile& f, Problems& p) {
  check_real(f, "map", "difficulty", p);
  for (const GlobalRow& r : rows()) check_real(f, r.section, r.key, p);
}

std::vector<SectionKeys> keys() {
  std::vector<SectionKeys> out;
  for (std::string_view s : kSections) out.push_back({std::string(s), {}});
  out[0].keys = {"name", "difficulty"};
  for (const GlobalRow& r : rows())
    for (SectionKeys& s : out)
      if (s.section == r.section) s.keys.emplace_back(r.key);
  return out;
}

}  // namespace

FixedRecord global_state_record() {
  return {write, read, check, keys};
}

}  // namespace game::save
