// The save-text line layouts (player, statistics, coach lines): one field table each, read and
// written through the same table so the order lives in one place.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "state/state.h"

#include "platform/banned.h"

namespace {

// How a field is stored in its record; UInt16 is read like a 16-bit %d and written unsigned.
enum class Kind { Int32, Int16, UInt16, UInt32, Double, String };

struct LineField {
  Kind kind;
  std::size_t offset;
  std::size_t capacity;  // strings: bytes of the field, terminator included
};

#define NUM(record, kind, member) LineField{Kind::kind, offsetof(record, member), 0}
#define STR(record, member) LineField{Kind::String, offsetof(record, member), sizeof(record::member)}

// PlayerLine, fields 1..50 in file order.
constexpr LineField kPlayerLine[] = {
    STR(PlayerRecord, fullName),
    STR(PlayerRecord, pictureCode),
    STR(PlayerRecord, shortName),
    NUM(PlayerRecord, Int32, spare1),
    NUM(PlayerRecord, UInt32, age),
    NUM(PlayerRecord, Int16, registered),
    NUM(PlayerRecord, Int32, spare2),
    NUM(PlayerRecord, Int16, position),
    NUM(PlayerRecord, UInt32, contactRight),
    NUM(PlayerRecord, UInt32, contactLeft),
    NUM(PlayerRecord, UInt32, power),
    NUM(PlayerRecord, UInt32, wrist),
    NUM(PlayerRecord, UInt32, battingEye),
    NUM(PlayerRecord, UInt32, speed),
    NUM(PlayerRecord, UInt32, baseRunning),
    NUM(PlayerRecord, UInt32, stealing),
    NUM(PlayerRecord, UInt32, armStrength),
    NUM(PlayerRecord, UInt32, throwingSpeed),
    NUM(PlayerRecord, UInt32, throwingAccuracy),
    NUM(PlayerRecord, UInt32, catching),
    NUM(PlayerRecord, UInt32, firstStep),
    NUM(PlayerRecord, UInt32, catcherLead),
    NUM(PlayerRecord, UInt32, mental),
    NUM(PlayerRecord, UInt32, velocity),
    NUM(PlayerRecord, UInt32, pitchPower),
    NUM(PlayerRecord, UInt32, control),
    NUM(PlayerRecord, Int32, stamina),
    NUM(PlayerRecord, UInt32, sharpness),
    NUM(PlayerRecord, UInt32, quickDelivery),
    NUM(PlayerRecord, Int32, pitchType[0]),
    NUM(PlayerRecord, Int32, pitchLevel[0]),
    NUM(PlayerRecord, Int32, pitchType[1]),
    NUM(PlayerRecord, Int32, pitchLevel[1]),
    NUM(PlayerRecord, Int32, pitchType[2]),
    NUM(PlayerRecord, Int32, pitchLevel[2]),
    NUM(PlayerRecord, Int32, pitchType[3]),
    NUM(PlayerRecord, Int32, pitchLevel[3]),
    NUM(PlayerRecord, Int32, pitchType[4]),
    NUM(PlayerRecord, Int32, pitchLevel[4]),
    NUM(PlayerRecord, Int32, pitchType[5]),
    NUM(PlayerRecord, Int32, pitchLevel[5]),
    NUM(PlayerRecord, Int32, pitchType[6]),
    NUM(PlayerRecord, Int32, pitchLevel[6]),
    NUM(PlayerRecord, Int32, durability),
    NUM(PlayerRecord, Int16, squad),
    NUM(PlayerRecord, Int32, practice),
    NUM(PlayerRecord, Int32, salary),
    NUM(PlayerRecord, Int16, hand),
    NUM(PlayerRecord, Int32, draftRank),
    NUM(PlayerRecord, Int16, proYears),
};
static_assert(std::size(kPlayerLine) == 50);

// Field numbers (1-based, as in kPlayerLine) that a shorter variant leaves out.
constexpr int kSalaryField = 47, kDraftRankField = 49, kProYearsField = 50;

bool Carries(PlayerLayout layout, int fieldNumber) {
  switch (layout) {
    case PlayerLayout::Player:
      return true;
    case PlayerLayout::Opponent:
      return fieldNumber != kDraftRankField;
    case PlayerLayout::CpuFarmSquad:
      return fieldNumber != kSalaryField && fieldNumber != kDraftRankField && fieldNumber != kProYearsField;
  }
  return true;
}

// StatsLine: the twelve counters and the innings; the stealing counters are not in the file.
constexpr LineField kStatsLine[] = {
    NUM(StatsRecord, UInt16, atBats),
    NUM(StatsRecord, UInt16, hits),
    NUM(StatsRecord, UInt16, runsBattedIn),
    NUM(StatsRecord, UInt16, doubles),
    NUM(StatsRecord, UInt16, triples),
    NUM(StatsRecord, UInt16, homeRuns),
    NUM(StatsRecord, UInt16, strikeouts),
    NUM(StatsRecord, UInt16, walks),
    NUM(StatsRecord, UInt16, runsAllowed),
    NUM(StatsRecord, UInt16, hitsAllowed),
    NUM(StatsRecord, UInt16, pitcherStrikeouts),
    NUM(StatsRecord, UInt16, walksAllowed),
    NUM(StatsRecord, Double, inningsPitched),
};

// CoachLine: coachingSkill comes before manManagement in the file; squad is not in it.
constexpr LineField kCoachLine[] = {
    STR(CoachRecord, fullName),
    STR(CoachRecord, pictureCode),
    STR(CoachRecord, shortName),
    NUM(CoachRecord, Int16, age),
    NUM(CoachRecord, Int32, coachingSkill),
    NUM(CoachRecord, Int32, manManagement),
    NUM(CoachRecord, Int32, salary),
};

#undef NUM
#undef STR

kit::Field ToKit(const LineField& f, void* record) {
  void* target = static_cast<char*>(record) + f.offset;
  switch (f.kind) {
    case Kind::Int32:
      return {kit::Field::Kind::Int32, target, 0};
    case Kind::Int16:
    case Kind::UInt16:  // same 16 bits, read as %d
      return {kit::Field::Kind::Int16, target, 0};
    case Kind::UInt32:
      return {kit::Field::Kind::UInt32, target, 0};
    case Kind::Double:
      return {kit::Field::Kind::Double, target, 0};
    case Kind::String:
      break;
  }
  return {kit::Field::Kind::String, target, f.capacity};
}

// Reads the fields one token each, in table order; carried(i) says whether field i is in the line.
template <std::size_t N, typename Carried>
int ReadTable(int file, const LineField (&table)[N], void* record, Carried carried) {
  int stored = 0;
  bool first = true;
  for (std::size_t i = 0; i < N; ++i) {
    if (!carried(static_cast<int>(i) + 1)) continue;
    int r = kit::ReadFields(file, {ToKit(table[i], record)});
    if (r == kit::kEndOfFile) return first ? kit::kEndOfFile : stored;
    first = false;
    stored += r;
  }
  return stored;
}

// The reader splits on blanks and line ends, so a name is written as one token: at most the
// bytes its field can hold back (a record never terminated included), without blanks, CR or LF
// (they never occur as the second byte of a two-byte character), and "－" when nothing is left.
void WriteToken(kit::TextWriter& out, const char* field, std::size_t capacity) {
  char token[64];
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < capacity && field[i] != 0 && n + 1 < sizeof(token); ++i) {
    if (field[i] != ' ' && field[i] != '\r' && field[i] != '\n') token[n++] = field[i];
  }
  token[n] = 0;
  out.Printf("%s", n == 0 ? "－" : token);
}

