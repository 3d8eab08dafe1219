// The sounds the build makes from the manifest (tools/art/sounds_generate.py): every one is there
// with a readable header and its manifest length, and every spoken line of the voice table names
// a sound of the manifest and carries the table's words.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "game/audio_test_support.h"

namespace game::test {
namespace {

struct VoiceLine {
  std::string speaker, text;
};

// clip -> its speaker and words, as the checked-in table holds them.
std::map<std::string, VoiceLine> voice_table() {
  std::map<std::string, VoiceLine> lines;
  std::ifstream in("tools/art/sounds_voice_lines.tsv");
  EXPECT_TRUE(in) << "tests run from the source folder";
  for (std::string row; std::getline(in, row);) {
    if (row.empty() || row[0] == '#') continue;
    const auto a = row.find('\t');
    const auto b = row.find('\t', a + 1);
    EXPECT_NE(b, std::string::npos) << row;
    if (b == std::string::npos) continue;
    lines[row.substr(0, a)] = {row.substr(a + 1, b - a - 1), row.substr(b + 1)};
  }
  return lines;
}

std::string generated(const std::string& name) {
  return eng::default_generated_dir() + "/sounds/" + name + ".wav";
}

using GeneratedSounds = GameTest;

TEST_F(GeneratedSounds, EverySoundIsMadeWithAReadableHeaderAndTheManifestsLength) {
  const auto lines = voice_table();
  int made = 0;
  for (int i = 0; i < eng::assets().count(eng::AssetKind::Sound); ++i) {
    const eng::SoundInfo* info = eng::assets().sound(i);
    if (!info || !info->file.empty()) continue;
    SCOPED_TRACE(info->name);
    const eng::SoundFileInfo file = eng::sound_file_info(generated(info->name));
    ASSERT_GT(file.length, 0) << "not made, or unreadable: are espeak-ng and sox installed "
                                 "(scripts/setup)?";
    EXPECT_EQ(file.title, info->name);
    EXPECT_DOUBLE_EQ(eng::audio_sound_length(i), file.length) << "the game reads the file's own";
    // Spoken lines last as long as their words take; everything else keeps the manifest's length.
    if (!lines.contains(info->name)) {
      EXPECT_NEAR(file.length, info->length, 0.01);
    }
    ++made;
  }
  EXPECT_GT(made, 280);
}

TEST_F(GeneratedSounds, EverySpokenLineIsASoundOfTheManifestAndSaysTheTablesWords) {
  const auto lines = voice_table();
  EXPECT_GT(lines.size(), 100u);
  for (const auto& [clip, line] : lines) {
    SCOPED_TRACE(clip);
    EXPECT_GE(eng::assets().find(eng::AssetKind::Sound, clip), 0) << "not a sound of the manifest";
    EXPECT_FALSE(line.speaker.empty());
    EXPECT_NE(line.text.find_first_not_of(' '), std::string::npos) << "no words";
    const eng::SoundFileInfo file = eng::sound_file_info(generated(clip));
    EXPECT_EQ(file.comment, line.text);
    EXPECT_EQ(file.artist, line.speaker);
  }
}

}  // namespace
}  // namespace game::test
