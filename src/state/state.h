// The game's records and codes, the one GameState object, the global assets, and the loaders of
// the save texts and the opponent teams.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/kit.h"

// ------------------------------------------------------------------ records

// One player: the hero's squads, the opponent rosters, the special players, the off list and
// the match's working copies all hold this record and copy it whole.
struct PlayerRecord {
  std::int32_t stamina;
  std::int32_t spare1;  // carried through every file and copy; nothing reads it
  std::uint32_t age;
  std::int32_t spare2;  // carried through every file and copy; nothing reads it
  std::uint32_t contactRight;
  std::uint32_t contactLeft;
  std::uint32_t power;
  std::uint32_t wrist;
  std::uint32_t battingEye;
  std::uint32_t speed;
  std::uint32_t baseRunning;
  std::uint32_t stealing;
  std::uint32_t armStrength;
  std::uint32_t throwingSpeed;
  std::uint32_t throwingAccuracy;
  std::uint32_t catching;
  std::uint32_t firstStep;
  std::uint32_t catcherLead;
  std::uint32_t mental;
  std::uint32_t velocity;  // km/h
  std::uint32_t pitchPower;
  std::uint32_t control;  // top of the scale is 1500
  std::uint32_t sharpness;
  std::uint32_t quickDelivery;
  std::int32_t pitchType[7];  // PitchTypeCode per repertoire slot, 0 empty
  std::int32_t pitchLevel[7];
  std::int32_t durability;
  std::int16_t registered;  // 1 registered, 0 development player
  std::int16_t position;    // PositionCode 1..9
  std::int16_t squad;       // SquadCode
  std::int16_t hand;        // HandCode
  std::int16_t proYears;
  std::int32_t practice;       // PracticeCode; kSpecialMark marks a special player
  std::int32_t pictureHandle;  // face picture, set on load, never saved
  std::int32_t salary;         // 万円
  std::int32_t draftRank;      // > 0 draft order, < 0 development draft order, 0 none
  char pictureCode[8];
  char fullName[32];
  char shortName[32];
};
static_assert(sizeof(PlayerRecord) == 256);

// The season statistics of one first-squad slot.
struct StatsRecord {
  std::uint16_t atBats;
  std::uint16_t hits;
  std::uint16_t runsBattedIn;
  std::uint16_t doubles;
  std::uint16_t triples;
  std::uint16_t homeRuns;
  std::uint16_t strikeouts;
  std::uint16_t walks;
  std::uint16_t runsAllowed;
  std::uint16_t hitsAllowed;
  std::uint16_t pitcherStrikeouts;
  std::uint16_t walksAllowed;
  std::uint16_t stolenBases;     // memory only
  std::uint16_t caughtStealing;  // memory only
  double inningsPitched;         // tenths notation: .3 per out
};
static_assert(sizeof(StatsRecord) == 40);

struct CoachRecord {
  std::int16_t squad;  // SquadCode, from the line number in the coaches file
  std::int16_t age;
  std::int32_t manManagement;
  std::int32_t coachingSkill;
  std::int32_t salary;
  char pictureCode[8];
  char fullName[32];
  char shortName[32];
};
static_assert(sizeof(CoachRecord) == 88);

// ------------------------------------------------------------------ codes

