// The match tests' own reader of the shipped team files (the layouts of the save texts), and a
// GameState set up for a first-squad game: squads, counts, line-up codes, opponent rosters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/state.h"

namespace match_test {

enum class Layout { kPlayer, kOpponent, kCpuFarm };

// Reads one player line of the layout; false at the end of the file or on a short line.
bool ReadPlayer(int file, PlayerRecord* p, Layout layout);

// Every player line of a file (the team file after its header); false when it cannot be opened.
bool ReadPlayers(const char* path, Layout layout, std::vector<PlayerRecord>* out, bool header = false,
                 std::string* header1 = nullptr, std::string* header2 = nullptr);

// The opponent team file of index 0..17 (0 is 一軍敵.txt), CP932 path.
const char* OpponentPath(int index);

// A GameState with the shipped hero team, the three CPU squads and the default line-up codes
// 2, 3, 4, 5, 6, 7, 8, 9, 10, 1. The kit must be started over the shipped data.
std::unique_ptr<GameState> LoadShippedGame();
// Replaces cpuFirstSquad with the opponent team file of the index.
bool LoadOpponent(GameState& g, int index);

}  // namespace match_test
