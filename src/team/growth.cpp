// Daily practice and the decline of veterans, and the growth that playing a game gives: every
// change is one point, won or lost by chance, with one draw per table row in the tables' order.
#include <cstdint>
#include <initializer_list>

#include "team/team.h"

#include "platform/banned.h"

namespace {

using Ability = std::uint32_t PlayerRecord::*;

// K/N: one draw taken modulo N succeeds below K.
struct Chance {
  // Every shown table uses a nonzero n. A zero n marks a Row entry that RaiseByRows skips before
  // anything is drawn.
  int k, n;
};

// Each call consumes exactly one draw. For {9, 100}, the remainders 0 to 8 succeed, which is 9 in
// 100.
bool Roll(Chance c) { return kit::Rand() % c.n < c.k; }

// On one success every listed ability rises by one together, with no upper bound. A pair such as
// both contact sides therefore moves as one.
void Raise(PlayerRecord& p, std::initializer_list<Ability> abilities) {
  for (Ability a : abilities) p.*a += 1;
}

// A decline never takes an ability below 0 (they are counts, and must not wrap).
void Lower(PlayerRecord& p, std::initializer_list<Ability> abilities) {
  for (Ability a : abilities) {
    // Decrements only a field above zero, so a field at 0 loses nothing.
    if (p.*a > 0) p.*a -= 1;
  }
}

// Lets a row raise right and left contact together on a single success.
constexpr Ability kContact[] = {&PlayerRecord::contactRight, &PlayerRecord::contactLeft};

// One row of a growth table: the abilities it moves and its chance in each squad (first,
// second, third; a zero chance means the row does not exist there and draws nothing).
struct Row {
  std::initializer_list<Ability> abilities;
  // Indexed by squad (0 first, 1 second, 2 third). An empty {} value-initialises to n 0, which
  // marks the row as absent in that squad.
  Chance chance[3];
};

// Walks the rows in order, taking at most one draw per row. A row whose chance in this squad has n
// 0 is skipped before Roll, so it consumes no draw. squadIndex must be 0, 1 or 2.
void RaiseByRows(PlayerRecord& p, std::initializer_list<Row> rows, int squadIndex) {
  for (const Row& row : rows) {
    const Chance c = row.chance[squadIndex];
    if (c.n == 0) continue;
    if (Roll(c)) Raise(p, row.abilities);
  }
}

bool IsPitcher(const PlayerRecord& p) { return p.position == kPitcher; }

// ------------------------------------------------------------------ decline past 32

void Decline(PlayerRecord& p) {
  // Each call takes one draw, and on success lowers every listed ability by one.
  const auto lowerOn = [&p](Chance c, std::initializer_list<Ability> abilities) {
    if (Roll(c)) Lower(p, abilities);
  };
  // A pitcher takes six decline draws and loses only pitching abilities. Any other player takes
  // five draws over batting, running and defence.
  if (IsPitcher(p)) {
    lowerOn({5, 100}, {&PlayerRecord::velocity});
    lowerOn({9, 100}, {&PlayerRecord::pitchPower});
    lowerOn({9, 100}, {&PlayerRecord::control});
    lowerOn({9, 100}, {&PlayerRecord::quickDelivery});
    lowerOn({9, 100}, {&PlayerRecord::sharpness});
    lowerOn({1, 100}, {&PlayerRecord::mental});
    return;
  }
  lowerOn({8, 100}, {&PlayerRecord::contactRight, &PlayerRecord::contactLeft});
  // Power is the likeliest decline for a non-pitcher, at 1 in 10 each day.
  lowerOn({1, 10}, {&PlayerRecord::power});
  lowerOn({2, 100}, {&PlayerRecord::baseRunning, &PlayerRecord::stealing});
  lowerOn({9, 100}, {&PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy});
  lowerOn({9, 100}, {&PlayerRecord::catching, &PlayerRecord::firstStep});
}

// ------------------------------------------------------------------ practice by menu

constexpr std::uint32_t kCatcherLeadPracticeCap = 500;

// Picks one of three tables by position (pitcher, catcher, everyone else), then uses the column q.
// For example, a second-squad pitcher draws velocity at 9/1000 and pitchPower at 2/100.
void GeneralPractice(PlayerRecord& p, int q) {
  if (IsPitcher(p)) {
    RaiseByRows(p,
                {
                    {{&PlayerRecord::velocity}, {{6, 1000}, {9, 1000}, {1, 100}}},
                    {{&PlayerRecord::pitchPower}, {{1, 100}, {2, 100}, {6, 100}}},
                    {{&PlayerRecord::control}, {{1, 100}, {2, 100}, {6, 100}}},
                    {{&PlayerRecord::quickDelivery}, {{1, 100}, {2, 100}, {6, 100}}},
                    {{&PlayerRecord::sharpness}, {{1, 100}, {2, 100}, {6, 100}}},
                    {{&PlayerRecord::mental}, {{8, 1000}, {1, 100}, {2, 100}}},
                },
                q);
    return;
  }
  // The catcher table makes five row draws, then one lead draw regardless of the lead's value.
  // Because the check is <= the cap, a lead of 500 can still reach 501.
  if (p.position == kCatcher) {
    RaiseByRows(p,
                {
                    {{kContact[0], kContact[1]}, {{8, 1000}, {8, 1000}, {8, 1000}}},
                    {{&PlayerRecord::power}, {{7, 1000}, {7, 1000}, {7, 1000}}},
                    {{&PlayerRecord::baseRunning, &PlayerRecord::stealing}, {{6, 1000}, {6, 1000}, {6, 1000}}},
                    {{&PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy}, {{1, 100}, {1, 100}, {1, 100}}},
                    {{&PlayerRecord::catching, &PlayerRecord::firstStep}, {{1, 100}, {1, 100}, {1, 100}}},
                },
                q);
    // The lead is rolled every day but only raised up to the cap.
    if (Roll({1, 100}) && p.catcherLead <= kCatcherLeadPracticeCap) p.catcherLead += 1;
    return;
  }
  // Here the third squad's fielding row is 12/100, against 1/100 in the other two squads.
  RaiseByRows(p,
              {
                  {{kContact[0], kContact[1]}, {{1, 100}, {1, 100}, {1, 100}}},
                  {{&PlayerRecord::power}, {{8, 1000}, {8, 1000}, {8, 1000}}},
                  {{&PlayerRecord::baseRunning, &PlayerRecord::stealing}, {{1, 100}, {1, 100}, {1, 100}}},
                  {{&PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy}, {{1, 100}, {1, 100}, {1, 100}}},
                  {{&PlayerRecord::catching, &PlayerRecord::firstStep}, {{1, 100}, {1, 100}, {12, 100}}},
              },
              q);
}

// Gives each of the seven slots holding the drilled type its own 15/100 draw. Slots of other types
// draw nothing.
void PitchDrill(PlayerRecord& p, int type) {
  for (int j = 0; j < 7; ++j) {
    if (p.pitchType[j] == type && Roll({15, 100})) p.pitchLevel[j] += 1;
  }
}

// Ignores the squad and gives each filled slot a 3/1000 draw. Empty slots, marked kNoPitch, draw
// nothing.
void AllPitchesDrill(PlayerRecord& p) {
  for (int j = 0; j < 7; ++j) {
    if (p.pitchType[j] != kNoPitch && Roll({3, 1000})) p.pitchLevel[j] += 1;
  }
}

// q: 0 first squad, 1 second, 2 third.
void Practise(PlayerRecord& p, int q) {
  // Only the strength and general menus check position. Every other menu raises its ability
  // whatever the player's position.
  const int code = p.practice;
  switch (code) {
    case kPracticeGeneral:
      GeneralPractice(p, q);
      return;
    case kPracticeVelocity:
      RaiseByRows(p, {{{&PlayerRecord::velocity}, {{2, 100}, {5, 100}, {7, 100}}}}, q);
      return;
    case kPracticePitchPower:
      RaiseByRows(p, {{{&PlayerRecord::pitchPower}, {{8, 100}, {25, 100}, {5, 10}}}}, q);
      return;
    case kPracticeControl:
      RaiseByRows(p, {{{&PlayerRecord::control}, {{8, 100}, {2, 10}, {5, 10}}}}, q);
      return;
    case kPracticeQuickDelivery:
      RaiseByRows(p, {{{&PlayerRecord::quickDelivery}, {{9, 100}, {15, 1000}, {5, 10}}}}, q);
      return;
    case kPracticeSharpness:
      RaiseByRows(p, {{{&PlayerRecord::sharpness}, {{8, 100}, {12, 100}, {5, 10}}}}, q);
      return;
    case kPracticeMental:
      RaiseByRows(p, {{{&PlayerRecord::mental}, {{10, 50}, {3, 50}, {12, 50}}}}, q);
      return;
    case kPracticeBatting:
      RaiseByRows(p,
                  {
                      {{kContact[0], kContact[1]}, {{9, 100}, {10, 100}, {10, 100}}},
                      {{&PlayerRecord::power}, {{7, 250}, {10, 250}, {10, 250}}},
                  },
                  q);
      return;
    case kPracticeRunning:
      // A single 20% draw raises both running abilities. In the third squad the same success also
      // raises speed.
      if (Roll({10, 50})) {
        Raise(p, {&PlayerRecord::baseRunning, &PlayerRecord::stealing});
        if (q == 2) Raise(p, {&PlayerRecord::speed});
      }
      return;
    case kPracticeThrowing:
      RaiseByRows(p, {{{&PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy}, {{9, 50}, {10, 50}, {10, 50}}}},
                  q);
      return;
    case kPracticeFielding:
      RaiseByRows(p,
                  {
                      {{&PlayerRecord::catching}, {{9, 100}, {10, 100}, {10, 100}}},
                      {{&PlayerRecord::firstStep}, {{9, 100}, {10, 100}, {10, 100}}},
                  },
                  q);
      return;
    case kPracticeCatcherLead:
      // Above the cap the menu trains nothing and draws nothing.
      if (p.catcherLead <= kCatcherLeadPracticeCap && Roll({30, 100})) p.catcherLead += 1;
      return;
    case kPracticeStrength:
      // Pitchers build velocity and pitch power, while other players build power and wrist, each
      // with two row draws.
      if (IsPitcher(p)) {
        RaiseByRows(p,
                    {
                        {{&PlayerRecord::velocity}, {{1, 100}, {3, 100}, {4, 100}}},
                        {{&PlayerRecord::pitchPower}, {{3, 100}, {1, 10}, {12, 100}}},
                    },
                    q);
      } else {
        RaiseByRows(p,
                    {
                        {{&PlayerRecord::power}, {{3, 100}, {8, 100}, {1, 10}}},
                        {{&PlayerRecord::wrist}, {{2, 100}, {6, 100}, {8, 100}}},
                    },
                    q);
      }
      return;
    case kPracticeAllPitches:
      AllPitchesDrill(p);
      return;
    default:
      // Maps the code range onto pitch types starting at 1, so kPracticePitchDrillFirst drills
      // type 1.
      if (code >= kPracticePitchDrillFirst && code <= kPracticePitchDrillLast) {
        PitchDrill(p, code - kPracticePitchDrillFirst + 1);  // 15 slider .. 22 knuckle
      }
      // Every other code (4, 14, above 23, the special mark) trains nothing.
      return;
  }
}

// The comparison is strict, so decline begins at age 33.
constexpr std::uint32_t kDeclineAge = 32;

void PractiseSquad(PlayerRecord* squad, int count, int capacity, int q) {
  // Clamps the count to the array's capacity, so an oversized count never reaches past it. A count
  // of zero or less practises nobody.
  if (count > capacity) count = capacity;
  for (int i = 0; i < count; ++i) {
    PlayerRecord& p = squad[i];
    // The decline is drawn before practice for each player, and players are visited in slot order.
    // This fixes the sequence of draws.
    if (p.age > kDeclineAge) Decline(p);
    Practise(p, q);
  }
}

// ------------------------------------------------------------------ growth from a game

enum class Role { kNone, kPitcher, kCatcher, kFielder, kBatter };

// Any code that is not pitcher, catcher or in the first-base to right-field range maps to kBatter.
// This function never returns kNone.
Role RoleOfCode(int code) {
  if (code == kPitcher) return Role::kPitcher;
  if (code == kCatcher) return Role::kCatcher;
  if (code >= kFirstBase && code <= kRightField) return Role::kFielder;
  return Role::kBatter;
}

// Keeps the draw order contact, power, running, throwing and fielding for both catchers and
// fielders. Pitchers draw only pitching rows.
void GainFromGame(PlayerRecord& p, Role role, int q) {
  switch (role) {
    case Role::kPitcher:
      RaiseByRows(p,
                  {
                      {{&PlayerRecord::pitchPower}, {{4, 1000}, {6, 1000}, {1, 100}}},
                      {{&PlayerRecord::control}, {{6, 1000}, {1, 100}, {2, 100}}},
                      {{&PlayerRecord::quickDelivery}, {{6, 1000}, {1, 100}, {1, 100}}},
                      {{&PlayerRecord::sharpness}, {{6, 1000}, {1, 100}, {2, 100}}},
                      {{&PlayerRecord::mental}, {{1, 100}, {25, 1000}, {1, 100}}},
                  },
                  q);
      return;
    case Role::kCatcher:
      RaiseByRows(p,
                  {
                      {{kContact[0], kContact[1]}, {{7, 1000}, {8, 1000}, {19, 1000}}},
                      {{&PlayerRecord::power}, {{5, 1000}, {6, 1000}, {1, 10}}},
                      {{&PlayerRecord::baseRunning, &PlayerRecord::stealing}, {{7, 1000}, {7, 1000}, {1, 10}}},
                      {{&PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy},
                       {{1, 100}, {13, 1000}, {16, 100}}},
                      {{&PlayerRecord::catching, &PlayerRecord::firstStep}, {{2, 100}, {25, 1000}, {7, 100}}},
                      {{&PlayerRecord::catcherLead}, {{6, 200}, {5, 200}, {12, 100}}},
                  },
                  q);
      return;
    case Role::kFielder:
      RaiseByRows(p,
                  {
                      {{kContact[0], kContact[1]}, {{2, 100}, {3, 100}, {2, 10}}},
                      {{&PlayerRecord::power}, {{6, 1000}, {9, 1000}, {17, 100}}},
                  },
                  q);
      // The fielder's running chance is 3/100, 35/1000 or 2/10 by squad. It takes one draw between
      // the power and throwing rows, and a third-squad success also raises speed.
      if (Roll(q == 0 ? Chance{3, 100} : q == 1 ? Chance{35, 1000} : Chance{2, 10})) {
        Raise(p, {&PlayerRecord::baseRunning, &PlayerRecord::stealing});
        if (q == 2) Raise(p, {&PlayerRecord::speed});
      }
      RaiseByRows(p,
                  {
                      {{&PlayerRecord::throwingSpeed, &PlayerRecord::throwingAccuracy}, {{1, 100}, {3, 100}, {1, 10}}},
                      {{&PlayerRecord::catching, &PlayerRecord::firstStep}, {{2, 100}, {4, 100}, {2, 10}}},
                  },
                  q);
      return;
    case Role::kBatter:
      // Only the first squad has batter rows, so a farm squad's batter draws nothing.
      RaiseByRows(p,
                  {
                      {{kContact[0], kContact[1]}, {{2, 100}, {}, {}}},
                      {{&PlayerRecord::power}, {{7, 1000}, {}, {}}},
                      {{&PlayerRecord::baseRunning, &PlayerRecord::stealing}, {{2, 100}, {}, {}}},
                  },
                  q);
      return;
    case Role::kNone:
      return;
  }
}

// A farm squad gains only when it has more than ten players; the role is the natural position.
void FarmSquadGains(PlayerRecord* squad, int count, int q) {
  // A squad needs eleven or more players to gain. Only slots 0 to 9 gain, each by its own
  // position. A position outside the pitcher to right-field range is skipped without a draw.
  if (count <= 10) return;
  for (int i = 0; i < 10; ++i) {
    const int position = squad[i].position;
    if (position < kPitcher || position > kRightField) continue;
    GainFromGame(squad[i], RoleOfCode(position), q);
  }
}

}  // namespace

