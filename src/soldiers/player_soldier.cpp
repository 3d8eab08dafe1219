// The soldier family's shared life (skills, health, walk home and death) and the player's
// soldier, who also finds itself a barracks and offers its upgrades in its info box.
#include <algorithm>

#include "dialogue/dialog_controller.h"
#include "economy/hubs.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "game/stock.h"
#include "gui/button.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "player/flashlight.h"
#include "player/player.h"
#include "player/speed.h"
#include "render/path_tiles.h"
#include "settlers/danger.h"
#include "settlers/homes.h"
#include "settlers/paths.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

constexpr double kBarracksDoor = 64;      // pixels below a barracks' spawn point
constexpr double kHomeSearchEvery = 120;  // steps, whatever the room speed
constexpr double kFacingReach = 256;      // pixels within which it turns to its target
// Each regeneration bonus shortens the delay by a second, or by a fifth of the unit's own where
// that is less: a soldier's 150 steps become 120 or 90, a soldier prop's 300 become 270 or 240,
// and a hero's 30 become 24 or 18, so a bonus never stops a hero healing.
constexpr double kRegenBonusShare = 0.2;
constexpr double kScientistIdle = 9999;  // seconds before his skill driver first runs


}  // namespace

void FightingUnit::create() {
  obj_PlayerNPC::create();
  drop_states();
  // Every new unit starts behind the commander; orders and missions may change that.
  follow = 0;
  stance = "Follow";
  scr_follow_player(*this, 1);
  homeObjectIndex = eng::objects().find("obj_Barracks");
  upgradeWoodCost = 50;
  upgradeGoldCost = 300;
  eng::ds_list_clear(commandSoundsList);
  for (const char* reply : {"sfx_SoldierCommand01", "sfx_SoldierCommand02", "sfx_SoldierCommand03"})
    eng::ds_list_add(commandSoundsList, sound_asset(reply));
}

void FightingUnit::set_up(double regen_rate) {
  targetPriority = 10;
  homeX = x;
  homeY = y;
  flashlight = eng::instance_create<obj_Flashlight>(x, y);
  if (auto* torch = eng::as<obj_Flashlight>(flashlight)) {
    torch->owner = id;
    torch->fogMod = 3;
    glr_light_set_active(torch->light, scr_check_flashlight());
  }
  faction = 0;
  class_ = 0;
  lastX = x;
  lastY = y;
  lastImageSpeed = 0.5;
  animationImageSpeed = 0.5;
  alarm[0] = eng::room_speed;
  regenRate = regen_rate;
  pathfindingRate = eng::room_speed / 3;
  alarm[3] = regenRate;
  // Units made together plan their walks in different steps.
  alarm[5] = pathfindingRate + eng::irandom(eng::room_speed);
}

void FightingUnit::centre_box_picture() {
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) box->spriteCentered = 1;
}

void FightingUnit::destroy() {
  obj_PlayerNPC::destroy();
  scr_follow_player(*this, 0);
  destroy_skills(*this);
}

void FightingUnit::step() {
  obj_PlayerNPC::step();
  if (eng::is_true(global.Paused)) return;
  upkeep_target();
  stance = eng::is_true(follow) ? "Follow" : "Guard";
  scr_npc_death(*this);
  if (hp < 1) {
    make_corpse(*this, spriteDie);
    add_to_stock("population", -1);
    instance_destroy();
  }
}

void FightingUnit::upkeep_target() {
  // A target is kept while it stays within reach, even when a better one comes near.
  if (!eng::is_true(scr_player_soldier_can_shoot_target(id, target)))
    target = scr_rank_targets_psoldier(*this, id, eng::get(skill0, &obj_Skill::range));
}

void FightingUnit::fire_skills() { scr_skill_driver(*this, spriteWalk, true); }

void FightingUnit::regenerate() {
  if (hp < startHealth) hp += 1;
  const double bonus = std::min<double>(eng::room_speed, regenRate * kRegenBonusShare);
  double delay = regenRate;
  if (eng::get(eng::object_index_of<obj_PlayerUpgradesController>(),
               &obj_PlayerUpgradesController::hasRegenBoost1) > 0.5)
    delay -= bonus;
  if (scr_is_over_healing_path(*this)) delay -= bonus;
  alarm[3] = delay;
}

void FightingUnit::walk_home() {
  if (!eng::is_true(global.Paused) && (x != homeX || y != homeY)) {
    moveSpeed = startSpeed;
    scr_modify_speed(*this, true);
    scr_find_path_coords(*this, homeX, homeY);
  }
  alarm[5] = pathfindingRate;
}

void FightingUnit::path_ended() {
  obj_PlayerNPC::path_ended();
  image_speed = 0;
}

void FightingUnit::animation_end() {
  const double last_frame = image_number() - 1;
  if (sprite_index == spriteGather) {
    image_speed = 0;
    image_index = last_frame;
  }
  if (sprite_index == spriteDie && hp <= 0) instance_destroy();
  if (sprite_index == skillSprite0 || sprite_index == walkingSkillSprite0) {
    image_index = last_frame;
    image_speed = 0;
  }
}

const eng::Instance* FightingUnit::target_while_enemy_near() const {
  const eng::Instance* t = eng::find_active(target);
  const bool enemy_near =
      eng::collision_circle(x, y, kFacingReach, eng::objects().find("obj_GenericEnemy"), false,
                            true) != eng::noone;
  return t && enemy_near ? t : nullptr;
}

void FightingUnit::draw_facing(const eng::Instance* toward) {
  image_angle = toward ? eng::point_direction(x, y, toward->x, toward->y) : direction;
  draw_body();
}

// ---- the player's soldier -------------------------------------------------------------------