enum PositionCode : int {
  kPitcher = 1, kCatcher = 2, kFirstBase = 3, kSecondBase = 4, kThirdBase = 5,
  kShortstop = 6, kLeftField = 7, kCenterField = 8, kRightField = 9, kDesignatedHitter = 10,
};
enum SquadCode : int { kFirstSquad = 1, kSecondSquad = 2, kThirdSquad = 3 };
enum HandCode : int { kRightHanded = 0, kLeftHanded = 1 };
enum PitchTypeCode : int {
  kNoPitch = 0, kSlider = 1, kCurve = 2, kFork = 3, kSinker = 4, kShoot = 5,
  kTwoSeam = 6, kChangeUp = 7, kKnuckle = 8,
};
enum PracticeCode : int {
  kPracticeGeneral = 0, kPracticeVelocity = 1, kPracticePitchPower = 2, kPracticeControl = 3,
  kPracticeQuickDelivery = 5, kPracticeSharpness = 6, kPracticeMental = 7, kPracticeBatting = 8,
  kPracticeRunning = 9, kPracticeThrowing = 10, kPracticeFielding = 11, kPracticeCatcherLead = 12,
  kPracticeStrength = 13, kPracticePitchDrillFirst = 15, kPracticePitchDrillLast = 22,
  kPracticeAllPitches = 23, kSpecialMark = 255,
};
// The story flags the game reads, as indexes into GameState::storyFlags. Each holds 0 until its
// event sets it; the far-map flags belong to maps no warp reaches and no event sets them.
enum StoryFlag : int {
  kFlagRivalMet = 0,         // 0 -> 1: the rival owner has been met
  kFlagSpecialChosen = 1,    // 0 -> 1: a special player has been chosen
  kFlagThugsBeaten = 2,      // 0 -> 1: the thugs in front of the bar are beaten
  kFlagTalkOverheard = 3,    // 0 -> 1: the talk at the bar table has been overheard
  kFlagFactionFight = 4,     // 0 -> 2 -> 3 -> 1: the faction fight on the western road
  kFlagFarMap5 = 5,
  kFlagFarMap6 = 6,
  kFlagSentOff = 7,          // 0 -> 1: the mother has sent the hero off
  kFlagFarMap8 = 8,
  kFlagFarMap9 = 9,
  kFlagFarMap10 = 10,
  kFlagFarMap11 = 11,
  kFlagFarMap = 12,          // the far-map story: companions, the eastern search (needs 2)
  kFlagFarMap13 = 13,
  kFlagFarMap14 = 14,
  kFlagFarMap15 = 15,
  kFlagFarMap16 = 16,
  kFlagFarMap17 = 17,
  kFlagHire = 18,            // 0 -> 1: the poor family's son has been offered a contract
};
enum FacingCode : int { kFacingUp = 0, kFacingLeft = 1, kFacingDown = 2, kFacingRight = 3 };
enum MatchMode : int { kMatchSkip = 0, kMatchWatch = 1, kMatchSuperSkip = 2 };

// Labels the game shows for the codes (index by code; entry 0 unused where codes start at 1).
extern const char* const kPositionLabels[11];       // "投手" .. "ＤＨ"
extern const char* const kPositionShortLabels[11];  // "投" .. "右", "" for the DH
extern const char* const kSquadLabels[4];           // "", "一軍", "二軍", "三軍"
extern const char* const kHandLabels[2];            // "右", "左"
extern const char* const kPitchTypeLabels[9];       // "", "スライダー" .. "ナックル"

// ------------------------------------------------------------------ capacities

constexpr int kFirstSquadSlots = 31;   // 28 ordinary + 3 special
constexpr int kFirstSquadOrdinary = 28;
constexpr int kFirstSpecialSlot = 28;
constexpr int kFarmSquadSlots = 100;
constexpr int kCpuRosterSize = 14;
constexpr int kStatsRecords = 150;
constexpr int kStoryFlags = 19;
constexpr int kNpcSlots = 28;
constexpr int kLayerRows = 80;
constexpr int kLayerColumns = 100;
constexpr int kTileCount = 480;
constexpr int kEventCount = 15;
constexpr int kHeroNameBytes = 18;
constexpr int kMapCount = 44;  // maps are numbered 1..kMapCount

// ------------------------------------------------------------------ the game state

// The whole game while it runs. The entry point owns the one instance; every screen but the
// title menu works on it in place.
struct GameState {
  // ---- adventure pictures
  int imgAdventureBack, imgTeamBack, imgPracticeIcons, imgSurprise, imgSecretary, imgSpeechBox;
  int imgEvent, imgWorldMap, imgTradePartner1, imgTradePartner2, imgTradePartner3, imgThugsCutin;
  int imgPicture1, imgPicture2, imgPicture3, imgPicture4, imgPicture5;
  int imgShade, imgBrainwash, imgHumanWall, imgClear;
  int imgEventListBack, imgEventListButton1, imgEventListButton2;

