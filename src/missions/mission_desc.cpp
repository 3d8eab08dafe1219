// Mission descriptions.
#include "missions/mission_desc.h"

#include "engine/ds.h"
#include "game/globals.h"

namespace game {

namespace {

// Keeps the description texts in a constant table and copies them into a global map keyed by room
// name, which the lookup then reads. The map is built either by an explicit call to the set-up or
// by the first lookup that finds none, so callers need no particular order. A new mission or map
// needs just a row in the table. This text stands apart because two rooms share it, rm_Level_1 and
// rm_P01M01.
constexpr const char* kFirstMission =
    "Back from a long expedition beyond the border, the commander finds his outpost in flames. "
    "Find out who did this and save what is left.";

// Plain character pointers let the whole table be a compile-time constant; the strings are built
// when the map is filled.
struct Entry {
  const char* room;
  const char* text;
};

// Campaign first, then the survival maps.
constexpr Entry kDescriptions[] = {
    {"rm_Level_1", kFirstMission},
    {"rm_P01M01", kFirstMission},
    {"rm_P01M02",
     "On the road to the human capital, the company stops for supplies at a small human fort."},
    {"rm_P01M03",
     "The human capital is under siege. Break the siege and drive the attackers from its walls."},
    {"rm_P01M04",
     "The farmland north of the capital lies burned. Retake it and rebuild the farms."},
    {"rm_P02M01",
     "The capital burns and its people flee into the mountains.  Save as many refugees as you "
     "can."},
    {"rm_P02M02",
     "A Zezeru stronghold bars the way to the monastery. Lay siege to it and break through."},
    {"rm_P02M03",
     "A laboratory in the south holds the artefacts needed to rebuild a portal home. Gather "
     "them."},
    {"rm_P02M04", "Hold the monastery while the portal home gathers its charge."},
    {"rm_P03M01", "Secure the mountain pass so the army can march through it."},
    {"rm_P03M02",
     "Defend the camp of your new Zezeru allies while the plans for the war are settled."},
    {"rm_P03M03", "A demon blockade closes the way ahead. Break through it."},
    {"rm_P03M04", "Mine a way through the mountain to reach the desert beyond."},
    {"rm_P04M01", "Make ready for the long crossing of the desert."},
    {"rm_P04M02", "Clear the Zezeru camps that stand between you and the oasis."},
    {"rm_P04M03",
     "Rebuild the ancient portal of the desert to climb up to the demon ship."},
    {"rm_P05M01", "Overload the ship's security systems to push deeper into it."},
    {"rm_P05M02", "Fight your way through the ship's artificial forest."},
    {"rm_P05M03", "Escape from the demon ship before it is too late."},
    {"rm_P05M04", "The true ending."},
    {"rm_Foothills",
     "Found a settlement in the foothills while holding off the demon hordes. Challenge: Easy"},
    {"rm_Reclaim",
     "Retake the ruined village and strike back at the local Zezeru tribe."},
    {"rm_Riverwatch",
     "Hold the river outpost against the demons that dig in all around it."},
    {"rm_SnowMaze", "Attack a Zezeru stronghold through a snowy mountain pass."},
    {"rm_DeltaCliffs", "Make a stand against the demon hordes on a rocky beach."},
    {"rm_LonelyMountain", "Mine deep into a large mountain while fending off the demons."},
    {"rm_Lake", "Set up a base beside a lake overrun by demons."},
    {"rm_ZezeruSupplyRoute",
     "Fight for land that holds a large Zezeru stronghold."},
    {"rm_SnowyCoast", "A last stand against the demons on a frozen bay."},
    {"rm_StonyBluff",
     "The Zezeru hold the city and have shut you in the keep. Break out and end the siege."},
    {"rm_FrigidPass", "Defend a snowy pass against the Zezeru hordes."},
    {"rm_MagTrailer", "Cross a heavily guarded canyon."},
};

}  // namespace

// Makes a new map and stores its handle in the global before filling it. The number of entries
// equals the number of table rows, which the test pins at 32, so adding a row means raising that
// figure too.
double scr_setup_mission_desc() {
  global.MissionDesc = eng::ds_map_create();
  // Room and text are turned into std::string so that they are stored as string values, matching
  // the string key used in the lookup.
  for (const Entry& e : kDescriptions)
    eng::ds_map_add(global.MissionDesc, std::string(e.room), std::string(e.text));
  return 0;
}

eng::Value mission_description(const std::string& room) {
  // Checks the handle instead of a flag, so a map that was never made is built here, and one that
  // exists is used as it is.
  if (!eng::ds_exists(global.MissionDesc, eng::ds_type_map)) scr_setup_mission_desc();
  // A room without a row, such as rm_Ravine, gives an undefined value rather than an empty text,
  // so callers can tell the two apart.
  return eng::ds_map_find_value(global.MissionDesc, room);
}

}  // namespace game
