// Putting the special players back into their slots after a line-up edit or a load.
#include <cstring>

#include "state/state.h"

#include "platform/banned.h"

void PutBackSpecialPlayers(GameState& s) {
  const int squadCount = s.firstSquadCount < 0 ? 0
                         : s.firstSquadCount > kFirstSquadOrdinary ? kFirstSquadOrdinary
                                                                   : s.firstSquadCount;
  const int offCount = s.offListCount < 0 ? 0 : s.offListCount > 3 ? 3 : s.offListCount;

  // The regular players waiting in the off list, in the order they were displaced, and the
  // special players waiting there (the editor can exchange a special player into the off list).
  PlayerRecord waiting[3];
  int waitingCount = 0;
  PlayerRecord offSpecials[3];
  int offSpecialCount = 0;
  for (int j = 0; j < 3; ++j) {
    const PlayerRecord& r = s.offList[j];
    if (IsSpecialPlayer(r)) {
      offSpecials[offSpecialCount++] = r;
    } else if (j < offCount && !IsEmptyRecord(r)) {
      waiting[waitingCount++] = r;
    }
  }

  // Special players in squad slots, in slot order: each slot takes back the next waiting
  // regular. A slot among the squad's players that has no one to take back is closed up.
  PlayerRecord found[kFirstSquadOrdinary + 3];
  int foundCount = 0;
  bool drop[kFirstSquadOrdinary] = {};
  int nextWaiting = 0;
  for (int i = 0; i < kFirstSquadOrdinary; ++i) {
    PlayerRecord& r = s.firstSquad[i];
    if (!IsSpecialPlayer(r)) continue;
    found[foundCount++] = r;
    if (i >= squadCount) {
      // A line-up slot past the squad's players (a squad demoted below ten): the special
      // player returns to his own slot and the place is left empty, as it was before him.
      r = EmptyRecord();
      continue;
    }
    if (nextWaiting < waitingCount) {
      r = waiting[nextWaiting++];
    } else {
      drop[i] = true;
    }
  }
  for (int j = 0; j < offSpecialCount; ++j) found[foundCount++] = offSpecials[j];

  // Every regular of slots 0..27 is kept, also one standing in a line-up slot past the squad's
  // players (a special player that entered an empty slot and then changed places with a
  // regular leaves him there): the count is set from what is kept, so the save finds him.
  int kept = 0;
  int used = squadCount;
  for (int i = 0; i < kFirstSquadOrdinary; ++i) {
    if (i < squadCount ? drop[i] : IsEmptyRecord(s.firstSquad[i])) continue;
    if (kept != i) {
      s.firstSquad[kept] = s.firstSquad[i];
      s.seasonStats[kept] = s.seasonStats[i];
    }
    ++kept;
    if (i >= used) used = i + 1;
  }
  for (int i = kept; i < used; ++i) {
    s.firstSquad[i] = EmptyRecord();
    std::memset(&s.seasonStats[i], 0, sizeof(s.seasonStats[i]));
  }
  s.firstSquadCount = kept;

  // Each special player goes to the first special slot not holding one.
  int overflow = 0;
  PlayerRecord left[kFirstSquadOrdinary + 3];
  for (int f = 0; f < foundCount; ++f) {
    int t = kFirstSpecialSlot;
    while (t < kFirstSquadSlots && IsSpecialPlayer(s.firstSquad[t])) ++t;
    if (t < kFirstSquadSlots) {
      s.firstSquad[t] = found[f];
    } else {
      // More special players than special slots (only a damaged save can hold that).
      left[overflow++] = found[f];
    }
  }

  // Regular players still waiting rejoin the squad at its end while there is room: the off
  // list is emptied at the next adventure entry and saved nowhere, so they would be lost there.
  while (nextWaiting < waitingCount && s.firstSquadCount < kFirstSquadOrdinary) {
    s.firstSquad[s.firstSquadCount++] = waiting[nextWaiting++];
  }
  // The off list keeps only those who could not be placed, and the first special players
  // without a slot.
  int offNow = 0;
  for (int j = nextWaiting; j < waitingCount && offNow < 3; ++j) s.offList[offNow++] = waiting[j];
  int unplaced = 0;
  for (; unplaced < overflow && offNow < 3; ++unplaced) s.offList[offNow++] = left[unplaced];
  for (int j = offNow; j < 3; ++j) s.offList[j] = EmptyRecord();
  s.offListCount = offNow;

  // No player line is ever dropped: special players beyond the slots and the off list (only a
  // damaged team file holds that many) stay on as ordinary players (general practice) at the
  // end of the first squad. There is room: the off list takes three, so each one left over came
  // from a squad slot that was closed up above.
  for (; unplaced < overflow && s.firstSquadCount < kFirstSquadOrdinary; ++unplaced) {
    PlayerRecord& r = s.firstSquad[s.firstSquadCount++];
    r = left[unplaced];
    r.practice = kPracticeGeneral;
  }

  // Special players brought in from squad slots of a damaged team file raise the count, so the
  // special view and the adventure save see every one of them.
  int inSlots = 0;
  for (int t = kFirstSpecialSlot; t < kFirstSquadSlots; ++t) inSlots += IsSpecialPlayer(s.firstSquad[t]) ? 1 : 0;
  if (inSlots > s.specialCount) s.specialCount = inSlots;
}
