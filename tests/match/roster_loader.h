// The shipped team files read through the game's own loaders, for the match tests and the
// benchmark: whole files by layout, and a GameState set up for first-squad games.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/state.h"

namespace match_test {

// Every player line of a file (the team file after its two header words), read with the game's
// line reader; false when the file cannot be opened or a line comes out short.
bool ReadPlayers(const char* path, PlayerLayout layout, std::vector<PlayerRecord>* out, bool header = false,
                 std::string* header1 = nullptr, std::string* header2 = nullptr);

// The opponent team file of index 0..17 (0 is 一軍敵.txt), CP932 path.
const char* OpponentPath(int index);

// A GameState loaded from the shipped save texts (the hero's squads, the date, the coaches and
// the three CPU squads), with the default line-up codes 2, 3, 4, 5, 6, 7, 8, 9, 10, 1; null when
// the texts do not load. The kit must be started over the shipped data.
std::unique_ptr<GameState> LoadShippedGame();
// Replaces cpuFirstSquad with the opponent team of the index, as the game does.
bool LoadOpponent(GameState& g, int index);

}  // namespace match_test
