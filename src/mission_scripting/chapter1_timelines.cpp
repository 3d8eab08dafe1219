// The chapter-1 timelines: the depot's nightfall and onslaught, the Riverwatch gate assault, the
// rout at the valley's edge, and Roanoke's push north with the battle after it.
#include "mission_scripting/chapter1_timelines.h"

#include <array>
#include <initializer_list>
#include <string>

#include "dialogue/cutscene_fade.h"
#include "dialogue/dialog_controller.h"
#include "enemies/battalion_recipes.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/music.h"
#include "game/sound.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "player/explosion.h"
#include "player/player.h"
#include "soldiers/soldiers.h"

namespace game {

namespace {

struct Point {
  double x, y;
};

/// One moment of a timeline: its step and what it does.
struct Moment {
  double step;
  void (*act)();
};

constexpr double kNightfall = 20;  // the hour a cutscene's time jump gives the evening
constexpr double kMorning = 10;    // ... and the morning

// ---- what the cutscenes share ----

void fade() { eng::instance_create<obj_CutsceneFade>(0, 0); }

/// Hides the GUI and takes the commander's input away while on; gives both back when off.
void cutscene(bool on) {
  eng::each<obj_Controller>([on](obj_Controller& c) {
    c.hideGUI = on ? 1 : 0;
    c.cutsceneActive = on ? 1 : 0;
  });
}

void move_commander(Point p) {
  eng::each<obj_Player>([p](obj_Player& pl) {
    pl.x = p.x;
    pl.y = p.y;
  });
}

void line(const char* text, const char* speaker, const char* clip) {
  scr_queue_dialog(text, speaker ? eng::Value(speaker) : eng::Value(eng::noone),
                   clip ? sound_asset(clip) : eng::noone);
}

void track(const char* song) { scr_change_music_controller_track(sound_asset(song)); }

/// The day cycle's clock jump, run by its script's name: the day cycle is the session's.
void time_jump(double hour) {
  eng::script_execute(eng::asset_get_index("scr_timejump"), {eng::Value(hour)});
}

/// Made by name: these objects belong to the enemy command and the fog of war.
void create_named(const char* object, Point p) {
  eng::instance_create(p.x, p.y, eng::objects().find(object));
}

void reveal_fog(std::initializer_list<Point> at) {
  for (Point p : at) create_named("obj_FogReveal", p);
}

void open_portals(std::initializer_list<Point> at) {
  for (Point p : at) create_named("obj_MobSpawner", p);
}

/// As the objective panel: four soldier props into its `cutsceneSoldier`, in order.
void cutscene_soldiers(const std::array<Point, 4>& at) {
  eng::each<obj_ObjectivePanel>([&](obj_ObjectivePanel& panel) {
    for (size_t i = 0; i < at.size(); ++i)
      panel.cutsceneSoldier[i] = eng::instance_create<obj_PlayerSoldierProp>(at[i].x, at[i].y);
  });
}

void face(eng::InstanceId unit, double angle) {
  if (auto* u = eng::as<eng::Instance>(unit)) {
    u->direction = angle;
    u->image_angle = angle;
  }
}

void face_cutscene_soldiers(double angle) {
  eng::each<obj_ObjectivePanel>([&](obj_ObjectivePanel& panel) {
    for (eng::InstanceId s : panel.cutsceneSoldier) face(s, angle);
  });
}

void register_moments(const char* name, std::initializer_list<Moment> moments) {
  const eng::AssetIndex tl = eng::timeline_add(name);
  eng::timeline_clear(tl);
  for (const Moment& m : moments) eng::timeline_moment_add(tl, m.step, m.act);
}

// ---- tml_P01M01_cutscene and tml_P01M01: nightfall at the supply depot ----

constexpr Point kDepotRally{1152, 352};
constexpr Point kDepotPortal{1024, 736};
constexpr Point kGuardSearch{1216, 384};
constexpr Point kGuardPost{1024, 672};

// The recipe is given, so the battalion does not grow with the days: two soldiers and a ranger.
void depot_battalion() { scr_create_demon_battalion(kDepotPortal.x, kDepotPortal.y, 0); }

void nightfall() {
  move_commander(kDepotRally);
  track("msc_CampaignP01M01track03");
  time_jump(kNightfall);
  cutscene(true);
}

void guard_to_the_portal() {
  const eng::InstanceId guard = eng::instance_nearest(
      kGuardSearch.x, kGuardSearch.y, eng::object_index_of<obj_PlayerSoldierProp>());
  if (auto* g = eng::as<obj_PlayerSoldierProp>(guard)) {
    g->homeX = kGuardPost.x;
    g->homeY = kGuardPost.y;
  }
}

void next_morning() {
  time_jump(kMorning);
  eng::instance_destroy(eng::objects().find("obj_DemonPortalAnchor"));
  eng::instance_destroy(eng::objects().find("obj_MobSpawner"));
}

void register_depot_timelines() {
  register_moments("tml_P01M01_cutscene",
                   {{0, fade},
                    {30, nightfall},
                    {60, [] {}},
                    {200, [] { open_portals({kDepotPortal}); }},
                    {230, guard_to_the_portal},
                    {270, depot_battalion},
                    {300, fade},
                    {310, [] { cutscene(false); }}});
  register_moments("tml_P01M01",
                   {{0, [] {}},
                    {500,
                     [] {
                       line("Supply Depot Guard: What are those things?", nullptr,
                            "sfx_P01M01_018");
                       depot_battalion();
                     }},
                    {1000, depot_battalion},
                    {1500,
                     [] {
                       line("Supply Depot Guard: These don’t look like any Zezeru I’ve ever seen.",
                            nullptr, "sfx_P01M01_019");
                       depot_battalion();
                     }},
                    {2000, fade},
                    {2030, next_morning}});
}

// ---- tml_P01M02: the Zezeru at Riverwatch's gates ----

// A random recipe, attacking at once.
void zezeru_at(double x, double y) { scr_create_zezeru_battalion(x, y, eng::noone, true); }

void register_riverwatch_timeline() {
  register_moments(
      "tml_P01M02",
      {{0,
        [] {
          line("Soldier: They’re attacking the southern gate!", nullptr, "sfx_P01M02_009");
          zezeru_at(2432, 1440);
        }},
       {450,
        [] {
          zezeru_at(1984, 1344);
          line("Elswerth: We’ve got some extra guns lying around our barricade - arm yourself, "
               "quickly!",
               nullptr, nullptr);
        }},
       {1050,
        [] {
          line("Soldier: They're coming from the east!", nullptr, "sfx_P01M02_013");
          zezeru_at(3360, 576);
        }},
       {1500,
        [] {
          zezeru_at(3360, 736);
          line("Elswerth: Hah! Serves 'em right!", nullptr, "sfx_P01M02_012");
        }},
       {1800,
        [] {
          line("Soldier: They’re coming for the west gate now.", nullptr, "sfx_P01M02_014");
          zezeru_at(1312, 640);
        }},
       {2100, [] { zezeru_at(1248, 864); }},
       {2550,
        [] {
          line("Soldier: They’re back at the Southern Gate! And there’s a lot of them.", nullptr,
               "sfx_P01M02_016");
          line("Elswerth: Shouldn’t be a problem.", nullptr, nullptr);
          zezeru_at(2400, 1408);
        }},
       {3000, [] { zezeru_at(3072, 1248); }},
       {3700, [] {
          line("Elswerth: That should keep those teach those nasty creatures to mess with us.",
               nullptr, nullptr);
        }}});
}

// ---- tml_P01M03: the rout at the valley's north edge ----

constexpr double kFacingWest = -180;

void the_rout() {
  move_commander({1056, 160});
  cutscene_soldiers({{{1280, 32}, {1280, 96}, {1280, 160}, {1280, 224}}});
  face_cutscene_soldiers(kFacingWest);
  const eng::InstanceId kestermole = eng::instance_create<obj_Kestermole>(1184, 160);
  // The timeline's holder keeps him.
  if (auto* holder = eng::as<obj_ObjectiveUnit>(eng::self_id())) holder->kestermole = kestermole;
  face(kestermole, kFacingWest);
  reveal_fog({{960, 192}, {1120, 192}, {1344, 192}});
  cutscene(true);
}

// Nothing in the campaign starts this one; it gives the GUI back to no one.
void register_rout_timeline() {
  register_moments("tml_P01M03", {{0, fade},
                                  {30, the_rout},
                                  {60, [] {
                                     for (int i = 0; i < 3; ++i)
                                       line("Kestermole: They're in a rout! Good work West.",
                                            nullptr, nullptr);
                                   }}});
}

// ---- tml_P01M04_reclaim and tml_P01M04_battle: Roanoke's push north ----

constexpr Point kBarricadeSearch{960, 1088};
constexpr double kBlastRadius = 120;  // pixels

void before_the_barricade() {
  move_commander({992, 1248});
  cutscene_soldiers({{{1088, 1216}, {896, 1216}, {1056, 1216}, {928, 1216}}});
  time_jump(kNightfall);
  reveal_fog({{960, 928}, {960, 832}, {960, 736}});
  cutscene(true);
}

void blow_the_barricade() {
  const eng::InstanceId jeep = eng::instance_nearest(kBarricadeSearch.x, kBarricadeSearch.y,
                                                     eng::objects().find("obj_Jeep"));
  if (eng::Instance* j = eng::as<eng::Instance>(jeep)) {
    // The jeep stands turned a quarter: the sprite's height lies along x.
    const eng::AssetIndex spr = eng::asset_get_index("spr_Jeep");
    const double bx = j->x + eng::sprite_get_height(spr) / 2.0;
    const double by = j->y + eng::sprite_get_width(spr) / 2.0;
    if (auto* blast = eng::as<obj_EnemyExplosion>(eng::instance_create<obj_EnemyExplosion>(bx, by)))
      blast->damageRad = kBlastRadius;
    create_named("obj_PSystemBuildingCollapse", {bx, by});
    eng::instance_destroy(jeep);
  }
  track("msc_CampaignP01M04track01");
}

void advance() {
  constexpr std::array<Point, 4> posts{{{800, 640}, {1088, 640}, {768, 640}, {1120, 640}}};
  eng::each<obj_ObjectivePanel>([&](const obj_ObjectivePanel& panel) {
    for (size_t i = 0; i < posts.size(); ++i) {
      if (auto* s = eng::as<obj_PlayerSoldierProp>(panel.cutsceneSoldier[i])) {
        s->homeX = posts[i].x;
        s->homeY = posts[i].y;
      }
    }
  });
}

void the_counter_attack() {
  cutscene(false);
  scr_create_zezeru_battalion(416, 640, 0, true);
  scr_create_zezeru_battalion(1792, 480, 1, true);
  scr_create_zezeru_battalion(1824, 1216, 7, true);
}

void register_roanoke_timelines() {
  register_moments(
      "tml_P01M04_reclaim",
      {{0, fade},
       {30, before_the_barricade},
       {120,
        [] { line("Kestermole: Alright, let’s blow it in 3...2...1...", nullptr, "sfx_P01M04_007"); }},
       {310, blow_the_barricade},
       {370,
        [] { line("Kestermole: Forward! Keep the pressure on them!", nullptr, "sfx_P01M04_008"); }},
       {410, advance},
       {420, fade},
       {430, the_counter_attack}});
  // The empty moments belong to it: the last fixes the battle's length at 85 seconds.
  register_moments(
      "tml_P01M04_battle",
      {{450, [] {}},
       {900, [] { line("Kestermole: Shit what was that! ", "kestermole", "sfx_P01M04_009"); }},
       {1125,
        [] {
          line("Kestermole: I’ve lost connection with Roanoke. I’ve got a bad feeling about this…",
               "kestermole", "sfx_P01M04_010");
        }},
       {1200, [] { open_portals({{1152, 672}, {768, 672}}); }},
       {1245,
        [] {
          line("Kestermole: What’s going on? Back to Roanoke, now!", "kestermole",
               "sfx_P01M04_011");
        }},
       {1350, [] { open_portals({{1152, 1692}, {1376, 3264}, {448, 2144}}); }},
       {1500, [] {}},
       {2550, [] {}}});
}

}  // namespace

void register_chapter1_timelines() {
  register_depot_timelines();
  register_riverwatch_timeline();
  register_rout_timeline();
  register_roanoke_timelines();
}

}  // namespace game
