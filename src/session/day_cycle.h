// The day and night cycle: what dawn and dusk do to the colony, the demons and the music, the
// ambient-light phase the lighting follows through the day, and the clock jump of cutscenes.
// The clock itself runs in the top bar, which fires the game controller's day switch at 06:00
// and 20:00.
#pragma once

namespace game {

/// 1 breaks the day, 0 lets the night fall (any value above 0.5 is dawn); the caller decides,
/// whatever `Day` and the clock say. Dawn feeds the colony (60 food a head, or famine), counts the
/// day, recalls the demons and closes every portal; dusk wakes the portal controller and reminds
/// the commander of his flashlight. Both may change the song and set the clock to 06:00 or 20:00.
void scr_toggle_day(double day);

/// The ambient phase in [0, 1] for the top bar's clock: 0.2 through the night hours (22:00 to
/// 01:59), 0.6 at midday (10:00 to 13:59), rising between, wrapping past 1 in the evening.
double scr_calculate_ambient_daylight();

/// A cutscene's jump to morning (6 <= hour < 20: the clock reads 08:00, and dawn breaks when it is
/// night) or to evening (20:00, and dusk falls when it is day).
void scr_timejump(double hour);

}  // namespace game
