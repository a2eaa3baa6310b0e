// The rosters' authored sources: their text format, the parser that turns them into records,
// and the writers of the game's line layouts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"

namespace content::rosters {

// One parsed source. Players keep the order of the source; `squad` files each one.
struct Source {
  std::string name;           // the source's own name, for messages
  std::string header1, header2;  // CP932: the team file's header words
  std::uint32_t capRgb = 0x203060, uniformRgb = 0xF0F0F0;
  std::vector<PlayerRecord> players;
  std::vector<CoachRecord> coaches;
  struct Candidate {
    std::string fullName, pictureCode, shortName;  // CP932
  };
  std::vector<Candidate> candidates;
};

// Parses a UTF-8 source (format in data/README.md). False with a message naming the line on a
// mistake; names come out in CP932.
bool Parse(std::string_view name, std::string_view utf8, Source* out, std::string* error);

// The line layouts of the save texts: every field blank-separated, CR LF at the end.
enum class Layout {
  kPlayer,     // 50 fields (the hero's team file)
  kOpponent,   // 49 fields: no draftRank
  kCpuFarm,    // 47 fields: no salary, draftRank, proYears
};
std::string PlayerLine(const PlayerRecord& p, Layout layout);
std::string CoachLine(const CoachRecord& c);
std::string CandidateLine(const Source::Candidate& c);

// UTF-8 text from a u8"" literal.
inline std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

}  // namespace content::rosters