template <std::size_t N>
void WriteTable(kit::TextWriter& out, const LineField (&table)[N], const void* record) {
  for (std::size_t i = 0; i < N; ++i) {
    const char* p = static_cast<const char*>(record) + table[i].offset;
    const char* sep = i == 0 ? "" : " ";
    switch (table[i].kind) {
      case Kind::Int32:
        out.Printf("%s%d", sep, *reinterpret_cast<const std::int32_t*>(p));
        break;
      case Kind::Int16:
        out.Printf("%s%d", sep, *reinterpret_cast<const std::int16_t*>(p));
        break;
      case Kind::UInt16:
        out.Printf("%s%u", sep, static_cast<unsigned>(*reinterpret_cast<const std::uint16_t*>(p)));
        break;
      case Kind::UInt32:
        out.Printf("%s%u", sep, *reinterpret_cast<const std::uint32_t*>(p));
        break;
      case Kind::Double:
        out.Printf("%s%f", sep, *reinterpret_cast<const double*>(p));
        break;
      case Kind::String:
        out.Printf("%s", sep);
        WriteToken(out, p, table[i].capacity);
        break;
    }
  }
  out.Printf("\n");
}

}  // namespace

int ReadPlayerLine(int file, PlayerRecord& record, PlayerLayout layout) {
  return ReadTable(file, kPlayerLine, &record, [layout](int n) { return Carries(layout, n); });
}

int ReadStatsLine(int file, StatsRecord& record) {
  return ReadTable(file, kStatsLine, &record, [](int) { return true; });
}

int ReadCoachLine(int file, CoachRecord& record) {
  return ReadTable(file, kCoachLine, &record, [](int) { return true; });
}

void WritePlayerLine(kit::TextWriter& out, const PlayerRecord& record) { WriteTable(out, kPlayerLine, &record); }

void WriteStatsLine(kit::TextWriter& out, const StatsRecord& record) { WriteTable(out, kStatsLine, &record); }
