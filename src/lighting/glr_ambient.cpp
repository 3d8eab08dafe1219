// The lighting library's ambient colour and its daytime cycle.
#include "lighting/glr_ambient.h"

#include <cmath>

#include "engine/colour.h"
#include "engine/math.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

using Channel = double GlrState::*;

struct KeyColour {
  Channel red, green, blue;
};

// The key colours at the times 0 (and 1), 0.2, 0.4, 0.6 and 0.8. On the game's clock these are
// about 19:20, the night, 06:00, midday and about 16:40.
constexpr KeyColour kKeyM{&GlrState::GLR_M_R, &GlrState::GLR_M_G, &GlrState::GLR_M_B};
constexpr KeyColour kKeyS{&GlrState::GLR_S_R, &GlrState::GLR_S_G, &GlrState::GLR_S_B};
constexpr KeyColour kKeyN{&GlrState::GLR_N_R, &GlrState::GLR_N_G, &GlrState::GLR_N_B};
constexpr KeyColour kKeyA{&GlrState::GLR_A_R, &GlrState::GLR_A_G, &GlrState::GLR_A_B};
constexpr KeyColour kKeyE{&GlrState::GLR_E_R, &GlrState::GLR_E_G, &GlrState::GLR_E_B};

// A fifth of the day: the colour moves from one key to the next, and the sun's shadows grow
// stronger until the last phase and are shortest after the middle of the day. The first phase
// leaves their length as it was, since at strength 0 they are not drawn.
struct Phase {
  double start;  ///< the time it starts; it also takes its last moment's end, the next start
  KeyColour from, to;
  double strength_from, strength_to;
  bool sets_length;
  double length_from, length_to;  ///< factors of kShadowLength
};

constexpr double kPhaseLength = 0.2;
constexpr double kShadowLength = 0.2;
constexpr Phase kPhases[] = {
    {0.0, kKeyM, kKeyS, 0, 0, false, 0, 0},         {0.2, kKeyS, kKeyN, 0, 0.3, true, 1.0, 0.6},
    {0.4, kKeyN, kKeyA, 0.3, 0.6, true, 0.6, 0.25}, {0.6, kKeyA, kKeyE, 0.6, 0.75, true, 0.25, 0.4},
    {0.8, kKeyE, kKeyM, 0.75, 0, true, 0.4, 1.0},
};

// The sun's angle in degrees at time 0, and how far it turns in a day (not wrapped).
constexpr double kSunAngleAtStart = 100;
constexpr double kSunTurnPerDay = 275;

// The phase of a time: the first whose end it does not pass; at a boundary the earlier phase.
const Phase& phase_of(double time) {
  constexpr int kLast = sizeof kPhases / sizeof kPhases[0] - 1;
  for (int i = 0; i < kLast; ++i)
    if (eng::real_le(time, kPhases[i + 1].start)) return kPhases[i];
  return kPhases[kLast];
}

void set_ambient_channels(GlrState& s, double red, double green, double blue) {
  s.GLR_AMBIENT_R = red / 255;
  s.GLR_AMBIENT_G = green / 255;
  s.GLR_AMBIENT_B = blue / 255;
}

void set_key(GlrState& s, const KeyColour& key, double colour) {
  s.*key.red = eng::colour_get_red(colour);
  s.*key.green = eng::colour_get_green(colour);
  s.*key.blue = eng::colour_get_blue(colour);
}

}  // namespace

void glr_set_ambient_color(double colour) {
  GlrState& s = glr_state();
  s.GLR_AMBIENT_COLOR = colour;
  set_ambient_channels(s, eng::colour_get_red(colour), eng::colour_get_green(colour),
                       eng::colour_get_blue(colour));
}

void glr_set_ambient_daytime(double time) {
  GlrState& s = glr_state();
  const Phase& p = phase_of(time);
  const double k = (time - p.start) / kPhaseLength;
  const double red = eng::lerp(s.*p.from.red, s.*p.to.red, k);
  const double green = eng::lerp(s.*p.from.green, s.*p.to.green, k);
  const double blue = eng::lerp(s.*p.from.blue, s.*p.to.blue, k);

  s.GLR_DIRECTIONAL_STRENGTH = eng::lerp(p.strength_from, p.strength_to, k);
  if (p.sets_length)
    s.GLR_DIRECTIONAL_LENGTH = kShadowLength * eng::lerp(p.length_from, p.length_to, k);
  s.GLR_DIRECTIONAL_ANGLE = kSunAngleAtStart + kSunTurnPerDay * time;
  // The packed colour takes whole channels; the fractions keep the blend's own values.
  s.GLR_AMBIENT_COLOR = std::trunc(red) + std::trunc(green) * 256 + std::trunc(blue) * 65536;
  set_ambient_channels(s, red, green, blue);
}

void glr_set_ambient_daytime_colors(double m, double s, double n, double a, double e) {
  GlrState& state = glr_state();
  set_key(state, kKeyM, m);
  set_key(state, kKeyS, s);
  set_key(state, kKeyN, n);
  set_key(state, kKeyA, a);
  set_key(state, kKeyE, e);
}

}  // namespace game
