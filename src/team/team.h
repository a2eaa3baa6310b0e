// Team management: the hub with its calendar and day advance, the save of the team files, daily
// practice and growth, the squad screens, line-ups and trade, the coaches and status views, and
// the special-player shop.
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
// One day forward, with month ends and Gregorian leap years. A date whose next day an int cannot
// hold (the day, or the year at a year's end, at 2147483647) stays as it is.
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

// ------------------------------------------------------------------ squads and line-ups

// The screen of squad 1, 2 or 3: its players, the details and practice menu of one of them,
// the moves between squads, the registration of development players, the day advance and (first
// squad) the line-up editor. True when left by "戻る" or the window's close.
bool RunSquadScreen(GameState& g, int squad);

// Exchanges the players of first-squad slots a and b (0..30) field by field, with the two
// slots' season statistics; spare1, spare2, registered and squad stay with the slots.
void SwapPlayers(GameState& g, int a, int b);
// Exchanges the whole record of first-squad slot `slot` (0..30) with off-list entry `entry`
// (0..2); the statistics stay with the slot and no count changes.
void SwapWithOffList(GameState& g, int slot, int entry);

// The starting line-up: ten slots with their players and line-up codes, and the bench. Two
// clicks exchange two players or two codes; T shows the ability card of the player under the
// pointer. Returns on "戻る" or the window's close.
void EditLineup(GameState& g);
// The same with the special players and the off list: a special player takes a line-up or
// bench slot and the player he displaces waits in the off list until the special player leaves
// again; whoever stands in the tenth slot is the pitcher.
void EditLineupWithSpecials(GameState& g);

// The special players with their details; their practice mark is never overwritten.
void ShowSpecialPlayers(GameState& g);

// The trade: one to four players of any squad for one newcomer drawn from the candidate file,
// whose abilities come from the players given away and the partner chosen.
void RunTrade(GameState& g);

// ------------------------------------------------------------------ refusals

// A button that refuses a press says why, in a short line its screen writes in its own place
// and style. Each frame the screen names the button under the pointer (an id of its own, or
// kNoButton), why that button would refuse a press now (null when it would act, or has nothing
// to act on), and whether it is pressed. The line appears with a refused press of that button
// (a press off every button shows nothing), and stays while the pointer rests on the button and
// the reason holds; it goes, as the button's highlight would, once the pointer leaves. A
// refusal plays no sound and waits for nothing.
class RefusalLine {
 public:
  static constexpr int kNoButton = -1;
  void Track(int button, const char* why, bool pressed);
  // Writes the line shown, if any, at (x, y).
  void Draw(int x, int y, int colour, int font) const;

 private:
  int button_ = kNoButton;
  const char* shown_ = nullptr;
};

// ------------------------------------------------------------------ parts of the roster screens

// The colour of a player's name by his natural position.
int PositionColour(int position);

// The summary values of the detail panel, on the unsigned abilities (sums wrap at 32 bits).
struct PlayerSummary {
  std::int32_t contact, power, running, arm, fielding, breaking, other;
};
PlayerSummary SummarizePlayer(const PlayerRecord& p);

// Which lines of the detail panel a screen shows beside the summary: the special-player view
// shows none of them, the trade the profile (hand, position, draft, salary), the squad screens
// also the years and, in the farm squads, the development mark.
enum class PanelLines { kSpecial, kTrade, kFirstSquad, kFarmSquad };
// The detail panel of a player, with the ability details under the pointer at (x, y).
void DrawPlayerPanel(const PlayerRecord& p, PanelLines lines, int x, int y);

// A text the panel draws, and the season statistics lines of a first-squad player.
struct PanelText {
  int x, y;
  std::string text;
};
std::vector<PanelText> SeasonStatsTexts(const PlayerRecord& p, const StatsRecord& s);
void DrawSeasonStats(const PlayerRecord& p, const StatsRecord& s);

// The practice strip of one player and its pitch-drill menu. lastSlot is the last icon slot
// that answers (13 on the squad screens, 12 in the special-player view); without canChange
// the strip marks what is under the pointer and changes nothing.
struct PracticeStrip {
  bool menuOpen = false;
  int lastSlot = 13;
};
// Returns the practice code that a click at (x, y) chooses (or would, without canChange), or -1.
int RunPracticeStrip(PlayerRecord& p, PracticeStrip& strip, int x, int y, bool leftDown, bool canChange);
// The pitch-drill menu closes once the pointer leaves its area.
void ClosePracticeMenuAway(PracticeStrip& strip, int x, int y);