  // ---- character sheets: walking frames (32 x 32) and faces (96 x 96) per actor (ActorSheetsOf)
  int walkActor0[21], walkActor1[21], walkActor5[21], walkActor8[21], walkActor9[21], walkActor19[21];
  int walkActor2[12], walkActor3[12], walkActor4[12], walkActor6[12], walkActor7[12], walkActor10[12];
  int walkActor21[12], walkActor22[12], walkActor23[12], walkActor40[12], walkActor46[12];
  int walkActor20[12], walkActor15[12], walkActor16[12], walkActor17[12], walkActor50[12];
  int walkActor14[12], walkActor38[12];
  int faceActor0[16], faceActor1[16], faceActor5[16], faceActor8[16], faceActor9[16];
  int faceActor21[16], faceActor40[16], faceActor46[16], faceActor19[16], faceActor20[16];
  int faceActor15[16], faceActor16[16], faceActor17[16], faceActor50[16], faceActor14[16];
  int faceActor38[16];
  int faceActor2[8], faceActor3[8], faceActor4[8], faceActor6[8], faceActor7[8], faceActor10[8];
  int faceActor22[8], faceActor23[8];

  // ---- cut-ins, one per actor (see the constructor for the actor of each entry)
  int cutins[16];

  // ---- adventure sounds, by the AdventureSound indexes below
  int sounds[20];

  // ---- the current map's tiles
  int tileHandles[kTileCount];

  // ---- adventure: map, money, story flags (StoryFlag), the hero and the step under way
  std::int32_t currentMap;
  std::int32_t money;  // 万円, signed, no lower bound
  std::int32_t storyFlags[kStoryFlags];
  std::int32_t heroX, heroY;
  std::int32_t startX, startY;
  std::int32_t npcOffsetX[kNpcSlots], npcOffsetY[kNpcSlots];
  std::uint8_t startFacing;
  std::int32_t isMoving;
  std::int32_t stepDx, stepDy;
  std::int32_t stepCount;

  // ---- the current map's layers, [row][column]
  std::int32_t tileLayer[kLayerRows][kLayerColumns];
  std::int32_t collisionLayer[kLayerRows][kLayerColumns];

  // ---- team: squad sizes, date, line-up, match mode, the last games' runs
  std::uint8_t facing;
  std::int32_t firstSquadCount, secondSquadCount, thirdSquadCount;
  std::int32_t year, month, day;
  std::int32_t lineupPositions[10];
  std::int32_t matchMode;
  std::int32_t ourRuns, oppRuns;
  std::int32_t secondOurRuns, secondOppRuns, thirdOurRuns, thirdOppRuns;

  // ---- the hero's squads and the opponent rosters
  PlayerRecord firstSquad[kFirstSquadSlots];
  PlayerRecord secondSquad[kFarmSquadSlots];
  PlayerRecord thirdSquad[kFarmSquadSlots];
  PlayerRecord cpuFirstSquad[kCpuRosterSize];
  PlayerRecord cpuSecondSquad[kCpuRosterSize];
  PlayerRecord cpuThirdSquad[kCpuRosterSize];

  // ---- season statistics; record k belongs to firstSquad slot k
  StatsRecord seasonStats[kStatsRecords];

  // ---- the opponent rosters' sizes
  std::int32_t cpuFirstSquadCount, cpuSecondSquadCount, cpuThirdSquadCount;

  // ---- pitchers used in the current match: [0] the hero's side, [1] the opponent
  PlayerRecord usedPitchers[2][19];

  // ---- the off list and the special players
  PlayerRecord offList[3];
  std::int32_t specialCount;
  std::int32_t offListCount;

  // ---- coaches: 0..2 first squad, 3..5 second, 6..8 third (batting, pitching, fielding-running)
  CoachRecord coaches[9];

  // ---- team file header, win and loss counters, the hero's name
  char teamHeader1[64];
  char teamHeader2[16];
  std::int32_t firstWins, firstLosses, secondWins, secondLosses, thirdWins, thirdLosses;
  char heroName[20];
  std::int32_t heroNameLength;

  // ---- event-seen flags and the conversion gate
  std::uint8_t eventSeen[kEventCount];
  std::uint8_t convertEnabled;

  // Sets the defaults, loads the adventure pictures, sheets, cut-ins and sounds, and reads the
  // adventure save (a missing one is reported and the defaults kept).
  GameState();
};