// Practises the first, second and third squads in that order. The first squad is capped at
// kFirstSquadOrdinary and the farm squads at kFarmSquadSlots. The function always returns 0.
int ApplyDailyPractice(GameState& g) {
  PractiseSquad(g.firstSquad, g.firstSquadCount, kFirstSquadOrdinary, 0);
  PractiseSquad(g.secondSquad, g.secondSquadCount, kFarmSquadSlots, 1);
  PractiseSquad(g.thirdSquad, g.thirdSquadCount, kFarmSquadSlots, 2);
  return 0;
}

void ApplyGameExperience(GameState& g, bool firstSquadPlayed) {
  // Only the first squad depends on the game being finished. The farm squads gain every time this
  // runs.
  if (firstSquadPlayed) {
    // The line-up decides the role in the first squad; an empty slot of a short squad gains nothing.
    for (int i = 0; i < 10 && i < g.firstSquadCount; ++i) {
      // The first squad's role comes from lineupPositions, not from each player's own position.
      GainFromGame(g.firstSquad[i], RoleOfCode(g.lineupPositions[i]), 0);
    }
  }
  FarmSquadGains(g.secondSquad, g.secondSquadCount, 1);
  FarmSquadGains(g.thirdSquad, g.thirdSquadCount, 2);
}
