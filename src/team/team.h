// Team management: the hub with its calendar and day advance, the save of the team files, daily
// practice and growth, the coaches and status views, and the special-player shop.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/match.h"
#include "state/state.h"

// ------------------------------------------------------------------ the hub

// The hub of team management: date, money, the day's results, the secretary's advice, and the
// way to the squads, the coaches, the trade, the save and the day advance. 0 when left by
// "終了" (the hub's music stopped), -1 when the save failed (after its message), 0 after a
// 150 ms wait when the window was closed. The caller has started the hub's music.
int RunTeamHub(GameState& g);

// The secretary's advice for the current date and record: one block per piece of advice, each
// with its three lines (an empty line is not drawn).
using AdviceBlock = std::array<std::string, 3>;
std::vector<AdviceBlock> HubAdvice(const GameState& g);

// Writes the team file, the calendar and the season statistics (and, with withEventSeen, the
// event-seen flags) as one set: either every file is replaced or none is. True after
// "セーブ完了"; false after the failure message naming the file that could not be written.
bool SaveTeamFiles(GameState& g, bool withEventSeen);

// ------------------------------------------------------------------ calendar and day advance

bool IsLeapYear(int year);
// Game days: the 1st to 3rd, 5th to 7th, 10th to 12th and 14th to 16th of April to September.
bool IsGameDate(int month, int day);
bool IsGameDay(const GameState& g);
// One day forward, with month ends and Gregorian leap years.
void AdvanceDate(GameState& g);
// The day-end hook, run last in every day advance.
void OnDayEnd(GameState& g);
// The one step by which the season moves: practice, the date, and on a game day the three
// squads' games, their counting, growth from playing and income. Only a first-squad game
// played to its end is counted and grows the line-up.
void AdvanceOneDay(GameState& g);
// The same with the skipped match's pacing chosen (kNone for benchmarks and long runs).
void AdvanceOneDay(GameState& g, Pacing pacing);

// ------------------------------------------------------------------ growth

// Every player of the three squads: the decline of those older than 32, then the practice of
// his menu. Returns 0.
int ApplyDailyPractice(GameState& g);
// Growth from the day's games: the first squad's ten line-up slots by their line-up codes
// (only when its game was played to its end), and slots 0..9 of a farm squad of more than ten
// players by their natural positions.
void ApplyGameExperience(GameState& g, bool firstSquadPlayed = true);

// ------------------------------------------------------------------ views

// The coaches of the first and second squads, with the details of the one under the pointer.
void ShowCoaches(GameState& g);

// The hero's face, name and money, until "戻る" is clicked or the window is closed.
void ShowStatus(GameState& state);

// ------------------------------------------------------------------ the special-player shop

// The shop keeper's services for the special players, drawn as a panel over the frame the
// screen last showed (nothing is cleared): "特別選手強化" (one ability chosen at random + 50) for
// 10000万円 and "特別選手コンバート" (a random natural position) for 1000万円. Only records that
// carry the special mark are offered and changed, wherever they stand in the first squad. A held
// click on "決定" buys on every frame, spaced by the purchase's wait. Returns on "戻る" or when the
// window is closed; money and players change in memory only.
void RunSpecialPlayerShop(GameState& g);
