// The match engine (one game of the first squad against cpuFirstSquad, pitch by pitch), the
// skipped match and the quick result. The engine draws nothing: a view plays pitches through
// PlayPitch and shows what each PitchReport says.
#pragma once

#include <cstdint>

#include "state/state.h"

// ------------------------------------------------------------------ box score and codes

constexpr int kSides = 2;            // 0 the player's team (always bats first), 1 the opponent
constexpr int kBattingSlots = 9;
constexpr int kInnings = 9;
constexpr int kPaRows = 24;           // rows 9..23 are never written
constexpr int kPaColumns = 30;        // plate appearances stored per batting slot
constexpr int kPitcherEntries = 19;   // pitchers per side and game (starter + 18 changes)
constexpr int kWorkingRoster = 28;

// The result of one plate appearance (0 = none). A hit is 3 + 4 x direction + kind.
enum PlateAppearanceCode : int {
  kPaNone = 0,
  kStrikeoutLooking = 1, kStrikeoutSwinging = 2,
  kSingleLeft = 3, kDoubleLeft = 4, kTripleLeft = 5, kHomeRunLeft = 6,
  kSingleCenter = 7, kDoubleCenter = 8, kTripleCenter = 9, kHomeRunCenter = 10,
  kSingleRight = 11, kDoubleRight = 12, kTripleRight = 13, kHomeRunRight = 14,
  kWalk = 15,
  kGroundOutFirst = 16, kGroundOutSecond = 17, kGroundOutThird = 18, kGroundOutShort = 19,
  kFlyOutLeft = 20, kFlyOutCenter = 21, kFlyOutRight = 22,
  kErrorFirst = 23, kErrorSecond = 24, kErrorThird = 25, kErrorShort = 26,
  kErrorLeft = 27, kErrorCenter = 28, kErrorRight = 29,
};
// "見三振" .. "右失", indexed by code; entry 0 is "".
extern const char* const kPlateAppearanceLabels[30];

// The box score of one match; [side], [batting slot 0..8], [pitcher index 0..18].
struct BoxScore {
  std::int32_t runs[kSides];
  std::int32_t inningRuns[kSides][kInnings];
  std::uint16_t paResult[kSides][kPaRows][kPaColumns];
  std::uint8_t paInning[kSides][kPaRows][kPaColumns];
  std::uint32_t inning : 5;     // current inning, from 1
  std::uint32_t endInning : 4;  // the inning at which the game is over (10)
  std::uint8_t topHalf;         // 1 while side 0 bats
  std::int32_t atBats[kSides][kBattingSlots];
  std::int32_t hits[kSides][kBattingSlots];
  std::int32_t runsBattedIn[kSides][kBattingSlots];
  std::int32_t strikeouts[kSides][kBattingSlots];
  std::int32_t walks[kSides][kBattingSlots];
  std::int32_t homeRuns[kSides][kBattingSlots];
  std::uint16_t pitcherIndex[kSides];  // 0 the starter, +1 per change
  std::uint16_t runsAllowed[kSides][kPitcherEntries];
  std::uint16_t pitches[kSides][kPitcherEntries];
  std::uint16_t hitsAllowed[kSides][kPitcherEntries];
  std::uint16_t pitcherStrikeouts[kSides][kPitcherEntries];
  std::uint16_t walksAllowed[kSides][kPitcherEntries];
  std::uint16_t stolenBases[kSides][kPitcherEntries];  // by the runner's working-roster slot
  double inningsPitched[kSides][kPitcherEntries];      // tenths notation: .3 per out
};

// The engine's working state for one game. Nothing of it outlives the game except what
// FinishMatch stores.
struct MatchState {
  PlayerRecord temporary[kWorkingRoster];  // side 0: copies of firstSquad slots 0..27
  PlayerRecord enemytemp[kWorkingRoster];  // side 1: cpuFirstSquad, then cpuSecondSquad
  BoxScore score;
  std::int32_t turn[kSides];   // batting-order position 1..9; the batter is slot turn - 1
  std::uint8_t dB[3];          // first, second, third occupied
  std::int32_t dBr[3];         // working-roster slot of the runner on each base
  std::int32_t henka[kSides];  // breaking-ball total of each side's current pitcher
  std::uint8_t d3A[kPaRows], d3B[kPaRows];  // plate appearances so far per batting slot
  std::int32_t dh[kSides];                  // designated hitter: always 1
  std::int32_t benchmuch[kSides];           // bench size; the bench starts at slot 10
  std::int32_t strikeCount, ballCount, outCount;
  PlayerRecord tmp;  // scratch for swapping two roster records

