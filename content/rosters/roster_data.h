// The authored roster sources (data/*.inc), compiled into the generator as UTF-8 text.
#pragma once

namespace content::rosters {

extern const char8_t kHeroSource[];
extern const char8_t kCpuFirstSource[];
extern const char8_t kCpuSecondSource[];
extern const char8_t kCpuThirdSource[];
extern const char8_t kTeam01Source[], kTeam02Source[], kTeam03Source[], kTeam04Source[], kTeam05Source[];
extern const char8_t kTeam06Source[], kTeam07Source[], kTeam08Source[], kTeam09Source[], kTeam10Source[];
extern const char8_t kTeam11Source[], kTeam12Source[], kTeam13Source[], kTeam14Source[], kTeam15Source[];
extern const char8_t kTeam16Source[], kTeam17Source[];
extern const char8_t kCoachesSource[];
extern const char8_t kTradeSource[];

}  // namespace content::rosters
