// The campaign progress file: which missions the player has unlocked. Section "missions" of
// ThreskedCampaign.ini in the user folder holds one key per unlocked mission room, set to 1; the
// first mission is always open and has no key.
#pragma once

#include <set>
#include <string>

namespace game {

inline constexpr const char* kCampaignFile = "ThreskedCampaign.ini";
inline constexpr const char* kCampaignDamagedFile = "ThreskedCampaign.ini.damaged";
inline constexpr const char* kCampaignSection = "missions";
inline constexpr const char* kFirstMission = "rm_P01M01";
/// The campaign's missions after the first, in play order: the keys the file can hold.
inline constexpr const char* kCampaignRooms[] = {
    "rm_P01M02", "rm_P01M03", "rm_P01M04", "rm_P02M01", "rm_P02M02", "rm_P02M03",
    "rm_P02M04", "rm_P03M01", "rm_P03M02", "rm_P03M03", "rm_P03M04", "rm_P04M01",
    "rm_P04M02", "rm_P04M03", "rm_P05M01", "rm_P05M02", "rm_P05M03", "rm_P05M04"};

/// What the progress file unlocks.
struct CampaignProgress {
  std::set<std::string> unlocked;  ///< campaign rooms whose key holds a non-zero number

  /// The first mission always; any other once unlocked.
  bool is_open(const std::string& room) const {
    return room == kFirstMission || unlocked.count(room) > 0;
  }
};

/// Reads the progress file. A missing, empty or damaged file unlocks nothing and writes one debug
/// line saying which; reading never writes the file.
CampaignProgress campaign_read();

/// Records `room` as unlocked, rewriting the file whole through a temporary file. A damaged file
/// is first kept as ThreskedCampaign.ini.damaged, or, when that is taken, the first free of
/// ThreskedCampaign.ini.damaged.1, .2 ..., so a win never overwrites what a failed read could not
/// make out, nor a damaged file kept before. False, with a debug line, when the file could not be
/// written.
bool campaign_unlock(const std::string& room);

}  // namespace game