// The actors that have character sheets, with their frame arrays in `state` (a GameState, const
// or not) and the sheets' cuts: walking frames three across in walkRows rows, faces four across
// in faceRows rows. In load order; the one table of actors and their arrays.
template <class State>
constexpr auto ActorSheetsOf(State& s) {
  using Frames = decltype(&s.walkActor0[0]);
  struct Sheets {
    int actor;
    Frames walk;
    int walkCount, walkRows;
    Frames face;
    int faceCount, faceRows;
  };
  return std::array<Sheets, 24>{{
      {0, s.walkActor0, 21, 7, s.faceActor0, 16, 4},
      {1, s.walkActor1, 21, 7, s.faceActor1, 16, 4},
      {2, s.walkActor2, 12, 4, s.faceActor2, 8, 2},
      {3, s.walkActor3, 12, 4, s.faceActor3, 8, 2},
      {4, s.walkActor4, 12, 4, s.faceActor4, 8, 2},
      {5, s.walkActor5, 21, 7, s.faceActor5, 16, 4},
      {6, s.walkActor6, 12, 4, s.faceActor6, 8, 2},
      {7, s.walkActor7, 12, 4, s.faceActor7, 8, 2},
      {8, s.walkActor8, 21, 4, s.faceActor8, 16, 4},  // the cut fills the first 12
      {9, s.walkActor9, 21, 4, s.faceActor9, 16, 4},
      {10, s.walkActor10, 12, 4, s.faceActor10, 8, 2},
      {21, s.walkActor21, 12, 4, s.faceActor21, 16, 4},
      {22, s.walkActor22, 12, 4, s.faceActor22, 8, 2},
      {23, s.walkActor23, 12, 4, s.faceActor23, 8, 2},
      {40, s.walkActor40, 12, 4, s.faceActor40, 16, 4},
      {46, s.walkActor46, 12, 4, s.faceActor46, 16, 4},
      {19, s.walkActor19, 21, 7, s.faceActor19, 16, 4},
      {20, s.walkActor20, 12, 4, s.faceActor20, 16, 4},
      {15, s.walkActor15, 12, 4, s.faceActor15, 16, 4},
      {16, s.walkActor16, 12, 4, s.faceActor16, 16, 4},
      {17, s.walkActor17, 12, 4, s.faceActor17, 16, 4},
      {50, s.walkActor50, 12, 4, s.faceActor50, 16, 4},
      {14, s.walkActor14, 12, 4, s.faceActor14, 16, 4},
      {38, s.walkActor38, 12, 4, s.faceActor38, 16, 4},
  }};
}

// Indexes into GameState::sounds.
enum AdventureSound : int {
  kSndTalk = 0, kSndDoorOpen = 1, kSndDoorClose = 2, kSndNotice = 3, kSndPowerUp = 4,
  kSndClapping = 5, kSndCutter = 6, kBgmThugsCutin = 7, kBgmSinano = 8, kBgmTw055 = 9,
  kBgmChocolate = 10, kBgmOutdoor = 11, kBgmIndoor = 12, kBgmClosedSquare = 13,
  kBgmShipJourney = 14, kBgmCatalogue = 15, kBgmRivalMatch = 16, kBgmFactionMatch = 17,
  kBgmDragonDance = 18, kBgmTeamHub = 19,
};

// ------------------------------------------------------------------ new game, save texts, teams

// The game's save texts and binary saves (relative store paths, CP932).
extern const char kAdventureSavePath[];   // "./material/ad/data.bin"
extern const char kEventSeenPath[];       // "./material/save/データ.bin"
extern const char kTeamFilePath[];        // "./material/ad/save/主人公チーム.txt"
extern const char kCalendarFilePath[];    // "./material/ad/save/各種データ.txt"
extern const char kSpecialPlayersPath[];  // "./material/ad/save/特別選手.txt"
extern const char kSeasonStatsPath[];     // "./material/ad/save/成績.txt"
extern const char kCoachesFilePath[];     // "./material/ad/save/首脳陣.txt"
constexpr int kOpponentTeams = 18;        // LoadOpponentTeam indexes 0..17

// Tells the player that a save was committed but the disk refused to put every file in place:
// the next start finishes it. Both saves (the hub's and the adventure's) say it in these words.
void ShowSaveFinishedLater();

inline bool IsSpecialPlayer(const PlayerRecord& r) { return r.practice == kSpecialMark; }
// The record the line-up editor leaves in a vacated slot: empty texts, every number 0.
inline bool IsEmptyRecord(const PlayerRecord& r) {
  return r.fullName[0] == 0 && r.shortName[0] == 0 && r.pictureCode[0] == 0;
}
inline PlayerRecord EmptyRecord() {
  PlayerRecord r;
  std::memset(&r, 0, sizeof(r));
  return r;
}

