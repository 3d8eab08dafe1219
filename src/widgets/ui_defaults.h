// The widget kit's parent object: every widget's variables and their defaults, sizing in pixels,
// focus, hot keys, click feedback, fades, zoom, anchoring to another widget, hover effects and
// the start of its animations. Widgets draw in the room at room coordinates.
#pragma once

#include <string>
#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The widgets something laid over them deafened to the mouse, each with the uiMouseHandle it
/// had before, so that what is given back is what each had: a widget a modal panel or dialog
/// keeps deaf stays deaf.
struct MutedWidgets {
  struct Entry {
    eng::InstanceId widget;
    double handle;
  };
  std::vector<Entry> entries;

  /// Deafens the widget, keeping what it had.
  void mute(class ui_defaults& w);
  /// Each widget still there takes back what it had; the record is emptied.
  void give_back();
};

/// The kit's base widget. A creator makes a widget with instance_create (its Create runs inside
/// that call) and then sets its `ui` variables. Every child runs this class's create and draw
/// through the inherited call; the children's own draws set the draw alpha back to `backalpha`
/// before they return.
class ui_defaults : public GameObject {
 public:
  // ---- text and font ----
  std::string uiTextValue;
  std::string uiTextLabel;
  std::string uiPasswordChar;
  double uiFont = 0;
  double uiAlign = 0;
  double uiAlignV = 0;
  double uiXscale = 1, uiYscale = 1;
  double uitextboxmsg = -1;  ///< the text-entry prompt an edit or text box waits for; -1 none

  // ---- colours and shape ----
  double uiBackColor = 16777215;
  double uiDrawBackColor = 1;
  double uiTextColor = 0;
  double uiDrawOutline = 0;
  double uiBorderColor = 16777215;
  double uiBorderBackColor = 8421504;
  double uiHiliteColor = 16777215;
  double uiHiliteBackColor = 16711680;
  double uiHiliteBackColor2 = 8388608;
  double uiImageBlend = 16777215;
  double uiHoverColor = 4210752;
  double uiRadiusX = 15, uiRadiusY = 15;
  double uiAngle = 0;

  // ---- reports, click feedback and hot key ----
  /// The receiver of reports: an object index or an instance id; noone for none.
  double uiEventObject = eng::noone;
  double uiEventNum = 0;
  std::string uiControlName;
  /// A sound to play, or a script to call when uiCallBackSound is set; -1 none.
  double uiClickSound = -1;
  double uiCallBackSound = 0;
  double soundindex = -1;
  std::string uiClickOnChar = std::string(1, '\x01');

  // ---- input and focus ----
  double uiMouseHandle = 1;
  double uiEnabled = 1;
  double uiVisible = 1;
  double uiEnabledChild = 1, uiVisibleChild = 1;
  double inForm = 0;
  double canfocus = 1;
  double isFocused = 0;
  double uiFocusID = eng::noone;
  double uiRefresh = 0;
  double uiTabOrder = -1;

  // ---- size, scale and zoom ----
  double uiSetWidth = -1, uiSetHeight = -1;
  double uiOrigXscale = 1, uiOrigYscale = 1;
  double uiOrigWidth = 32, uiOrigHeight = 32;
  double uiCurWidth = 32, uiCurHeight = 32;
  double uiGUIWidth = 0, uiGUIHeight = 0;
  double uiZoomFactor = 1;
  double uiZoomIn = 0, uiZoomOut = 0;
  double uiZoomSpeed = 0.5;

  // ---- position and anchoring ----
  double uiAnchor = eng::noone;
  double uiAnchorPos = 1;
  double uiAnchorProps = 1;
  double uiViewFixed = 0;
  double uiMoveX = 0, uiMoveY = 0;
  double uiAniMove = 0;
  double uiAniX = 0, uiAniY = 0;

  // ---- alpha, fading and removal ----
  double uiAlpha = 1;
  double uiFadeIn = 0, uiFadeOut = 0;
  double uiFadeSpeed = 0.8;
  double killonfade = 0;
  double uiDestroy = -1;
  double backalpha = 1;

