// The commander's five weapons: choosing one (by number or by cycling to the next one with
// ammunition), the sword's blow, and the four firearms with their cool-downs, spread, ammunition
// and damage boosts.
#pragma once

namespace game {

class obj_Player;

/// Selects weapon n (0 sword, 1 pistol, 2 assault rifle, 3 shotgun, 4 sniper rifle) for the
/// commander, whoever calls it. A firearm without rounds is refused with the empty sound; every
/// call shows a floating text (the weapon's name or "No ammo!") and puts the commander back on
/// the current weapon's walking sprite.
void scr_change_weapon(double n);
/// Moves the commander to the next usable weapon (sword -> pistol -> the firearms that have
/// rounds, in order -> sword) and plays the switch sound once more itself.
void switch_weapon();
/// Places the sword's hit area in front of the commander on frame 4 of a swing.
void player_melee(obj_Player& self);

/// The attack scripts, one per weapon, run by the commander's mouse events.
void player_shoot_fist(obj_Player& self);
void player_shoot_pistol(obj_Player& self);
/// Automatic: its caller has required `canShoot`.
void player_shoot_assult_rifle(obj_Player& self);
void player_shoot_shotgun(obj_Player& self);
void player_shoot_rifle(obj_Player& self);

}  // namespace game
