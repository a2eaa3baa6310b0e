// libFuzzer target: the save texts through LoadSaveTexts, then the pennant opponent and a story
// opponent through LoadOpponentTeam, from a fuzzed file set in a scratch save folder. The input
// is the files cut at NUL bytes, in the order of kPaths; a file the input does not reach is
// missing. Whatever the files, the squads stay within their slots, names stay terminated and
// the special players stand where they belong.
#include "fuzz_loaders.h"

namespace {

const char* const kPaths[] = {
    kTeamFilePath,
    kCalendarFilePath,
    kSpecialPlayersPath,
    kSeasonStatsPath,
    kCoachesFilePath,
    "./material/ad/save/一軍敵.txt",
    "./material/ad/save/二軍敵.txt",
    "./material/ad/save/三軍敵.txt",
    "./material/ad/save/ヒイラギチーム.txt",
};
constexpr std::size_t kFiles = sizeof(kPaths) / sizeof(kPaths[0]);

bool Named(const PlayerRecord& r) {
  return fuzz::Terminated(r.fullName) && fuzz::Terminated(r.shortName) && fuzz::Terminated(r.pictureCode);
}

void CheckSquads(const GameState& s) {
  fuzz::Require(s.firstSquadCount >= 0 && s.firstSquadCount <= kFirstSquadOrdinary, "the first squad fits its slots");
  fuzz::Require(s.secondSquadCount >= 0 && s.secondSquadCount <= kFarmSquadSlots, "the second squad fits its slots");
  fuzz::Require(s.thirdSquadCount >= 0 && s.thirdSquadCount <= kFarmSquadSlots, "the third squad fits its slots");
  fuzz::Require(s.specialCount >= 0 && s.specialCount <= 3, "at most three special players count");
  fuzz::Require(s.offListCount >= 0 && s.offListCount <= 3, "the off list holds at most three");
  for (int i = 0; i < kFirstSpecialSlot; ++i) {
    fuzz::Require(!IsSpecialPlayer(s.firstSquad[i]), "no special player stands in a squad slot");
  }
  for (const PlayerRecord& r : s.firstSquad) fuzz::Require(Named(r), "first-squad names are terminated");
  for (int i = 0; i < s.secondSquadCount; ++i) fuzz::Require(Named(s.secondSquad[i]), "second-squad names are terminated");
  for (int i = 0; i < s.thirdSquadCount; ++i) fuzz::Require(Named(s.thirdSquad[i]), "third-squad names are terminated");
  for (const PlayerRecord& r : s.cpuFirstSquad) fuzz::Require(Named(r), "opponent names are terminated");
  for (const CoachRecord& c : s.coaches) {
    fuzz::Require(fuzz::Terminated(c.fullName) && fuzz::Terminated(c.shortName) && fuzz::Terminated(c.pictureCode),
                  "coach names are terminated");
  }
  fuzz::Require(fuzz::Terminated(s.teamHeader1) && fuzz::Terminated(s.teamHeader2), "the team header is terminated");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static GameState* s = new GameState(fuzz::Pristine());
  *s = fuzz::Pristine();
  fuzz::PutParts(fuzz::Parts(data, size, kFiles), kPaths);
  if (LoadSaveTexts(*s)) CheckSquads(*s);
  if (LoadOpponentTeam(*s, 0)) CheckSquads(*s);
  if (LoadOpponentTeam(*s, 1)) CheckSquads(*s);
  return 0;
}
