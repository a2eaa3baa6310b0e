// Small match fixtures: a game state built in code, the generator's draws replayed so a test
// can pick a seed whose draws force a branch, and a count of the draws a step took.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "match/match.h"

namespace match_test {

// The kit's generator replayed: the first n values after SeedRand(seed).
std::vector<int> Draws(std::uint32_t seed, int n);
// The first seed from 1 whose first n draws satisfy ok.
std::uint32_t SeedWhere(int n, const std::function<bool(const std::vector<int>&)>& ok);
// How many draws were taken since SeedRand(seed) (reads the generator on).
int DrawsTaken(std::uint32_t seed);

// A pitch's offset from the aim point for this control and its first two draws (the engine's
// scatter; the tests check it against the offsets the engine reports).
struct Offset {
  int dx, dy;
};
Offset Scatter(int control, int drawX, int drawY);
// Whether such a pitch lands well wide of the zone (ten or more pixels past any edge), so a test
// that needs a ball outside the zone does not depend on where the edges lie exactly.
bool WideOfTheZone(int control, int drawX, int drawY);

// Two sides of blank players: side 0 plays positions 2..9 and the DH in slots 0..8 and the
// pitcher in slot 9 (codes 2..10, 1) with four bench players; side 1 has positions 2..9, a DH,
// a starter and four relievers. Blank pitchers throw every pitch to the middle of the zone
// (control 1498), have no speed or break, and blank batters have no contact, so by default
// every swing misses. Tests set the abilities that force their branch.
struct Fixture {
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  std::unique_ptr<MatchState> match = std::make_unique<MatchState>();
  GameState& g = *game;
  MatchState& m = *match;

  Fixture();
  // StartMatch on the rosters as they stand.
  void Start() { StartMatch(g, m); }
  // After Start: the working copy of side's slot, and side's current pitcher.
  PlayerRecord& Player(int side, int slot) { return side == 0 ? m.temporary[slot] : m.enemytemp[slot]; }
  PlayerRecord& PitcherOf(int side) { return g.usedPitchers[side][m.score.pitcherIndex[side]]; }
  // Puts side 1 at bat (the bottom half).
  void BottomHalf() { m.score.topHalf = 0; }
  PitchReport Pitch(std::uint32_t seed, MatchForm form = MatchForm::kSkipped) {
    kit::SeedRand(seed);
    return PlayPitch(g, m, form);
  }
};

}  // namespace match_test
