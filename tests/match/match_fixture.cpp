// Match fixtures: blank sides, the draws replayed.
#include "match/match_fixture.h"

#include <cstdio>
#include <cstring>

#include "platform/banned.h"

namespace match_test {

std::vector<int> Draws(std::uint32_t seed, int n) {
  std::vector<int> out;
  std::uint32_t s = seed;
  for (int i = 0; i < n; ++i) {
    // Each step wraps modulo 2^32, and the value kept is bits 16 to 30 of the new state, so every
    // draw lies in 0..32767.
    s = s * 214013u + 2531011u;
    out.push_back(static_cast<int>((s >> 16) & 0x7FFF));
  }
  return out;
}

std::uint32_t SeedWhere(int n, const std::function<bool(const std::vector<int>&)>& ok) {
  // The search stops below 10,000,000; if no seed there satisfies ok, 0 comes back, so callers
  // cannot tell that apart from a found seed.
  for (std::uint32_t seed = 1; seed < 10000000; ++seed) {
    if (ok(Draws(seed, n))) return seed;
  }
  return 0;
}

int DrawsTaken(std::uint32_t seed) {
  int next[4];
  // Reading four live values advances the generator by four. Their first matching run among the
  // 204 replayed values gives the count, so k is at most 200 and -1 means more draws or none
  // matched.
  for (int& v : next) v = kit::Rand();
  std::vector<int> d = Draws(seed, 204);
  for (int k = 0; k <= 200; ++k) {
    if (d[k] == next[0] && d[k + 1] == next[1] && d[k + 2] == next[2] && d[k + 3] == next[3]) return k;
  }
  return -1;
}

Offset Scatter(int control, int drawX, int drawY) {
  // With control 1498, w is 1 and h is 0, so every offset is (0, 0). With control 0, w is 750 and
  // h is 375, so dx spans (0-375)/3 = -125 to (749-375)/3 = 124, truncated toward zero.
  const int w = (1500 - control) / 2, h = (1500 - control) / 4;
  return {(drawX % w - h) / 3, (drawY % w - h) / 2};
}

bool WideOfTheZone(int control, int drawX, int drawY) {
  const Offset o = Scatter(control, drawX, drawY);
  return o.dx <= -75 || o.dx >= 30 || o.dy <= -94 || o.dy >= 35;
}

namespace {

// A blank player called by his side's letter and slot ("a03"), which is also his picture code.
PlayerRecord Blank(char side, int slot, int position) {
  PlayerRecord p{};
  // Taking slot % 100 keeps the code at three characters.
  std::snprintf(p.fullName, sizeof p.fullName, "%c%02d", side, slot % 100);
  std::snprintf(p.shortName, sizeof p.shortName, "%c%02d", side, slot % 100);
  std::snprintf(p.pictureCode, sizeof p.pictureCode, "%c%02d", side, slot % 100);
  p.position = static_cast<std::int16_t>(position);
  p.squad = kFirstSquad;
  p.registered = 1;
  if (position == kPitcher) {
    p.control = 1498;
    p.stamina = 140;
  }
  p.catcherLead = position == kCatcher ? 500 : 0;
  return p;
}

}  // namespace

Fixture::Fixture() {
  // Code 1 is a pitcher. Our side has them in slots 9, 12 and 13; the other side has them in slots
  // 9 to 13.
  const int ourPositions[14] = {2, 3, 4, 5, 6, 7, 8, 9, 3, 1, 3, 6, 1, 1};
  const int theirPositions[14] = {2, 3, 4, 5, 6, 7, 8, 9, 7, 1, 1, 1, 1, 1};
  for (int k = 0; k < 14; ++k) {
    g.firstSquad[k] = Blank('a', k, ourPositions[k]);
    g.cpuFirstSquad[k] = Blank('b', k, theirPositions[k]);
  }
  g.firstSquadCount = 14;
  g.cpuFirstSquadCount = 14;
  const int codes[10] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  // Slot 8 gets code 10 and slot 9 gets code 1, the pitcher.
  std::memcpy(g.lineupPositions, codes, sizeof codes);
}

}  // namespace match_test
