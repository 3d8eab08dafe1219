// Announcers: invisible one-shot watchers that wait for a moment of the game and then say
// something once.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

/// Waits for the first night, then puts up the pane that explains the garrison alarm, a second
/// later and for ten seconds, and leaves.
class obj_DisplayFirstNight : public GameObject {
 public:
  std::string tutText;

  void create() override;
  void step() override;
  static void fields(eng::FieldTable<obj_DisplayFirstNight>& t);
};

/// A watcher of one kind of enemy building: once a second from a second after it is made, it
/// counts the standing buildings and, at or below its threshold, says its line once and goes.
/// The kinds differ only in the building counted, the threshold's name and the defaults.
class BuildingCountWatcher : public GameObject {
 public:
  std::string text;                                    ///< the whole line, speaker included
  eng::Value actor = static_cast<double>(eng::noone);  ///< the speaker key, or noone
  eng::AssetIndex audioToPlay = eng::noone;            ///< the voice clip
  double resetTime = 0;                                ///< steps between counts

 protected:
  /// Sets the common defaults and starts the first count a second later.
  void start(std::string line, eng::Value speaker, const char* clip);
  /// Says the line and goes once no more than `threshold` of `counted` stand.
  void count(const char* counted, double threshold);
  template <class T>
  static void common_fields(eng::FieldTable<T>& t) {
    t.field("text", static_cast<std::string T::*>(&BuildingCountWatcher::text));
    t.field("actor", static_cast<eng::Value T::*>(&BuildingCountWatcher::actor));
    t.asset("audioToPlay", &BuildingCountWatcher::audioToPlay);
    t.field("resetTime", static_cast<double T::*>(&BuildingCountWatcher::resetTime));
  }
};

/// Speaks as the Zezeru barracks fall.
class obj_PlayAudioWhenZezeruBarracksDestroyed : public BuildingCountWatcher {
 public:
  double maxRemainingBarracks = 1;

  void create() override;
  static void events(eng::EventTable<obj_PlayAudioWhenZezeruBarracksDestroyed>& t);
  static void fields(eng::FieldTable<obj_PlayAudioWhenZezeruBarracksDestroyed>& t);

 private:
  void look() { count("obj_ZezeruHut", maxRemainingBarracks); }
};

/// Speaks as the deep dwellers' mother trees fall.
class obj_PlayAudioWhenDeepDwellerTreeDestroyed : public BuildingCountWatcher {
 public:
  double maxRemainingTrees = 0;

  void create() override;
  static void events(eng::EventTable<obj_PlayAudioWhenDeepDwellerTreeDestroyed>& t);
  static void fields(eng::FieldTable<obj_PlayAudioWhenDeepDwellerTreeDestroyed>& t);

 private:
  void look() { count("obj_DeepDwellerTree", maxRemainingTrees); }
};

}  // namespace game
