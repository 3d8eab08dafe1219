// How the enemy units of both generations walk: their path speed, re-planning and the probe of
// whether their target can be reached.
#pragma once

namespace game {

/// Sets the unit's path speed and walking animation for this step from its own state (the pause
/// also runs it for every older enemy when the game resumes).
// Stand-in: enemies do not walk yet.
template <class Enemy>
void ensoldier_move(Enemy& /*self*/) {}

/// Plans and starts a new path for the unit, then re-arms its alarm 2.
// Stand-in: enemies do not walk yet.
template <class Enemy>
void enemy_change_path(Enemy& /*self*/) {}

/// True when a path joins the unit and the position of its target, which must exist.
// Stand-in: every target counts as reachable until the enemy grids are searched.
template <class Enemy>
bool scr_check_for_path_to_player(Enemy& /*self*/) {
  return true;
}

}  // namespace game
