// The two exchanges of the line-up editors: two first-squad slots trading their players field by
// field, and a first-squad slot trading its whole record with an entry of the off list.
#include <cstring>
#include <utility>

#include "team/team.h"

#include "platform/banned.h"

namespace {

// Copies a text field through the exchange buffer: at most size - 1 bytes, always terminated,
// so a field that lost its terminator cannot carry bytes of the next field along.
template <std::size_t N>
void SwapText(char (&a)[N], char (&b)[N]) {
  char dummyname[32];
  static_assert(N <= sizeof(dummyname));
  const auto copy = [](char* to, const char* from) {
    const std::size_t n = strnlen(from, N - 1);
    std::memcpy(to, from, n);
    std::memset(to + n, 0, N - n);
  };
  copy(dummyname, a);
  copy(a, b);
  copy(b, dummyname);
}

bool IsFirstSquadSlot(int slot) { return slot >= 0 && slot < kFirstSquadSlots; }

}  // namespace

void SwapPlayers(GameState& g, int a, int b) {
  if (!IsFirstSquadSlot(a) || !IsFirstSquadSlot(b) || a == b) return;
  PlayerRecord& p = g.firstSquad[a];
  PlayerRecord& q = g.firstSquad[b];
  // The player's own fields travel with him; spare1, spare2, registered and squad belong to
  // the slot and stay where they are.
  using std::swap;
  swap(p.stamina, q.stamina);
  swap(p.age, q.age);
  swap(p.contactRight, q.contactRight);
  swap(p.contactLeft, q.contactLeft);
  swap(p.power, q.power);
  swap(p.wrist, q.wrist);
  swap(p.battingEye, q.battingEye);
  swap(p.speed, q.speed);
  swap(p.baseRunning, q.baseRunning);
  swap(p.stealing, q.stealing);
  swap(p.armStrength, q.armStrength);
  swap(p.throwingSpeed, q.throwingSpeed);
  swap(p.throwingAccuracy, q.throwingAccuracy);
  swap(p.catching, q.catching);
  swap(p.firstStep, q.firstStep);
  swap(p.catcherLead, q.catcherLead);
  swap(p.mental, q.mental);
  swap(p.velocity, q.velocity);
  swap(p.pitchPower, q.pitchPower);
  swap(p.control, q.control);
  swap(p.sharpness, q.sharpness);
  swap(p.quickDelivery, q.quickDelivery);
  for (int k = 0; k < 7; ++k) {
    swap(p.pitchType[k], q.pitchType[k]);
    swap(p.pitchLevel[k], q.pitchLevel[k]);
  }
  swap(p.durability, q.durability);
  swap(p.position, q.position);
  swap(p.hand, q.hand);
  swap(p.proYears, q.proYears);
  swap(p.practice, q.practice);  // the special mark travels with a special player
  swap(p.pictureHandle, q.pictureHandle);
  swap(p.salary, q.salary);
  swap(p.draftRank, q.draftRank);
  SwapText(p.pictureCode, q.pictureCode);
  SwapText(p.fullName, q.fullName);
  SwapText(p.shortName, q.shortName);
  // Each player keeps his season statistics in his new slot.
  const StatsRecord dum = g.seasonStats[a];
  g.seasonStats[a] = g.seasonStats[b];
  g.seasonStats[b] = dum;
}

void SwapWithOffList(GameState& g, int slot, int entry) {
  if (!IsFirstSquadSlot(slot) || entry < 0 || entry >= 3) return;
  const PlayerRecord tmp = g.firstSquad[slot];
  g.firstSquad[slot] = g.offList[entry];
  g.offList[entry] = tmp;
}