// The title's "はじめから": start position, map, money, story flags, name and line-up codes back to
// a new game's values. The team is left as the save texts hold it.
void StartNewGame(GameState& state);

// Loads the team, date, special players, statistics, coaches and the three opponent squads from
// the save texts, empties the off list and loads the hero's players' faces. False (after its
// message, where the file could not be opened) when a file is missing or the calendar is empty.
bool LoadSaveTexts(GameState& state);

// Returns special players standing in squad slots 0..27 or waiting in the off list to the special
// slots 28..30, and the regular players waiting in the off list to the squad slots the specials
// held. Afterwards no slot 0..27 holds a special player, none is lost or doubled, and no empty
// record stands among the squad's players.
void PutBackSpecialPlayers(GameState& state);

// Reads opponent team 0..17 into cpuFirstSquad with its faces; team 0 (the pennant opponent)
// also puts the special players back. True after loading or for an index outside 0..17; false,
// after its message, when the team's file cannot be opened.
bool LoadOpponentTeam(GameState& state, int teamIndex);

// The adventure save "./material/ad/data.bin", 137 + N bytes for a name of N bytes. Encoding
// measures heroName (at most 18 bytes) into heroNameLength first. Reading puts the saved tile and
// facing into startX, startY and startFacing; a damaged save (too short, a name length outside
// 0..18, a map outside 1..kMapCount, a facing above 3, a tile outside -1..100) changes nothing
// and gives false.
std::vector<std::uint8_t> EncodeAdventureSave(GameState& state);
bool ReadAdventureSave(const std::vector<std::uint8_t>& bytes, GameState& state);
// The special players' file: the PlayerLine of every special player, first-squad slots 0..30
// first, then the off list, at most specialCount lines.
void WriteSpecialPlayers(kit::TextWriter& out, const GameState& state);

// The save-text line layouts. A player line carries 50 fields; the opponent files leave out
// draftRank (49 fields) and the farm opponent squads also salary and proYears (47).
enum class PlayerLayout { Player, Opponent, CpuFarmSquad };
// Each reader reads one record's fields in its layout's order and returns the number stored, or
// kit::kEndOfFile when the file ended before the first. Fields a line does not carry, and fields
// that do not parse, keep their values.
int ReadPlayerLine(int file, PlayerRecord& record, PlayerLayout layout = PlayerLayout::Player);
int ReadStatsLine(int file, StatsRecord& record);
int ReadCoachLine(int file, CoachRecord& record);
// Writers of the layouts that the game saves: one line each, fields separated by single blanks.
void WritePlayerLine(kit::TextWriter& out, const PlayerRecord& record);
void WriteStatsLine(kit::TextWriter& out, const StatsRecord& record);

// ------------------------------------------------------------------ global assets

// Pictures, sounds and fonts loaded once at start-up and used by every screen.
struct GlobalAssets {
  int imgToveBack = -1, imgMenuBack = -1, imgLineupBack = -1, imgLineupEditBack = -1;
  int imgGround = -1, imgPitcher = -1, imgBatter = -1;
  int imgBaseEmpty = -1, imgBase1 = -1, imgBase2 = -1, imgBase3 = -1;
  int imgBase12 = -1, imgBase13 = -1, imgBase23 = -1, imgBase123 = -1;
  int imgForestBack = -1, imgResultBack = -1, imgResultDetailBack = -1, imgBall = -1;
  int imgTacticsMenu = -1, imgBillowsBack = -1, imgHit1 = -1, imgHit2 = -1, imgHit3 = -1;
  int imgPramBack = -1;
  int sndClick = -1, sndSwingMiss = -1, sndHit = -1, sndFoul = -1, sndHomeRun = -1;
  int sndCatch = -1, sndPitcherChange = -1, bgmOpening = -1;
  int fontDefault16 = -1, fontPop30 = -1, fontDefault20 = -1, fontDefault12 = -1;
  int fontDefault16Thick = -1;
  std::int32_t bootCount = 0;
};
extern GlobalAssets gAssets;

// The colour of a highlight drawn again over black text. The game's red, 0xFF0000, reads as
// 0x0000 on the 565 screen, as black as the text it marks, and would show nothing; this is the
// red it names.
constexpr int kHighlightOverBlack = 0xF800;
