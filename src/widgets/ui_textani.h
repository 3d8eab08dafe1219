// The widget kit's animated text: a text split into characters, each with its own place,
// rotation, scale, alpha and colour, laid out in one line in the widget's box or along a path the
// widget follows, with a wobble, pulse and fading shared by all characters, alternating by
// character or by word, or a typewriter reveal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object.h"
#include "widgets/ui_defaults.h"

namespace game {

/// The creator sets the text and the options, then uiAnimated = 1: the next step starts (or
/// restarts) the animation from the first character. The text, colour, scale and alpha are
/// copied at the start; the oscillators, effect and alignment are read every frame.
class ui_textani : public ui_defaults {
 public:
  double uiPath = -1;      ///< the path to follow; -1 (or no path): one line
  double uiPathSpeed = 0;  ///< pixels a step; negative runs the path backwards
  double uiPathAbsolute = 0;
  double uiTextEffect = 0;  ///< 0 alike, 1 alternating characters, 2 words, 3 typewriter
  double uiTypeSpeed = 3;   ///< typewriter: one more character every room_speed div this steps
  double uiAlignAni = 1;    ///< the one line: 0 left, 1 centred, 2 right, else flush with x

  std::string CurDispText;   ///< the text taken at the start
  double CurStartIndex = 1;  ///< the first character still shown (1-based)
  double CurTypeIndex = 1;   ///< typewriter: characters below it are shown
  double CurAniCounter = 1;  ///< steps since creation
  double CurInMotion = 0;    ///< 1 while the text follows a path
  double CurCanDraw = 0;     ///< 1 once a start built the characters
  double CurAnimated = 0;    ///< 1 when wobble, pulse or fading was on at the start
  double CurWobble = 0;      ///< degrees, swinging between -uiWobble and uiWobble
  double CurPulse = 1;       ///< scale, swinging between 1 - uiPulse and 1 + uiPulse

  // Character i of the text (1-based) is element i - 1 of each.
  std::vector<std::string> uiCArray;
  std::vector<double> uiCArrayXpos, uiCArrayYpos;
  std::vector<double> uiCArrayRot;  ///< degrees, counter-clockwise
  std::vector<double> uiCArrayZoom, uiCArrayAlpha, uiCArrayColor;

  static void events(eng::EventTable<ui_textani>& t);

  void create() override;
  void step() override;
  /// Starts the lap again or, when no character is left, stops the path.
  void path_ended() override;
  void draw() override;

  /// User event 0: takes the text anew, builds the characters and starts the path.
  void start();

 private:
  /// Element of the first character shown.
  std::size_t first_shown() const;
  void swing_oscillators();
  void lay_out_on_path();
  void lay_out_in_line();
  void apply_effect();
  void draw_characters();
};

}  // namespace game
