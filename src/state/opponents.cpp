// Loading an opponent team into the first opponent roster.
#include "state/faces.h"
#include "state/state.h"

#include "platform/banned.h"

namespace {

// One opponent team's save text, and the message shown when it cannot be opened.
struct OpponentTeamFile {
  const char* path;
  const char* message;
};

// Index 0 is the pennant opponent; 1..17 the owners the story matches are played against.
constexpr OpponentTeamFile kOpponentTeamFiles[kOpponentTeams] = {
    {"./material/ad/save/一軍敵.txt", "セーブデータ(一軍敵.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ヒイラギチーム.txt", "セーブデータ(ヒイラギチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/モブチーム1.txt", "セーブデータ(モブチーム1.txt)の読み込みに失敗しました"},
    {"./material/ad/save/モブチーム2.txt", "セーブデータ(モブチーム2.txt)の読み込みに失敗しました"},
    {"./material/ad/save/モブチーム3.txt", "セーブデータ(モブチーム3.txt)の読み込みに失敗しました"},
    {"./material/ad/save/モブチーム4.txt", "セーブデータ(モブチーム4.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ヒイラギチーム2.txt", "セーブデータ(ヒイラギチーム2.txt)の読み込みに失敗しました"},
    {"./material/ad/save/カスミチーム.txt", "セーブデータ(カスミチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/カザミチーム.txt", "セーブデータ(カザミチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/クロガネチーム.txt", "セーブデータ(クロガネチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ツキシロチーム.txt", "セーブデータ(ツキシロチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/オボロチーム.txt", "セーブデータ(オボロチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/シラサギチーム.txt", "セーブデータ(シラサギチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ハヅキチーム.txt", "セーブデータ(ハヅキチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ユズリハチーム.txt", "セーブデータ(ユズリハチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ミクモチーム.txt", "セーブデータ(ミクモチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ナルカミチーム.txt", "セーブデータ(ナルカミチーム.txt)の読み込みに失敗しました"},
    {"./material/ad/save/ミナセチーム.txt", "セーブデータ(ミナセチーム.txt)の読み込みに失敗しました"},
};

}  // namespace

bool LoadOpponentTeam(GameState& s, int teamIndex) {
  // An index outside 0..17 is not treated as a failure: nothing is loaded, cpuFirstSquad keeps its
  // records, and the caller sees true.
  if (teamIndex < 0 || teamIndex >= kOpponentTeams) return true;
  const OpponentTeamFile& team = kOpponentTeamFiles[teamIndex];
  int f = kit::OpenText(team.path);
  // OpenText gives 0 for a file it cannot open; the message is shown and the roster is left
  // untouched.
  if (f == 0) {
    kit::ShowMessage(team.message, "失敗だー");
    return false;
  }
  // A short file leaves the slots it does not reach as they were.
  for (int k = 0; k < kCpuRosterSize; ++k) ReadPlayerLine(f, s.cpuFirstSquad[k], PlayerLayout::Opponent);
  kit::CloseText(f);
  // Set to 14 whatever the file held, since a short file leaves the earlier records standing in
  // the slots it did not reach.
  s.cpuFirstSquadCount = kCpuRosterSize;
  // Every slot gets a face from its pictureCode, including records that a short file left from
  // before.
  for (PlayerRecord& r : s.cpuFirstSquad) r.pictureHandle = LoadFacePicture(r);
  // Team 0 reads the same 一軍敵.txt that LoadSaveTexts loads as the first opponent squad, and like
  // that load it ends with the put-back.
  if (teamIndex == 0) PutBackSpecialPlayers(s);
  return true;
}
