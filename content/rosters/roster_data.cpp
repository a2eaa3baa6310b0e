// The authored roster sources, embedded: each data/*.inc file is one UTF-8 raw string.
#include "rosters/roster_data.h"

namespace content::rosters {

// Each .inc file holds one raw string literal, so the include sits between the initializer's "="
// and the closing semicolon. The array takes its size from that literal and ends with the
// literal's zero byte. U8 in roster_source.h relies on that zero byte to find the end of the text.
const char8_t kHeroSource[] =
#include "rosters/data/hero.inc"
    ;
// The three CPU sources are arrays of their own, like the numbered teams. rosters.cpp pairs each
// array with its output file, its layout and its exact player count.
const char8_t kCpuFirstSource[] =
#include "rosters/data/cpu_first.inc"
    ;
const char8_t kCpuSecondSource[] =
#include "rosters/data/cpu_second.inc"
    ;
const char8_t kCpuThirdSource[] =
#include "rosters/data/cpu_third.inc"
    ;
const char8_t kTeam01Source[] =
#include "rosters/data/team01.inc"
    ;
const char8_t kTeam02Source[] =
#include "rosters/data/team02.inc"
    ;
const char8_t kTeam03Source[] =
#include "rosters/data/team03.inc"
    ;
const char8_t kTeam04Source[] =
#include "rosters/data/team04.inc"
    ;
const char8_t kTeam05Source[] =
#include "rosters/data/team05.inc"
    ;
const char8_t kTeam06Source[] =
#include "rosters/data/team06.inc"
    ;
const char8_t kTeam07Source[] =
#include "rosters/data/team07.inc"
    ;
const char8_t kTeam08Source[] =
#include "rosters/data/team08.inc"
    ;
const char8_t kTeam09Source[] =
#include "rosters/data/team09.inc"
    ;
const char8_t kTeam10Source[] =
#include "rosters/data/team10.inc"
    ;
const char8_t kTeam11Source[] =
#include "rosters/data/team11.inc"
    ;
const char8_t kTeam12Source[] =
#include "rosters/data/team12.inc"
    ;
const char8_t kTeam13Source[] =
#include "rosters/data/team13.inc"
    ;
const char8_t kTeam14Source[] =
#include "rosters/data/team14.inc"
    ;
const char8_t kTeam15Source[] =
#include "rosters/data/team15.inc"
    ;
const char8_t kTeam16Source[] =
#include "rosters/data/team16.inc"
    ;
const char8_t kTeam17Source[] =
#include "rosters/data/team17.inc"
    ;
// Coaches and trade candidates use their own line kinds in the same text format, so they go
// through the same parser as the team sources.
const char8_t kCoachesSource[] =
#include "rosters/data/coaches.inc"
    ;
const char8_t kTradeSource[] =
#include "rosters/data/trade.inc"
    ;

}  // namespace content::rosters
