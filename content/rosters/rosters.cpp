// Content module: rosters. Every team file the game reads, the season texts that go with a new
// game, the coaches and the trade candidates, written from the authored sources in data/.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "generator.h"
#include "platform/detail/encoding.h"
#include "rosters/roster_data.h"
#include "rosters/roster_source.h"

namespace content {
namespace {

using rosters::Layout;
using rosters::Source;
using rosters::U8;

// Picks which of a Source's lists GenerateRosters writes and which count check Sources applies.
enum class Kind { kTeam, kCoaches, kTrade };

struct SourceFile {
  const char* name;          // for messages
  const char8_t* text;       // the embedded source
  const char8_t* output;     // path under the data root
  Kind kind;
  // layout is read only for team files; players is the count Sources enforces.
  Layout layout;
  int players;               // exact player count, 0 for the hero's file
};

// Order matters: Sources parses in this order, and GenerateRosters pairs kSources[i] with the i-th
// parsed source. Among team files only the hero's uses Layout::kPlayer, so it alone gets a header
// line and squad ordering.
const SourceFile kSources[] = {
    {"hero", rosters::kHeroSource, u8"material/ad/save/主人公チーム.txt", Kind::kTeam, Layout::kPlayer, 0},
    {"cpu_first", rosters::kCpuFirstSource, u8"material/ad/save/一軍敵.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"cpu_second", rosters::kCpuSecondSource, u8"material/ad/save/二軍敵.txt", Kind::kTeam, Layout::kCpuFarm, 14},
    {"cpu_third", rosters::kCpuThirdSource, u8"material/ad/save/三軍敵.txt", Kind::kTeam, Layout::kCpuFarm, 14},
    {"team01", rosters::kTeam01Source, u8"material/ad/save/ヒイラギチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team02", rosters::kTeam02Source, u8"material/ad/save/モブチーム1.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team03", rosters::kTeam03Source, u8"material/ad/save/モブチーム2.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team04", rosters::kTeam04Source, u8"material/ad/save/モブチーム3.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team05", rosters::kTeam05Source, u8"material/ad/save/モブチーム4.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team06", rosters::kTeam06Source, u8"material/ad/save/ヒイラギチーム2.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team07", rosters::kTeam07Source, u8"material/ad/save/カスミチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team08", rosters::kTeam08Source, u8"material/ad/save/カザミチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team09", rosters::kTeam09Source, u8"material/ad/save/クロガネチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team10", rosters::kTeam10Source, u8"material/ad/save/ツキシロチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team11", rosters::kTeam11Source, u8"material/ad/save/オボロチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team12", rosters::kTeam12Source, u8"material/ad/save/シラサギチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team13", rosters::kTeam13Source, u8"material/ad/save/ハヅキチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team14", rosters::kTeam14Source, u8"material/ad/save/ユズリハチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team15", rosters::kTeam15Source, u8"material/ad/save/ミクモチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team16", rosters::kTeam16Source, u8"material/ad/save/ナルカミチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"team17", rosters::kTeam17Source, u8"material/ad/save/ミナセチーム.txt", Kind::kTeam, Layout::kOpponent, 14},
    {"coaches", rosters::kCoachesSource, u8"material/ad/save/首脳陣.txt", Kind::kCoaches, Layout::kPlayer, 0},
    {"trade", rosters::kTradeSource, u8"material/ad/adplayer/トレード/トレード候補.txt", Kind::kTrade, Layout::kPlayer, 0},
};

// Texts a new game starts from, written by code: the season's eve (the first day advance plays
// the opening game), no statistics yet, and no special player.
const char8_t kCalendarPath[] = u8"material/ad/save/各種データ.txt";
const char8_t kStatsPath[] = u8"material/ad/save/成績.txt";
const char8_t kSpecialPath[] = u8"material/ad/save/特別選手.txt";
const char8_t kTradeFaceFolder[] = u8"material/ad/adplayer/トレード";

// Prints to stderr and ends the process with status 1, so one bad source stops the whole
// generation.
[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "content: rosters: %s\n", why.c_str());
  std::exit(1);
}

// Every source parsed, checked for what the files' readers and screens rely on.
const std::vector<Source>& Sources() {
  // Parsed and checked once, on the first call from GenerateRosters or RosterFaces. Any failure
  // exits through Fail, so a returned list has passed every check.
  static const std::vector<Source> parsed = [] {
    std::vector<Source> all;
    std::set<std::string> names, codes;
    for (const SourceFile& f : kSources) {
      Source s;
      std::string error;
      if (!rosters::Parse(f.name, U8(f.text), &s, &error)) Fail(error);
      // A zero count skips this check, so the hero's file may hold any number of players.
      if (f.players > 0 && static_cast<int>(s.players.size()) != f.players) {
        Fail(std::string(f.name) + ": needs exactly " + std::to_string(f.players) + " players");
      }
      if (f.kind == Kind::kCoaches && s.coaches.size() != 9) Fail("coaches: needs nine coaches");
      if (f.kind == Kind::kTrade && (s.candidates.size() < 30 || s.candidates.size() > 150)) {
        Fail("trade: needs 30 to 150 candidates");
      }
      // Full names are unique across the files (an event finds a player by his name), and so
      // are the players' picture codes (one face each).
      auto claim = [&](const std::string& name, const std::string& code) {
        // Names and codes are compared as CP932 bytes in one set across all files, players and
        // candidates alike; coaches are not claimed.
        if (!names.insert(name).second) Fail(std::string(f.name) + ": full name used twice: " + kit::Cp932ToUtf8(name));
        if (!codes.insert(code).second) Fail(std::string(f.name) + ": picture code used twice: " + code);
      };
      for (const PlayerRecord& p : s.players) claim(p.fullName, p.pictureCode);
      for (const Source::Candidate& c : s.candidates) claim(c.fullName, c.pictureCode);
      all.push_back(std::move(s));
    }
    return all;
  }();
  return parsed;
}

// The same FNV-1a hash as the parser's, applied to the picture code so each face comes out the
// same on every run.
std::uint32_t Seed(const std::string& code) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : code) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

void GenerateRosters(Output& out) {
  const std::vector<Source>& sources = Sources();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const SourceFile& f = kSources[i];
    const Source& s = sources[i];
    std::string text;
    if (f.kind == Kind::kTeam) {
      // Only the hero's file starts with the two header words.
      if (f.layout == Layout::kPlayer) text += s.header1 + ' ' + s.header2 + "\r\n";
      if (f.layout == Layout::kPlayer) {
        // The hero's file lists the first squad first, then the second and the third.
        for (int squad = 1; squad <= 3; ++squad) {
          // Only squads 1, 2 and 3 are written, each in source order.
          for (const PlayerRecord& p : s.players) {
            if (p.squad == squad) text += rosters::PlayerLine(p, f.layout);
          }
        }
      } else {
        // Opponent and CPU files keep the source order without grouping.
        for (const PlayerRecord& p : s.players) text += rosters::PlayerLine(p, f.layout);
      }
    } else if (f.kind == Kind::kCoaches) {
      for (const CoachRecord& c : s.coaches) text += rosters::CoachLine(c);
    } else {
      for (const Source::Candidate& c : s.candidates) text += rosters::CandidateLine(c);
    }
    out.WriteText(U8(f.output), text);
  }
  out.WriteText(U8(kCalendarPath), "2024 3 31\r\n");
  std::string stats;
  // One zeroed row per record, so the reader finds its full count of rows.
  for (int k = 0; k < kStatsRecords; ++k) stats += "0 0 0 0 0 0 0 0 0 0 0 0 0.000000\r\n";
  out.WriteText(U8(kStatsPath), stats);
  // An empty file stands for no special player.
  out.WriteText(U8(kSpecialPath), "");
}

std::vector<InventoryItem> RosterInventory() {
  std::vector<InventoryItem> items;
  // Lists the same paths GenerateRosters writes, in the same order, without parsing any source.
  for (const SourceFile& f : kSources) items.push_back({InventoryItem::Kind::Text, U8(f.output)});
  for (const char8_t* path : {kCalendarPath, kStatsPath, kSpecialPath}) {
    items.push_back({InventoryItem::Kind::Text, U8(path)});
  }
  return items;
}

std::vector<FaceRequest> RosterFaces() {
  std::vector<FaceRequest> faces;
  // Each face takes the cap and uniform colours of the file it came from. Candidates' faces go
  // into the trade folder and carry no age, and coaches get no face request.
  for (const Source& s : Sources()) {
    for (const PlayerRecord& p : s.players) {
      FaceRequest r;
      r.pictureCode = p.pictureCode;
      r.capRgb = s.capRgb;
      r.uniformRgb = s.uniformRgb;
      r.seed = Seed(r.pictureCode);
      r.age = static_cast<int>(p.age);
      faces.push_back(r);
    }
    for (const Source::Candidate& c : s.candidates) {
      FaceRequest r;
      r.pictureCode = c.pictureCode;
      r.folder = U8(kTradeFaceFolder);
      r.capRgb = s.capRgb;
      r.uniformRgb = s.uniformRgb;
      r.seed = Seed(r.pictureCode);
      faces.push_back(r);
    }
  }
  return faces;
}

}  // namespace content
