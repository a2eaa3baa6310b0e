// The shipped team files read through the game's own loaders.
#include "match/roster_loader.h"

#include <cstring>

#include "platform/kit.h"

#include "platform/banned.h"

namespace match_test {

// Opens the file through the kit and reads each player line with the game's line reader until end
// of file. It counts a line as whole when it yields the field count for the layout: 50 for Player,
// 49 for Opponent, 47 otherwise. Every record is still appended, so on a false return the caller
// has the full list to check.
bool ReadPlayers(const char* path, PlayerLayout layout, std::vector<PlayerRecord>* out, bool header, std::string* header1,
                 std::string* header2) {
  int file = kit::OpenText(path);
  if (file == 0) return false;
  if (header) {
    char a[64] = {}, b[16] = {};
    // The header read is not checked; a missing header leaves a and b empty.
    kit::ReadFields(file, {kit::F(a), kit::F(b)});
    if (header1) *header1 = a;
    if (header2) *header2 = b;
  }
  const int fields = layout == PlayerLayout::Player ? 50 : layout == PlayerLayout::Opponent ? 49 : 47;
  bool whole = true;
  out->clear();
  for (;;) {
    PlayerRecord p{};
    const int n = ReadPlayerLine(file, p, layout);
    if (n == kit::kEndOfFile) break;
    // Once one line comes out with a different count, whole stays false for the rest of the file.
    whole = whole && n == fields;
    out->push_back(p);
  }
  kit::CloseText(file);
  return whole;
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
  // Any index outside 0..17 gives nullptr.
  return index >= 0 && index < 18 ? kPaths[index] : nullptr;
}

bool LoadOpponent(GameState& g, int index) { return LoadOpponentTeam(g, index); }

std::unique_ptr<GameState> LoadShippedGame() {
  auto g = std::make_unique<GameState>();
  if (!LoadSaveTexts(*g)) return nullptr;
  // Copies ten ints, so lineupPositions must hold at least ten ints.
  const int codes[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  std::memcpy(g->lineupPositions, codes, sizeof codes);
  return g;
}

}  // namespace match_test
