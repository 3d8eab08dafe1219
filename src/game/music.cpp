// The music brain, the music controller and the ambience controller, and the music scripts.
#include "game/music.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/mission_tally.h"
#include "game/sound.h"

namespace game {
namespace {

// Songs that the room starts itself or that mark a change of mood outrank effects and voices.
constexpr double kSongPriority = 5;
constexpr double kFadeMs = 1000;
constexpr double kFirstSongDelaySeconds = 1;
constexpr double kFirstCheckSeconds = 10;
constexpr double kCheckSeconds = 60 * 5;
constexpr double kBedCheckSeconds = 5;
constexpr double kFirstBedExtraSteps = 5;
constexpr double kDecorationGapSeconds = 15;
// Redraws allowed when a decoration comes up the same as the last one.
constexpr int kDecorationRedraws = 100;

constexpr std::string_view kDaySongs[] = {"sfx_day001", "sfx_day002"};
constexpr std::string_view kNightSongs[] = {"sfx_night001"};
constexpr std::string_view kGrasslandBed = "sfx_AmbientGrassLandLoopTrack";
constexpr std::string_view kGrasslandDecorations[] = {
    "sfx_AmbientGrassLandGuitarDelay001", "sfx_AmbientGrassLandGuitarDelay002",
    "sfx_AmbientGrassLandGuitarDelay003", "sfx_AmbientGrassLandPianoHits001",
    "sfx_AmbientGrassLandVoice001"};

eng::AssetIndex as_sound(const eng::Value& v) {
  return v.is_real() ? static_cast<eng::AssetIndex>(v.real()) : eng::noone;
}

/// A uniformly drawn entry of a list of sounds; noone for an empty list (without a draw).
eng::AssetIndex draw_sound(eng::DsId list) {
  const int size = eng::ds_list_size(list);
  if (size == 0) return eng::noone;
  return as_sound(eng::ds_list_find_value(list, eng::irandom(size - 1)));
}

/// The mission's loopMusic; a room without an objective panel keeps the panel's default, on.
double loop_music() {
  const MissionTally* t = mission_tally();
  return t ? t->loopMusic : 1.0;
}

void reset_gain(eng::AssetIndex song) {
  if (song != eng::noone) eng::audio_sound_gain(song, 1, 0);
}

}  // namespace

// ---- the music brain ----

void obj_MusicBrain::create() {
  soundOn = 1;
  musicOn = 1;
  musicController = eng::instance_create<obj_MusicController>(0, 0);
  ambientMusicController = eng::instance_create<obj_AmbientMusicController>(0, 0);
}

double scr_get_sound_on() {
  return eng::get(eng::object_index_of<obj_MusicBrain>(), &obj_MusicBrain::soundOn);
}

void scr_toggle_audio() {
  obj_MusicBrain* brain = eng::first<obj_MusicBrain>();
  if (!brain) return;
  brain->soundOn = eng::is_true(brain->soundOn) ? 0 : 1;
  eng::audio_master_gain(eng::is_true(brain->soundOn) ? kMusicGain : 0);
}

double scr_get_music_on() {
  return eng::get(eng::object_index_of<obj_MusicBrain>(), &obj_MusicBrain::musicOn);
}

void scr_set_music_on(double on) {
  eng::set(eng::object_index_of<obj_MusicBrain>(), &obj_MusicBrain::musicOn, on);
}

void scr_toggle_music() {
  obj_MusicBrain* brain = eng::first<obj_MusicBrain>();
  if (!brain) return;
  brain->musicOn = eng::is_true(brain->musicOn) ? 0 : 1;
  if (eng::is_true(brain->musicOn)) return;
  eng::each<obj_MusicController>(
      [](obj_MusicController& music) { eng::audio_stop_sound(music.activeMusic); });
}

// ---- the music controller ----

void obj_MusicController::create() {
  fadeSpeed = kFadeMs;
  nextSong = eng::noone;
  fadingMusic = eng::noone;
  const MissionTally* mission = mission_tally();
  const eng::AssetIndex theme = mission ? mission->musicTheme : eng::AssetIndex{eng::noone};
  hasTheme = theme == eng::noone ? 0 : 1;
  restrictTheme = theme;
  songlistDay = eng::ds_list_create();
  songlistNight = eng::ds_list_create();
  // Any theme restricts the playlists, a theme that is the manifest's first sound (index 0) too.
  if (eng::real_ne(restrictTheme, eng::noone)) {
    eng::ds_list_add(songlistDay, theme);
    eng::ds_list_add(songlistNight, theme);
  } else {
    for (std::string_view song : kDaySongs) eng::ds_list_add(songlistDay, sound_asset(song));
    for (std::string_view song : kNightSongs) eng::ds_list_add(songlistNight, sound_asset(song));
  }
  activeMusic = eng::is_true(hasTheme) ? theme : draw_sound(songlistDay);
  alarm[1] = eng::room_speed * kFirstSongDelaySeconds;
  alarm[0] = eng::room_speed * kFirstCheckSeconds;
}

void obj_MusicController::events(eng::EventTable<obj_MusicController>& t) {
  t.alarm(0, &obj_MusicController::check_song);
  t.alarm(1, &obj_MusicController::start_first_song);
}

void obj_MusicController::start_first_song() {
  if (eng::is_true(scr_get_music_on())) eng::audio_play_sound(activeMusic, kSongPriority, false);
}

void obj_MusicController::check_song() {
  if (!eng::audio_is_playing(activeMusic) && eng::is_true(scr_get_music_on()) &&
      std::trunc(loop_music()) > 0) {
    if (nextSong == eng::noone) {
      activeMusic = draw_sound(eng::is_true(global.Day) ? songlistDay : songlistNight);
    } else {
      activeMusic = nextSong;
      nextSong = eng::noone;
    }
    scr_play_sound(activeMusic, false);
  }
  alarm[0] = eng::room_speed * kCheckSeconds;
}

void obj_MusicController::room_end() {
  // A song's gain is kept by its asset across rooms: a song faded out or lowered here would
  // otherwise start muted in the next room, which must begin with nothing but the master gain.
  for (eng::DsId list : {songlistDay, songlistNight}) {
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      reset_gain(as_sound(eng::ds_list_find_value(list, i)));
  }
  for (eng::AssetIndex song : {activeMusic, fadingMusic, nextSong}) reset_gain(song);
  eng::ds_list_destroy(songlistDay);
  eng::ds_list_destroy(songlistNight);
  eng::audio_stop_all();
}

void scr_change_song(eng::AssetIndex song) {
  eng::each<obj_MusicController>([&](obj_MusicController& music) {
    if (music.activeMusic == song) return;
    music.fadingMusic = music.activeMusic;
    eng::audio_sound_gain(music.fadingMusic, 0, music.fadeSpeed);
    music.activeMusic = song;
    eng::audio_sound_gain(song, 0, 0);
    // A player who switched the music off does not get it back with the cross-fade.
    if (eng::is_true(scr_get_music_on())) eng::audio_play_sound(song, kSongPriority, false);
    eng::audio_sound_gain(song, kMusicGain, music.fadeSpeed);
  });
}

double scr_change_music_controller_track(eng::AssetIndex track) {
  double result = 0;
  eng::each<obj_MusicController>([&](obj_MusicController& music) {
    if (music.activeMusic != eng::noone) {
      if (music.activeMusic == track) {
        result = -1;
        return;
      }
      eng::audio_stop_sound(music.activeMusic);
    }
    eng::ds_list_clear(music.songlistDay);
    eng::ds_list_clear(music.songlistNight);
    eng::ds_list_add(music.songlistDay, track);
    eng::ds_list_add(music.songlistNight, track);
    music.activeMusic = track;
    if (eng::is_true(scr_get_music_on())) scr_play_sound(track, false);
  });
  return result;
}

void change_music_for_time_of_day(double day) {
  if (!eng::is_true(loop_music())) return;
  eng::each<obj_MusicController>([&](obj_MusicController& music) {
    const eng::DsId list = eng::is_true(day) ? music.songlistDay : music.songlistNight;
    if (eng::ds_list_size(list) == 0) return;
    const eng::AssetIndex song = draw_sound(list);
    if (eng::audio_is_playing(sound_asset("sfx_Zezeru001"))) {
      music.nextSong = song;
      return;
    }
    eng::audio_stop_sound(music.activeMusic);
    music.activeMusic = song;
    // With the music switched off the new song waits, like every song the controller starts.
    if (eng::is_true(scr_get_music_on())) eng::audio_play_sound(song, kSongPriority, false);
  });
}

// ---- the ambience controller ----

void obj_AmbientMusicController::create() {
  loopingTrack = eng::noone;
  activeDecoration = eng::noone;
  minDecorationGap = kDecorationGapSeconds * eng::room_speed;
  decorationGapVar = kDecorationGapSeconds * eng::room_speed;
  ambTrackDay = eng::noone;
  amblistDay = eng::ds_list_create();
  ambTrackNight = eng::noone;
  amblistNight = eng::ds_list_create();
  alarm[0] = minDecorationGap + eng::irandom(decorationGapVar);
  alarm[1] = eng::room_speed + kFirstBedExtraSteps;
}

void obj_AmbientMusicController::events(eng::EventTable<obj_AmbientMusicController>& t) {
  t.alarm(0, &obj_AmbientMusicController::play_decoration);
  t.alarm(1, &obj_AmbientMusicController::follow_bed);
}

void obj_AmbientMusicController::follow_bed() {
  const eng::AssetIndex before = loopingTrack;
  loopingTrack = eng::is_true(global.Day) ? ambTrackDay : ambTrackNight;
  // The bed that played before is left to run on.
  if (loopingTrack != before) scr_play_sound(loopingTrack, true);
  alarm[1] = eng::room_speed * kBedCheckSeconds;
}

void obj_AmbientMusicController::play_decoration() {
  const eng::DsId list = eng::is_true(global.Day) ? amblistDay : amblistNight;
  const int size = eng::ds_list_size(list);
  if (size == 0) return;  // decorations end for the room
  eng::AssetIndex decoration = draw_sound(list);
  for (int i = 0; i < kDecorationRedraws && size > 1 && decoration == activeDecoration; ++i)
    decoration = draw_sound(list);
  activeDecoration = decoration;
  scr_play_sound(decoration, false);
  // The length in seconds counts as steps: decorations come 15 to 30 seconds apart.
  alarm[0] =
      eng::audio_sound_length(decoration) + minDecorationGap + eng::irandom(decorationGapVar);
}

void obj_AmbientMusicController::room_end() {
  eng::ds_list_destroy(amblistDay);
  if (amblistNight != amblistDay) eng::ds_list_destroy(amblistNight);
}

void scr_set_biome_ambience(double biome) {
  const double kind = std::trunc(biome);
  if (kind < 0 || kind > 3) return;
  eng::each<obj_AmbientMusicController>([](obj_AmbientMusicController& ambience) {
    ambience.ambTrackDay = sound_asset(kGrasslandBed);
    ambience.ambTrackNight = ambience.ambTrackDay;
    for (std::string_view decoration : kGrasslandDecorations)
      eng::ds_list_add(ambience.amblistDay, sound_asset(decoration));
    // Night draws from the day list; the controller's own night list is no longer needed.
    if (ambience.amblistNight != ambience.amblistDay) eng::ds_list_destroy(ambience.amblistNight);
    ambience.amblistNight = ambience.amblistDay;
  });
}

}  // namespace game