// One squad screen between two frames, and one frame of it after the show (input, drawing,
// rules); false once the screen is left. RunSquadScreen runs these.
struct SquadScreen {
  int squad = 1;
  std::uint8_t che[100] = {};
  bool selected = false;
  PracticeStrip strip;
  int offset = 0;  // rows the list is moved down by the wheel
  RefusalLine refusal;
};
bool SquadScreenFrame(GameState& g, SquadScreen& s);

// ------------------------------------------------------------------ the line-up editors' rules

// The marks the two choices share: items 0..27 the squad slots, 28..30 the special slots,
// 31..33 the off-list entries. all[0] is 1 while no player choice is pending, all[1] while no
// position choice is pending.
struct LineupEditor {
  bool withSpecials = false;
  std::uint8_t che[34] = {};
  int all[2] = {1, 1};
};
enum class LineupTargetKind { kNone, kPlayer, kCode };
struct LineupTarget {
  LineupTargetKind kind = LineupTargetKind::kNone;
  int item = -1;               // the slot, or 31 + j for off-list entry j
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // its box, edges included
};
// The target under the pointer. Slots at or past firstSquadCount are no targets.
LineupTarget LineupTargetAt(const GameState& g, bool withSpecials, int x, int y);
// The click rule of a target under the held left button. True when it exchanged players or
// codes (the screen then waits 150 ms).
bool LineupClick(GameState& g, LineupEditor& e, LineupTargetKind kind, int item);
// The special players standing in the special slots.
int SpecialAreaCount(const GameState& g);
// Whoever stands in the tenth slot pitches: code 1 elsewhere goes back to slot 9 in exchange.
void KeepPitcherOnTenthSlot(GameState& g);
// One frame of an editor after the show; false once it is left.
bool LineupEditorFrame(GameState& g, LineupEditor& e);

// ------------------------------------------------------------------ the trade's arithmetic

enum TradePartner : int { kNoPartner = 0, kPartnerJukai = 1, kPartnerMegane = 2, kPartnerKoinobori = 3 };
// The players chosen to go: one flag per slot of each squad.
struct TradeChoice {
  std::uint8_t first[kFirstSquadSlots] = {};
  std::uint8_t second[kFarmSquadSlots] = {};
  std::uint8_t third[kFarmSquadSlots] = {};
};
// The chosen players in the visiting order: first squad by slot, then second, then third.
std::vector<const PlayerRecord*> TradeGiven(const GameState& g, const TradeChoice& c);

struct TradeTotals {
  std::int32_t velocity = 0;   // VT
  std::int32_t pitching = 0;   // PT
  std::int32_t pitchLevels = 0;  // LT: the seven levels of the last player visited
  std::int32_t mentalBody = 0;   // MT
  std::int32_t catcherLead = 0;  // CT
  std::int32_t salary = 0;       // ST
  std::int32_t field = 0;        // FT
};
TradeTotals SumTradeTotals(const GameState& g, const TradeChoice& c);

struct TradeCandidate {
  char fullName[32] = {};
  char pictureCode[8] = {};  // empty when the file's code cannot name a picture
  char shortName[32] = {};
  int picture = kit::kNoHandle;
};
// A picture code that can be part of a picture's path: 1..7 bytes, no "/", "\" or "..".
bool IsPlainPictureCode(const char* code);
// Reads the candidate file (at most 150 lines) and loads each candidate's picture once. False
// when the file cannot be opened.
bool ReadTradeCandidates(std::vector<TradeCandidate>* out);

// The newcomer built from the totals, the partner and the wanted position (0 "先発",
// 1 "リリーフ", 2 "捕" .. 9 "右"), with the draws in the rows' order.
PlayerRecord BuildNewcomer(const TradeTotals& t, int partner, int wanted, const TradeCandidate& who);
// The first squad's size after the trade, the newcomer included where he would go.
int FirstSquadAfterTrade(const GameState& g, const TradeChoice& c);
// A trade may not leave fewer than ten first-squad players unless it leaves no fewer than now.
bool TradeKeepsFirstSquad(const GameState& g, const TradeChoice& c);
// Removes the chosen players (one pass per squad, the others closing up in order) and puts the
// newcomer into the first squad with room. False, with nothing changed, when no squad could
// take him or the first squad would be left short.
bool ApplyTrade(GameState& g, const TradeChoice& c, const PlayerRecord& newcomer);

// ------------------------------------------------------------------ the special-player shop

// The shop keeper's services for the special players, drawn as a panel over the frame the
// screen last showed (nothing is cleared): "特別選手強化" (one ability chosen at random + 50) for
// 10000万円 and "特別選手コンバート" (a random natural position) for 1000万円. Only records that
// carry the special mark are offered and changed, wherever they stand in the first squad. A held
// click on "決定" buys on every frame, spaced by the purchase's wait. Returns on "戻る" or when the
// window is closed; money and players change in memory only.
void RunSpecialPlayerShop(GameState& g);