  // The engine's own lookups: the slot (0..8) that fields each position per side, -1 for
  // nobody, and the catcher's slot (the last position-2 slot).
  std::int8_t fielderSlot[kSides][10];
  std::int8_t catcherSlot[kSides];
};

// ------------------------------------------------------------------ one pitch

// The two forms differ only in the blow-out rule's values.
enum class MatchForm { kWatched, kSkipped };

enum class PitchOutcome : int {
  kBall,               // balls 1..3
  kWalk,               // the fourth ball
  kCalledStrike,       // not the third
  kStrikeoutLooking,
  kSwingingStrike,     // not the third (in or out of the zone)
  kStrikeoutSwinging,
  kFoul,
  kWeakGrounder,       // 凡打: an out, runners hold
  kHit,                // a ball in play that fell in, or a chased single
  kFieldedOut,         // a ball in play fielded for an out
  kError,              // a ball in play the fielder dropped
};

// What one pitch did, for a view's banners, sounds and pictures.
struct PitchReport {
  int batterSide = 0;
  int batterSlot = 0;
  int dx = 0, dy = 0;  // the pitch's offset from the aim point
  bool inZone = false;
  bool chased = false;
  PitchOutcome outcome = PitchOutcome::kBall;
  int hitKind = 0;     // kHit: 0 single, 1 double, 2 triple, 3 home run
  int direction = 0;   // kHit, kFieldedOut, kError: 0 left, 1 centre, 2 right
  int fielder = 0;     // ball in play: PositionCode of the fielder who played it, else 0
  int stealResult = 0; // the steal that took effect on this pitch: 0 none, 1 stolen, 2 caught
  int code = 0;        // PlateAppearanceCode stored by this pitch, 0 when the PA goes on
  int runs = 0;        // runs scored on this pitch
};

// ------------------------------------------------------------------ engine steps

// Sets up the game from the first squad, lineupPositions and the opponent roster. Line-up
// slots at or beyond a side's player count stand empty (a blank record bats and fields there);
// a line-up without code 1 takes the tenth slot as its pitcher.
void StartMatch(GameState& g, MatchState& m);

// The opponent's pitcher-change test, made before every pitch of a top half: -1, or the bench
// row (0..) whose pitcher comes in. Draws one number always and a second on a change.
int RivalPitcherRoll(GameState& g, MatchState& m);
// Brings bench row `row` of side 1 in as its pitcher (the outgoing one leaves the game).
void ChangeRivalPitcher(GameState& g, MatchState& m, int row);
// Both of the above; true when the opponent changed its pitcher.
bool RivalPitcherCheck(GameState& g, MatchState& m);

// Plays one pitch for the side at bat, with the ball in play and the runners.
PitchReport PlayPitch(GameState& g, MatchState& m, MatchForm form);

// After every pitch: updates the line score and tells whether the game is over.
bool EndOfPitch(MatchState& m);

// The normal end: season statistics of the first squad's line-up and the runs of both sides.
void FinishMatch(GameState& g, const MatchState& m);

// The player's substitutions (the watched form offers them). Bench row k is temporary[10 + k].
// PinchHit while side 0 bats; ChangePitcher while side 1 bats. False (nothing changed) for a
// row the bench does not hold.
bool PinchHit(GameState& g, MatchState& m, int k);
bool ChangePitcher(GameState& g, MatchState& m, int k);
// The slot of side 0's pitcher for ChangePitcher: the line-up slot coded 1 (the last one), slot 9
// when none is; the slot the game's pitcher starts from and whose season record he fills. A
// natural pitcher batting as the DH is never the one taken out.
int PitcherSlot(const GameState& g);

// ------------------------------------------------------------------ the forms

