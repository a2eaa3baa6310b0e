// The save of the team files: the squads, the date, the season statistics and the event-seen
// flags, written as one set so a failure never leaves a mix of old and new files.
#include <algorithm>

#include "team/team.h"

#include "platform/banned.h"

namespace {

void WriteSquad(kit::TextWriter& out, const PlayerRecord* squad, int count, int capacity) {
  count = std::clamp(count, 0, capacity);
  for (int i = 0; i < count; ++i) WritePlayerLine(out, squad[i]);
}

}  // namespace

bool SaveTeamFiles(GameState& g, bool withEventSeen) {
  kit::TextWriter team, calendar, stats;
  calendar.Printf("%d %d %d\n", g.year, g.month, g.day);
  team.Printf("%s %s\n", g.teamHeader1, g.teamHeader2);
  // The special players in slots 28..30 are the adventure save's to write.
  WriteSquad(team, g.firstSquad, g.firstSquadCount, kFirstSquadOrdinary);
  WriteSquad(team, g.secondSquad, g.secondSquadCount, kFarmSquadSlots);
  WriteSquad(team, g.thirdSquad, g.thirdSquadCount, kFarmSquadSlots);
  for (const StatsRecord& r : g.seasonStats) WriteStatsLine(stats, r);

  // In the order the files are named to the player when one fails.
  const kit::FileWrite files[] = {
      team.AsWrite(kTeamFilePath),
      calendar.AsWrite(kCalendarFilePath),
      stats.AsWrite(kSeasonStatsPath),
      {kEventSeenPath, g.eventSeen, sizeof g.eventSeen},
  };
  const int failed = kit::WriteFileSet(std::span<const kit::FileWrite>(files, withEventSeen ? 4 : 3));
  switch (failed) {
    case kit::kSetInPlace:
      break;
    case kit::kSetFinishedLater:
      ShowSaveFinishedLater();
      return true;
    case 0:
      kit::ShowMessage("セーブデータの書き込み(主人公チーム.txt)に失敗しました", "失敗だー");
      return false;
    case 1:
      kit::ShowMessage("セーブデータの書き込み(各種データ.txt)に失敗しました", "失敗だー");
      return false;
    case 2:
      kit::ShowMessage("セーブデータの書き込み(成績.txt)に失敗しました", "失敗だー");
      return false;
    default:
      kit::ShowMessage("データ.binの書き込みができませんでした", "失敗");
      return false;
  }
  kit::PlaySound(gAssets.sndClick, kit::Play::Once);
  kit::ShowMessage("セーブ完了", "セーブ完了しました");
  return true;
}
