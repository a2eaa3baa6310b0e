// The side menu's way to the team hub: the special players are back in their own slots before
// the hub can save the team, whether or not the first opponent roster could be loaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "map_fixtures.h"

#include "platform/banned.h"

namespace {

using testing_support::HeadlessKit;
using testing_support::TempDir;
using testing_support::U8;

// The first opponent squad's file: fourteen lines of 49 fields.
std::string OpponentRoster() {
  std::string text;
  for (int k = 0; k < 14; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "Opp%d P0 Opp", k);
    text += name;
    for (int field = 4; field <= 49; ++field) text += " 100";
    text += "\r\n";
  }
  return text;
}

TEST(SideMenu, TheHubGetsTheSpecialPlayersBackWhetherOrNotTheRosterLoads) {
  for (bool roster : {true, false}) {
    SCOPED_TRACE(roster ? "roster loaded" : "roster missing");
    TempDir shipped, save;
    if (roster) testing_support::WriteFixture(shipped.Path(), U8(u8"material/ad/save/一軍敵.txt"), OpponentRoster());
    kit::headless::Script closed;
    closed.Close(0);  // the hub returns at its first frame
    HeadlessKit kitOn(shipped.Path(), save.Path(), closed);
    auto gs = map_fixtures::MakeState(1);
    gs->firstSquadCount = 10;
    for (int i = 0; i < 10; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "R%d", i);
      gs->firstSquad[i] = map_fixtures::TestPlayer(name, kPracticeGeneral);
    }
    for (int i = 10; i < kFirstSquadSlots; ++i) gs->firstSquad[i] = PlayerRecord{};
    for (PlayerRecord& r : gs->offList) r = PlayerRecord{};
    // The special player stands in line-up slot 3; the regular he displaced waits off the list.
    gs->offList[0] = gs->firstSquad[3];
    gs->firstSquad[3] = map_fixtures::TestPlayer("S", kSpecialMark);
    gs->offListCount = 1;
    gs->specialCount = 1;

    const std::size_t before = kitOn.Backend().MessageLog().size();
    OpenTeamHub(*gs);
    EXPECT_STREQ(gs->firstSquad[3].fullName, "R3");
    EXPECT_STREQ(gs->firstSquad[28].fullName, "S");
    EXPECT_EQ(gs->offListCount, 0);
    EXPECT_EQ(testing_support::Messages(kitOn.Backend(), before),
              roster ? std::vector<std::string>{}
                     : std::vector<std::string>{U8(u8"失敗だー|セーブデータ(一軍敵.txt)の読み込みに失敗しました")});
    if (roster) {
      EXPECT_STREQ(gs->cpuFirstSquad[13].fullName, "Opp13");
    }
  }
}

}  // namespace