enum class MatchEnd {
  kFinished,   // played to its end: FinishMatch stored the statistics and both run totals
  kLeftEarly,  // the window closed: no runs stored, nothing to judge
};

enum class Pacing {
  kShowEachPitch,  // the skipped match as the hub plays it: one show and pump per pitch
  kNone,           // the same game without showing or pumping (benchmarks and calibration)
};

// The skipped form on a state the caller keeps (to read the box score afterwards).
MatchEnd PlaySkippedMatch(GameState& g, MatchState& m, Pacing pacing);
// The skipped match: the first squad's game without display or input.
MatchEnd SimulateMatch(GameState& g);
// The skipped match without its per-pitch show and pump: the same rules and draws.
MatchEnd SimulateMatchUnpaced(GameState& g);

// ------------------------------------------------------------------ quick result

struct QuickScore {
  int ours = 0;
  int theirs = 0;
};

// The quick result's strength of one player: the thirteen abilities it compares.
std::int32_t QuickStrength(const PlayerRecord& p);
// The run totals for a strength difference (ours minus theirs); draws one number in the
// bands that use it.
QuickScore QuickScoreForDifference(std::int32_t d);
// Decides the game of one squad (kFirstSquad, kSecondSquad or kThirdSquad) against its CPU
// squad from three players drawn a side, and stores the two run totals. A squad with no
// players draws nothing and scores 0 - 0.
QuickScore QuickResult(GameState& g, SquadCode squad);

// ------------------------------------------------------------------ the watched match and its screens

// The watched form on a state the caller keeps: every pitch drawn, the waits for input, the
// tactics menu and substitutions, the ability card on T, and the result screen at a normal end.
// kLeftEarly after Escape or the window's close: no runs or end-of-game statistics are stored.
MatchEnd PlayWatchedMatch(GameState& g, MatchState& m);
// The watched match: the first squad's game played on screen.
MatchEnd WatchMatch(GameState& g);

// The result screen of a game played to its end: the line score and a detail page per side.
void ShowMatchResult(GameState& g, const BoxScore& score);

// ------------------------------------------------------------------ the ability card

// The card of one player: team 0 firstSquad[slot] (0..30), team 1 cpuFirstSquad[slot] (0..13).
// It runs until Backspace (after a 150 ms wait) or the window's close. Any other team or slot
// returns at once; a slot past its squad's players shows an empty card.
void DrawAbilityCard(GameState& g, int slot, int team);

// The colour of an ability, a summary value or a pitch level by its band of 500 (colour 0
// below 0; the top band from 6000 on), and of a velocity by its km/h band.
int AbilityBandColour(std::int64_t value);
int VelocityBandColour(std::int64_t kmh);

// What the card shows, computed once when it opens.
struct AbilityCardView {
  bool valid = false;          // a team and slot the card can show
  bool pitcherLayout = false;
  PlayerRecord player{};       // a copy; an empty record for a slot past the squad
  std::int32_t summary[6] = {};  // 巧打, パワー, 走塁, 肩, 守備, その他
  std::int32_t pitchAverage = 0;  // over the repertoire slots with a level
  int listed = 0;                 // the pitches shown under 変化球: slots whose type is 1..8
  int listedType[7] = {}, listedLevel[7] = {};
};
AbilityCardView MakeAbilityCardView(const GameState& g, int slot, int team);

// ------------------------------------------------------------------ the pre-match comparison

// The four sums a player is graded by (abilities added as unsigned values, halved and quartered
// by shifting, kept as signed ints): 打 batting, 走 running, 守 fielding, 投 pitching.
struct MatchupSums {
  std::int32_t batting = 0, running = 0, fielding = 0, pitching = 0;
};
MatchupSums MatchupSumsOf(const PlayerRecord& r);
// The grade of a sum, "Ａ" (6501 and above) to "Ｎ" (500 and below), with its colour.
struct MatchupGradeLabel {
  const char* label;
  int colour;
};
MatchupGradeLabel MatchupGrade(std::int32_t sum);

// Before a story match: the player's ten line-up players on one page, then the opponent's first
// ten, each page until a click or any input. Reads the state only; plays no sound.
void ShowMatchup(const GameState& g);
