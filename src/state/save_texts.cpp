// Loading the save texts into GameState.
#include <cstdio>
#include <cstring>

#include "state/faces.h"
#include "state/state.h"

#include "platform/banned.h"

const char kAdventureSavePath[] = "./material/ad/data.bin";
const char kEventSeenPath[] = "./material/save/データ.bin";
const char kTeamFilePath[] = "./material/ad/save/主人公チーム.txt";
const char kCalendarFilePath[] = "./material/ad/save/各種データ.txt";
const char kSpecialPlayersPath[] = "./material/ad/save/特別選手.txt";
const char kSeasonStatsPath[] = "./material/ad/save/成績.txt";
const char kCoachesFilePath[] = "./material/ad/save/首脳陣.txt";

void ShowSaveFinishedLater() {
  kit::ShowMessage("セーブは記録されました。ファイルの入れ替えは次の起動時に仕上がります", "セーブ");
}

namespace {

constexpr char kLoadCaption[] = "失敗だー";
// The most player lines the team file is read for (the squads hold 28 + 100 + 100; the game
// never writes more than this).
constexpr int kTeamFileLines = 200;

struct CpuSquadFile {
  const char* path;
  const char* message;
};
constexpr CpuSquadFile kCpuSquadFiles[3] = {
    {"./material/ad/save/一軍敵.txt", "セーブデータ(一軍敵.txt)の読み込みに失敗しました"},
    {"./material/ad/save/二軍敵.txt", "セーブデータ(二軍敵.txt)の読み込みに失敗しました"},
    {"./material/ad/save/三軍敵.txt", "セーブデータ(三軍敵.txt)の読み込みに失敗しました"},
};

// Fourteen lines into an opponent roster; false after the file's message when it is missing.
bool LoadCpuSquad(const CpuSquadFile& file, PlayerRecord* roster, PlayerLayout layout, std::int32_t* count) {
  int f = kit::OpenText(file.path);
  if (f == 0) {
    kit::ShowMessage(file.message, kLoadCaption);
    return false;
  }
  for (int k = 0; k < kCpuRosterSize; ++k) ReadPlayerLine(f, roster[k], layout);
  kit::CloseText(f);
  *count = kCpuRosterSize;
  return true;
}

}  // namespace

int LoadFacePicture(const PlayerRecord& record) {
  char q2q[128];
  int n = static_cast<int>(strnlen(record.pictureCode, sizeof(record.pictureCode)));
  std::snprintf(q2q, sizeof(q2q), "material/ad/adplayer/%.*s.jpg", n, record.pictureCode);
  return kit::LoadPicture(q2q);
}

