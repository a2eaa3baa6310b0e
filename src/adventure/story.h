// The story's events as data, and the one machinery that runs them: who speaks, the pages of a
// dialogue, the steps of an event (dialogues, story matches, the cut-in, the special-player
// choice) and the trigger that starts it. A writer corrects a scene in its table; the loops in
// story_machinery.cpp never name an event.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "adventure/adventure.h"

namespace story {

// ------------------------------------------------------------------ pages

// Who speaks: the tag drawn at (110,665) above the lines, and whether the window is drawn at
// all. A page names its speaker or keeps the one of the page before.
struct Speaker {
  const char* tag = nullptr;  // "【母親】"; nullptr draws no tag
  bool heroTag = false;       // the tag "【%s】" with the hero's name
  bool hidesWindow = false;   // neither window nor tag (the rival's versus page)
};
inline constexpr Speaker kNoTag{};
inline constexpr Speaker kHeroTag{nullptr, true, false};
inline constexpr Speaker kNoWindow{nullptr, false, true};

// One frame of an actor's face sheet at (7,665), 96 x 96.
struct Face {
  int actor = -1;  // -1: no face
  int frame = 0;
  bool transparent = false;
};

enum class Font : std::uint8_t { k16, k20 };

// A text at its own place: the tag line, announcements, prize money. "%s" stands for the hero's
// name wherever it appears in a line or a text.
struct Text {
  const char* text = nullptr;
  int x = 110, y = 665;
  int colour = 0;
  Font font = Font::k16;
};

// What a page shows besides its face, lines and text.
enum class Show : std::uint8_t {
  kNothing,
  kNameInput,   // the one-line editor at (500,400), 18 bytes, into the hero's name
  kVersus,      // cut-in `cutin` at (240,120), the hero's at (240,504), "ＶＳ" between them
  kWorldMap,    // the world map over everything, a marker of radius 9 at `marker`
  kSurprise,    // the surprise mark above the figure of NPC slot 3
  kChoiceMenu,  // the menu in the window: the page's three lines are its rows
};

// What the story changes. Page actions run on every frame of their page, after it is drawn,
// except those that add a player, which run once per event (before the page's first frame is
// drawn) and only where there is room, and the shop, which opens once over the drawn page.
enum class Do : std::uint8_t {
  kNothing,
  kSetFlag,       // storyFlags[a] := b
  kAddMoney,      // money += a (万円; it may go below zero)
  kOpenCell,      // collisionLayer cell (a, b) of the current map becomes passable
  kPlaceNpc,      // NPC slot a gets the offsets (b, c)
  kStopMusic,     // sounds[a] stops
  kLoopMusic,     // sounds[a] loops from its start
  kPushHero,      // the hero to row a of his column, every person kept on its tile
  kEndAdventure,  // the adventure mode ends (its sounds stopped), nothing saved: a game over
  kJoinSquad,     // once: *record joins squad a (kSecondSquad, kThirdSquad) with its picture
  kFindPlayer,    // the squad (1..3, 0 for none) holding a player named as *record, as the row
  kOpenShop,      // once: the special-player shop over the drawn page
};
struct Action {
  Do what = Do::kNothing;
  int a = 0, b = 0, c = 0;
  const PlayerRecord* record = nullptr;
  const char* picture = nullptr;  // the joining player's picture file
};
constexpr Action SetFlag(int flag, int value) { return {Do::kSetFlag, flag, value}; }
constexpr Action AddMoney(int amount) { return {Do::kAddMoney, amount}; }
constexpr Action OpenCell(int x, int y) { return {Do::kOpenCell, x, y}; }
constexpr Action PlaceNpc(int slot, int offsetX, int offsetY) { return {Do::kPlaceNpc, slot, offsetX, offsetY}; }
constexpr Action StopMusic(int sound) { return {Do::kStopMusic, sound}; }
constexpr Action LoopMusic(int sound) { return {Do::kLoopMusic, sound}; }
constexpr Action PushHeroToRow(int row) { return {Do::kPushHero, row}; }
constexpr Action EndAdventure() { return {Do::kEndAdventure}; }
constexpr Action JoinSquad(int squad, const PlayerRecord* record, const char* picture) {
  return {Do::kJoinSquad, squad, 0, 0, record, picture};
}
// The last squad (first, second, third) with a player of record->fullName becomes the row the
// following pages are chosen by (0 when no squad has him).
constexpr Action FindPlayer(const PlayerRecord* record) { return {Do::kFindPlayer, 0, 0, 0, record}; }
constexpr Action OpenShop() { return {Do::kOpenShop}; }
using Actions = std::array<Action, 6>;

// Choice rows a page belongs to: 0 for every row, else bit r for row r of the last choice menu
// (or of the last search, FindPlayer).
constexpr std::uint8_t Rows(int r) { return static_cast<std::uint8_t>(1u << r); }

// Whether a page is for the player who joined on it, or for the one there was no room for. A
// page's joins run before it is drawn, so its first frame already says which.
enum class Room : std::uint8_t { kAny, kJoined, kNoRoom };

// One page of a dialogue, as a writer reads it: its number, who speaks, the face, up to three
// lines at (110,685), (110,705) and (110,725), a text of its own, what else it shows, and what it
// changes. Several entries may share a number (one per choice row); a number without an entry
// shows the window and its tag only.
struct Page {
  int page = 0;
  const Speaker* speaker = nullptr;  // nullptr keeps the speaker of the page before
  Face face = {};
  std::array<const char*, 3> lines = {};
  Text text = {};
  Show show = Show::kNothing;
  int cutin = 0;                     // kVersus: the opponent's cut-in index
  int markerX = 0, markerY = 0;      // kWorldMap
  Actions actions = {};
  std::uint8_t rows = 0;             // the choice rows this entry is for (Rows); 0 for all
  Room room = Room::kAny;            // after a join on this page: which outcome it is for
};

// A dialogue: pages 0, 1, 2 ... each advanced by Z or Enter and followed by the page wait, until
// the closing page, which is never shown: passing the last shown page runs `onClose`.
// `afterwards` runs after the loop whatever ended it (the window's close too).
struct Dialogue {
  std::span<const Page> pages;
  int closing = 0;
  int pageWait = 150;                // ms
  const Speaker* speaker = nullptr;  // the speaker at the start; nullptr keeps the event's
  bool zeroScroll = false;           // the map drawn as if the hero stood still
  Actions onClose = {};
  std::array<Action, 2> afterwards = {};
};

// ------------------------------------------------------------------ the steps of an event

// A music change: stop one piece, loop another (kNone leaves it).
struct Music {
  static constexpr int kNone = -1;
  int stop = kNone, loop = kNone;
};

// A story match: the opponent's team loaded, the comparison, the watched match. A match whose
// team cannot be loaded, one left early and a practice match end the event there: no result is
// judged, nothing is paid or flagged. (An automatic event so left without its outcome does not
// start again by itself: see RunStoryEvent.)
struct StoryMatch {
  int opponent = 0;             // LoadOpponentTeam index
  bool practice = false;        // nothing after it: the screen is not cleared, the runs not read
  Music afterLoad = {};         // before the comparison
  Music beforeMatch = {};       // after the comparison
  Music afterMatch = {};        // whatever ended the match
  Music ifLeftEarly = {};       // the match left early: what its result dialogue would restore
};

// The full-screen cut-in: the town's music stops, the cut-in's plays once, and the picture stays
// until a click or any input; then the town's music again and a cleared screen.
struct CutIn {
  int GameState::*picture;
  int music;  // an AdventureSound
};

// A candidate of the special-player choice: his row in the box, the line that announces him,
// his record and his picture.
struct Candidate {
  const char* row;
  const char* announcement;
  PlayerRecord record;
  const char* picture;
};
// The choice box: three candidates beside the window, chosen with Up, Down and Z or Enter. With
// no free special slot the refusal dialogue runs instead, and the event ends.
struct ChoiceBox {
  std::span<const Candidate> candidates;  // three
  const char* prompt;
  int chosenFlag;                         // set to 1 once a player is added, or refused
  const Dialogue* refusal;
};

enum class StepKind : std::uint8_t { kDialogue, kStoryMatch, kCutIn, kChoiceBox };
// When a step runs: always, on a story flag's value, or on the last story match's result.
enum class If : std::uint8_t { kAlways, kFlagIs, kWon, kLost };

struct Step {
  StepKind kind = StepKind::kDialogue;
  If when = If::kAlways;
  int flag = 0, value = 0;  // If::kFlagIs
  const Dialogue* dialogue = nullptr;
  StoryMatch match = {};
  const CutIn* cutin = nullptr;
  const ChoiceBox* choice = nullptr;
};
constexpr Step Say(const Dialogue& d) { return {.kind = StepKind::kDialogue, .dialogue = &d}; }
constexpr Step SayIfFlag(int flag, int value, const Dialogue& d) {
  return {.kind = StepKind::kDialogue, .when = If::kFlagIs, .flag = flag, .value = value, .dialogue = &d};
}
constexpr Step SayIfWon(const Dialogue& d) { return {.kind = StepKind::kDialogue, .when = If::kWon, .dialogue = &d}; }
constexpr Step SayIfLost(const Dialogue& d) { return {.kind = StepKind::kDialogue, .when = If::kLost, .dialogue = &d}; }
constexpr Step PlayMatch(StoryMatch m) { return {.kind = StepKind::kStoryMatch, .match = m}; }
constexpr Step ShowCutIn(const CutIn& c) { return {.kind = StepKind::kCutIn, .cutin = &c}; }
constexpr Step Choose(const ChoiceBox& c) { return {.kind = StepKind::kChoiceBox, .choice = &c}; }

// ------------------------------------------------------------------ triggers

constexpr int kAnyFacing = -1;
constexpr int kAnyRow = INT_MAX;
// Tiles x1..x2, y1..y2 (both ends included) and the facing the hero needs there.
struct Area {
  int x1, x2, y1, y2;
  int facing = kAnyFacing;
};
constexpr Area At(int x, int y, int facing) { return {x, x, y, y, facing}; }
// The four tiles beside a figure, each facing it: from below facing up, from the right facing
// left, from above facing down, from the left facing right.
constexpr std::array<Area, 4> AroundFigure(int x, int y) {
  return {{At(x, y + 1, kFacingUp), At(x + 1, y, kFacingLeft), At(x, y - 1, kFacingDown), At(x - 1, y, kFacingRight)}};
}

struct FlagIs {
  int flag = -1;  // -1: no condition
  int value = 0;
};

enum class Kind : std::uint8_t {
  kTalk,  // tested in a standing frame after Z or Enter
  kAuto,  // tested in every frame after the warps
};
struct Trigger {
  Kind kind = Kind::kTalk;
  int map = 0;
  std::span<const Area> areas;
  std::array<FlagIs, 2> flags = {};
  bool needsTalkKey = false;  // an automatic event that also needs Z or Enter in the key table
};

// What starts an event: a sound once from its start and a wait, or the wait first.
struct Cue {
  int sound = Music::kNone;  // an AdventureSound
  int waitMs = 0;
  bool waitFirst = false;
};

struct StoryEvent {
  const char* name;  // for tests and readers
  Trigger trigger;
  Cue cue;
  const Speaker* speaker;  // the selection the first dialogue starts with
  std::span<const Step> steps;
};

// ------------------------------------------------------------------ running them

enum class EventEnd {
  kGoOn,          // the adventure goes on
  kWindowClosed,  // the window closed during the event; the adventure loop ends at its head
  kEndAdventure,  // a game over: the adventure mode ends (its sounds already stopped)
};

// Whether the event's trigger holds now (map, tile and facing, flags, and the key table for an
// event that needs Z or Enter).
bool Triggered(const GameState& gs, const StoryEvent& e, const AdventureFrame& frame);
// Whether the event starts now: its trigger holds, and it is not the automatic event that ended
// without its outcome and waits for the hero to walk off its trigger (once he has, it may start
// again when he walks back in).
bool StartsNow(const GameState& gs, const StoryEvent& e, AdventureFrame& frame);
// Runs the event to its end: its cue, then its steps in order, each step after the first with
// the input held from the one before set aside until released. Its dialogues refill frame.key;
// when it ends, the input still held is ignored until released and the key table is empty, so
// the scene's last key starts nothing more in this frame or the next. An automatic event whose
// story match was left early or whose team failed to load, and whose trigger would hold again,
// steps the hero back one tile out of its trigger, turned away (where that tile is free), and
// waits in frame.unfinished until he has walked off it.
EventEnd RunStoryEvent(GameState& gs, const StoryEvent& e, AdventureFrame& frame);

// Adds a special player into the first of slots 28..30 that does not carry the mark, with his
// picture, and counts him; false (nothing changed) when three are owned or no slot is free.
bool AddSpecialPlayer(GameState& gs, const PlayerRecord& record, const char* picture);
// Appends a player to the second or third squad with his picture; false (nothing changed) when
// the squad is full or is another.
bool JoinSquad(GameState& gs, int squad, const PlayerRecord& record, const char* picture);

// ------------------------------------------------------------------ the events

// The events of the home town, the laboratory, the house and the road (home_events.cpp).
extern const StoryEvent kAdviceGiver, kRoadChallenger, kSendOff, kNameEntry, kProfessor;
extern const StoryEvent kRivalOwner, kMessenger, kEasternSearch, kSpecialChoice;
extern const std::array<Candidate, 3> kCandidates;
// The events of the second town, its houses and bar, and the western road (town_events.cpp),
// and the record of the poor family's son as either contract hires him.
extern const StoryEvent kPoorFamily, kNeighbour, kQuietHouse, kShopKeeperEvent, kThugs, kBarChallenger, kBarRegular;
extern const StoryEvent kOverheardTalk, kFactionFight;
extern const PlayerRecord kHiredContract, kHiredDevelopment;
// The 35 signposts, one event each, in their order of testing (signposts.cpp).
std::span<const StoryEvent> Signposts();

// The events in their order of testing: talk events, then automatic events.
std::span<const StoryEvent* const> TalkEvents();
std::span<const StoryEvent* const> AutomaticEvents();

}  // namespace story
