// The widget test map.
#include "session/widget_gallery_test_room.h"

#include <string>

#include "engine/colour.h"
#include "engine/motion.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/value.h"
#include "game/run_record.h"
#include "session/widget_test_map.h"
#include "session/widget_controls_test_room.h"
#include "widgets/ui_bubble.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_checkbox.h"
#include "widgets/ui_dialog.h"
#include "widgets/ui_editbox.h"
#include "widgets/ui_image.h"
#include "widgets/ui_label.h"
#include "widgets/ui_label_score.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_swipe.h"
#include "widgets/ui_textani.h"

namespace game {

using namespace widget_map;

namespace {

// Builds a screen of widgets and turns what happens to them into named report lines. create()
// makes the widgets and keeps their instance ids, not pointers, so later code looks a widget up
// again and passes over one that is gone. Clicks, swipes and the dialog's answer arrive as user
// events whose handlers find the sender through other_id(). State that comes with no event, such
// as the running score, the focus and the end of the bubble, is polled in step(). Leaving for the
// second screen destroys the widgets first and this object last.
constexpr double kWhite = 16777215, kTeal = 8421376, kDarkGrey = 4210752;
constexpr double kScoreTarget = 12500;

ui_label& label(double x, double y, double w, double h, const std::string& text, double anchor) {
  ui_label& l = make<ui_label>(x, y, w, h);
  l.uiTextValue = text;
  l.uiFont = asset("fnt_InterfaceLarge");
  l.uiTextColor = kWhite;
  l.uiAnchor = anchor;
  return l;
}

// Each button made here raises user event 1 on its receiver, so one handler serves them all and
// tells them apart by uiControlName. A name that widget_clicked() does not compare against is
// still counted and reported, but opens nothing.
ui_button_ani& button(double x, double y, const std::string& name, const std::string& caption,
                      const std::string& hot_key, eng::InstanceId receiver) {
  ui_button_ani& b = make<ui_button_ani>(x, y, 260, 60);
  b.uiControlName = name;
  b.uiTextValue = caption;
  b.uiFont = asset("fnt_InterfaceLarge");
  b.uiClickOnChar = hot_key;
  b.uiEventObject = receiver;
  b.uiEventNum = 1;
  return b;
}

}  // namespace

// These numbers must agree with the uiEventNum values set in create(): 0 on the dialog, 1 on the
// image and the buttons, 2 on the swipe detector.
void obj_WidgetGalleryTest::events(eng::EventTable<obj_WidgetGalleryTest>& t) {
  t.user_event(0, &obj_WidgetGalleryTest::dialog_answered);
  t.user_event(1, &obj_WidgetGalleryTest::widget_clicked);
  t.user_event(2, &obj_WidgetGalleryTest::swiped);
}

void obj_WidgetGalleryTest::create() {
  // The panel and what it holds: a title with outline and shadow, a wrapped text, a score
  // counting up with sparks, and a text that pulses and wobbles.
  ui_panel& p = make<ui_panel>(40, 40, 640, 460);
  panel = p.id;
  ui_label& title = label(60, 56, 600, 60, "Widget gallery", panel);
  title.uiFont = asset("fnt_InterfaceXLarge");
  title.uiAlign = 1;
  title.uiDrawOutlines = 2;
  title.uiBackColor2 = kDarkGrey;
  title.uiDrawShadows = 3;
  label(60, 130, 600, 110,
        "Labels wrap their text at the spaces to fit the width they are given, and a panel "
        "keeps them together with a score and a pulsing line.",
        panel);
  ui_label_score& s = make<ui_label_score>(60, 250, 600, 70);
  score = s.id;
  s.uiFont = asset("fnt_InterfaceXLarge");
  s.uiTextColor = 65535;
  s.uiAnchor = panel;
  // The target of 12500 is exactly 50 increments of 250.
  s.uiScoreInc = 250;
  s.uiScoreLength = 6;
  s.uiEffectAbove = eng::ef_spark;
  s.uiSetScore = kScoreTarget;
  ui_label& pulse = label(60, 350, 600, 70, "Pulse and wobble", panel);
  pulse.uiAlign = 1;
  pulse.uiTextColor = kTeal;
  pulse.uiAnimated = 1;
  pulse.uiPulse = 0.15;
  pulse.uiWobble = 6;
  // Only the id is kept, because step() rewrites this text with the current focus.
  focusLabel = label(60, 430, 600, 50, "Focus: none", panel).id;

  // An image that takes clicks like a button.
  ui_image& im = make<ui_image>(760, 60, 200, 200);
  image = im.id;
  im.uiSprite = asset("spr_resourceIcons");
  im.uiSpriteIndex = 1;
  im.uiControlName = "image";
  im.uiEventObject = id;
  // The same event number as the buttons, so image clicks are counted in widget_clicked() under
  // the name "image".
  im.uiEventNum = 1;

  button(760, 300, "openDialog", "Open dialog", "d", id);
  button(760, 390, "sayHello", "Say hello", "h", id);
  button(760, 480, "controls", "Controls", std::string(1, '\x01'), id);

  // The dialog, hidden until the button asks for it.
  ui_dialog& d = *widget<ui_dialog>(eng::instance_create<ui_dialog>(0, 0));
  dialog = d.id;
  d.uiDialogWidth = 720;
  d.uiFont = asset("fnt_InterfaceLarge");
  d.uiEventObject = id;
  d.uiEventNum = 0;
  // The dialog's parts are reached through ids it holds itself, so they must exist as soon as
  // instance_create returns.
  widget<ui_label>(d.uiTitle)->uiTextValue = "Name your colony";
  widget<ui_label>(d.uiTitle)->uiFont = asset("fnt_InterfaceLarge");
  widget<ui_label>(d.uiSubTitle)->uiTextValue = "The settlers wait for your word.";
  widget<ui_label>(d.uiSubTitle)->uiFont = asset("fnt_InterfaceLarge");
  widget<ui_button_ani>(d.uiButtons1)->uiTextValue = "Found";
  widget<ui_button_ani>(d.uiButtons2)->uiTextValue = "Wait";
  widget<ui_checkbox>(d.uiCheckBox)->uiTextValue = "Remember my choice";
  widget<ui_editbox>(d.uiEditBox1)->uiTextLabel = "Name";
  widget<ui_editbox>(d.uiEditBox2)->uiTextLabel = "Password";
  widget<ui_editbox>(d.uiEditBox2)->uiPasswordChar = "*";

  // Text running along a wave at the bottom, and a line typed one letter at a time.
  textPath = eng::path_add();
  // Nine points make the zigzag: x runs from 120 to 1720 in steps of 200, while y is 880 for even
  // i and 980 for odd i.
  for (int i = 0; i <= 8; ++i)
    eng::path_add_point(textPath, 120 + i * 200, 930 + (i % 2 == 0 ? -50 : 50), 100);
  ui_textani& run = make<ui_textani>(120, 880, 32, 32);
  run.uiTextValue = "Text running along a path, one letter after another";
  run.uiFont = asset("fnt_InterfaceLarge");
  run.uiTextColor = 65535;
  run.uiPath = textPath;
  run.uiPathSpeed = 3;
  // The path's points are room positions, and its first one, (120, 880), is where this widget is
  // placed.
  run.uiPathAbsolute = 1;
  run.uiWobble = 10;
  run.uiWobbleSpeed = 1;
  run.uiAnimated = 1;
  ui_textani& typed = make<ui_textani>(1040, 720, 820, 60);
  typed.uiTextValue = "Typed one letter at a time, like a message from far away.";
  typed.uiFont = asset("fnt_InterfaceLarge");
  typed.uiTextColor = kWhite;
  typed.uiTextEffect = 3;
  typed.uiAlign = 0;
  typed.uiFading = 0.5;  // the typewriter shows and hides letters through their alpha
  typed.uiAnimated = 1;

  // Swipes anywhere are told apart from drags and shown here.
  ui_swipe& sw = *eng::as<ui_swipe>(eng::instance_create<ui_swipe>(0, 0));
  sw.uiControlName = "swipe";
  // The receiver is named by object kind here, while the other widgets name this instance by its
  // id.
  sw.uiEventObject = object_index;
  sw.uiEventNum = 2;
  swipeLabel = label(1040, 800, 820, 50, "Swipe anywhere: no swipe yet", eng::noone).id;

  // The first bubble goes up with the screen, so the count stands at 1 before anything is clicked.
  say_hello();
}

// Overwrites the bubble id, so step() watches only the newest one. A bubble still open when the
// next is made gets no "closed" report, and a caller that wants it gone must tell it so
// beforehand.
void obj_WidgetGalleryTest::say_hello() {
  ++bubbles;
  ui_bubble& b = *eng::as<ui_bubble>(eng::instance_create<ui_bubble>(1240, 330));
  bubble = b.id;
  b.uiBubbleWidth = 520;
  b.uiFont = asset("fnt_InterfaceLarge");
  b.uiTextValue = "Hello, commander! Read me quickly: I close by myself, or on a click.";
  note_widget_report("bubble", "shown (" + eng::string(bubbles) + ")");
}

void obj_WidgetGalleryTest::step() {
  const ui_label_score* s = widget<ui_label_score>(score);
  if (s) note_widget_report("score", eng::string(s->lscurval));
  // Clearing the id after the report makes each end count once; without that, the line would be
  // written again on every later step.
  if (bubble != eng::noone && !eng::instance_exists(bubble)) {
    note_widget_report("bubble", "closed (" + eng::string(bubbles) + ")");
    bubble = eng::noone;
  }
  // The focus, by the name of the widget that holds it.
  std::string focus = "none";
  // The focus is read through the image, but it may name another widget, even an edit box inside
  // the dialog. If the image is gone, the focus is reported as "none".
  const ui_defaults* any = widget<ui_defaults>(image);
  if (any && any->uiFocusID != eng::noone) {
    const ui_dialog* d = widget<ui_dialog>(dialog);
    const double f = any->uiFocusID;
    // The edit boxes are recognised by id because create() gives them no uiControlName; other
    // widgets are reported by that name.
    if (d && f == d->uiEditBox1) focus = "nameBox";
    else if (d && f == d->uiEditBox2) focus = "passwordBox";
    else if (const ui_defaults* w = widget<ui_defaults>(f)) focus = w->uiControlName;
  }
  note_widget_report("focus", focus);
  if (ui_label* l = widget<ui_label>(focusLabel)) l->uiTextValue = "Focus: " + focus;
  if (const ui_dialog* d = widget<ui_dialog>(dialog))
    note_widget_report("dialog.modal", eng::string(d->panelfocused));
}

void obj_WidgetGalleryTest::cleanup() {
  // A path is not an instance and does not go away with this object, so it is deleted by hand. The
  // -1 afterwards makes a second call harmless.
  if (textPath >= 0) eng::path_delete(textPath);
  textPath = -1;
}

// Reads the answer from the dialog's parts while handling its event. A part that cannot be found
// is written as 0 or as empty quotes, so the line keeps its shape: result 1, checked 1, name
// "Riverhold" and so on.
void obj_WidgetGalleryTest::dialog_answered() {
  const ui_dialog* d = eng::as<ui_dialog>(eng::other_id());
  if (!d) return;
  const ui_checkbox* box = widget<ui_checkbox>(d->uiCheckBox);
  const ui_editbox* name = widget<ui_editbox>(d->uiEditBox1);
  const ui_editbox* password = widget<ui_editbox>(d->uiEditBox2);
  note_widget_report("dialog", "result " + eng::string(d->uiDialogResult) + ", checked " +
                                   eng::string(box ? box->checked : 0) + ", name " +
                                   quoted(name ? name->uiTextValue : "") + ", password " +
                                   quoted(password ? password->uiTextValue : ""));
}

void obj_WidgetGalleryTest::widget_clicked() {
  const ui_defaults* w = eng::as<ui_defaults>(eng::other_id());
  if (!w) return;
  // A name not yet in the map starts at 0, so its first click gives 1 and reports "clicked 1".
  const double n = ++clicks[w->uiControlName];
  note_widget_report(w->uiControlName, "clicked " + eng::string(n));
  if (w->uiControlName == "openDialog") {
    if (ui_dialog* d = widget<ui_dialog>(dialog)) d->uiShowDialog = 1;
  } else if (w->uiControlName == "sayHello") {
    // The old bubble must be told before say_hello() replaces its id, since it cannot be reached
    // through that field afterwards.
    if (eng::instance_exists(bubble)) eng::event_user(bubble, 1);
    say_hello();
  } else if (w->uiControlName == "controls") {
    // This destroys the clicked widget and this object too, so nothing after it may use w or the
    // members.
    open_controls();
  }
}

void obj_WidgetGalleryTest::open_controls() {
  // The second screen replaces this one: its own object makes it and hears its reports.
  eng::instance_destroy(eng::object_index_of<ui_defaults>());
  eng::instance_destroy(eng::object_index_of<ui_swipe>());
  // Made only after the destruction by kind above, which would otherwise take the new screen's
  // widgets as well.
  eng::instance_create<obj_WidgetControlsTest>(0, 0);
  instance_destroy();
}

void obj_WidgetGalleryTest::swiped() {
  const ui_swipe* s = eng::as<ui_swipe>(eng::other_id());
  if (!s) return;
  // The flags are tested in a fixed order, so if several are set the first wins: left and up
  // together read as "left". With none set the event still counts, as "none".
  const char* way = s->SwipedLeft > 0.5    ? "left"
                    : s->SwipedRight > 0.5 ? "right"
                    : s->SwipedUp > 0.5    ? "up"
                    : s->SwipedDown > 0.5  ? "down"
                                           : "none";
  ++swipes;
  note_widget_report("swipe", std::string(way) + " (" + eng::string(swipes) + ")");
  if (ui_label* l = widget<ui_label>(swipeLabel))
    l->uiTextValue = "Swipe anywhere: the last went " + std::string(way);
}

void register_widget_gallery_test_room() {
  eng::objects().add<obj_WidgetGalleryTest, GameObject>(
      {"obj_WidgetGalleryTest", "", "", 0, true, false, false});
}

}  // namespace game
