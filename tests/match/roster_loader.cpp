// The match tests' reader of the shipped team files.
#include "match/roster_loader.h"

#include <cstring>

#include "platform/kit.h"

#include "platform/banned.h"

namespace match_test {

bool ReadPlayer(int file, PlayerRecord* p, Layout layout) {
  using kit::F;
  int n = kit::ReadFields(
      file, {F(p->fullName), F(p->pictureCode), F(p->shortName), F(p->spare1), F(p->age), F(p->registered),
             F(p->spare2), F(p->position), F(p->contactRight), F(p->contactLeft), F(p->power), F(p->wrist),
             F(p->battingEye), F(p->speed), F(p->baseRunning), F(p->stealing), F(p->armStrength),
             F(p->throwingSpeed), F(p->throwingAccuracy), F(p->catching), F(p->firstStep), F(p->catcherLead),
             F(p->mental), F(p->velocity), F(p->pitchPower), F(p->control), F(p->stamina), F(p->sharpness),
             F(p->quickDelivery), F(p->pitchType[0]), F(p->pitchLevel[0]), F(p->pitchType[1]),
             F(p->pitchLevel[1]), F(p->pitchType[2]), F(p->pitchLevel[2]), F(p->pitchType[3]),
             F(p->pitchLevel[3]), F(p->pitchType[4]), F(p->pitchLevel[4]), F(p->pitchType[5]),
             F(p->pitchLevel[5]), F(p->pitchType[6]), F(p->pitchLevel[6]), F(p->durability), F(p->squad),
             F(p->practice)});
  if (n != 46) return false;
  int want = 0, got = 0;
  if (layout == Layout::kPlayer) {
    want = 4;
    got = kit::ReadFields(file, {F(p->salary), F(p->hand), F(p->draftRank), F(p->proYears)});
  } else if (layout == Layout::kOpponent) {
    want = 3;
    got = kit::ReadFields(file, {F(p->salary), F(p->hand), F(p->proYears)});
  } else {
    want = 1;
    got = kit::ReadFields(file, {F(p->hand)});
  }
  p->pictureHandle = -1;
  return got == want;
}

bool ReadPlayers(const char* path, Layout layout, std::vector<PlayerRecord>* out, bool header, std::string* header1,
                 std::string* header2) {
  int file = kit::OpenText(path);
  if (file == 0) return false;
  if (header) {
    char a[64] = {}, b[16] = {};
    kit::ReadFields(file, {kit::F(a), kit::F(b)});
    if (header1) *header1 = a;
    if (header2) *header2 = b;
  }
  out->clear();
  for (;;) {
    PlayerRecord p{};
    if (!ReadPlayer(file, &p, layout)) break;
    out->push_back(p);
  }
  bool clean = kit::AtEnd(file);
  kit::CloseText(file);
  return clean;
}

const char* OpponentPath(int index) {
  static const char* const kPaths[18] = {
      "./material/ad/save/一軍敵.txt",         "./material/ad/save/ヒイラギチーム.txt",
      "./material/ad/save/モブチーム1.txt",    "./material/ad/save/モブチーム2.txt",
      "./material/ad/save/モブチーム3.txt",    "./material/ad/save/モブチーム4.txt",
      "./material/ad/save/ヒイラギチーム2.txt", "./material/ad/save/カスミチーム.txt",
      "./material/ad/save/カザミチーム.txt",   "./material/ad/save/クロガネチーム.txt",
      "./material/ad/save/ツキシロチーム.txt", "./material/ad/save/オボロチーム.txt",
      "./material/ad/save/シラサギチーム.txt", "./material/ad/save/ハヅキチーム.txt",
      "./material/ad/save/ユズリハチーム.txt", "./material/ad/save/ミクモチーム.txt",
      "./material/ad/save/ナルカミチーム.txt", "./material/ad/save/ミナセチーム.txt",
  };
  return index >= 0 && index < 18 ? kPaths[index] : nullptr;
}

namespace {

bool LoadCpu(const char* path, Layout layout, PlayerRecord* dest, std::int32_t* count) {
  std::vector<PlayerRecord> players;
  if (!ReadPlayers(path, layout, &players) || players.size() != kCpuRosterSize) return false;
  for (int k = 0; k < kCpuRosterSize; ++k) dest[k] = players[k];
  *count = kCpuRosterSize;
  return true;
}

}  // namespace

bool LoadOpponent(GameState& g, int index) {
  const char* path = OpponentPath(index);
  return path && LoadCpu(path, Layout::kOpponent, g.cpuFirstSquad, &g.cpuFirstSquadCount);
}

std::unique_ptr<GameState> LoadShippedGame() {
  auto g = std::make_unique<GameState>();
  std::vector<PlayerRecord> players;
  if (!ReadPlayers("./material/ad/save/主人公チーム.txt", Layout::kPlayer, &players, true)) return nullptr;
  for (const PlayerRecord& p : players) {
    if (p.squad == kFirstSquad && g->firstSquadCount < kFirstSquadOrdinary) g->firstSquad[g->firstSquadCount++] = p;
    if (p.squad == kSecondSquad && g->secondSquadCount < kFarmSquadSlots) g->secondSquad[g->secondSquadCount++] = p;
    if (p.squad == kThirdSquad && g->thirdSquadCount < kFarmSquadSlots) g->thirdSquad[g->thirdSquadCount++] = p;
  }
  const int codes[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  std::memcpy(g->lineupPositions, codes, sizeof codes);
  if (!LoadOpponent(*g, 0)) return nullptr;
  if (!LoadCpu("./material/ad/save/二軍敵.txt", Layout::kCpuFarm, g->cpuSecondSquad, &g->cpuSecondSquadCount)) {
    return nullptr;
  }
  if (!LoadCpu("./material/ad/save/三軍敵.txt", Layout::kCpuFarm, g->cpuThirdSquad, &g->cpuThirdSquadCount)) {
    return nullptr;
  }
  return g;
}

}  // namespace match_test
