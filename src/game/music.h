// Music and ambience: the music brain with the player's sound and music switches, the music
// controller that plays one song at a time from a day or night playlist (or the mission's theme),
// and the ambience controller that lays a looping bed and, now and then, a short decoration.
// A song variable holds a sound asset, not a voice: stopping, testing and fading act on every
// voice of that asset.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The gain a cross-faded song rises to, and the master gain of sound switched on.
inline constexpr double kMusicGain = 0.66;

/// Holds the player's two switches and creates the music and ambience controllers.
class obj_MusicBrain : public GameObject {
 public:
  double soundOn = 0;
  double musicOn = 0;
  eng::InstanceId musicController = eng::noone;
  eng::InstanceId ambientMusicController = eng::noone;

  void create() override;
};

/// Plays the room's songs: the first one second in, then, after a song has ended, the next one at
/// the next five-minute check (the queued `nextSong` first, else one drawn for the time of day).
class obj_MusicController : public GameObject {
 public:
  eng::AssetIndex activeMusic = eng::noone;
  eng::AssetIndex nextSong = eng::noone;  ///< noone: draw from the playlist
  eng::AssetIndex fadingMusic = eng::noone;
  double fadeSpeed = 0;  ///< cross-fade time, milliseconds
  eng::DsId songlistDay = -1;
  eng::DsId songlistNight = -1;
  double hasTheme = 0;
  /// The mission's theme as it stood at Create; any theme restricts both playlists to it.
  double restrictTheme = eng::noone;

  void create() override;
  void room_end() override;
  static void events(eng::EventTable<obj_MusicController>& t);

 private:
  void start_first_song();
  void check_song();
};

/// The ambience: a looping bed for the time of day and a decoration every 15 to 30 seconds.
class obj_AmbientMusicController : public GameObject {
 public:
  eng::AssetIndex loopingTrack = eng::noone;
  eng::AssetIndex ambTrackDay = eng::noone;
  eng::AssetIndex ambTrackNight = eng::noone;
  eng::DsId amblistDay = -1;
  eng::DsId amblistNight = -1;  ///< may be the same list as amblistDay
  eng::AssetIndex activeDecoration = eng::noone;
  double minDecorationGap = 0;  ///< steps
  double decorationGapVar = 0;  ///< steps, bound of the random extra gap

  void create() override;
  void room_end() override;
  static void events(eng::EventTable<obj_AmbientMusicController>& t);

 private:
  void play_decoration();
  void follow_bed();
};

/// `soundOn` of the music brain (0 when there is none).
double scr_get_sound_on();
/// Flips `soundOn`; the master gain becomes kMusicGain when sound is now on, 0 when off.
void scr_toggle_audio();
/// `musicOn` of the music brain (0 when there is none).
double scr_get_music_on();
/// Sets `musicOn`; nothing starts or stops.
void scr_set_music_on(double on);
/// Flips `musicOn`; switching off stops the song, switching on waits for the next check.
void scr_toggle_music();
/// Cross-fades to `song` over `fadeSpeed`: the old song falls to gain 0 and runs on unheard, the
/// new one rises from 0 to kMusicGain. Nothing happens when `song` already plays.
void scr_change_song(eng::AssetIndex song);
/// Makes `track` the whole day and night playlist and starts it (when music is on). Returns -1,
/// changing nothing, when `track` is already the current song; else 0.
double scr_change_music_controller_track(eng::AssetIndex track);
/// Dawn (`day` true) or dusk: while the mission lets the music follow the day, each music
/// controller draws a song of the new time of day and starts it at once, or only queues it in
/// `nextSong` while sfx_Zezeru001 plays. With the music switched off the song waits.
void change_music_for_time_of_day(double day);
/// The ambience a biome plays (0 grassland, 1 snow, 2 sand, 3 spaceship; other values change
/// nothing): every map uses the grassland bed and decorations, one list for day and night.
void scr_set_biome_ambience(double biome);

}  // namespace game
