// The chapter's event scripts run by name, as their content runs them: the siege's finds speak
// and fill a silence with the mission's first track, a refugee trigger puts its refugee beside
// itself, and the jeep script starts every scripted jeep.
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/scripts.h"
#include "game/music.h"
#include "game/sound.h"
#include "missions/objective.h"
#include "player/player_test_support.h"
#include "settlers/refugee.h"
#include "world/vehicles.h"

namespace game::test {
namespace {

class Chapter1EventScriptTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_commander(200, 200, {at("obj_RefugeeGatherPoint", 1152, 3616)});
    eng::first<obj_DialogController>()->alarm[0] = -1;  // every line stays in the queue
  }
  /// Runs the script of that name as `self`, as a trigger or an objective runs it.
  static eng::Value run(const char* script, eng::InstanceId self) {
    eng::Value result;
    eng::with(self, [&](eng::Instance&) {
      result = eng::script_execute(eng::asset_get_index(script));
    });
    return result;
  }
  static std::vector<std::string> queued_lines() {
    std::vector<std::string> out;
    const eng::DsId copy = eng::ds_queue_create();
    eng::ds_queue_copy(copy, eng::first<obj_DialogController>()->queue);
    while (!eng::ds_queue_empty(copy)) out.push_back(eng::ds_queue_dequeue(copy).str());
    eng::ds_queue_destroy(copy);
    return out;
  }
  static obj_MusicController& music() { return *eng::first<obj_MusicController>(); }
  static constexpr const char* kTrack = "msc_CampaignP01M03track01";
  static constexpr const char* kMiningCampLine =
      "You found an abandoned mining camp! This looks like a very easily defended location.  You "
      "should train some miners.";
  static constexpr const char* kFarmLine =
      "You found an abandoned mining farm! This looks like a very safe location.  You should "
      "train some farmers.";
};

TEST_F(Chapter1EventScriptTest, AFindFillsOnlyASilenceWithTheFirstTrackAndAlwaysSpeaks) {
  const eng::AssetIndex theme = sound_asset("msc_CampaignP01M03track02");
  struct Case {
    const char* what;
    bool themePlaying;   // else the controller's song has ended
    bool noSong;         // the controller holds no song at all
    bool musicOn;
    bool trackStarts;
  };
  const Case cases[] = {
      {"the theme plays", true, false, true, false},
      {"the theme has ended", false, false, true, true},
      {"no song yet", false, true, true, true},
      {"music switched off", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::audio_stop_all();
    scr_set_music_on(c.musicOn ? 1 : 0);
    music().activeMusic = c.noSong ? eng::noone : theme;
    if (c.themePlaying) scr_play_sound(theme, true);
    const eng::InstanceId objective = eng::instance_create<obj_ObjectiveUnitOptional>(0, 0);
    EXPECT_EQ(run("scr_P01M03_mining_camp", objective), eng::Value(0.0));
    EXPECT_EQ(run("scr_P01M03_farm", objective), eng::Value(0.0));
    EXPECT_EQ(eng::audio_is_playing(sound_asset(kTrack)), c.trackStarts);
    EXPECT_EQ(music().activeMusic, c.noSong ? eng::noone : theme) << "the controller's song stays";
  }
  // Lines in the order the finds were made, whatever the music did.
  std::vector<std::string> expected;
  for (size_t i = 0; i < std::size(cases); ++i) {
    expected.push_back(kMiningCampLine);
    expected.push_back(kFarmLine);
  }
  EXPECT_EQ(queued_lines(), expected);
}

TEST_F(Chapter1EventScriptTest, ARefugeeTriggerPutsOneRefugeeEightyEastAndFortyEightNorth) {
  const struct {
    double x, y;
  } triggers[] = {{1568, 2080}, {480, 1216}, {224, 2464}};
  for (const auto& t : triggers) {
    const eng::InstanceId trigger = eng::instance_create(t.x, t.y, eng::objects().find("obj_Trigger"));
    const int before = eng::instance_number(eng::object_index_of<obj_Refugee>());
    EXPECT_EQ(run("scr_P01M04_spawn_refugee", trigger), eng::Value(0.0));
    const auto refugees = all_of<obj_Refugee>();
    ASSERT_EQ(static_cast<int>(refugees.size()), before + 1);
    EXPECT_EQ(refugees.back()->x, t.x + 80);
    EXPECT_EQ(refugees.back()->y, t.y - 48);
  }
}

TEST_F(Chapter1EventScriptTest, TheJeepScriptStartsEveryScriptedJeepAndWithoutOneDoesNothing) {
  const eng::InstanceId caller = eng::first<obj_Player>()->id;
  EXPECT_EQ(run("scr_P01M01_trigger_jeep", caller), eng::Value(0.0));
  for (double x : {400.0, 800.0}) eng::instance_create<obj_JeepDriveAndExplode>(x, 400);
  EXPECT_EQ(run("scr_P01M01_trigger_jeep", caller), eng::Value(0.0));
  const auto jeeps = all_of<obj_JeepDriveAndExplode>();
  ASSERT_EQ(jeeps.size(), 2u);
  for (const obj_JeepDriveAndExplode* j : jeeps) EXPECT_EQ(j->driving, 1);
}

}  // namespace
}  // namespace game::test
