// The whole story through the program on the shipped data, title to the end of the faction
// fight, as one player's script: the opening and a save; then "つづきから", the road to the
// second town, the shop over the town, the hire in the poor family's house, the thugs with their
// cut-in and their match, the way west that opens, the faction fight on the western road with
// its rescue and reward, and a save. The script is played twice from nothing: both runs write
// the same save files, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/state.h"
#include "story_run.h"
#include "support/adventure_save_bytes.h"
#include "support/player.h"
#include "support/test_support.h"
#include "walks.h"

#include "platform/banned.h"

namespace {

using story_run::GameRun;
using story_run::Script;
using testing_support::LittleEndianAt;
using testing_support::Player;
using testing_support::ReadFixture;
using testing_support::TempDir;
using walks::Cell;
using walks::Grids;
namespace key = kit::key;
namespace screens = testing_support::screens;
namespace fs = std::filesystem;

// The seed the game draws from: with it the rival, the thugs and the faction's attacker are all
// beaten on the shipped teams.
constexpr std::uint32_t kSeed = 3;

// Every file of a save folder by its path inside it, with its bytes.
std::map<std::string, std::string> Files(const std::string& root) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = ReadFixture(e.path().string());
  }
  return out;
}

void Finished(const GameRun& run) {
  EXPECT_EQ(run.result, 0);
  EXPECT_TRUE(run.player->Finished()) << run.player->Waiting();
  EXPECT_EQ(run.checks, std::vector<std::string>{});
  EXPECT_TRUE(testing_support::Messages(*run.backend).empty());
}

// From the save at the north gate of the home town to the end of the faction fight, and a save.
void PlayTheSecondTown(Script& s, int gateColumn) {
  story_run::Continue(s);
  Cell at{gateColumn, 1};
  s.Walk(1, at, {{26, 0}, {27, 0}, {28, 0}});
  at = {7, 46};
  s.Walk(4, at, {{6, -1}, {7, -1}, {8, -1}});
  at = {32, 46};

  // The shop keeper: one strengthening of the special player, then "戻る".
  s.Walk(5, at, {{26, 7}});
  s.Turn(key::kUp);
  s.Talk();
  s.P().Until("the shop", [](const Player&) { return Player::Px(150, 300) == 0xFFFF && Player::Px(950, 75) != 0xFFFF; });
  s.P().Click(300, 70).Idle(1).Click(850, 80).Idle(1).Move(950, 75).Idle(1);
  s.P().Call([&s](Player&) { s.Keep("shop"); });
  s.P().Click(950, 75).Move(600, 600).Idle(1).Click(950, 575).Move(600, 600).Idle(2);

  // The poor family's house: the first contract.
  s.Walk(5, at, {{55, 31}});
  at = {6, 12};
  s.Walk(6, at, {{6, 5}});
  s.Turn(key::kUp);
  s.Talk();
  s.FirstPage("hire");
  s.Pages(6);
  s.P().Idle(2).Call([&s](Player&) { s.Keep("hire_choice"); });
  s.P().Tap(key::kZ).Idle(2).Call([&s](Player&) { s.Keep("hire_thanks"); });
  s.ToTheEnd("the end of the hire");
  s.Walk(6, at, {{6, 13}, {7, 13}});
  at = {55, 32};

  // The thugs: their talk, the cut-in, their words to the hero, the match, the way west.
  s.Walk(5, at, {{13, 21}});
  s.Turn(key::kLeft);
  s.Talk();
  s.FirstPage("thugs");
  s.Pages(8);
  s.P().Until("the cut-in", [](const Player& p) { return !screens::Window(p); });
  s.P().Idle(2).Call([&s](Player&) { s.Keep("thugs_cutin"); });
  s.P().Tap(key::kZ).Idle(2);
  s.FirstPage("thugs_turn");
  s.ToTheEnd("the thugs' match");
  s.PlayOut("thugs");
  s.FirstPage("thugs_won");
  s.ToTheEnd("the end of the thugs' words");
  s.P().Idle(2).Call([&s](Player&) { s.Keep("thugs_gone"); });
  s.Walk(5, at, {{0, 23}, {0, 24}});
  at = {37, 46};

  // The western road: the fight starts at row 15.
  std::vector<Cell> row15;
  for (int x = 0; x < 60; ++x) row15.push_back({x, 15});
  s.Walk(10, at, row15);
  s.FirstPage("fight_flag0");
  s.ToTheEnd("the faction's match");
  s.PlayOut("fight");
  s.FirstPage("fight_won");
  s.Pages(4);  // the rescuers arrive: 2
  s.P().Idle(2).Call([&s](Player&) { s.Keep("fight_flag2"); });
  s.Pages(7);  // the attackers have fled: 3
  s.P().Idle(2).Call([&s](Player&) { s.Keep("fight_flag3"); });
  s.ToTheEnd("the end of the rescue");
  s.P().Idle(2).Call([&s](Player&) { s.Keep("fight_flag1"); });
  story_run::SaveAndQuit(s);
}

TEST(Playthrough, FromTheTitleToTheEndOfTheFactionFightTwiceTheSame) {
  ASSERT_FALSE(Grids::Blocked(5, {12, 21})) << "the grids are read with the way west open";
  std::vector<std::map<std::string, std::string>> saves;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const std::string prefix = round == 0 ? "playthrough" : "playthrough_again";
    TempDir folder;
    auto opening = story_run::NewRun(kSeed, prefix);
    Script s(*opening);
    bool rivalWon = false;
    story_run::PlayTheOpening(s, 0, &rivalWon, "rival_words");
    story_run::SaveAndQuit(s);
    story_run::Play(*opening, folder.Path());
    Finished(*opening);
    const std::string afterOpening = ReadFixture(folder.Path() + "/" + walks::kSaveFile);
    ASSERT_EQ(afterOpening.size(), 137u + 6u);

    auto town = story_run::NewRun(kSeed, prefix);
    Script t(*town);
    PlayTheSecondTown(t, LittleEndianAt(afterOpening, 0));
    story_run::Play(*town, folder.Path());
    Finished(*town);

    // The save at the end: on the western road, the story's flags, the money.
    const std::string data = ReadFixture(folder.Path() + "/" + walks::kSaveFile);
    ASSERT_EQ(data.size(), afterOpening.size());
    EXPECT_EQ(LittleEndianAt(data, 9), 10) << "map";
    EXPECT_EQ(LittleEndianAt(data, 4), 15) << "row";
    for (int f = 0; f < kStoryFlags; ++f) {
      const bool set = f == kFlagRivalMet || f == kFlagSpecialChosen || f == kFlagSentOff || f == kFlagThugsBeaten ||
                       f == kFlagFactionFight || f == kFlagHire;
      EXPECT_EQ(LittleEndianAt(data, 17 + 4 * static_cast<std::size_t>(f)), set ? 1 : 0) << "flag " << f;
    }
    EXPECT_EQ(LittleEndianAt(data, 13), 100000 - 10000 + 100 + 500) << "money";
    saves.push_back(Files(folder.Path()));
  }
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_FALSE(saves[0].empty());
  for (const auto& [path, bytes] : saves[0]) {
    ASSERT_TRUE(saves[1].count(path)) << path;
    EXPECT_TRUE(saves[1].at(path) == bytes) << path << " differs between the two runs";
  }
  EXPECT_EQ(saves[0].size(), saves[1].size());
}

}  // namespace