void obj_PlayerSoldier::events(eng::EventTable<obj_PlayerSoldier>& t) {
  fighting_unit_events(t);
  t.alarm(4, &obj_PlayerSoldier::find_home);
}

void obj_PlayerSoldier::create() {
  FightingUnit::create();
  set_up(eng::room_speed * 5);
  // Born on a barracks, its spot is just below the building, where the walk out ends.
  if (eng::collision_point(x, y, eng::objects().find("obj_Barracks"), false, false) != eng::noone)
    homeY = y + kBarracksDoor;
  if (auto* torch = eng::as<obj_Flashlight>(flashlight))
    glr_light_set_active(torch->circleLight, scr_check_flashlight());
  soldierType = 0;
  scr_specify_psoldier(id, 0);
  centre_box_picture();
  scr_spawn_common_infobox_buttons(*this, infoBox, false, true, false, true);
  scr_spawn_soldier_upgrade_buttons(*this, infoBox);
  alarm[4] = eng::room_speed;
}

void scr_spawn_soldier_upgrade_buttons(const obj_Structure& self, eng::InstanceId infoBox) {
  auto* box = eng::as<obj_SelectedInfoBox>(infoBox);
  if (!box) return;
  scr_renew_info_box_list(box->specialBtnList);
  scr_set_info_box_borders(*box);
  const eng::InstanceId follow = scr_make_follow_button(*box);
  struct Transform {
    eng::InstanceId obj_SelectedInfoBox::*slot;
    double kind;
    int column, row;
    const char* title;
    const char* description;
  };
  constexpr Transform kTransforms[] = {
      {&obj_SelectedInfoBox::btnUpgradeMelee, 1, 0, 0, "Upgrade to Centurian",
       "Transform the soldier into a heavily-armored defensive unit"},
      {&obj_SelectedInfoBox::btnUpgradeSiege, 2, 0, 1, "Upgrade to Door-Breaker",
       "Transform the soldier into a heavy-hitting seige unit"},
      {&obj_SelectedInfoBox::btnUpgradeSniper, 4, 1, 1, "Upgrade to Sniper",
       "Transform the soldier into a long-range sniper"},
      {&obj_SelectedInfoBox::btnUpgradeAssaultSoldier, 6, 2, 1, "Upgrade to Assault Soldier",
       "Transform the soldier into a fast-shooting assault unit"},
  };
  for (const Transform& t : kTransforms) {
    box->*t.slot = scr_make_info_box_button(*box, InfoBoxGrid::Special, t.column, t.row,
                                            "btnTransformUnit", t.title, t.description,
                                            self.upgradeGoldCost, self.upgradeWoodCost,
                                            kHoverPriced);
    eng::as<obj_Btn>(box->*t.slot)->transformType = t.kind;
    scr_list_info_box_button(*box, box->specialBtnList, box->*t.slot);
  }
  scr_list_info_box_button(*box, box->specialBtnList, follow);  // listed after the transforms
  scr_toggle_list(box->specialBtnList, 0);
}

void obj_PlayerSoldier::find_home() {
  const eng::ObjectIndex barracks = eng::objects().find("obj_Barracks");
  if (!(eng::is_true(hasHome) && eng::instance_exists(home)) && eng::instance_exists(barracks)) {
    // Every barracks with room is tried in turn, so the soldier ends in the last of them.
    const eng::DsId list = scr_obj_to_list(barracks);
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      scr_attempt_to_add_to_hub(
          id, static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    eng::ds_list_destroy(list);
  }
  alarm[4] = kHomeSearchEvery;
}

void obj_PlayerSoldier::draw() {
  draw_facing(target_while_enemy_near());
}

// ---- the heroes -----------------------------------------------------------------------------

void obj_HeroParent::create() {
  FightingUnit::create();
  set_up(eng::room_speed);
  scr_modify_psoldier_grid(*this, x, y, 0);
  centre_box_picture();
  scr_spawn_common_infobox_buttons(*this, infoBox, false, true, false, false);
  scr_spawn_follow_button(infoBox);
}

void obj_HeroParent::draw() {
  const eng::Instance* t = eng::find_active(target);
  const bool near = t && eng::collision_circle(x, y, kFacingReach, t->id, false, true) == t->id;
  draw_facing(near ? t : nullptr);
}

namespace {

/// The unit's kind, and its name as a speaker of the dialogue.
void take_kind_and_name(FightingUnit& unit, double kind, const char* speaker) {
  scr_specify_psoldier(unit.id, kind);
  if (const auto* dialog = eng::first<obj_DialogController>();
      dialog && eng::ds_exists(dialog->charMap, eng::ds_type_map))
    eng::ds_map_replace(dialog->charMap, speaker, static_cast<double>(unit.id));
}

}  // namespace

void obj_Kestermole::create() {
  obj_HeroParent::create();
  take_kind_and_name(*this, 7, "kestermole");
}

void obj_Elswerth::create() {
  obj_HeroParent::create();
  take_kind_and_name(*this, 8, "elswerth");
}

// ---- the scientist --------------------------------------------------------------------------

void obj_Scientist::events(eng::EventTable<obj_Scientist>& t) {
  fighting_unit_events(t);
  t.alarm(3, &obj_Scientist::heal_slowly);
}

void obj_Scientist::create() {
  FightingUnit::create();
  set_up(eng::room_speed * 10);
  take_kind_and_name(*this, 9, "scientist");
  // Unarmed, his skill driver only idles, and not for hours.
  alarm[0] = eng::room_speed * kScientistIdle;
  scr_modify_psoldier_grid(*this, x, y, 0);
  centre_box_picture();
  scr_spawn_common_infobox_buttons(*this, infoBox, false, true, false, false);
}

void obj_Scientist::heal_slowly() {
  if (hp < startHealth) hp += 1;
  alarm[3] = regenRate;
}

}  // namespace game