  // ---- animations ----
  double uiAnimated = 0;
  double inAnimation = 0;
  double uiWobble = 0, uiWobbleSpeed = 1;
  double uiPulse = 0, uiPulseSpeed = 0.01;
  double uiPulseJello = 0;
  double uiFading = 0, uiFadingSpeed = 0.03;
  double uiGlowing = 0;
  double uiSparkle = 0;
  double uiPopUp = 0, uiPopDown = 0;
  double uiAniWobble = 0, uiAniPulse = 0, uiAniFading = 0;
  double uiAniSpeed = 0.85;

  // ---- easing hand-off (user event 12) ----
  double EaseKind = -1;
  double uiEaseType = 25;
  double uiEaseDur = 30;
  double uiEaseMoveType = 40, uiEaseMoveDur = 30;
  double uiEaseWobbleType = 31, uiEaseWobbleDur = 40;
  double uiEasePulseType = 36, uiEasePulseDur = 40;
  double uiEaseFadeType = 0, uiEaseFadeDur = 50;
  double uiEaseCurTime = 0;
  double uiEaseStart = 0, uiEaseEnd = 1;
  double uiEaseCurValue = 1;

  // ---- hover ----
  double uiHoverMode = 1;  ///< 1 tint, 2 zoom ease, 3 glow, 0 none
  double uiCanHover = 0;
  double uiHoverInfo = 0.8;
  double isHovering = 0;
  double uiAniDrawGlow = 0;
  double CurFading = 0;

  // ---- state of the input controls ----
  double checked = 0;
  double modified = 0;
  double uiZezerUelect = 0;
  double uiShowArrows = 0;
  /// A script that draws the bubble's or the dialog's background instead; noone for none.
  double uiCustomDrawBack = eng::noone;
  double uiDrawSelf = 0;

  static void events(eng::EventTable<ui_defaults>& t);

  void create() override;
  /// Takes the widget's easing controllers with it.
  void destroy() override;
  /// Any press of the left button that hits no widget clears the focus.
  void global_left_pressed() override;
  /// A press on the widget gives it the focus.
  void left_pressed() override;
  /// The hot key: a typed character equal to uiClickOnChar clicks the widget.
  void key_press_any() override;
  /// The per-frame housekeeping every child's draw runs first.
  void draw() override;
  /// The hover glow.
  void draw_end() override;

  /// Alarm 11: the fade-out that destroys the widget at its end.
  void start_fade_to_destroy();
  /// User event 10: the click sound, or the click script called with soundindex.
  void click_feedback();
  /// User event 11: applies a pending uiSetWidth / uiSetHeight at once.
  void apply_size();
  /// User event 12: one easing controller for this widget, handed EaseKind and the ease settings.
  void start_ease();
  /// Destroys every easing controller whose EaseControl is this widget.
  void destroy_eases() const;
  /// The soft white glow over the widget's box at alpha CurFading; leaves the draw alpha at
  /// uiAlpha.
  void draw_glow() const;

 protected:
  /// Sets EaseKind, uiEaseType and uiEaseDur and starts the controller.
  void start_ease(double kind, double type, double dur);
  /// Gives this widget the focus in every widget (the press on it, an edit box's tab).
  void take_focus();
  /// The widget's anchor when it is a live widget, else nullptr.
  ui_defaults* anchor() const;
  /// Mouse and hot key are refused while uiMouseHandle, uiEnabled or uiVisible is 0.
  bool takes_input() const;
  /// Draws the widget's base and tells whether it is to draw its own face: not while hidden or
  /// zoomed all the way out, when the draw alpha is put back to backalpha.
  bool draw_base();
  /// A panel's or dialog's modal request: user event 3 when `requested` is on and the modal
  /// state is not yet in force, user event 4 when it has gone off; `in_force` keeps the state.
  void follow_modal_request(double requested, double& in_force);
  /// Lets the mouse reach every widget (1) or only this one and those anchored to it (0), and
  /// returns the front-most depth among the widgets outside it.
  double set_outside_mouse_handle(double handle);
  /// Deafens every other widget whose box meets the rectangle from (x1, y1) to (x2, y2), into
  /// `muted`: what lays itself over other widgets deafens those under it, since the engine gives
  /// a press to every instance under the pointer, and gives `muted` back when it goes.
  void mute_within(double x1, double y1, double x2, double y2, MutedWidgets& muted) const;

 private:
  void follow_anchor();
  void hover();
};

/// Does nothing and returns 0: the hook every widget's Create calls last, after its defaults.
double scr_gui_setdefaults();

}  // namespace game
