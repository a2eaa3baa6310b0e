// The quick result: a game decided from the strength of three players drawn a side.
#include <algorithm>

#include "match/match.h"
#include "match/wrapping.h"

#include "platform/banned.h"

using wrapping::Add;
using wrapping::Sub;

std::int32_t QuickStrength(const PlayerRecord& p) {
  // Added as 32-bit ints; unsigned addition gives the same bits without overflow.
  const std::uint32_t sum = p.contactRight + p.contactLeft + p.power + p.wrist + p.speed + p.battingEye +
                            p.catching + p.armStrength + 3 * p.velocity + p.pitchPower + p.control +
                            static_cast<std::uint32_t>(p.stamina) + p.mental;
  return static_cast<std::int32_t>(sum);
}

QuickScore QuickScoreForDifference(std::int32_t d) {
  // Beyond the bands the player's squad wins 33 - 4, whichever side is stronger.
  if (d >= 221 || d <= -220) return {33, 4};
  const int r = kit::Rand() % 10;
  if (d >= -19 && d <= 20) return {r + 1, r + 1};
  if (d > 20) {
    const int k = (d - 1) / 20;  // 21..40 -> 1, ..., 201..220 -> 10
    return {r + k, r};
  }
  const int k = -d / 20;  // -39..-20 -> 1, ..., -219..-200 -> 10
  return {r, r + k};
}

QuickScore QuickResult(GameState& g, SquadCode squad) {
  const PlayerRecord* ours = g.firstSquad;
  const PlayerRecord* theirs = g.cpuFirstSquad;
  int count = g.firstSquadCount;
  int capacity = kFirstSquadSlots;
  std::int32_t* ourRuns = &g.ourRuns;
  std::int32_t* theirRuns = &g.oppRuns;
  if (squad == kSecondSquad) {
    ours = g.secondSquad;
    theirs = g.cpuSecondSquad;
    count = g.secondSquadCount;
    capacity = kFarmSquadSlots;
    ourRuns = &g.secondOurRuns;
    theirRuns = &g.secondOppRuns;
  } else if (squad == kThirdSquad) {
    ours = g.thirdSquad;
    theirs = g.cpuThirdSquad;
    count = g.thirdSquadCount;
    capacity = kFarmSquadSlots;
    ourRuns = &g.thirdOurRuns;
    theirRuns = &g.thirdOppRuns;
  }
  count = std::min(count, capacity);

  QuickScore result;
  // A squad with no players has nobody to draw: the game is a scoreless draw, and no number
  // is taken modulo zero.
  if (count > 0) {
    int me[3], you[3];
    for (int i = 0; i < 3; ++i) {
      me[i] = kit::Rand() % count;
      you[i] = kit::Rand() % kCpuRosterSize;
    }
    // A slot drawn twice or three times counts once.
    std::int32_t meSum = 0, youSum = 0;
    for (int k = 0; k < count; ++k) {
      if (k == me[0] || k == me[1] || k == me[2]) meSum = Add(meSum, QuickStrength(ours[k]));
    }
    for (int k = 0; k < kCpuRosterSize; ++k) {
      if (k == you[0] || k == you[1] || k == you[2]) youSum = Add(youSum, QuickStrength(theirs[k]));
    }
    result = QuickScoreForDifference(Sub(meSum, youSum));
  }
  *ourRuns = result.ours;
  *theirRuns = result.theirs;
  return result;
}
