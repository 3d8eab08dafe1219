// The campaign progress file.
#include "missions/campaign_progress.h"

#include <string>

#include "engine/debug.h"
#include "engine/filesystem.h"
#include "engine/ini.h"
#include "engine/textfile.h"

namespace game {

namespace {

// Reads and writes the unlocked missions through one classifier, read_progress_file, which turns
// what is on disk into a FileState and a parsed ini. campaign_read takes keys from a Sound file
// only and otherwise reports the reason. campaign_unlock looks at the state first: an unreadable
// file is left alone and a damaged one is set aside before the key is written, and a second read
// then confirms it. Nothing is remembered between calls, so each one goes by the file as it
// stands.
enum class FileState { Missing, Unreadable, Empty, Damaged, Sound };

// ini holds parsed content in the Empty, Damaged and Sound states; for Missing and Unreadable it
// is as default-made.
struct ReadFile {
  FileState state = FileState::Missing;
  eng::IniFile ini;
};

// Read as text and parsed here, so a damaged file is reported once, in the campaign's words.
ReadFile read_progress_file() {
  ReadFile read;
  if (!eng::file_exists(kCampaignFile)) return read;
  const int handle = eng::file_text_open_read(kCampaignFile);
  if (handle < 0) {
    read.state = FileState::Unreadable;
    return read;
  }
  std::string text;
  while (!eng::file_text_eof(handle)) {
    text += eng::file_text_read_string(handle);
    // Reading a string stops before the line ending, so a newline is put back to keep the lines
    // apart for the parser.
    text += '\n';
    eng::file_text_readln(handle);
  }
  eng::file_text_close(handle);
  read.ini = eng::IniFile::parse(text);
  // Damage is tested before the section, so a file with a good [missions] header and one line cut
  // short is Damaged, and none of its keys count.
  if (read.ini.damaged_lines() > 0) {
    read.state = FileState::Damaged;
  } else if (!read.ini.section_exists(kCampaignSection)) {
    read.state = FileState::Empty;
  } else {
    read.state = FileState::Sound;
  }
  return read;
}

// Gives nullptr for Sound, so a caller must rule that state out before joining the result to a
// string.
const char* complaint(FileState state) {
  switch (state) {
    case FileState::Missing:
      return "no progress file yet";
    case FileState::Unreadable:
      return "the progress file cannot be read";
    case FileState::Empty:
      return "the progress file holds no missions";
    case FileState::Damaged:
      return "the progress file is damaged";
    case FileState::Sound:
      break;
  }
  return nullptr;
}

}  // namespace

CampaignProgress campaign_read() {
  CampaignProgress progress;
  const ReadFile read = read_progress_file();
  if (read.state == FileState::Sound) {
    // Goes by the known rooms and not by the file's keys, so a key for any other room is ignored.
    for (const char* room : kCampaignRooms)
      if (read.ini.read_real(kCampaignSection, room, 0) != 0) progress.unlocked.insert(room);
  } else {
    eng::show_debug_message(std::string("Campaign progress: ") + complaint(read.state) +
                            ", only the first mission is open");
  }
  return progress;
}

bool campaign_unlock(const std::string& room) {
  const FileState state = read_progress_file().state;
  if (state == FileState::Unreadable) {
    eng::show_debug_message("Campaign progress: the progress file cannot be read; " + room +
                            " is not recorded over it");
    return false;
  }
  if (state == FileState::Damaged) {
    std::string kept;
    if (!eng::file_keep_aside(kCampaignFile, kept)) {
      eng::show_debug_message(
          "Campaign progress: the damaged progress file cannot be kept aside; " + room +
          " is not recorded over it");
      return false;
    }
    eng::show_debug_message("Campaign progress: the damaged progress file is kept as " + kept);
  }
  eng::ini_open(kCampaignFile);
  eng::ini_write_real(kCampaignSection, room, 1);
  eng::ini_close();
  // The close writes through a temporary file; reading back tells whether the key reached disk.
  const ReadFile after = read_progress_file();
  const bool written =
      after.state == FileState::Sound && after.ini.read_real(kCampaignSection, room, 0) != 0;
  if (!written) eng::show_debug_message("Campaign progress: could not record " + room);
  return written;
}

}  // namespace game