bool LoadSaveTexts(GameState& s) {
  s.firstSquadCount = s.secondSquadCount = s.thirdSquadCount = 0;
  s.specialCount = 0;
  s.offListCount = 0;

  struct SaveText {
    const char* path;
    const char* message;
  };
  const SaveText texts[5] = {
      {kTeamFilePath, "セーブデータ(save/主人公チーム.txt)の読み込みに失敗しました"},
      {kCalendarFilePath, "セーブデータ(save/各種データ.txt)の読み込みに失敗しました"},
      {kSpecialPlayersPath, "セーブデータ(save/特別選手.txt)の読み込みに失敗しました"},
      {kSeasonStatsPath, "セーブデータ(save/成績.txt)の読み込みに失敗しました"},
      {kCoachesFilePath, "セーブデータ(save/首脳陣.txt)の読み込みに失敗しました"},
  };
  int files[5] = {};
  auto closeAll = [&files] {
    for (int& f : files) {
      if (f != 0) kit::CloseText(f);
      f = 0;
    }
  };
  for (int i = 0; i < 5; ++i) {
    files[i] = kit::OpenText(texts[i].path);
    if (files[i] == 0) {
      kit::ShowMessage(texts[i].message, kLoadCaption);
      closeAll();
      return false;
    }
  }
  const int team = files[0], calendar = files[1], specials = files[2], stats = files[3], coaches = files[4];

  if (kit::ReadFields(calendar, {kit::F(s.year), kit::F(s.month), kit::F(s.day)}) == kit::kEndOfFile) {
    closeAll();
    return false;
  }

  // Team: each line is filed by its squad field. Lines beyond a squad's capacity, or beyond the
  // first 200, are skipped, as are lines whose squad is none of the three.
  kit::ReadFields(team, {kit::F(s.teamHeader1), kit::F(s.teamHeader2)});
  PlayerRecord* filed[kFirstSquadOrdinary + 2 * kFarmSquadSlots];
  int filedCount = 0;
  for (int n = 0; n < kTeamFileLines; ++n) {
    PlayerRecord line = EmptyRecord();
    int read = ReadPlayerLine(team, line);
    if (read == kit::kEndOfFile) break;
    if (read == 0) continue;
    line.pictureHandle = kit::kNoHandle;
    PlayerRecord* dest = nullptr;
    if (line.squad == kFirstSquad && s.firstSquadCount < kFirstSquadOrdinary) {
      dest = &s.firstSquad[s.firstSquadCount++];
    } else if (line.squad == kSecondSquad && s.secondSquadCount < kFarmSquadSlots) {
      dest = &s.secondSquad[s.secondSquadCount++];
    } else if (line.squad == kThirdSquad && s.thirdSquadCount < kFarmSquadSlots) {
      dest = &s.thirdSquad[s.thirdSquadCount++];
    }
    if (dest != nullptr) {
      *dest = line;
      filed[filedCount++] = dest;
    }
  }

  // Slots past the squad's players hold nobody: nothing an earlier load left there survives.
  for (int i = s.firstSquadCount; i < kFirstSquadOrdinary; ++i) s.firstSquad[i] = EmptyRecord();

  // Special players fill slots 28.. in file order; the special slots left over are emptied so
  // no earlier load's special player lingers there.
  for (int j = 0; j < 3; ++j) {
    PlayerRecord line = EmptyRecord();
    if (ReadPlayerLine(specials, line) == kit::kEndOfFile) break;
    line.pictureHandle = kit::kNoHandle;
    s.firstSquad[kFirstSpecialSlot + j] = line;
    ++s.specialCount;
  }
  for (int j = s.specialCount; j < 3; ++j) s.firstSquad[kFirstSpecialSlot + j] = EmptyRecord();

  for (PlayerRecord& r : s.offList) r = EmptyRecord();

  for (int k = 0; k < kStatsRecords; ++k) {
    if (ReadStatsLine(stats, s.seasonStats[k]) == kit::kEndOfFile) break;
  }
  for (int k = 0; k < 9; ++k) {
    ReadCoachLine(coaches, s.coaches[k]);
    s.coaches[k].squad = static_cast<std::int16_t>(k / 3 + 1);
  }
  closeAll();

  if (!LoadCpuSquad(kCpuSquadFiles[0], s.cpuFirstSquad, PlayerLayout::Opponent, &s.cpuFirstSquadCount)) return false;
  if (!LoadCpuSquad(kCpuSquadFiles[1], s.cpuSecondSquad, PlayerLayout::CpuFarmSquad, &s.cpuSecondSquadCount)) return false;
  if (!LoadCpuSquad(kCpuSquadFiles[2], s.cpuThirdSquad, PlayerLayout::CpuFarmSquad, &s.cpuThirdSquadCount)) return false;

  // Faces are loaded before the put-back so that each picture stays with its own record should
  // the put-back move records (it moves none with the files the game writes).
  for (int i = 0; i < filedCount; ++i) filed[i]->pictureHandle = LoadFacePicture(*filed[i]);
  for (int j = 0; j < s.specialCount; ++j) {
    PlayerRecord& r = s.firstSquad[kFirstSpecialSlot + j];
    r.pictureHandle = LoadFacePicture(r);
  }

  PutBackSpecialPlayers(s);
  return true;
}
